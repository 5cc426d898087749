/*
 * Times engine steps, without a window, over a scene of many tiny components, so that the figure
 * is mostly the cost of dispatching updates and keeping suspended routines. The scene is built and
 * stepped once before the timed loop. Mover supplies the per-frame work and Pulser the waiting.
 */
#include <benchmark/benchmark.h>

#include "platform/log/Log.h"
#include "platform/object/ComponentRegistry.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/time/Time.h"

using namespace platform;

namespace {

class Mover final : public Component {
public:
    void Update() override {
        transform().SetLocalPosition(transform().localPosition() + glm::vec3(Time::deltaTime()));
    }
};

class Pulser final : public Component {
public:
    void Start() override { StartCoroutine(Pulse()); }

private:
    Routine Pulse() {
        for (;;) {
            // At 1/60 s a step, 0.25 s is 15 frames, so in most frames a routine only waits.
            co_await WaitForSeconds{0.25f};
            ++pulses_;
        }
    }
    int pulses_ = 0;
};

// One headless frame of a busy scene: 10,000 components with an Update (on 1,000 objects) and 1,000
// routines waiting on game time.
void BM_Frame10kComponents(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    ComponentRegistry registry;
    Engine engine(EngineSettings{}, registry);
    for (int i = 0; i < 1000; ++i) {
        GameObject* object = GameObject::Create("Busy");
        for (int j = 0; j < 10; ++j) object->AddComponent<Mover>();
        object->AddComponent<Pulser>();
    }
    // This untimed step keeps one-time work, such as starting the routines, out of the figure.
    engine.Step(1.0 / 60.0);
    for (auto _ : state) engine.Step(1.0 / 60.0);
    state.counters["routines"] = static_cast<double>(engine.routines().RunningCount());
    Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_Frame10kComponents)->Unit(benchmark::kMicrosecond);

}  // namespace
