/*
 * Opens a native alert and ends the run on request; the alert's callback leads on to the share
 * sheet.
 */
#include "showcase/ShowcaseNative.h"

#include <string>
#include <vector>

#include "platform/native/Alert.h"
#include "platform/native/ApplicationExit.h"
#include "platform/native/ShareSheet.h"

namespace app {

using namespace platform;

void ShowcaseNative::ShowAlert() {
    Alert::Show("A native alert", "Drawn with the engine's own UI, over everything else on the screen.",
                std::vector<std::string>{"Share", "Close"}, [](const std::string& pressed) {
                    // The callback receives the pressed button's label, so this text must match
                    // the "Share" entry in the list above.
                    if (pressed == "Share")
                        ShareSheet::Share({"Ricochet's engine showcase: walkers, a laser, UI.", "", {}});
                });
}

void ShowcaseNative::Quit() {
    ApplicationExit::Quit(0);
}

}  // namespace app
