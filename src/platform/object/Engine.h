#pragma once

#include <algorithm>
#include <concepts>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/object/AsyncOperation.h"
#include "platform/object/Resources.h"
#include "platform/time/Clock.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/TimerQueue.h"

namespace platform {

class Component;
class ComponentRegistry;
class GameObject;
class Template;

struct EngineSettings {
    std::filesystem::path assets = "assets";
    int screenWidth = 1280;
    int screenHeight = 720;
    /// Headless runs and tests: every frame is a fixed step, and services that wait on outside work (web
    /// requests, video decoding) wait for it inside the frame, so a run gives the same frames every time.
    /// A windowed run clears it: there nothing may hold a frame back.
    bool simulatedClock = true;
    /// Threads the engine shares its split work out to besides the main thread (see WorkerPool): a
    /// negative count takes the machine's cores less one, at most three; 0 does all on the main thread.
    /// Results are the same either way.
    int workerThreads = -1;
};

/// Points in a frame where engine services do their work, in this order: Poll (results that other
/// threads left for the main thread: finished web requests, ad SDK events), Input, Animation, Physics
/// (and navigation), Draw.
enum class FramePhase { Poll, Input, Animation, Physics, Draw };

/// The services a service needs started before it: `using Needs = ServiceList<PhysicsSystem>;`.
template <class... S>
struct ServiceList {};

/// A service with work in every frame declares its phase and does the work in `RunPhase()`:
/// `static constexpr FramePhase kPhase = FramePhase::Physics;`.
template <class S>
concept PhaseService = requires(S& service) {
    { S::kPhase } -> std::convertible_to<FramePhase>;
    service.RunPhase();
};

/// Stops the program on a programming error (an engine or service used before it exists): reading on
/// would touch memory that is not there.
[[noreturn]] void EngineFault(std::string_view what);

/// The runtime of one game: objects and their components, the clock, routines and timers, scenes and
/// services. One engine is current at a time; the static facades (`Time`, `SceneManager`, `Resources`,
/// `GameObject::Create`) act on it.
///
/// One frame: poll → input → Start of new components → Update → due delayed/repeating calls → due routines →
/// animation → LateUpdate → physics and navigation → end of frame (destruction, then a pending scene
/// switch) → draw. Within a phase, creation order.
class Engine {
public:
    /// The scene that holds objects kept with `DontDestroyOnLoad`.
    static constexpr int kKeptScene = 0;

    Engine(EngineSettings settings, const ComponentRegistry& registry);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    /// Runs one frame of `realSeconds` of real time; game time advances by that × the time scale.
    void Step(double realSeconds);

    Clock& clock() { return clock_; }
    RoutineScheduler& routines() { return routines_; }
    TimerQueue& timers() { return timers_; }
    Resources& resources() { return resources_; }
    const ComponentRegistry& registry() const { return registry_; }
    const EngineSettings& settings() const { return settings_; }
    void SetScreenSize(int width, int height);

    // Objects.
    /// Creates an active object in `scene`, by default the active one.
    GameObject* CreateObject(std::string name, int scene = -1);
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DontDestroyOnLoad(GameObject& object);
    void VisitComponents(bool includeInactive, const std::function<bool(Component&)>& visit) const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // Scenes.
    bool SceneExists(std::string_view name) const;
    /// Replaces every loaded scene but the kept objects at the end of this frame. A scene that does not
    /// exist is refused with an error and the current one stays.
    void LoadScene(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    const std::string& activeSceneName() const { return activeSceneName_; }
    int activeScene() const { return activeScene_; }
    /// Loads a scene from a template built in code or read elsewhere, replacing the current ones now.
    void LoadSceneNow(const Template& scene, std::string name);

    // Services: the engine's parts with a frame phase (input, UI, physics, drawing, web requests…),
    // started explicitly when the engine starts, in a declared order.
    /// Starts service S, made with `S(Engine&)`, once: first the services named in `S::Needs`, then S.
    /// A phase service's `RunPhase()` runs in `S::kPhase` of every frame, after the services of that
    /// phase started before it. Starting a started service returns it.
    template <class S>
    S& Start() {
        if (S* started = Find<S>()) return *started;
        if (std::ranges::find(starting_, std::type_index(typeid(S))) != starting_.end())
            EngineFault(std::string("services need each other in a cycle through ") + typeid(S).name());
        starting_.push_back(typeid(S));
        StartNeeds<S>();
        starting_.pop_back();
        auto created = std::make_shared<S>(*this);
        services_.emplace(typeid(S), created);
        serviceOrder_.push_back(created);
        if constexpr (PhaseService<S>)
            phaseWork_.push_back({S::kPhase, [service = created.get()] { service->RunPhase(); }});
        return *created;
    }
    /// A started service. Asking for one that was never started is a programming error.
    template <class S>
    S& Service() {
        if (S* started = Find<S>()) return *started;
        EngineFault(std::string("service ") + typeid(S).name() + " used but never started (Engine::Start)");
    }
    /// A started service, or none.
    template <class S>
    S* Find() {
        auto it = services_.find(typeid(S));
        return it != services_.end() ? static_cast<S*>(it->second.get()) : nullptr;
    }
    /// Per-engine state of type T, made on first use (with `T(Engine&)` when it has that constructor)
    /// and dropped with the engine. State has no frame work: what needs a phase is a service.
    template <class T>
    T& Slot() {
        auto it = slots_.find(typeid(T));
        if (it == slots_.end()) {
            std::shared_ptr<T> created;
            if constexpr (std::is_constructible_v<T, Engine&>) {
                created = std::make_shared<T>(*this);
            } else {
                created = std::make_shared<T>();
            }
            it = slots_.emplace(typeid(T), created).first;
        }
        return *static_cast<T*>(it->second.get());
    }

    // Called by game objects and components.
    void OnComponentAdded(Component& component);
    void OnActiveChanged(GameObject& object);
    void OnEnabledChanged(Component& component);
    /// While a batch is open, new components wait for `EndBatch` for their Awake and OnEnable, so the
    /// objects of a file are all created and wired first.
    void BeginBatch();
    void EndBatch();

private:
    struct PhaseWork {
        FramePhase phase;
        std::function<void()> run;
    };

    template <class S>
    void StartNeeds() {
        if constexpr (requires { typename S::Needs; }) StartAll(typename S::Needs{});
    }
    template <class... Needed>
    void StartAll(ServiceList<Needed...> /*needs*/) {
        (Start<Needed>(), ...);
    }

    void RunPhase(FramePhase phase);
    void RunStarts();
    void RunUpdates(bool late);
    void EndOfFrame();
    void FinalizeDestruction();
    void DestroyNow(GameObject& object);
    void ProcessAsyncLoads();
    void SwitchTo(const Template& scene, std::string name);
    void Wake(GameObject& object);
    void RefreshComponent(Component& component);
    void MarkDestroyed(GameObject& object);
    std::filesystem::path ScenePath(std::string_view name) const;

    EngineSettings settings_;
    const ComponentRegistry& registry_;
    Engine* previous_;
    Clock clock_;
    RoutineScheduler routines_;
    TimerQueue timers_;
    Resources resources_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  ///< creation order
    std::vector<Component*> pendingStart_;
    std::vector<GameObject*> batch_;
    int batchDepth_ = 0;
    bool destructionPending_ = false;

    int nextScene_ = 1;
    int activeScene_ = 1;
    std::string activeSceneName_;
    std::string pendingScene_;
    struct AsyncLoad {
        std::shared_ptr<AsyncOperation> operation;
        std::shared_ptr<Template> scene;
    };
    std::vector<AsyncLoad> asyncLoads_;

    std::map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<std::shared_ptr<void>> serviceOrder_;  ///< start order; stopped in reverse
    std::vector<PhaseWork> phaseWork_;
    std::vector<std::type_index> starting_;  ///< services whose needs are being started
    std::map<std::type_index, std::shared_ptr<void>> slots_;
};

}  // namespace platform
