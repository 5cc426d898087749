#include "gameplay/shooter/FollowCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "gameplay/shooter/CharacterController.h"
#include "platform/object/Object.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

namespace Ricochet {

using namespace platform;

void FollowCamera::Awake() {
    transform().SetEulerAngles({Tilt, 0.0f, 0.0f});
}

void FollowCamera::LateUpdate() {
    CharacterController* target = Target();
    const auto* camera = GetComponent<Camera>();
    if (target == nullptr || camera == nullptr) return;
    const glm::vec3 wanted = SettledPosition(target->transform().position(), camera->aspect());
    const glm::vec3 now = transform().position();
    const float step = Ease > 0.0f ? 1.0f - std::exp(-3.0f * Time::deltaTime() / Ease) : 1.0f;
    const bool jump = glm::distance(now, wanted) > JumpDistance;
    transform().SetPosition(jump ? wanted : now + (wanted - now) * step);
}

// Portrait shows less width at the same height; rising by the aspect's inverse keeps the width.
glm::vec3 FollowCamera::SettledPosition(glm::vec3 target, float aspect) const {
    const float height = Height * std::max(1.0f, (16.0f / 9.0f) / std::max(aspect, 0.1f) * 0.6f);
    const float back = height / std::tan(glm::radians(Tilt));
    return target + glm::vec3(0.0f, height, Ahead - back);
}

// The character in play is the active one; characters left waiting are inactive. A character shot down
// has its control disabled and stays in view where it fell.
CharacterController* FollowCamera::Target() {
    if (!target_ || !target_->gameObject()->activeInHierarchy())
        target_.Reset(Object::FindObjectOfType<CharacterController>());
    return target_.Get();
}

}  // namespace Ricochet
