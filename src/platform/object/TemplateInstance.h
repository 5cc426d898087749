#pragma once

#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace platform {

class GameObject;

/// What one creation of a template made: the objects without a parent in its file, in file order. A
/// template may hold several such roots; the first is the instance's own object.
struct TemplateInstance {
    std::vector<GameObject*> roots;

    /// nullptr for an instance that made nothing.
    GameObject* root() const { return roots.empty() ? nullptr : roots.front(); }
    bool empty() const { return roots.empty(); }

    /// Puts the first root at this world pose; the other roots move with it, keeping their places
    /// relative to it.
    void Place(const glm::vec3& position, const glm::quat& rotation) const;
    /// Moves the other roots as the first root has moved since it stood at this world pose.
    void Follow(const glm::vec3& fromPosition, const glm::quat& fromRotation) const;
    /// A root by name, or a path of names that starts at a root ("Row/Label") or below the first root
    /// ("Label"); the empty path is the first root. nullptr when nothing matches.
    GameObject* Find(std::string_view path) const;
};

}  // namespace platform
