#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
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
};

/// Points in a frame where engine services (input, animation, physics, drawing) do their work.
enum class FramePhase { Input, Animation, Physics, Draw };

/// The runtime of one game: objects and their components, the clock, routines and timers, scenes and
/// services. One engine is current at a time; the static facades (`Time`, `SceneManager`, `Resources`,
/// `GameObject::Create`) act on it.
///
/// One frame: input → Start of new components → Update → due delayed/repeating calls → due routines →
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

    // Services: one instance of S per engine, made on first use with `S(Engine&)`.
    template <class S>
    S& Service() {
        auto it = services_.find(typeid(S));
        if (it == services_.end()) {
            auto created = std::make_shared<S>(*this);
            it = services_.emplace(typeid(S), created).first;
            serviceOrder_.push_back(created);
        }
        return *std::static_pointer_cast<S>(it->second);
    }
    int AddPhaseHook(FramePhase phase, std::function<void()> hook);
    void RemovePhaseHook(int id);

    // Called by game objects and components.
    void OnComponentAdded(Component& component);
    void OnActiveChanged(GameObject& object);
    void OnEnabledChanged(Component& component);
    /// While a batch is open, new components wait for `EndBatch` for their Awake and OnEnable, so the
    /// objects of a file are all created and wired first.
    void BeginBatch();
    void EndBatch();

private:
    struct PhaseHook {
        int id;
        FramePhase phase;
        std::function<void()> hook;
    };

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
    std::vector<std::shared_ptr<void>> serviceOrder_;
    std::vector<PhaseHook> hooks_;
    int nextHook_ = 1;
};

}  // namespace platform
