/*
 * Assembles the game and runs it, windowed or headless. RunGame applies the command line's global
 * settings, registers the component types, builds the engine over that registry, starts the
 * services and then loads the first scene. Input replay and recording are attached before the
 * frames begin. A Session owns what must outlive single steps, and its window pointer decides
 * which frame loop runs. Failures during set-up return 1 or 2 at once, and the session's
 * destructor cleans up whatever was built by then.
 */
#include "Game.h"

#include <cstdio>

#include "InputRecorder.h"
#include "WindowedRun.h"
#include "ads/Coinvale.h"
#include "ads/RegisterAdsComponents.h"
#include "core/GameManager.h"
#include "core/RegisterKitComponents.h"
#include "crosspromo/RegisterCrossPromoComponents.h"
#include "crosspromo/VantrelAds.h"
#include "gameplay/controller/RegisterControllerComponents.h"
#include "gameplay/shooter/RegisterShooterComponents.h"
#include "gameplay/shooter/StoreInventory.h"
#include "menus/RegisterMenusComponents.h"
#include "platform/anim/AnimationComponents.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/audio/AudioComponents.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/native/ApplicationExit.h"
#include "platform/native/DesktopServices.h"
#include "platform/native/LocalNotifications.h"
#include "platform/nav/NavigationComponents.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/net/ServerAddress.h"
#include "platform/net/WebRequests.h"
#include "platform/object/ComponentRegistry.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Template.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/RenderComponents.h"
#include "platform/sdk/AdSandbox.h"
#include "platform/storage/DataFolder.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiSystem.h"
#if RICOCHET_HAS_VIDEO
#include "platform/video/VideoComponents.h"
#endif
#include "project/sync/RegisterSyncComponents.h"
#include "showcase/ShowcaseComponents.h"

namespace app {

using namespace platform;

namespace {

int RunHeadless(Engine& engine, const CommandLine& options, const FrameWatch& watch) {
    std::uint64_t frame = 0;
    bool more = true;
    // Three things end the loop: the frame limit, a requested exit, or a watch that returns false.
    // The watch is asked after the step, so the frame it stops on is still counted. Without a
    // limit or a watch, the run lasts until the game asks to exit.
    while (more && (!options.frames || frame < *options.frames) && !ApplicationExit::Requested()) {
        engine.Step(kSimulatedFrame);
        ++frame;
        more = !watch || watch(engine);
    }
    std::printf(
        "ricochet: ran %llu frames headless (%.2f s of game time), ending in scene '%s' with %zu objects\n",
        static_cast<unsigned long long>(frame), engine.clock().time, engine.activeSceneName().c_str(),
        engine.objects().size());
    // A requested exit code is not returned here; RunGame looks it up after the loop.
    return 0;
}

/// The --input script, or none after saying why it cannot be read.
std::optional<InputScript> ReadInputScript(const std::string& file) {
    auto loaded = InputScript::Load(file);
    if (!loaded.script) {
        std::fprintf(stderr, "ricochet: --input %s: %s\n", file.c_str(), loaded.error.c_str());
    }
    // The script is a member of a local object, which a plain return would copy, so the move is
    // spelled out.
    return std::move(loaded.script);
}

/// What a run holds from start to end. Members end in reverse order: the window (and its GL context)
/// before the engine, the engine before the registry it makes components from.
struct Session {
    // Copies the options, so the session does not depend on the caller's object still existing
    // while frames run.
    explicit Session(const CommandLine& commandLine) : options(commandLine) {}

    CommandLine options;
    ComponentRegistry registry;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<InputRecorder> recorder;
    std::unique_ptr<WindowedRun> window;
};

}  // namespace

void RegisterAllComponents(ComponentRegistry& registry) {
    RegisterAnimationComponents(registry);
    RegisterShowcaseComponents(registry);
    RegisterPhysicsComponents(registry);
    RegisterNavigationComponents(registry);
    RegisterRenderComponents(registry);
    RegisterAudioComponents(registry);
    RegisterUiComponents(registry);
#if RICOCHET_HAS_VIDEO
    // Compiled under the same condition as the header that declares it, so a build without video
    // still links.
    RegisterVideoComponents(registry);
#endif
    VantrelInteractive::RegisterKitComponents(registry);
    VantrelInteractive::RegisterCrossPromoComponents(registry);
    VantrelInteractive::RegisterAdsComponents(registry);
    VantrelInteractive::RegisterSyncComponents(registry);
    VantrelInteractive::RegisterMenusComponents(registry);
    VantrelInteractive::RegisterControllerComponents(registry);
    Ricochet::RegisterShooterComponents(registry);
}

// Joins modules through maker functions, so GameManager and Coinvale can create their counterparts
// without naming the concrete types. It has to run before a scene is loaded, because scene code
// may need the makers.
void ConnectLayers() {
    using VantrelInteractive::Coinvale::Coinvale;
    VantrelInteractive::Tavrik::GameManager::SetMediationMaker(&Coinvale::MakeKeptObject);
    Coinvale::SetCrossPromoMaker([](GameObject& host) -> VantrelInteractive::Coinvale::ICrossPromo& {
        return *host.AddComponent<VantrelInteractive::Coinvale::VantrelAds>();
    });
    Ricochet::StoreInventory::JoinStore();
}

// The order of the calls matters within a phase, as the notes between them show. RunGame later
// asks the engine for InputSystem, so this has to come before replay or recording is set up.
void StartServices(Engine& engine) {
    // Poll phase: replies of web requests, then ad SDK events.
    engine.Start<WebRequests>();
    engine.Start<sdk::AdSandbox>();
    // Input phase: the touches first, then the widgets that take them.
    engine.Start<InputSystem>();
    engine.Start<UiSystem>();
    engine.Start<AudioSystem>();
    LocalNotifications::Start(engine);
    engine.Start<AnimatorSystem>();
    // Physics phase: navigation steps its agents just before the world moves.
    engine.Start<PhysicsSystem>();
    engine.Start<NavigationSystem>();
    // Draw phase.
    engine.Start<RenderSystem>();
    ConnectLayers();
}

int RunGame(const CommandLine& commandLine, const FrameWatch& watch) {
    // Held together on the heap: in the browser the frames run after this function has returned.
    auto session = std::make_unique<Session>(commandLine);
    // Refers to the session's copy, not to the parameter, so whatever keeps this reference is tied
    // to the session's lifetime.
    const CommandLine& options = session->options;
    // Set first, so messages logged by the steps below already obey the chosen level. The data
    // folder and server addresses follow before the engine and its services exist to use them.
    Log::SetMinimumLevel(options.logLevel);
    if (options.dataDir) DataFolder::Set(*options.dataDir);
    if (options.server) ServerAddress::SetBase(*options.server);
    if (options.regionUrl) ServerAddress::SetRegion(*options.regionUrl);
    std::optional<InputScript> script;
    // The assignment inside the condition runs only when a script was named. An unreadable script
    // ends the run with 2 before an engine or window is built.
    if (options.input && !(script = ReadInputScript(*options.input))) return 2;

    RegisterAllComponents(session->registry);
    // Worked out from the options alone, since the engine needs a screen size even when no window
    // will open.
    const glm::ivec2 screen = WindowedRun::ScreenSize(options);
    session->engine = std::make_unique<Engine>(EngineSettings{.assets = options.assets,
                                                              .screenWidth = screen.x,
                                                              .screenHeight = screen.y,
                                                              .simulatedClock = options.headless,
                                                              .netLatency = options.netLatency},
                                               session->registry);
    Engine& engine = *session->engine;
    StartServices(engine);
    if (!engine.SceneExists(options.scene)) {
        std::fprintf(stderr, "ricochet: scene '%s' does not exist in %s/Scenes\n", options.scene.c_str(),
                     options.assets.c_str());
        return 1;
    }
    // The first argument is the path on disk and the second the name relative to the content
    // folder. By default they are "assets/Scenes/SplashScreen.json" and
    // "Scenes/SplashScreen.json".
    auto scene = Template::Read(options.assets + "/Scenes/" + options.scene + ".json",
                                "Scenes/" + options.scene + ".json");
    if (!scene) return 1;
    std::unique_ptr<WindowedRun>& window = session->window;
    // A headless run skips Open and leaves window null, which the lines below use to tell the two
    // modes apart.
    if (!options.headless && !(window = WindowedRun::Open(engine, options))) return 1;
    if (window) DesktopServices::Install();
    engine.LoadSceneNow(*scene, options.scene);
    // Playback is set up before the first frame, so a step meant for the start of the run is not
    // missed.
    if (script) engine.Service<InputSystem>().Play(std::move(*script));
    std::unique_ptr<InputRecorder>& recorder = session->recorder;
    if (options.record && !(recorder = InputRecorder::Open(*options.record))) return 2;
    // The lambda's reference reaches the recorder pointer inside the heap-held session, not a
    // local of this function, so it stays valid when the browser runs frames after the return.
    if (recorder)
        engine.Service<InputSystem>().Record([&recorder](const auto& step) { recorder->Append(step); });
    // The watch is passed to the headless loop alone.
    const int ended = window ? window->Run() : RunHeadless(engine, options, watch);
#ifdef __EMSCRIPTEN__
    // The browser now calls the frames, for as long as the page lives: so does the session.
    if (window) session.release();
#endif
    // A failing run outranks a requested exit code: 1 with a request for 3 gives 1, while 0 with a
    // request for 3 gives 3. With neither, the result is 0.
    return ended != 0 ? ended : ApplicationExit::Requested().value_or(0);
}

}  // namespace app
