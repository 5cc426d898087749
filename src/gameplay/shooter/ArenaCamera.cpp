#include "gameplay/shooter/ArenaCamera.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "gameplay/shooter/CharacterController.h"
#include "gameplay/shooter/LevelBuilder.h"
#include "platform/nav/NavMeshArea.h"
#include "platform/object/Engine.h"
#include "platform/object/Object.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace Ricochet {

using namespace platform;

namespace {

constexpr int kFitRounds = 48;
/// Pixels the view's bottom edge rises by between two tries.
constexpr float kBottomStep = 8.0f;
/// Pixels between the lines of sight tried through a reserved element.
constexpr float kCoverSpacing = 12.0f;

std::array<glm::vec3, 8> Corners(const ArenaCamera::Arena& box) {
    std::array<glm::vec3, 8> corners{};
    for (int i = 0; i < 8; ++i) {
        corners[i] = {(i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                      (i & 4) ? box.max.z : box.min.z};
    }
    return corners;
}

}  // namespace

void ArenaCamera::Awake() {
    transform().SetEulerAngles({Tilt, 0.0f, 0.0f});
}

void ArenaCamera::LateUpdate() {
    CharacterController* target = Target();
    if (target == nullptr || GetComponent<Camera>() == nullptr) return;
    const std::optional<Arena> arena = ArenaAt(target->transform().position());
    std::vector<View> reserved = ReservedRects();
    if (!arena || (arena == arena_ && reserved == reserved_)) return;
    arena_ = arena;
    reserved_ = std::move(reserved);
    Place(*arena, reserved_);
}

std::vector<ArenaCamera::View> ArenaCamera::ReservedRects() const {
    const auto height = static_cast<float>(Engine::Current().settings().screenHeight);
    std::vector<View> rects;
    for (const Ref<GameObject>& element : Reserved) {
        if (!element || !element->activeInHierarchy()) continue;
        const Rect rect = RectTransform::ScreenRectOf(*element);  // from the top left, y down
        rects.push_back({{rect.x, height - rect.y - rect.height}, {rect.x + rect.width, height - rect.y}});
    }
    return rects;
}

void ArenaCamera::Place(const Arena& arena, const std::vector<View>& reserved) {
    const Engine& engine = Engine::Current();
    const auto width = static_cast<float>(engine.settings().screenWidth);
    const auto height = static_cast<float>(engine.settings().screenHeight);
    float top = height;   // the lowest edge of the top row
    float bottom = 0.0f;  // the highest edge of the bottom row
    for (const View& rect : reserved) {
        if (rect.min.y + rect.max.y > height)
            top = std::min(top, rect.min.y);
        else
            bottom = std::max(bottom, rect.max.y);
    }
    View view{{Margin, Margin}, {width - Margin, top - Margin}};
    for (; view.min.y < bottom + Margin; view.min.y += kBottomStep) {
        Frame(arena, view);
        if (std::ranges::none_of(reserved, [&](const View& rect) { return Covers(rect, arena); })) return;
    }
    view.min.y = bottom + Margin;
    Frame(arena, view);
}

// A character is a post from the floor to head height: it shows under the rect when the line of sight
// through some point of the rect passes through the inside at the floor, mid-height or head height.
bool ArenaCamera::Covers(const View& rect, const Arena& arena) const {
    const Camera* camera = GetComponent<Camera>();
    if (camera == nullptr) return false;
    const glm::vec2 size = rect.max - rect.min;
    const int across = 1 + static_cast<int>(size.x / kCoverSpacing);
    const int up = 1 + static_cast<int>(size.y / kCoverSpacing);
    for (int i = 0; i <= across; ++i) {
        for (int j = 0; j <= up; ++j) {
            const glm::vec2 point = rect.min + size * glm::vec2(i, j) / glm::vec2(across, up);
            const Ray ray = camera->ScreenPointToRay(point);
            if (ray.direction.y >= 0.0f) continue;
            for (const float lift : {0.0f, HeadHeight / 2.0f, HeadHeight}) {
                const float along = (arena.min.y + lift - ray.origin.y) / ray.direction.y;
                const glm::vec3 at = ray.GetPoint(along);
                if (at.x >= arena.min.x && at.x <= arena.max.x && at.z >= arena.min.z && at.z <= arena.max.z)
                    return true;
            }
        }
    }
    return false;
}

// The floor is the level's one walkable block, laid a cell wider than the inside on every side, under
// the outer ring of walls.
std::optional<ArenaCamera::Arena> ArenaCamera::ArenaAt(glm::vec3 point) {
    for (const NavMeshArea* area : Object::FindObjectsOfType<NavMeshArea>()) {
        const auto* floor = area->GetComponent<BoxCollider>();
        if (area->area != NavigationArea::Walkable || floor == nullptr) continue;
        const Transform& place = area->transform();
        const glm::vec3 centre = place.position() + place.rotation() * (floor->center * place.lossyScale());
        const glm::vec3 half = floor->WorldHalfExtents();
        if (std::abs(point.x - centre.x) > half.x || std::abs(point.z - centre.z) > half.z) continue;
        const glm::vec3 inset{LevelBuilder::kCell, 0.0f, LevelBuilder::kCell};
        const float ground = centre.y + half.y;
        return Arena{glm::vec3(centre.x - half.x, ground, centre.z - half.z) + inset,
                     glm::vec3(centre.x + half.x, ground, centre.z + half.z) - inset};
    }
    return std::nullopt;
}

// With the camera's turn fixed, each round centres the box's picture in the view and moves the camera
// along its line of sight by the share the picture is too large or too small; a few dozen rounds settle
// it within a pixel.
void ArenaCamera::Frame(const Arena& arena, const View& view) {
    const Camera* camera = GetComponent<Camera>();
    if (camera == nullptr || view.max.x <= view.min.x || view.max.y <= view.min.y) return;
    transform().SetEulerAngles({Tilt, 0.0f, 0.0f});
    const Arena box{arena.min, arena.max + glm::vec3(0.0f, HeadHeight, 0.0f)};
    const glm::vec3 middle = (box.min + box.max) / 2.0f;
    const float span = glm::distance(box.min, box.max);
    transform().SetPosition(middle - transform().forward() * span * 2.0f);
    const glm::vec2 wanted = (view.min + view.max) / 2.0f;
    const glm::vec2 room = view.max - view.min;
    const float pixelsHigh = camera->pixelRect().w;
    for (int round = 0; round < kFitRounds; ++round) {
        glm::vec2 low{1e9f}, high{-1e9f};
        for (const glm::vec3& corner : Corners(box)) {
            const glm::vec3 screen = camera->WorldToScreenPoint(corner);
            low = glm::min(low, glm::vec2(screen));
            high = glm::max(high, glm::vec2(screen));
        }
        const float depth = camera->WorldToScreenPoint(middle).z;
        const glm::vec2 size = high - low;
        const float scale = std::clamp(std::max(size.x / room.x, size.y / room.y), 0.5f, 2.0f);
        const glm::vec2 shift = wanted - (low + high) / 2.0f;
        const float worldPerPixel =
            2.0f * depth * std::tan(glm::radians(camera->fieldOfView) / 2.0f) / pixelsHigh;
        glm::vec3 position = transform().position();
        position -= (transform().right() * shift.x + transform().up() * shift.y) * worldPerPixel;
        position += transform().forward() * depth * (1.0f - scale);
        transform().SetPosition(position);
    }
}

// The character in play is the active one; characters left waiting are inactive. A character shot down
// has its control disabled and stays in view where it fell.
CharacterController* ArenaCamera::Target() {
    if (!target_ || !target_->gameObject()->activeInHierarchy())
        target_.Reset(Object::FindObjectOfType<CharacterController>());
    return target_.Get();
}

}  // namespace Ricochet
