/*
 * Loads the template for a stored resource path through Resources, which an empty path never
 * reaches.
 */
#include "platform/object/TemplateReference.h"

#include "platform/object/Resources.h"
#include "platform/object/Template.h"

namespace platform {

std::shared_ptr<const Template> TemplateReference::Get() const {
    if (path.empty()) return nullptr;
    return Resources::Load<Template>(path);
}

}  // namespace platform
