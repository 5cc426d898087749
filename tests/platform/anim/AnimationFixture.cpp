/*
 * Builds the small world the animation tests run in: components that record or receive what an
 * animator does, and a scene that holds them. The constructor makes those types and their
 * operations known by name, which has to happen before a scene names them. Spawn stores a
 * controller and hands its path to SpawnWithPath, which loads the scene; the accessors then look
 * objects up in it.
 */
#include "AnimationFixture.h"

#include "platform/anim/AnimationComponents.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/object/GameObject.h"
#include "platform/time/Time.h"

using namespace platform;

namespace anim_testing {

// Records before disabling, so the list keeps the very call that halts the animator.
void Listener::Stop() {
    Record("Stop", {});
    GetComponent<Animator>()->SetEnabled(false);
}

void Listener::Record(std::string operation, CallArgument argument) {
    calls.push_back({std::move(operation), std::move(argument), Time::time()});
}

std::vector<std::string> Listener::Operations() const {
    std::vector<std::string> names;
    for (const auto& call : calls) names.push_back(call.operation);
    return names;
}

AnimationFixture::AnimationFixture() {
    RegisterAnimationComponents(registry);
    engine().Start<AnimatorSystem>();
    registry.Register<Panel>("Panel");
    registry.Register<Listener>("Listener")
        .Operation("Begin", &Listener::Begin)
        .Operation("Hit", &Listener::Hit)
        .Operation("Count", &Listener::Count)
        .Operation("Stop", &Listener::Stop);
    registry.Register<Echo>("Echo").Operation("Hit", &Echo::Hit);
}

Animator* AnimationFixture::Spawn(std::string_view controllerJson, std::string_view updateMode) {
    // A fresh path each time: loaded controllers are cached by path.
    const std::string path = "Anim/Controller" + std::to_string(++spawned_);
    WriteResource(path, controllerJson);
    return SpawnWithPath(path, updateMode);
}

Animator* AnimationFixture::SpawnWithPath(std::string_view path, std::string_view updateMode) {
    // Curve paths go by name, not id: the object with id P is reached as Panel, and Cover below it
    // as Panel/Cover.
    LoadSceneText(R"({"objects": [
      {"id": "Actor", "name": "Actor", "components": [
        {"type": "Animator", "fields": {"Controller": ")" +
                  std::string(path) + R"(", "updateMode": ")" + std::string(updateMode) + R"("}},
        {"type": "Listener"}, {"type": "Echo"}, {"type": "Panel"}]},
      {"id": "P", "name": "Panel", "parent": "Actor"},
      {"id": "Cover", "name": "Cover", "parent": "P", "components": [{"type": "Panel"}]}
    ]})");
    return GameObject::Find("Actor")->GetComponent<Animator>();
}

// Looks the object up on each call, so it follows the latest scene. One must have been spawned
// first, since the results are dereferenced unchecked.
Listener& AnimationFixture::listener() const {
    return *GameObject::Find("Actor")->GetComponent<Listener>();
}

Panel& AnimationFixture::ownPanel() const {
    return *GameObject::Find("Actor")->GetComponent<Panel>();
}

Panel& AnimationFixture::cover() const {
    return *GameObject::Find("Cover")->GetComponent<Panel>();
}

}  // namespace anim_testing
