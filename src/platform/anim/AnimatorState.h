#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

/// A state of the machine and the clip it plays; a state without a clip only waits for its transitions.
struct AnimatorState {
    std::string name;
    std::string clip;
    std::optional<std::size_t> clipIndex;  ///< into the controller's clips, resolved when it loads

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("clip", clip);
    }
};

}  // namespace platform
