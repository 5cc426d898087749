/*
 * Keeps values in a growing array and gives out handles made of an index and a generation.
 * Removing a value raises its slot's generation and queues the index, and adding takes the last
 * queued index before it grows the array. Growth can move the slots, so a pointer from Find must
 * not be kept across an Add.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/render/RenderHandle.h"

namespace platform {

/// Slots addressed by generational handles: a freed slot is reused with a new generation.
template <class Handle, class T>
class HandlePool {
public:
    Handle Add(T value) {
        if (free_.empty()) {
            slots_.push_back(Slot{std::move(value), 1});
            // The size after the push makes indices start at 1, which leaves 0 for the none
            // handle.
            return Handle{static_cast<std::uint32_t>(slots_.size()), 1};
        }
        const std::uint32_t index = free_.back();
        free_.pop_back();
        Slot& slot = slots_[index - 1];
        slot.value = std::move(value);
        return Handle{index, slot.generation};
    }

    /// Null when the handle is none, stale or from elsewhere.
    T* Find(Handle handle) {
        if (handle.index == 0 || handle.index > slots_.size()) return nullptr;
        Slot& slot = slots_[handle.index - 1];
        if (slot.generation != handle.generation || !slot.value) return nullptr;
        return &*slot.value;
    }

    bool Remove(Handle handle) {
        if (Find(handle) == nullptr) return false;
        Slot& slot = slots_[handle.index - 1];
        slot.value.reset();
        // After {1, 1} is removed, slot 1 is next given out as {1, 2}, so the old handle fails in
        // Find.
        ++slot.generation;
        free_.push_back(handle.index);
        return true;
    }

private:
    struct Slot {
        std::optional<T> value;
        std::uint32_t generation;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

}  // namespace platform
