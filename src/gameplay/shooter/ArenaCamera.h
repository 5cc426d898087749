#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace Ricochet {

class CharacterController;

/// Shows the whole arena of the character in play from above its south side at a fixed tilt, north up:
/// every enemy, every bounce of the laser and every kill stay on the screen, and the view never moves or
/// turns while the player walks or aims. The arena's inside, where characters stand, is fitted between
/// the rows of the HUD elements listed in `Reserved`, so none of them covers a character; the tilt keeps
/// the horizon above the screen, so the view is all ground. It jumps to a new framing when the character
/// changes arena, the screen turns, or a HUD row grows or shrinks.
class ArenaCamera final : public platform::Behaviour {
public:
    /// Degrees down from the horizon; above half the field of view no sky shows.
    float Tilt = 60.0f;
    /// Screen pixels kept free between the arena's inside and the screen's edges or the HUD's rows.
    float Margin = 8.0f;
    /// How high above the floor a character reaches: the framing keeps heads in view too.
    float HeadHeight = 2.0f;
    /// The HUD's elements; those active at the top of the screen make the top row, those at the bottom
    /// the bottom row.
    std::vector<platform::Ref<platform::GameObject>> Reserved;

    template <class V>
    void Fields(V& v) {
        v("Tilt", Tilt);
        v("Margin", Margin);
        v("HeadHeight", HeadHeight);
        v("Reserved", Reserved);
    }

    /// A part of the screen, in pixels from the bottom left.
    struct View {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
        bool operator==(const View&) const = default;
        bool Contains(glm::vec2 point) const {
            return point.x >= min.x && point.y >= min.y && point.x <= max.x && point.y <= max.y;
        }
    };
    /// A box of the world, from its lowest corner to its highest.
    struct Arena {
        glm::vec3 min{0.0f};
        glm::vec3 max{0.0f};
        bool operator==(const Arena&) const = default;
    };

    void Awake() override;
    void LateUpdate() override;

    /// Where the active `Reserved` elements lie on the screen now.
    std::vector<View> ReservedRects() const;
    /// The inside of the arena whose floor lies under `point`: its outer ring of walls left out.
    static std::optional<Arena> ArenaAt(glm::vec3 point);
    /// Frames `arena` as large as it goes below the HUD's top row and clear of every reserved element:
    /// the bottom of the view comes down past the bottom row as far as the elements there allow, which
    /// sideways lets the arena's near side reach between the turn pad and the buttons.
    void Place(const Arena& arena, const std::vector<View>& reserved);
    /// Places the camera so the inside of `arena`, floor to head height, fills `view` as far as it can.
    void Frame(const Arena& arena, const View& view);
    /// Whether a character standing anywhere inside `arena` could be drawn under `rect`.
    bool Covers(const View& rect, const Arena& arena) const;

private:
    CharacterController* Target();

    platform::Ref<CharacterController> target_;
    std::optional<Arena> arena_;
    std::vector<View> reserved_;
};

}  // namespace Ricochet
