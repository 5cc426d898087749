/*
 * Runs the shipped demo scene with real rendering and a local server, then checks both layout
 * rectangles and captured pixels. Each test opens the window, or skips when there is none, and
 * then calls OpenDemo, which waits until the mediation and the house ads are ready. From there
 * tests click through the UI system, close the ad through the sandbox and read the tables' text.
 * Captures step a frame first, so rectangles read straight after one belong to the same picture.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>

#include "AuthorsServer.h"
#include "WindowedFixture.h"
#include "ads/CVDemo.h"
#include "ads/CVSettings.h"
#include "ads/Coinvale.h"
#include "platform/net/ServerAddress.h"
#include "platform/object/GameObject.h"
#include "platform/object/Template.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshot.h"
#include "platform/sdk/AdSandbox.h"
#include "platform/sdk/SandboxAd.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

using namespace VantrelInteractive::Coinvale;
using platform::GameObject;
using platform::Image;
using platform::sdk::AdSandbox;

namespace {

/// The demo scene in a window beside the authors' server on the sample content, as the run command
/// starts them: the sync, the consent step, the mediation and the house-ad fetch run on their own.
class CVDemoWindowed : public WindowedFixture {
protected:
    CVDemoWindowed() {
        // Every load fills soon here, so the test does not wait on the shipped profile's draws.
        platform::FileSystem::WriteText(platform::DataFolder::Path() / "AdSandbox.json",
                                        R"({"Ads": [{"LatencySeconds": 0.2, "VideoSeconds": 2}]})");
    }
    // Stops the server while the fixture is still whole; the members and the base class are torn
    // down only after this body.
    ~CVDemoWindowed() override { server.Stop(); }

    /// Opens the scene and steps until the mediation has started and the house ads are fetched.
    void OpenDemo() {
        // Port 0 asks the system for any free port, so parallel runs do not collide. The address
        // is therefore known only after Listen, and both bases must be set before the scene loads
        // and starts fetching.
        ASSERT_GT(server.Listen("127.0.0.1", 0), 0);
        platform::ServerAddress::SetBase(server.Address());
        platform::ServerAddress::SetRegion(server.Address() + "/region");
        const auto scene =
            platform::Template::Read((GameAssets() / "Scenes/CVDemo.json").string(), "Scenes/CVDemo.json");
        ASSERT_TRUE(scene);
        // Changed in memory ahead of the load, so that the grace period does not hold back the
        // interstitials the tests click for.
        CVSettings::Instance().FullScreenPacing.FirstSessionGrace = 0.0f;  // as for a returning player
        engine().LoadSceneNow(*scene, "CVDemo");
        // Leaves the loop as soon as all is ready and gives up after 120 frames, which is two
        // seconds at 60 frames a second.
        for (int frame = 0; frame < 120 && !Ready(); ++frame) Step();
        ASSERT_TRUE(Ready()) << "started and fetched within two seconds";
        StepSeconds(0.5);  // the networks' first loads land
    }
    // There may be no instance yet in the first frames, so the null check comes before the two
    // flags.
    static bool Ready() {
        const Coinvale* coinvale = Coinvale::Instance();
        return coinvale != nullptr && coinvale->IsInitialized && coinvale->IsCrossPromoInitialized();
    }
    /// The next frame's pixels, also kept in the temporary folder to be looked at.
    std::optional<Image> Capture(const char* name) {
        // Draws a fresh frame so that the picture includes what the test just changed. If the
        // pixels cannot be read, no file is written and the caller gets an empty optional.
        Step();
        auto frame = engine().Service<platform::RenderSystem>().renderer().CapturePixels();
        if (frame) platform::Screenshot::WritePng(*frame, std::filesystem::temp_directory_path() / name);
        return frame;
    }
    /// The button the demo made right after the section titled `title`.
    static GameObject* FirstButtonOf(const char* title) {
        // Stops one short of the end so that the child after a match exists; a title in the last
        // place counts as not found. With the title at 4 the result is child 5.
        const platform::Transform& column = GameObject::Find("Placement Buttons")->transform();
        for (int i = 0; i + 1 < column.childCount(); ++i)
            if (column.GetChild(i)->gameObject()->name() == title)
                return column.GetChild(i + 1)->gameObject();
        return nullptr;
    }
    static platform::Rect RectOf(const char* name) {
        return GameObject::Find(name)->GetComponent<platform::RectTransform>()->screenRect();
    }
    // The path goes through the row named after the network to the cell named after the column;
    // both must exist.
    static std::string Cell(const std::string& network, const char* column) {
        return GameObject::Find("Status Rows")
            ->transform()
            .Find(network + "/" + column)
            ->gameObject()
            ->GetComponent<platform::Text>()
            ->text;
    }
    // Channels run from 0 to 1. The three tests cannot overlap: Amber needs red above 0.85, the
    // others have it below 0.35, and Ink and Steel are parted by green at 0.2 and 0.4.
    static bool Amber(glm::vec3 c) { return c.r > 0.85f && c.g > 0.5f && c.g < 0.8f && c.b < 0.25f; }
    static bool Ink(glm::vec3 c) { return c.r < 0.15f && c.g < 0.2f && c.b < 0.3f; }
    static bool Steel(glm::vec3 c) { return c.r < 0.35f && c.g > 0.4f && c.g < 0.55f && c.b > 0.55f; }

    // Built before the constructor body but silent until OpenDemo listens; the callback ignores
    // the text it is given.
    authors_server::AuthorsServer server{GameAssets() / "server", [](const std::string&) {}};
};

}  // namespace

TEST_F(CVDemoWindowed, APlacementButtonShowsItsNetworksCreativeAndTheTableCountsTheShow) {
    if (!Open()) GTEST_SKIP() << "no offscreen GL window here: " << SDL_GetError();
    ASSERT_NO_FATAL_FAILURE(OpenDemo());
    GameObject* button = FirstButtonOf("INTERSTITIALS");
    ASSERT_NE(button, nullptr);
    const auto before = Capture("ricochet-cvdemo.png");
    ASSERT_TRUE(before);
    const platform::Rect at = RectOf("Buttons Panel");
    EXPECT_LT(at.x + at.width, 0.5f * before->width) << "the buttons on the left in landscape";
    const platform::Rect face = button->GetComponent<platform::RectTransform>()->screenRect();
    // Samples a strip 40 pixels wide, inset by 4 at the left, top and bottom to keep clear of the
    // edges: a face 48 high gives 40 rows. A tenth of the pixels may differ.
    EXPECT_GT(Share(*before, {int(face.x) + 4, int(face.y) + 4, 40, int(face.height) - 8}, Steel), 0.9f)
        << "the button is drawn where it is";

    ASSERT_TRUE(engine().Service<platform::UiSystem>().Click(*button));
    Step(2);
    const platform::sdk::SandboxAd* shown = AdSandbox::Current().Showing();
    ASSERT_NE(shown, nullptr);
    // Copied by value, because the name is needed for the table after the ad has been closed and
    // the pointer should no longer be used.
    const std::string network = shown->network();
    const auto creative = Capture("ricochet-cvdemo-interstitial.png");
    ASSERT_TRUE(creative);
    // The strip covers x from 300 to 980 and y from 480 to 520, where the demo itself would show
    // its own colours.
    EXPECT_GT(Share(*creative, {300, 480, 680, 40}, Amber), 0.9f) << "the creative's card covers the demo";
    AdSandbox::Current().Close();
    Step(2);
    EXPECT_NE(Cell(network, "Interstitial").find("1 shown"), std::string::npos)
        << Cell(network, "Interstitial");
    ASSERT_TRUE(Capture("ricochet-cvdemo-after.png"));
}

// Under the placement buttons, the pacing rows tell the rules and, once an ad has shown, what they hold.
TEST_F(CVDemoWindowed, ThePacingRowsSayWhatTheRulesAllowAfterAnAd) {
    if (!Open()) GTEST_SKIP() << "no offscreen GL window here: " << SDL_GetError();
    ASSERT_NO_FATAL_FAILURE(OpenDemo());
    ASSERT_TRUE(engine().Service<platform::UiSystem>().Click(*FirstButtonOf("INTERSTITIALS")));
    Step(2);
    ASSERT_NE(AdSandbox::Current().Showing(), nullptr);
    AdSandbox::Current().Close();
    // One second of pacing has to pass before the rows are read, which is where the 59 s expected
    // below comes from.
    StepSeconds(1);

    auto* scroll = GameObject::Find("Buttons Panel")->GetComponent<platform::ScrollRect>();
    const platform::Rect panel = RectOf("Buttons Panel");
    // Screen y grows downwards, so this compares bottom edges: a row ending at 550 is below a
    // panel ending at 500.
    const auto below = [&panel](const platform::Rect& r) { return r.y + r.height > panel.y + panel.height; };
    // Position 1 is the top and 0 the bottom. The step after each move lets the layout follow
    // before the rectangle is read again, and stopping at the first fit keeps the title from
    // scrolling out at the top.
    for (float at = 1.0f; at > 0.0f && below(RectOf("Pacing Rows")); at -= 0.05f) {
        scroll->SetVerticalNormalizedPosition(at);
        Step();
    }
    const auto shot = Capture("ricochet-cvdemo-pacing.png");
    ASSERT_TRUE(shot);
    EXPECT_FALSE(below(RectOf("Pacing Rows"))) << "scrolled into view";
    EXPECT_GE(RectOf("Pacing Title").y, panel.y);
    // By the table's own rows: the buttons carry the placements' names too.
    const auto row = [](const char* name) -> platform::Transform& {
        // The lambda has to return a reference, so a missing row is reported and the table itself
        // stands in, letting the test go on without a null dereference.
        platform::Transform* found = GameObject::Find("Pacing Rows")->transform().Find(name);
        EXPECT_NE(found, nullptr) << name;
        return found != nullptr ? *found : GameObject::Find("Pacing Rows")->transform();
    };
    const auto now = [&row](const char* name) -> std::string {
        // A missing cell gives an empty string, which fails the searches below instead of
        // crashing.
        platform::Transform* cell = row(name).Find("Now");
        return cell != nullptr ? cell->gameObject()->GetComponent<platform::Text>()->text : "";
    };
    EXPECT_NE(now("ALL FULL-SCREEN ADS").find("paced for 59 s more"), std::string::npos)
        << now("ALL FULL-SCREEN ADS");
    // The general interval must hold a single placement too; only the wording is checked here, not
    // the seconds.
    EXPECT_NE(now("LOADINGSCREEN").find("paced for"), std::string::npos) << now("LOADINGSCREEN");
    const platform::Rect first =
        row("ALL FULL-SCREEN ADS").gameObject()->GetComponent<platform::RectTransform>()->screenRect();
    EXPECT_GT(Share(*shot, {int(first.x) + 4, int(first.y) + 4, 40, int(first.height) - 8}, Ink), 0.5f)
        << "the row is drawn where it is";
}

TEST_F(CVDemoWindowed, HeldUprightTheNetworksStandAboveTheButtons) {
    // Has to be set before Open, which creates the window from the options.
    options.portrait = true;
    if (!Open()) GTEST_SKIP() << "no offscreen GL window here: " << SDL_GetError();
    ASSERT_NO_FATAL_FAILURE(OpenDemo());
    const auto shot = Capture("ricochet-cvdemo-portrait.png");
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, 720);
    const platform::Rect status = RectOf("Status Panel");
    const platform::Rect buttons = RectOf("Buttons Panel");
    // Allows one pixel for rounding: a table ending at 640 still passes with buttons starting at
    // 639.5.
    EXPECT_LT(status.y + status.height, buttons.y + 1.0f) << "the table on top";
    EXPECT_GT(status.width, 0.9f * shot->width);
    EXPECT_GT(buttons.width, 0.9f * shot->width);
}
