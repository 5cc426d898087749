/*
 * Shows icon, banner, interstitial, native and video house ads from records set by hand, and
 * checks the views that appear, the displays and clicks they report and the lines logged when
 * nothing can be shown. A test asks the client for a kind; the client moves that kind's position
 * to its next fitting record and makes a view, which the test finds in the scene and reads.
 * Removals, countdowns and the hiding of cards already up are checked only after the engine has
 * stepped. The backdrop test at the end needs no client or scene: it averages pictures made in
 * memory.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "HouseAdsFixture.h"
#include "crosspromo/HouseAdBackdrop.h"
#include "crosspromo/HouseAdCover.h"
#include "crosspromo/VantrelAdsBanner.h"
#include "crosspromo/VantrelAdsIcon.h"
#include "crosspromo/VantrelAdsInterstitial.h"
#include "crosspromo/VantrelAdsNative.h"
#include "crosspromo/VantrelAdsVideo.h"
#include "platform/native/Alert.h"
#include "platform/native/UrlOpener.h"
#include "platform/object/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

using namespace VantrelInteractive::Coinvale;
using VantrelInteractive::Shared::AdTypes;

namespace {

/// A client whose fetch is over: game A (project 2001) with an icon and a picture, game B (2002) with an
/// icon, a picture and a video, in the order icon A, image A, icon B, image B, video B; the files are the
/// sample content's, in the data folder as downloaded.
class VantrelAdsDisplayTest : public crosspromo_testing::HouseAdsFixture {
protected:
    VantrelAdsDisplayTest() : client(NewClient()) {
        const auto record = [](const char* name, int project, int type, const char* file) {
            // The project number makes both the folder and the store link: ("Game A", 2001, 1,
            // "icon.png") gives the file link "2001/icon.png" and a store link ending in id=2001.
            return CrossPromoURL{name, project, type, std::to_string(project) + "/" + file,
                                 "https://play.google.com/store/apps/details?id=" + std::to_string(project)};
        };
        // The tests know these records by index: 0 and 2 are the icons, 1 and 3 the pictures, 4
        // the only video. Adding or moving one changes the positions the rotation test expects and
        // the game each first view shows.
        client.crossPromoURLs = {
            record("Game A", 2001, 1, "icon.png"), record("Game A", 2001, 2, "interstitial.jpg"),
            record("Game B", 2002, 1, "icon.png"), record("Game B", 2002, 2, "interstitial.jpg"),
            record("Game B", 2002, 4, "video.webm")};
        client.crossPromoData = {CrossPromoData(2001), CrossPromoData(2002)};
        // Only game B has a promotion text, so the first banner, for game A, must show an empty
        // one and the second this sentence.
        client.crossPromoData[1].PromoMessage = {"Pop every pebble."};
        for (const auto& url : client.crossPromoURLs) {
            // copy_file makes no folders, so the project's folder has to exist first; without
            // overwrite_existing, a file already there would make the copy throw.
            std::filesystem::create_directories(dataDir() / std::to_string(url.Project));
            std::filesystem::copy_file(content / "ads" / url.FileLink, dataDir() / url.FileLink,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        // Has to come before the first Show call: a client without its templates logs that one is
        // missing and makes no view.
        client.CacheAdTemplates();
        StartMediation();
    }

    template <class View>
    std::vector<View*> Views() const {
        // The tests index the result in the order the views were made: at(0) is the first of its
        // kind, at(1) the second.
        return platform::Object::FindObjectsOfType<View>(true);
    }

    VantrelAds& client;
};

}  // namespace

TEST_F(VantrelAdsDisplayTest, EachKindRotatesThroughItsOwnRecordsInListOrder) {
    struct Case {
        AdTypes kind;
        // Points to the field that holds the kind's position, so that one loop can pass in and
        // read back five separate fields.
        const std::int32_t VantrelAds::*position;
        std::vector<std::int32_t> shown;
    };
    // Icons and banners share the type 1 records at 0 and 2, interstitials and native ads the type
    // 2 records at 1 and 3, so their third selection wraps round to the first. Video has only
    // record 4 and repeats it.
    const Case cases[] = {
        {AdTypes::ICON, &VantrelAds::currentIcon, {0, 2, 0}},
        {AdTypes::BANNER, &VantrelAds::currentBanner, {0, 2, 0}},
        {AdTypes::INTERSTITIAL, &VantrelAds::currentInterstitial, {1, 3, 1}},
        {AdTypes::NATIVE, &VantrelAds::currentNative, {1, 3, 1}},
        {AdTypes::VIDEO, &VantrelAds::currentVideo, {4, 4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        std::vector<std::int32_t> shown;
        for (int i = 0; i < 3; ++i) {
            // The old position goes in as the argument and the new one is read from the client's
            // field afterwards, so each round starts where the last one ended.
            client.SelectNextAd(c.kind, client.*(c.position));
            shown.push_back(client.*(c.position));
        }
        EXPECT_EQ(shown, c.shown);
    }
    // The third selection left banners on record 0 and interstitials on record 1, both game A's;
    // the project kept for each kind has to follow its position.
    EXPECT_EQ(client.currentBannerProject, 2001);
    EXPECT_EQ(client.currentInterstitialProject, 2001);
    client.SelectNextAd(AdTypes::REWARDED, -1);
    EXPECT_EQ(client.currentIcon, 0) << "the kinds rotate independently and other values change nothing";
}

TEST_F(VantrelAdsDisplayTest, EveryViewShowsItsGameAndReportsOneDisplay) {
    client.ShowIcon();
    client.ShowBanner();
    client.ShowInterstitial();
    client.ShowNativeAd();
    client.ShowVideo();
    Step(1);
    const VantrelAdsIcon& icon = *Views<VantrelAdsIcon>().at(0);
    EXPECT_EQ(icon.Components.Name->text, "Game A");
    ASSERT_TRUE(icon.Components.Icon->picture());
    EXPECT_EQ(icon.Components.Icon->picture()->width, 256);
    const VantrelAdsBanner& banner = *Views<VantrelAdsBanner>().at(0);
    EXPECT_EQ(banner.Components.PromoText->text, "") << "game A has no statement";
    const VantrelAdsInterstitial& interstitial = *Views<VantrelAdsInterstitial>().at(0);
    // An interstitial needs two files of its game: the picture from its own record, 1280 wide
    // here, and the icon, 256 wide, which belongs to another record. The backdrop is computed from
    // the picture.
    EXPECT_EQ(interstitial.Components.AdImage->picture()->width, 1280);
    EXPECT_EQ(interstitial.Components.AdBG->picture()->width, 6) << "a wash of the picture, not the picture";
    EXPECT_EQ(interstitial.Components.Icon->picture()->width, 256);
    EXPECT_EQ(Views<VantrelAdsNative>().at(0)->Components.Name->text, "Game A");
    const VantrelAdsVideo& video = *Views<VantrelAdsVideo>().at(0);
    // The first video shown is game B's although the other kinds begin with game A, because game A
    // has no video record.
    EXPECT_EQ(video.AppName->text, "Game B");
    EXPECT_EQ(video.player->url, (dataDir() / "2002/video.webm").string());
    for (const char* kind : {"ICON", "BANNER", "INTERSTITIAL", "NATIVE"})
        EXPECT_EQ(Reported(kind, "Displayed", "Game A"), 1);
    EXPECT_EQ(Reported("VIDEO", "Displayed", "Game B"), 1);
    // The banner position moves from record 0 to record 2, game B's icon. The new view joins the
    // first one instead of replacing it, hence at(1).
    client.ShowBanner();
    EXPECT_EQ(Views<VantrelAdsBanner>().at(1)->Components.PromoText->text, "Pop every pebble.");
}

TEST_F(VantrelAdsDisplayTest, TwoTapsOnAnIconOpenTheStoreTwiceAndReportTwoClicks) {
    client.ShowIcon();
    VantrelAdsIcon& icon = *Views<VantrelAdsIcon>().at(0);
    icon.Components.DownloadBtn->onClick.Invoke();
    icon.Components.DownloadBtn->onClick.Invoke();
    // Two equal entries, one for each tap: the second tap is neither swallowed nor merged with the
    // first.
    EXPECT_EQ(platform::UrlOpener::Recorded(),
              (std::vector<std::string>(2, "https://play.google.com/store/apps/details?id=2001")));
    EXPECT_EQ(Reported("ICON", "Clicked", "Game A"), 2);
    EXPECT_EQ(Reported("ICON", "Displayed", "Game A"), 1);
    EXPECT_EQ(Views<VantrelAdsIcon>().size(), 1u) << "the view stays open";
}

TEST_F(VantrelAdsDisplayTest, TheInterstitialClosesOnlyAfterThreeSecondsOfGameTime) {
    client.ShowInterstitial();
    VantrelAdsInterstitial& ad = *Views<VantrelAdsInterstitial>().at(0);
    EXPECT_FALSE(ad.Components.CloseBtn->interactable);
    StepSeconds(1.5);
    // 1.5 of 3 seconds fills half the ring; the tolerance of 0.02 stands for 0.06 seconds, room
    // for a few frames of rounding.
    EXPECT_NEAR(ad.Components.CloseFill->fillAmount, 0.5f, 0.02f);
    // Calls the close method itself, so the three-second rule has to hold there too and not just
    // in the button's interactable flag.
    ad.CloseInterstitial();
    Step(1);
    ASSERT_EQ(Views<VantrelAdsInterstitial>().size(), 1u) << "a tap before three seconds does not close";
    // At a scale of 0.01 the next two seconds add only 0.02 to the timer, about 1.52 in all.
    // Counted in real time it would stand at 3.5 and the button would be open.
    platform::Time::SetTimeScale(0.01f);
    StepSeconds(2.0);
    EXPECT_FALSE(ad.Components.CloseBtn->interactable) << "a paused game's countdown crawls";
    platform::Time::SetTimeScale(1.0f);
    // About 1.52 plus 1.6 passes 3, yet the timer reads exactly 3 and the fill exactly 1: both
    // stop at their limit instead of running on.
    StepSeconds(1.6);
    EXPECT_FLOAT_EQ(ad.Timer, 3.0f);
    EXPECT_FLOAT_EQ(ad.Components.CloseFill->fillAmount, 1.0f);
    EXPECT_TRUE(ad.Components.CloseBtn->interactable);
    ad.Components.CloseBtn->onClick.Invoke();
    Step(1);
    // Looks the views up afresh, since the reference taken above must not be used once its view is
    // gone.
    EXPECT_TRUE(Views<VantrelAdsInterstitial>().empty());
}

TEST_F(VantrelAdsDisplayTest, DestroyAdRemovesEveryViewOfItsKindOnly) {
    for (int i = 0; i < 3; ++i) client.ShowBanner();
    client.ShowIcon();
    ASSERT_EQ(Views<VantrelAdsBanner>().size(), 3u);
    // No view of this kind exists, so the call has to leave the three banners alone.
    client.DestroyAd(AdTypes::REWARDED);
    Step(1);
    EXPECT_EQ(Views<VantrelAdsBanner>().size(), 3u);
    client.DestroyAd(AdTypes::BANNER);
    Step(1);
    EXPECT_TRUE(Views<VantrelAdsBanner>().empty());
    EXPECT_EQ(Views<VantrelAdsIcon>().size(), 1u);
}

TEST_F(VantrelAdsDisplayTest, PlacedViewsPutTheirLayoutAtTheWorldPosition) {
    client.ShowNativeAdWithPosition(2, -1);
    client.ShowVideoWithPosition(300, 200);
    // Read without a step in between: the position is set by the time the Show call returns. The
    // two coordinates given become x and y, and z is 0.
    const glm::vec3 native = Views<VantrelAdsNative>().at(0)->NativeObject->position();
    EXPECT_EQ(native, glm::vec3(2, -1, 0));
    EXPECT_EQ(Views<VantrelAdsVideo>().at(0)->VideoObject->position(), glm::vec3(300, 200, 0));
}

TEST_F(VantrelAdsDisplayTest, TheVideoPlaysItsFramesAndAFileThatIsNoVideoShowsNothing) {
    client.ShowVideo();
    VantrelAdsVideo& video = *Views<VantrelAdsVideo>().at(0);
    StepSeconds(1.0);
    EXPECT_TRUE(video.player->isPlaying());
    // A loose lower bound for one second of play: it proves that frames advance without tying the
    // test to the file's exact frame rate.
    EXPECT_GT(video.player->frame(), 10);
    const auto picture = video.player->targetImage->picture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 320);

    // Spoils the file under the same name, so the second view, which falls on the only video
    // record again, opens these bytes. The first view stays at index 0.
    WriteData("2002/video.webm", "not a video at all");
    // Announced before the view that causes it, so that the error line naming this file counts as
    // expected.
    log.ExpectError("video.webm");
    client.ShowVideo();
    StepSeconds(0.5);
    EXPECT_FALSE(Views<VantrelAdsVideo>().at(1)->player->targetImage->picture());
}

TEST_F(VantrelAdsDisplayTest, WhatCannotBeShownShowsNothingAndSaysSo) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::function<void()> show;
        const char* line;
    };
    // The cases share one client and data folder, and nothing is restored between them: the icon
    // removed in the third is already gone in the fourth, where remove simply finds nothing to do.
    // The fourth shows that a missing icon stops an interstitial even though its own picture is
    // there.
    const Case cases[] = {
        {"no template", [] {},
         [this] {
             VantrelAds& bare = NewClient();  // whose templates were never found
             bare.crossPromoURLs = client.crossPromoURLs;
             bare.ShowNativeAd();
         },
         "Coinvale: The NativeAd template is missing; no house ad shown."},
        {"no video record", [this] { client.crossPromoURLs.pop_back(); }, [this] { client.ShowVideo(); },
         "Coinvale: No VIDEO house ad to show."},
        {"a file not downloaded", [this] { std::filesystem::remove(dataDir() / "2001/icon.png"); },
         [this] { client.ShowIcon(); }, "Coinvale: House-ad file \"2001/icon.png\" was not downloaded."},
        {"an icon not downloaded", [this] { std::filesystem::remove(dataDir() / "2001/icon.png"); },
         [this] { client.ShowInterstitial(); },
         "Coinvale: House-ad file \"2001/icon.png\" was not downloaded."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        c.show();
        Step(1);
        EXPECT_TRUE(log.Contains(c.line));
        // The fragment names no kind, so a display reported by any view would match it.
        EXPECT_FALSE(log.Contains("] : Displayed"));
        log.Clear();
    }
}

namespace {

// Asks whether the view's canvas is on, not whether the view exists: a hidden card remains an
// object that Views still finds, and can come back.
bool Drawn(const VantrelAdsView& view) {
    return view.GetComponent<platform::Canvas>()->isActiveAndEnabled();
}

}  // namespace

// A store, settings or question panel must not sit under the promotions: while one is open the cards go,
// the full-screen ad the player has to close stays, and the cards come back with the last panel closed.
TEST_F(VantrelAdsDisplayTest, OpenPanelsHideTheCardsButNotTheFullScreenAd) {
    client.ShowIcon();
    client.ShowBanner();
    client.ShowNativeAd();
    client.ShowVideo();
    Step();
    const std::vector<VantrelAdsView*> cards = {
        Views<VantrelAdsIcon>().at(0), Views<VantrelAdsBanner>().at(0), Views<VantrelAdsNative>().at(0),
        Views<VantrelAdsVideo>().at(0)};
    for (const VantrelAdsView* card : cards) EXPECT_TRUE(Drawn(*card));

    platform::GameObject* store = platform::GameObject::Create("Store Panel");
    store->AddComponent<HouseAdCover>();
    platform::GameObject* question = platform::GameObject::Create("Question");
    question->AddComponent<HouseAdCover>();
    // Both ads are made while two covers are open. The icon has to be hidden before any step, so a
    // new card looks for open covers as it is made; the cards already up are checked after the
    // step below.
    client.ShowInterstitial();
    client.ShowIcon();
    const VantrelAdsView& lateIcon = *Views<VantrelAdsIcon>().at(1);
    EXPECT_FALSE(Drawn(lateIcon)) << "a card made under an open panel never shows";
    Step();
    for (const VantrelAdsView* card : cards) EXPECT_FALSE(Drawn(*card));
    EXPECT_TRUE(Drawn(*Views<VantrelAdsInterstitial>().at(0)));

    // The two panels close in different ways, one by being switched off and one by being
    // destroyed, and both must count as closed. With two open, closing one is not enough.
    question->SetActive(false);
    Step();
    EXPECT_FALSE(Drawn(*cards[0])) << "the store is still open";
    platform::Object::Destroy(store);  // its scene goes
    Step(2);
    for (const VantrelAdsView* card : cards) EXPECT_TRUE(Drawn(*card));
    EXPECT_TRUE(Drawn(lateIcon));
}

// A question asked with the engine's alert (a reset, an exit, a purchase) is a panel as well: upright the
// icon card stood out above it.
TEST_F(VantrelAdsDisplayTest, AnAlertHidesTheCardsWhileItIsUp) {
    client.ShowIcon();
    client.ShowVideo();
    Step();
    const std::vector<VantrelAdsView*> cards = {Views<VantrelAdsIcon>().at(0),
                                                Views<VantrelAdsVideo>().at(0)};
    // No HouseAdCover is added here: the alert on its own has to hide the cards.
    platform::Alert& question =
        platform::Alert::Show("Reset progress?", "", std::vector<std::string>{"Reset", "Cancel"}, {});
    Step();
    for (const VantrelAdsView* card : cards) EXPECT_FALSE(Drawn(*card));
    // Goes through the UI system's click on the button found by its label, so the alert closes as
    // it does for a player.
    ASSERT_TRUE(engine().Service<platform::UiSystem>().Click(*question.Button("Cancel")));
    Step(2);
    for (const VantrelAdsView* card : cards) EXPECT_TRUE(Drawn(*card));
}

// The close ring sits in the screen's corner, clear of the card and the picture: laid over the card's
// corner it read as part of the card and hid its edge.
TEST_F(VantrelAdsDisplayTest, TheInterstitialsCloseRingLeavesTheCardAndPictureClear) {
    client.ShowInterstitial();
    Step();
    const platform::Transform& view = Views<VantrelAdsInterstitial>().at(0)->transform();
    // Uses EXPECT because a fatal assertion cannot stand in a function that returns a value. A
    // missing part fails the test there, and the empty rectangle only lets the rest run without a
    // null pointer.
    const auto rect = [&view](const char* name) {
        const platform::Transform* part = view.Find(name);
        EXPECT_NE(part, nullptr) << name;
        return part ? platform::RectTransform::ScreenRectOf(*part->gameObject()) : platform::Rect{};
    };
    const platform::Rect close = rect("Close");
    for (const char* name : {"Card", "Picture"}) {
        const platform::Rect part = rect(name);
        // Two rectangles are apart if one ends before the other begins on either axis. Touching
        // counts as apart: a ring ending at x = 20 is clear of a card beginning at x = 20.
        const bool apart = close.Max().x <= part.x || part.Max().x <= close.x || close.Max().y <= part.y ||
                           part.Max().y <= close.y;
        EXPECT_TRUE(apart) << name;
    }
}

// Blown up to the screen, the ad's picture would show its lettering around the card as a ghost; averaged
// down to a few cells it keeps only where its colours lie.
TEST(HouseAdBackdropTest, KeepsThePicturesColoursWhereTheyLieAndNoneOfItsDetail) {
    const auto picture = [](int width, int height, auto colour) {
        auto image = std::make_shared<platform::Image>();
        image->width = width;
        image->height = height;
        // Fills row by row with four bytes a pixel, so the pixel at (x, y) starts at byte (y *
        // width + x) * 4.
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::array<std::uint8_t, 4> c = colour(x, y);
                image->rgba.insert(image->rgba.end(), c.begin(), c.end());
            }
        }
        return HouseAdPicture(image);
    };
    using Pixel = std::array<std::uint8_t, 4>;
    // Fine black and white lettering: nothing of it is left, only its grey.
    const HouseAdPicture letters = HouseAdBackdrop(picture(120, 60, [](int x, int y) {
        return (x + y) % 2 == 0 ? Pixel{0, 0, 0, 255} : Pixel{255, 255, 255, 255};
    }));
    ASSERT_TRUE(letters);
    EXPECT_EQ(letters->width, 6);
    EXPECT_EQ(letters->height, 3) << "the rows follow the picture's shape";
    // Each of the 6 by 3 cells covers 20 by 20 pixels, 200 black and 200 white, which average
    // 127.5; the tolerance of 1 admits rounding either way. Alpha was 255 throughout and has to
    // stay so.
    for (std::size_t at = 0; at < letters->rgba.size(); at += 4) {
        EXPECT_NEAR(letters->rgba[at], 127, 1);
        EXPECT_EQ(letters->rgba[at + 3], 255);
    }
    // A red left half and a blue right half stay where they were.
    const HouseAdPicture halves = HouseAdBackdrop(picture(120, 60, [](int x, int) {
        return x < 60 ? Pixel{255, 0, 0, 255} : Pixel{0, 0, 255, 255};
    }));
    // Cells 0 to 2 of a row cover x 0 to 59 and are pure red, cells 3 to 5 pure blue. Bytes 0 and
    // 2 are red and blue of the first cell; 5 * 4 is where the last cell of the top row starts.
    EXPECT_EQ(halves->rgba[0], 255);
    EXPECT_EQ(halves->rgba[2], 0);
    EXPECT_EQ(halves->rgba[5 * 4], 0);
    EXPECT_EQ(halves->rgba[5 * 4 + 2], 255);
    // A picture smaller than the cells keeps its size; none stays none.
    EXPECT_EQ(HouseAdBackdrop(picture(2, 1, [](int, int) { return Pixel{9, 9, 9, 9}; }))->width, 2);
    EXPECT_FALSE(HouseAdBackdrop(nullptr));
}
