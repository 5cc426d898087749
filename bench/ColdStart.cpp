// ricochet_cold_start [game flags]: one cold start of the game to an interactive main menu, measured.
// It is the game's own headless run from the splash screen (the game's flags apply; --headless and the
// scene are set here), ended once the main menu has started and so takes touches. It prints the process's
// CPU time at that moment (from exec, so loading the libraries and static set-up count, and so do the
// HTTP threads), the part of it spent in the frames of the splash screen's designed wait, and the cold
// start: the first less the second. One start per process; scripts/cold-start repeats it and reports.
#include <time.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "Game.h"
#include "menus/TVK_SplashScreen.h"
#include "platform/object/Engine.h"
#include "platform/object/Object.h"

namespace {

constexpr std::uint64_t kGiveUpFrame = 60 * 60;

double ProcessMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Follows the run frame by frame: the splash screen's Start begins its wait in frame 1, and the wait's
/// frames are the next WaitTime × 60 (a headless frame is 1/60 s of real time).
class ColdStartWatch {
public:
    bool operator()(platform::Engine& engine) {
        const double now = ProcessMilliseconds();
        ++frame_;
        if (frame_ == 1) {
            const auto* splash =
                platform::Object::FindObjectOfType<VantrelInteractive::Tavrik::TVK_SplashScreen>();
            if (splash == nullptr) return false;
            waitFrames_ = static_cast<std::uint64_t>(std::lround(splash->WaitTime * 60.0f));
        } else if (frame_ <= 1 + waitFrames_) {
            wait_ += now - last_;
        }
        last_ = now;
        // The menu's components start in the frame after its scene is switched to.
        const bool inMenu = engine.activeSceneName() == "MainMenu";
        if (inMenu && inMenuBefore_) {
            reached_ = now;
            return false;
        }
        inMenuBefore_ = inMenu;
        return frame_ < kGiveUpFrame;
    }

    /// The figures on one line, or false when the menu never came.
    bool Report() const {
        if (reached_ < 0.0) {
            std::fprintf(stderr, "ricochet_cold_start: no main menu after %llu frames\n",
                         static_cast<unsigned long long>(frame_));
            return false;
        }
        std::printf("cold-start: %.2f ms to the menu, frame %llu; %.2f ms in the splash wait's %llu frames\n",
                    reached_ - wait_, static_cast<unsigned long long>(frame_), wait_,
                    static_cast<unsigned long long>(waitFrames_));
        return true;
    }

private:
    std::uint64_t frame_ = 0;
    std::uint64_t waitFrames_ = 0;
    double last_ = 0.0;
    double wait_ = 0.0;
    double reached_ = -1.0;
    bool inMenuBefore_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    auto parsed = app::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fputs(parsed.output.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    parsed.options->headless = true;
    parsed.options->scene = "SplashScreen";
    ColdStartWatch watch;
    const int code = app::RunGame(*parsed.options, std::ref(watch));
    if (code != 0) return code;
    return watch.Report() ? 0 : 1;
}
