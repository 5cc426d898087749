/*
 * Drives a game's frame loop and owns its objects, from creation through waking and starting to
 * deferred destruction and scene switches. Destroy and LoadScene only set flags or record a name;
 * the work happens in EndOfFrame, so callbacks earlier in the frame can still reach the objects
 * involved. Most component callbacks depend on a few flags (awoken_, enableCalled_, started_,
 * destroyPending_), and RefreshComponent is where Awake, OnEnable and the OnDisable of a living
 * component are decided. components_, pendingStart_ and batch_ hold plain pointers into what
 * objects_ owns, so entries must leave those lists before their owner is freed.
 */
#include "platform/object/Engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/log/Log.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Template.h"

namespace platform {
namespace {
Engine* current = nullptr;
// OnDestroy may destroy further objects; this bounds a chain that keeps doing so.
constexpr int kMaxDestructionRounds = 64;
}  // namespace

void EngineFault(std::string_view what) {
    // Straight to stderr as well: a log sink may be what is missing.
    const std::string line = "Engine fault: " + std::string(what);
    // A string_view need not end in a zero byte, which %s requires, hence the std::string built
    // first.
    std::fprintf(stderr, "%s\n", line.c_str());
    Log::Error(line);
    std::abort();
}

// previous_ takes the old current before the body replaces it, so engines can nest and the
// destructor can restore the outer one. The resources use settings_.assets because the parameter
// has already been moved from.
Engine::Engine(EngineSettings settings, const ComponentRegistry& registry)
    : settings_(std::move(settings)),
      registry_(registry),
      previous_(current),
      routines_(clock_),
      timers_(clock_),
      resources_(settings_.assets) {
    current = this;
    // Scene ids start at 1 and only count up: the first engine scene is 1 and the first switch
    // gives 2, so none equals kKeptScene, which is 0.
    activeScene_ = nextScene_++;
}

// Objects go first, while services, slots and Current() still work for their OnDisable and
// OnDestroy. Kept objects are included here, unlike in a scene switch.
Engine::~Engine() {
    for (auto& object : objects_) {
        if (object->transform().parent() == nullptr) MarkDestroyed(*object);
    }
    FinalizeDestruction();
    // These entries hold raw service pointers, so they go before the services.
    phaseWork_.clear();
    // Clearing the map stops nothing yet, because serviceOrder_ shares ownership; popping that
    // list from the back then releases the services in reverse start order.
    services_.clear();
    while (!serviceOrder_.empty()) serviceOrder_.pop_back();
    slots_.clear();
    current = previous_;
}

Engine& Engine::Current() {
    if (current == nullptr) EngineFault("Engine::Current() called with no engine running");
    return *current;
}
bool Engine::HasCurrent() {
    return current != nullptr;
}

void Engine::SetScreenSize(int width, int height) {
    settings_.screenWidth = width;
    settings_.screenHeight = height;
}

void Engine::SetNetLatency(std::chrono::milliseconds latency) {
    settings_.netLatency = std::max(latency, std::chrono::milliseconds{0});
}

void Engine::Step(double realSeconds) {
    clock_.Advance(realSeconds);
    RunPhase(FramePhase::Poll);
    RunPhase(FramePhase::Input);
    // Runs before Update so that a component started here gets its first Update in the same frame.
    RunStarts();
    RunUpdates(false);
    timers_.RunDue();
    routines_.ResumeDue();
    RunPhase(FramePhase::Animation);
    RunUpdates(true);
    RunPhase(FramePhase::Physics);
    // Comes before Draw, so a newly switched scene is drawn in this frame. Its components may have
    // had Awake and OnEnable by then, but their Start waits for the next Step.
    EndOfFrame();
    RunPhase(FramePhase::Draw);
}

void Engine::RunPhase(FramePhase phase) {
    // Indexed: a service started during a phase joins the list without invalidating this walk.
    for (std::size_t i = 0; i < phaseWork_.size(); ++i) {
        if (phaseWork_[i].phase == phase) phaseWork_[i].run();
    }
}

void Engine::RunStarts() {
    std::vector<Component*> due;
    due.swap(pendingStart_);
    std::vector<Component*> waiting;
    for (Component* c : due) {
        if (c->destroyPending_ || c->started_) continue;
        // An inactive, disabled or unawoken component keeps its place in the queue and is tried
        // again each frame until it can start.
        if (!c->isActiveAndEnabled() || !c->awoken_) {
            waiting.push_back(c);
            continue;
        }
        c->started_ = true;
        c->Start();
    }
    // Components created during these Start calls were appended to pendingStart_ meanwhile.
    waiting.insert(waiting.end(), pendingStart_.begin(), pendingStart_.end());
    // Older waiting components stay ahead of new ones: with A inactive and B's Start creating C,
    // the queue becomes A, C.
    pendingStart_.swap(waiting);
}

void Engine::RunUpdates(bool late) {
    // The count is taken up front and the walk is indexed, because an Update may create components
    // and make the vector reallocate. Newcomers have not started, so they miss nothing in this
    // pass.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (!c->started_ || c->destroyPending_ || !c->enabled_ || !c->gameObject_->activeInHierarchy_)
            continue;
        if (late) {
            if (c->hasLateUpdate_) c->LateUpdate();
        } else if (c->hasUpdate_) {
            c->Update();
        }
    }
}

GameObject* Engine::CreateObject(std::string name, int scene) {
    // A negative scene picks the active one. The object sits behind a unique_ptr, so the returned
    // pointer stays valid as objects_ grows, until destruction frees it.
    objects_.push_back(
        std::make_unique<GameObject>(*this, std::move(name), scene < 0 ? activeScene_ : scene));
    return objects_.back().get();
}

void Engine::OnComponentAdded(Component& component) {
    components_.push_back(&component);
    pendingStart_.push_back(&component);
    if (batchDepth_ > 0) {
        // Only the owner is recorded; EndBatch goes through all its components. Outside a batch,
        // Awake and OnEnable can run before this method returns.
        batch_.push_back(component.gameObject());
        return;
    }
    RefreshComponent(component);
}

void Engine::BeginBatch() {
    ++batchDepth_;
}

void Engine::EndBatch() {
    // Batches nest, and only the outermost EndBatch wakes anything.
    if (--batchDepth_ > 0) return;
    std::vector<GameObject*> batch;
    // Taking the list first leaves batch_ empty, so an Awake that opens and closes its own batch
    // handles only its own objects.
    batch.swap(batch_);
    // An object appears once per component added in the batch; wake each once, in creation order.
    std::vector<GameObject*> seen;
    for (GameObject* object : batch) {
        if (std::ranges::find(seen, object) != seen.end()) continue;
        seen.push_back(object);
        Wake(*object);
    }
}

void Engine::Wake(GameObject& object) {
    // Components added by an Awake in this loop are refreshed through OnComponentAdded, so the
    // count leaves them out.
    const std::size_t count = object.components_.size();
    for (std::size_t i = 0; i < count; ++i) RefreshComponent(*object.components_[i]);
}

// Brings a component's callbacks in line with its flags. It can be called repeatedly, since it
// acts only on a difference between the wanted state and enableCalled_.
void Engine::RefreshComponent(Component& c) {
    if (batchDepth_ > 0 || c.destroyPending_) return;
    GameObject& object = *c.gameObject_;
    if (!c.awoken_ && object.activeInHierarchy_) {
        // Set before the call, so a refresh triggered from inside Awake does not run Awake again.
        c.awoken_ = true;
        c.Awake();
    }
    // Worked out after Awake, which may have disabled, deactivated or destroyed the component; in
    // that case OnEnable is not called.
    const bool wanted = c.awoken_ && c.enabled_ && object.activeInHierarchy_ && !c.destroyPending_;
    if (wanted && !c.enableCalled_) {
        c.enableCalled_ = true;
        c.OnEnable();
    } else if (!wanted && c.enableCalled_) {
        c.enableCalled_ = false;
        c.OnDisable();
    }
}

void Engine::OnActiveChanged(GameObject& object) {
    if (batchDepth_ > 0) return;
    const std::size_t count = object.components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& c = *object.components_[i];
        // Deactivation ends routines for good; reactivating does not bring them back.
        if (!object.activeInHierarchy_) routines_.StopAll(&c);
        RefreshComponent(c);
    }
}

void Engine::OnEnabledChanged(Component& component) {
    RefreshComponent(component);
}

void Engine::Destroy(GameObject& object) {
    if (object.destroyPending_) return;
    MarkDestroyed(object);
}

// Marks the object, its components and all its descendants, but frees nothing and runs no
// callbacks. Callers can therefore loop over objects_ while calling it.
void Engine::MarkDestroyed(GameObject& object) {
    object.destroyPending_ = true;
    timers_.CancelAll(&object);
    for (auto& c : object.components_) {
        if (!c->destroyPending_) Destroy(*c);
    }
    for (Transform* child : object.transform_.children()) {
        if (!child->gameObject()->destroyPending_) MarkDestroyed(*child->gameObject());
    }
    destructionPending_ = true;
}

void Engine::Destroy(Component& component) {
    if (component.destroyPending_) return;
    component.destroyPending_ = true;
    // Routines and timers stop at once, although the component itself lives on until
    // FinalizeDestruction.
    routines_.StopAll(&component);
    timers_.CancelAll(&component);
    destructionPending_ = true;
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    Transform* root = object.transform().root();
    if (root != &object.transform()) {
        Log::Warning("DontDestroyOnLoad on '" + object.name() + "' keeps its root object '" +
                     root->gameObject()->name() + "' and everything under it");
    }
    // The whole tree is marked from its root, since SwitchTo decides by the root's scene whether a
    // tree stays.
    std::vector<Transform*> pending{root};
    while (!pending.empty()) {
        Transform* t = pending.back();
        pending.pop_back();
        t->gameObject()->scene_ = kKeptScene;
        pending.insert(pending.end(), t->children().begin(), t->children().end());
    }
}

void Engine::FinalizeDestruction() {
    for (int round = 0; destructionPending_ && round < kMaxDestructionRounds; ++round) {
        destructionPending_ = false;
        // First every callback, while all the destroyed objects still exist.
        const std::vector<Component*> doomed = [&] {
            // A separate list is walked because callbacks may create components and so change
            // components_.
            std::vector<Component*> list;
            for (Component* c : components_) {
                if (c->destroyPending_) list.push_back(c);
            }
            return list;
        }();
        for (Component* c : doomed) {
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                c->OnDisable();
            }
            // OnDestroy pairs with Awake, as OnDisable above pairs with OnEnable: a component that
            // never woke gets neither.
            if (c->awoken_) c->OnDestroy();
        }
        // Then free them.
        std::erase_if(components_, [](Component* c) { return c->destroyPending_; });
        std::erase_if(pendingStart_, [](Component* c) { return c->destroyPending_; });
        for (auto& object : objects_) {
            // A destroyed object's components are freed along with it below.
            if (object->destroyPending_) continue;
            std::erase_if(object->components_, [](const auto& c) { return c->destroyPending_; });
        }
        for (auto& object : objects_) {
            Transform* parent = object->transform_.parent();
            // Only a surviving parent needs its child list corrected; when both are destroyed,
            // they go together.
            if (object->destroyPending_ && parent != nullptr && !parent->gameObject()->destroyPending_) {
                parent->DetachChild(&object->transform_);
            }
        }
        std::erase_if(objects_, [](const auto& object) { return object->destroyPending_; });
    }
    if (destructionPending_)
        Log::Error("Destruction did not settle: OnDestroy keeps destroying further objects");
}

// Visits in creation order until the visitor returns false. The visitor must not add components,
// as that could invalidate this loop over components_.
void Engine::VisitComponents(bool includeInactive, const std::function<bool(Component&)>& visit) const {
    for (Component* c : components_) {
        if (c->destroyPending_) continue;
        if (!includeInactive && !c->gameObject_->activeInHierarchy_) continue;
        if (!visit(*c)) return;
    }
}

std::filesystem::path Engine::ScenePath(std::string_view name) const {
    return settings_.assets / "Scenes" / (std::string(name) + ".json");
}

bool Engine::SceneExists(std::string_view name) const {
    // A name must stay a plain file name inside Scenes, so "../intro" and "a/b" are refused, and
    // so is "a..b".
    if (name.empty() || name.find('/') != std::string_view::npos ||
        name.find("..") != std::string_view::npos) {
        return false;
    }
    std::error_code error;
    // With the error_code overload, a file system error reads as a missing scene instead of
    // throwing.
    return std::filesystem::is_regular_file(ScenePath(name), error);
}

void Engine::LoadScene(std::string_view name) {
    if (!SceneExists(name)) {
        Log::Error("Scene '" + std::string(name) + "' does not exist (no " + ScenePath(name).string() + ")");
        return;
    }
    // A later call in the same frame replaces this name, so the last request wins.
    pendingScene_ = name;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(std::string_view name) {
    if (!SceneExists(name)) {
        Log::Error("Scene '" + std::string(name) + "' does not exist (no " + ScenePath(name).string() + ")");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>(std::string(name));
    asyncLoads_.push_back({operation, nullptr});
    return operation;
}

void Engine::EndOfFrame() {
    FinalizeDestruction();
    // Runs before the pending switch, so if both fall in one frame, the scene from LoadScene is
    // the one left active.
    ProcessAsyncLoads();
    if (!pendingScene_.empty()) {
        // Cleared before switching, so a LoadScene called while the new scene is being created
        // survives for the next frame.
        const std::string name = std::exchange(pendingScene_, {});
        if (auto scene = Template::Read(ScenePath(name), "Scenes/" + name + ".json")) SwitchTo(*scene, name);
    }
    routines_.Collect();
}

void Engine::ProcessAsyncLoads() {
    for (auto it = asyncLoads_.begin(); it != asyncLoads_.end();) {
        AsyncOperation& operation = *it->operation;
        // The first pass only reads the file and reports held progress; activation comes in a
        // later frame at the earliest, once allowSceneActivation_ is set.
        if (!it->scene) {
            const std::string& name = operation.sceneName();
            it->scene = Template::Read(ScenePath(name), "Scenes/" + name + ".json");
            if (!it->scene) {
                it = asyncLoads_.erase(it);
                continue;
            }
            operation.progress_ = AsyncOperation::kHeldProgress;
            ++it;
            continue;
        }
        if (!operation.allowSceneActivation_) {
            ++it;
            continue;
        }
        // Both are copied out because erase drops the entry, and callbacks during SwitchTo may add
        // loads and invalidate the iterator.
        const auto scene = it->scene;
        const auto held = it->operation;
        asyncLoads_.erase(it);
        SwitchTo(*scene, held->sceneName());
        // Set only after the switch, so code running inside it still sees the operation as
        // unfinished.
        held->progress_ = 1.0f;
        held->done_ = true;
        return;  // one activation per frame
    }
}

void Engine::LoadSceneNow(const Template& scene, std::string name) {
    SwitchTo(scene, std::move(name));
}

void Engine::SwitchTo(const Template& scene, std::string name) {
    for (auto& object : objects_) {
        if (object->scene_ != kKeptScene && object->transform_.parent() == nullptr) MarkDestroyed(*object);
    }
    // The old scene's callbacks finish while the old scene id and name are still active, and
    // before any new object is created.
    FinalizeDestruction();
    activeScene_ = nextScene_++;
    activeSceneName_ = std::move(name);
    scene.Create(*this, activeScene_, nullptr);
    Log::Info("Scene '" + activeSceneName_ + "' loaded");
}

}  // namespace platform
