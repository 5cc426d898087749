/*
 * Owns the physics bodies and hands out ids made of a slot index and a generation. Insert takes a
 * freed slot if there is one and otherwise grows the table; Erase destroys the body and raises the
 * slot's generation, which is how Find tells an old id from a current one.
 */
#include "platform/physics/BodyTable.h"

#include "platform/physics/PhysicsBody.h"

namespace platform {

BodyTable::BodyTable() = default;

BodyTable::~BodyTable() = default;

BodyId BodyTable::Insert(std::unique_ptr<PhysicsBody> body) {
    std::uint32_t slot = 0;
    if (free_.empty()) {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        slot = free_.back();
        free_.pop_back();
    }
    // The body learns its slot index, which IdAt can turn back into a full id.
    body->SetSlot(slot);
    slots_[slot].body = std::move(body);
    return {slot, slots_[slot].generation};
}

PhysicsBody* BodyTable::Find(BodyId id) const {
    if (id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    return slot.generation == id.generation ? slot.body.get() : nullptr;
}

BodyId BodyTable::IdAt(std::uint32_t slot) const {
    if (slot >= slots_.size() || !slots_[slot].body) return {};
    return {slot, slots_[slot].generation};
}

void BodyTable::Erase(BodyId id) {
    // A stale id stops here, so erasing twice can't put a slot on the free list twice.
    if (Find(id) == nullptr) return;
    Slot& slot = slots_[id.index];
    slot.body.reset();
    // Generation 0 marks an unset id, so the count skips it when it wraps.
    slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
    free_.push_back(id.index);
}

void BodyTable::ForEach(const std::function<void(BodyId, PhysicsBody&)>& visit) const {
    for (std::uint32_t index = 0; index < slots_.size(); ++index) {
        if (slots_[index].body) visit({index, slots_[index].generation}, *slots_[index].body);
    }
}

}  // namespace platform
