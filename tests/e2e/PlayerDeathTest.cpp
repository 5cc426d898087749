/*
 * Follows the player's body from its animated pose into a rag doll and back. SetUp places the
 * player before the enemy with little health left and notes where the torso and head are while
 * standing; the tests then only let time pass, and the enemy does the shooting. Those two
 * positions are the baseline for both tests: one measures the fall from them, the other the return
 * to them.
 */
#include <glm/geometric.hpp>

#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "core/GameManager.h"
#include "gameplay/shooter/LaserControl.h"
#include "gameplay/shooter/PlayerAnimation.h"
#include "gameplay/shooter/PlayerDeath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"

namespace e2e {
namespace {

using namespace platform;
using VantrelInteractive::Shared::PlacementNames;
using VantrelInteractive::Tavrik::GameManager;
using VantrelInteractive::Tavrik::GameState;

/// Level 1 with the player put 3 units in front of its enemy, one shot from the end of the health bar.
class PlayerDeathTest : public LevelFixture {
protected:
    void SetUp() override {
        Build(1);
        GameObject* enemy = GameObject::Find("Enemy");
        ASSERT_NE(enemy, nullptr);
        // Moved through the agent, so that navigation and the transform agree on where the
        // character is.
        control->agent->Warp(enemy->transform().position() + glm::vec3(0, 0, -3));
        // Just above 0.1, the level the bar is at or under once the game is lost.
        controller->Interface.PlayerHealth->fillAmount = 0.12f;
        animation = control->GetComponent<Ricochet::PlayerAnimation>();
        death = control->GetComponent<Ricochet::PlayerDeath>();
        // Fatal, because the lines below and Part index into this list.
        ASSERT_EQ(animation->ragDoll.size(), 6u);
        torso = animation->ragDoll[0]->transform().position();
        head = animation->ragDoll[1]->transform().position();
    }

    // Asks the physics world and not the component, so the answer is what the simulation really
    // does with the part. The part must have a live body, since the result is dereferenced
    // unchecked.
    BodyKind KindOf(const Ref<Rigidbody>& part) {
        return *engine().Service<PhysicsSystem>().world().GetKind(part->DrivingCollider()->body());
    }
    Transform& Part(std::size_t i) const { return animation->ragDoll[i]->transform(); }

    Ricochet::PlayerAnimation* animation = nullptr;
    Ricochet::PlayerDeath* death = nullptr;
    glm::vec3 torso{0.0f};
    glm::vec3 head{0.0f};
};

TEST_F(PlayerDeathTest, ShotDownTheCharacterFallsAsARagDollOfJoinedParts) {
    for (const Ref<Rigidbody>& part : animation->ragDoll) EXPECT_EQ(KindOf(part), BodyKind::Kinematic);
    StepSeconds(1.0);
    // Fatal, as nothing below means anything unless the enemy's shot has ended the game.
    ASSERT_EQ(GameManager::Instance().CurrentGameState, GameState::GameLoose);
    EXPECT_TRUE(death->dead);
    for (const Ref<Rigidbody>& part : animation->ragDoll) EXPECT_EQ(KindOf(part), BodyKind::Simulated);
    EXPECT_FALSE(control->GetComponent<Collider>()->enabled()) << "the standing body's collider is off";
    EXPECT_FALSE(control->GetComponent<Ricochet::LaserControl>()->gunTransfrom->gameObject()->activeSelf());

    // By now 2.2 seconds have passed since SetUp, enough for the parts to come to rest after the
    // shot.
    StepSeconds(1.2);
    EXPECT_LT(Part(0).position().y, torso.y - 0.5f) << "the torso fell";
    EXPECT_LT(Part(1).position().y, head.y - 0.7f) << "the head fell";
    for (std::size_t i = 1; i < animation->ragDoll.size(); ++i) {
        // Joints hold the parts near the torso; one that came loose would roll or drop away past
        // this distance.
        EXPECT_LT(glm::distance(Part(i).position(), Part(0).position()), 0.75f)
            << "part " << i << " still joined";
        // A small allowance, since resting bodies may sink slightly into the floor.
        EXPECT_GT(Part(i).position().y, -0.05f) << "part " << i << " lies on the floor, not under it";
    }
}

TEST_F(PlayerDeathTest, ARevivedCharacterStandsUpWhereItFellAndPlaysOn) {
    StepSeconds(2.0);
    ASSERT_TRUE(death->dead);
    // Taken after the death, to show that reviving does not send the character back to its spawn
    // point.
    const glm::vec3 fell = control->transform().position();
    // Called directly in place of watching an advert; this is what brings the character back.
    controller->RewardedVideoCompleted(PlacementNames::MainMenu);
    Step(2);
    EXPECT_FALSE(death->dead);
    for (const Ref<Rigidbody>& part : animation->ragDoll) EXPECT_EQ(KindOf(part), BodyKind::Kinematic);
    // The torso's standing position from SetUp still applies, because the character's root has not
    // moved since the warp; only the parts fell.
    EXPECT_LT(glm::distance(Part(0).position(), torso), 0.05f) << "standing again";
    EXPECT_LT(glm::distance(control->transform().position(), fell), 0.05f);
    // Control, collider and animator must all be on again, or the character would stand there
    // without being able to play on.
    EXPECT_TRUE(control->enabled());
    EXPECT_TRUE(control->GetComponent<Collider>()->enabled());
    EXPECT_TRUE(animation->animator->enabled());
}

}  // namespace
}  // namespace e2e
