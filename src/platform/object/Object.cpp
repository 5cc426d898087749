/*
 * Gives each object a shared handle with a rising id and clears its target on destruction.
 */
#include "platform/object/Object.h"

namespace platform {
namespace {
std::uint64_t nextInstanceId = 1;
}

Object::Object() : handle_(std::make_shared<ObjectHandle>()) {
    handle_->target = this;
    handle_->instanceId = nextInstanceId++;
}

Object::~Object() {
    Invalidate();
}

}  // namespace platform
