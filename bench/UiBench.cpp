// The UI's own work in a frame for a list of rows in a scroll view: laying it out, settling its
// Transforms and hit-testing a touch, headless. Layout groups place their children whenever a rect is
// asked for, so this is what a long level grid or store list costs on the CPU.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/log/Log.h"
#include "platform/object/ComponentRegistry.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Template.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiSystem.h"

namespace {

using namespace platform;

/// A full-screen canvas with a 400 × 600 scroll view whose content holds `rows` buttons of 60 units.
std::string ListScene(int rows) {
    std::string scene = R"({"objects": [
      {"id": "Canvas", "components": [{"type": "Canvas", "fields": {"referenceResolution": [1280, 720]}}]},
      {"id": "Scroll", "parent": "Canvas", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [400, 600]}}, {"type": "Image"},
        {"type": "ScrollRect", "fields": {"content": "Content", "viewport": "Viewport"}}]},
      {"id": "Viewport", "parent": "Scroll", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"type": "RectMask"}]},
      {"id": "Content", "parent": "Viewport", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                             "sizeDelta": [0, 0]}},
        {"type": "VerticalLayoutGroup", "fields": {"spacing": 4, "childForceExpandWidth": true}},
        {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}]})";
    for (int i = 0; i < rows; ++i) {
        const std::string id = "Row" + std::to_string(i);
        scene += R"(, {"id": ")" + id + R"(", "parent": "Content", "components": [
          {"type": "RectTransform", "fields": {"sizeDelta": [0, 60]}}, {"type": "Image"}, {"type": "Button"}]},
          {"id": ")" +
                 id + R"(Label", "parent": ")" + id + R"(", "components": [{"type": "Text",
           "fields": {"text": "Level", "raycastTarget": false}}]})";
    }
    return scene + "]}";
}

void BM_UiListFrame(benchmark::State& state) {
    Log::SetMinimumLevel(LogLevel::Error);
    ComponentRegistry registry;
    RegisterUiComponents(registry);
    Engine engine(EngineSettings{}, registry);
    UiSystem& ui = engine.Start<UiSystem>();
    const auto scene = Template::Parse(ListScene(static_cast<int>(state.range(0))), "Bench");
    engine.LoadSceneNow(*scene, "Bench");
    for (auto _ : state) {
        ui.Settle();
        benchmark::DoNotOptimize(ui.Raycast({640, 360}));
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
    Log::SetMinimumLevel(LogLevel::Info);
}

BENCHMARK(BM_UiListFrame)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
