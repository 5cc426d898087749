/*
 * Handles the roots one template creation made as a group led by the first. Place notes the first
 * root's world pose, moves it and passes the old pose to Follow, which carries the other roots
 * along. Find searches the roots by name, then below the first root.
 */
#include "platform/object/TemplateInstance.h"

#include "platform/object/GameObject.h"

namespace platform {

void TemplateInstance::Place(const glm::vec3& position, const glm::quat& rotation) const {
    GameObject* first = root();
    if (first == nullptr) return;
    const glm::vec3 fromPosition = first->transform().position();
    const glm::quat fromRotation = first->transform().rotation();
    first->transform().SetPosition(position);
    first->transform().SetRotation(rotation);
    Follow(fromPosition, fromRotation);
}

void TemplateInstance::Follow(const glm::vec3& fromPosition, const glm::quat& fromRotation) const {
    if (roots.size() < 2) return;
    const Transform& first = roots.front()->transform();
    const glm::quat turn = first.rotation() * glm::inverse(fromRotation);
    for (std::size_t i = 1; i < roots.size(); ++i) {
        Transform& t = roots[i]->transform();
        // The old offset from the first root is turned and added to its new position: with no
        // turn, a move from x 0 to x 5 takes a root at x 1 to x 6.
        t.SetPosition(first.position() + turn * (t.position() - fromPosition));
        t.SetRotation(turn * t.rotation());
    }
}

GameObject* TemplateInstance::Find(std::string_view path) const {
    if (path.empty()) return root();
    for (GameObject* object : roots) {
        const std::string& name = object->name();
        if (path == name) return object;
        // The slash test keeps a root named "Row" from claiming "Rows/Label".
        if (path.starts_with(name) && path.size() > name.size() && path[name.size()] == '/') {
            if (Transform* found = object->transform().Find(path.substr(name.size() + 1)))
                return found->gameObject();
        }
    }
    Transform* below = root() != nullptr ? root()->transform().Find(path) : nullptr;
    return below != nullptr ? below->gameObject() : nullptr;
}

}  // namespace platform
