#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/anim/Animator.h"
#include "platform/object/CallArgument.h"
#include "platform/object/Color.h"
#include "support/EngineFixture.h"

namespace anim_testing {

struct PanelSettings {
    float Speed = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("Speed", Speed);
    }
};

/// Fields for curves to drive: a float, a colour, a vector and a nested record.
class Panel : public platform::Component {
public:
    float Opacity = 1.0f;
    platform::Color color;
    glm::vec3 offset{0.0f};
    PanelSettings settings;

    template <class V>
    void Fields(V& v) {
        v("Opacity", Opacity);
        v("color", color);
        v("offset", offset);
        v("settings", settings);
    }
};

/// Records the operations animation events call on it, with the game time of each call.
class Listener : public platform::Component {
public:
    struct Call {
        std::string operation;
        platform::CallArgument argument;
        double time;
    };

    std::vector<Call> calls;

    void Begin() { Record("Begin", {}); }
    void Hit() { Record("Hit", {}); }
    void Count(int value) { Record("Count", value); }
    /// Disables the animator beside it, as a death handler would.
    void Stop();
    std::vector<std::string> Operations() const;

private:
    void Record(std::string operation, platform::CallArgument argument);
};

/// A second receiver type: every component whose type has the operation gets the event.
class Echo : public platform::Component {
public:
    int hits = 0;
    void Hit() { ++hits; }
};

class AnimationFixture : public testing_support::EngineFixture {
protected:
    AnimationFixture();

    /// Replaces the scene with an object "Actor" (Animator playing `controllerJson`, Listener, Echo,
    /// Panel) and its grandchild "Panel/Cover" (Panel), and returns the animator.
    platform::Animator* Spawn(std::string_view controllerJson, std::string_view updateMode = "Normal");
    /// As Spawn, with the controller at a resource path that may be missing.
    platform::Animator* SpawnWithPath(std::string_view path, std::string_view updateMode = "Normal");

    Listener& listener() const;
    Panel& ownPanel() const;
    Panel& cover() const;

private:
    int spawned_ = 0;
};

}  // namespace anim_testing
