#pragma once

namespace platform {

/// Names a started routine, so it can be stopped; 0 names none.
struct Coroutine {
    int id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Coroutine&) const = default;
};

}  // namespace platform
