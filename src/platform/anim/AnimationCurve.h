#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace platform {

/// Linear keyframes (time in clip seconds, value) that drive one float field of a component on the
/// animator's object, or on a child of it named by `path` ("Cover", "Panel/Cover").
struct AnimationCurve {
    std::string path;
    std::string component;  ///< registered type name, "Image"
    std::string field;      ///< dotted path through its field descriptor, "color.a"
    std::vector<glm::vec2> keys;

    template <class V>
    void Fields(V& v) {
        v("path", path);
        v("component", component);
        v("field", field);
        v("keys", keys);
    }

    /// Holds the first and last values outside the keys; keys must be sorted by time and not empty.
    float Evaluate(float time) const;
};

}  // namespace platform
