#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/physics/BodyId.h"

namespace platform {

class PhysicsBody;

/// Generational slots: a removed body's slot is reused under a new generation, so old ids stay stale.
class BodyTable {
public:
    BodyTable();
    ~BodyTable();
    BodyTable(const BodyTable&) = delete;
    BodyTable& operator=(const BodyTable&) = delete;

    BodyId Insert(std::unique_ptr<PhysicsBody> body);
    /// Null for a stale or unset id.
    PhysicsBody* Find(BodyId id) const;
    /// The id of the live body in a slot; unset when the slot is free.
    BodyId IdAt(std::uint32_t slot) const;
    void Erase(BodyId id);
    /// In slot order, which is stable between calls.
    void ForEach(const std::function<void(BodyId, PhysicsBody&)>& visit) const;

private:
    struct Slot {
        std::unique_ptr<PhysicsBody> body;
        std::uint32_t generation = 1;
    };

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

}  // namespace platform
