#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "RecordingRenderer.h"
#include "platform/object/GameObject.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiSystem.h"
#include "support/GroundTapFixture.h"

/// Scene data calls these, so tests see which authored calls ran and with what.
class Recorder final : public platform::Component {
public:
    std::vector<std::string> hits;
    std::vector<float> values;
    std::vector<bool> flags;

    void Hit(std::string who) { hits.push_back(std::move(who)); }
    void Value(float value) { values.push_back(value); }
    void Flag(bool flag) { flags.push_back(flag); }
};

/// A headless engine with the UI components registered, a "Probe" object whose Recorder the scenes
/// call, screen points for the places of UI objects, and a recording renderer drawing every frame.
class UiFixture : public testing_support::GroundTapFixture {
protected:
    UiFixture() {
        platform::RegisterUiComponents(registry);
        registry.Register<Recorder>("Recorder")
            .Operation("Hit", &Recorder::Hit)
            .Operation("Value", &Recorder::Value)
            .Operation("Flag", &Recorder::Flag);
        auto recording = std::make_unique<RecordingRenderer>();
        recorder_ = recording.get();
        engine().Service<platform::RenderSystem>().UseRenderer(std::move(recording));
    }

    /// Loads the objects (a JSON list of scene entries) plus the probe.
    void LoadObjects(const std::string& objects) {
        LoadSceneText(R"({"objects": [{"id": "Probe", "components": [{"type": "Recorder"}]}, )" + objects +
                      "]}");
    }

    platform::GameObject& Object(const std::string& name) {
        platform::GameObject* found = platform::GameObject::Find(name);
        if (found == nullptr) ADD_FAILURE() << "no active object named " << name;
        return found != nullptr ? *found : *platform::GameObject::Find("Probe");
    }
    template <class T>
    T& Get(const std::string& name) {
        return *Object(name).GetComponent<T>();
    }
    Recorder& probe() { return Get<Recorder>("Probe"); }

    /// A point of the object's rect ({0, 0} its top left, {1, 1} its bottom right) as a touch reports
    /// it: pixels from the bottom left, y up.
    glm::vec2 At(const std::string& name, glm::vec2 fraction = {0.5f, 0.5f}) {
        const platform::Rect r = platform::RectTransform::ScreenRectOf(Object(name));
        return {r.x + r.width * fraction.x,
                static_cast<float>(engine().settings().screenHeight) - (r.y + r.height * fraction.y)};
    }
    void Tap(glm::vec2 at) {
        ui.PointerDown(at);
        ui.PointerUp(at);
    }

    /// Steps one frame and answers what its draw phase drew.
    const RecordingRenderer& Frame() {
        recorder_->drawn.clear();
        Step();
        return *recorder_;
    }

    platform::UiSystem& ui = engine().Start<platform::UiSystem>();

private:
    RecordingRenderer* recorder_ = nullptr;
};

/// Rects match to a hundredth of a pixel.
inline void ExpectRect(const platform::Rect& actual, const platform::Rect& expected,
                       const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

/// A full-screen canvas whose units are screen pixels on the headless 1280 × 720 screen.
inline std::string PixelCanvas(const std::string& id = "Canvas", const std::string& fields = "") {
    return R"({"id": ")" + id +
           R"(", "components": [{"type": "Canvas", "fields": {"referenceResolution": [1280, 720])" +
           (fields.empty() ? "" : ", " + fields) + "}}]}";
}

/// A UI object under `parent` with its rect (centre anchors, a size and an offset) and more components.
inline std::string Widget(const std::string& id, const std::string& parent, glm::vec2 position,
                          glm::vec2 size, const std::string& components = "") {
    auto number = [](float f) { return std::to_string(f); };
    return R"({"id": ")" + id + R"(", "parent": ")" + parent +
           R"(", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [)" +
           number(position.x) + ", " + number(position.y) + R"(], "sizeDelta": [)" + number(size.x) + ", " +
           number(size.y) + "]}}" + (components.empty() ? "" : ", " + components) + "]}";
}

/// A button that reports its presses to the probe as its id.
inline std::string ButtonParts(const std::string& id, const std::string& buttonFields = "") {
    return R"({"type": "Image"}, {"type": "Button", "fields": {)" + buttonFields +
           (buttonFields.empty() ? "" : ", ") +
           R"("onClick": [{"target": "Probe", "component": "Recorder", "operation": "Hit", "argument": ")" +
           id + R"("}]}})";
}
