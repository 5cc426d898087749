/*
 * Checks how the arena camera frames a room and when it moves. One test hands bounds and a screen
 * area straight to Frame, then projects the room's corners back to pixels to see that they fit,
 * fill and are centred. The other lets the camera find the arena from the floors and the player's
 * position, so there the floors must exist before the first Step. Both use the fixture's own main
 * camera, with the player placed by hand.
 */
#include <algorithm>
#include <array>

#include <gtest/gtest.h>

#include "ShooterFixture.h"
#include "gameplay/shooter/ArenaCamera.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshArea.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"

namespace shooter_test {
namespace {

using namespace platform;
using Ricochet::ArenaCamera;

/// Arenas far from the fixture's own floor, and the fixture's camera framing the one the player is in.
class ArenaCameraTest : public ShooterFixture {
protected:
    void SetUp() override {
        control = Player({200, 0, 0});
        // The agent would otherwise steer the character's position itself and work against the
        // places the tests set.
        control->GetComponent<NavMeshAgent>()->SetEnabled(false);  // moved by hand
        view = GameObject::Find("Main Camera")->AddComponent<ArenaCamera>();
        camera = view->GetComponent<Camera>();
    }
    /// A floor `size` units across centred at `centre`, laid as a level's is: a cell wider on every side
    /// than the inside, under the outer walls.
    static void Arena(glm::vec3 centre, glm::vec2 size) {
        GameObject* floor = GameObject::Create("Floor");
        // The box is 1 unit thick, so lowering its middle by half a unit puts the top of the floor
        // level with the centre.
        floor->transform().SetPosition(centre - glm::vec3(0, 0.5f, 0));
        // 4 units more in all are 2 on each side: an inside of 20 by 16 gets a box of 24 by 20.
        floor->AddComponent<BoxCollider>()->size = {size.x + 4.0f, 1.0f, size.y + 4.0f};
        floor->AddComponent<NavMeshArea>();
    }
    /// The corners of the inside, on the floor and at head height, in screen pixels.
    std::array<glm::vec3, 8> Corners(glm::vec3 centre, glm::vec2 size) const {
        std::array<glm::vec3, 8> corners{};
        // The three bits of i choose the side in x, the height and the side in z. For example, i =
        // 5 has bits 1 and 4 set: right side, floor height, far side.
        for (int i = 0; i < 8; ++i) {
            const glm::vec3 offset{(i & 1 ? 0.5f : -0.5f) * size.x, i & 2 ? view->HeadHeight : 0.0f,
                                   (i & 4 ? 0.5f : -0.5f) * size.y};
            corners[i] = camera->WorldToScreenPoint(centre + offset);
        }
        return corners;
    }

    Ricochet::CharacterController* control = nullptr;
    ArenaCamera* view = nullptr;
    Camera* camera = nullptr;
};

TEST_F(ArenaCameraTest, TheInsideOfAnyArenaFillsTheViewCentredOnEitherOrientation) {
    struct Case {
        glm::vec2 arena;
        int width, height;
    } cases[] = {{{18, 18}, 1280, 720}, {{42, 26}, 1280, 720}, {{14, 22}, 1280, 720},
                 {{18, 18}, 720, 1280}, {{42, 26}, 720, 1280}, {{14, 22}, 720, 1280}};
    const glm::vec3 centre{200, 0, 0};
    Arena(centre, {42, 26});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.arena.x << " x " << c.arena.y << " on " << c.width << " x " << c.height);
        engine().SetScreenSize(c.width, c.height);
        // Leaves 10 pixels at the sides, 150 at the bottom and 120 at the top. On 1280 x 720 the
        // room is x 10 to 1270 and y 150 to 600.
        const ArenaCamera::View room{{10, 150}, {c.width - 10.0f, c.height - 120.0f}};
        // The corners lie half the size from the centre: 18 x 18 around x = 200 runs from 191 to
        // 209. No Step runs in this loop, so the view measured is the one this call sets.
        view->Frame({centre - glm::vec3(c.arena.x, 0, c.arena.y) / 2.0f,
                     centre + glm::vec3(c.arena.x, 0, c.arena.y) / 2.0f},
                    room);
        // Starts inside out, so the first corner replaces both limits.
        glm::vec2 low{1e9f}, high{-1e9f};
        for (const glm::vec3& corner : Corners(centre, c.arena)) {
            low = glm::min(low, glm::vec2(corner));
            high = glm::max(high, glm::vec2(corner));
        }
        EXPECT_GE(low.x, room.min.x - 1.0f);
        EXPECT_GE(low.y, room.min.y - 1.0f);
        EXPECT_LE(high.x, room.max.x + 1.0f);
        EXPECT_LE(high.y, room.max.y + 1.0f);
        // One direction is enough: the arena and the screen area rarely have the same proportions,
        // so the tighter one sets the distance and the other keeps some space.
        const bool fillsWidth = low.x < room.min.x + 2.0f && high.x > room.max.x - 2.0f;
        const bool fillsHeight = low.y < room.min.y + 2.0f && high.y > room.max.y - 2.0f;
        EXPECT_TRUE(fillsWidth || fillsHeight) << "as large as the screen allows";
        EXPECT_NEAR((low.x + high.x) / 2.0f, (room.min.x + room.max.x) / 2.0f, 1.0f) << "centred";
    }
}

TEST_F(ArenaCameraTest, TheViewHoldsStillWhileThePlayerTurnsAndWalksAndJumpsToTheNextArena) {
    Arena({200, 0, 0}, {20, 16});
    Arena({300, 0, 0}, {20, 16});
    Step(2);
    const glm::vec3 framed = view->transform().position();
    const glm::quat looking = view->transform().rotation();
    // Still inside the first arena, which runs from x 190 to 210 and z -8 to 8.
    control->transform().SetPosition({206, 0, 5});
    control->transform().SetEulerAngles({0, 130, 0});
    Step(10);
    // Compared exactly, not within a tolerance: the camera must not drift at all while the player
    // stays in the same arena.
    EXPECT_EQ(view->transform().position(), framed);
    EXPECT_EQ(view->transform().rotation(), looking);
    control->transform().SetPosition({300, 0, 0});
    Step();
    EXPECT_NEAR(view->transform().position().x, framed.x + 100.0f, 0.01f) << "the same framing, moved";
    EXPECT_EQ(view->transform().rotation(), looking);
}

}  // namespace
}  // namespace shooter_test
