// The pacing of full-screen ads: the rules of all of them and of one placement, what survives a restart,
// what a clock set back cannot undo, and what a held-back placement does (and does not) do.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AdsFixture.h"
#include "ads/AdPacer.h"
#include "platform/sdk/GameAnalyticsSdk.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileSystem.h"

using namespace VantrelInteractive::Coinvale;
using VantrelInteractive::Shared::PlacementNames;

namespace {

// The placement under test in most cases. `kMenu` stands for any other placement, to tell a rule
// of all ads from a rule of one, and `kJanuary2027` fixes the device's clock so that no result
// depends on the day of the run.
constexpr auto kWin = PlacementNames::LevelComplete;
constexpr auto kMenu = PlacementNames::MainMenu;
constexpr std::int64_t kJanuary2027 = 1798761600;

/// The pacer as the game runs it: real time passes on the engine's clock and the device's clock alike,
/// unless a step sets the device's clock elsewhere; a restart reads the preferences from their file.
class AdPacerFixture : public ads_testing::AdsFixture {
protected:
    // The lambda reads `wall_` anew at each call, so the pacer sees later changes by Pass() and
    // SetDeviceClock() without being told. It is set before Restart() makes the first pacer.
    AdPacerFixture() {
        AdPacer::SetWallClock([this] { return wall_; });
        Restart();
    }

    // The cast drops fractions of a second from the device's clock only, so the steps wait whole
    // seconds to keep both clocks together.
    void Pass(double seconds) {
        engine().clock().Advance(seconds);
        wall_ += static_cast<std::int64_t>(seconds);
    }
    /// A new run on the same device: what the last one kept in memory is gone.
    void Restart() {
        platform::DataFolder::Set(dataDir());
        pacer_ = std::make_unique<AdPacer>();
        pacer_->Start();
    }
    void SetDeviceClock(std::int64_t seconds) { wall_ = seconds; }

    // Writes straight into the loaded settings, and first drops the placement rules already there.
    // The fixture's constructor has started a pacer by then, so the cases need a pacer that looks
    // its rules up after Start().
    static void Rules(const AdPacing& all, std::optional<PlacementPacing> own = std::nullopt) {
        CVSettings& settings = CVSettings::Instance();
        settings.FullScreenPacing = all;
        settings.PlacementPacings.clear();
        if (own) settings.PlacementPacings.push_back(*own);
    }

    AdPacer& pacer() { return *pacer_; }

private:
    std::int64_t wall_ = kJanuary2027;
    std::unique_ptr<AdPacer> pacer_;
};

/// One step of a case: an ad shown, time passing, a restart, or a question with its expected answer.
struct PacingStep {
    // `seconds` means the time to pass for Wait, the distance set back for ClockBack and the
    // expected time left for Expect; a field the kind does not use keeps its default.
    enum Kind { Show, ShowRewarded, Wait, Restart, ClockBack, Expect } kind;
    PlacementNames placement = kWin;
    double seconds = 0.0;
    PacingRule rule = PacingRule::None;
    bool wholeGame = false;
};

PacingStep Show(PlacementNames at = kWin) {
    return {PacingStep::Show, at};
}
PacingStep ShowRewarded(PlacementNames at = kWin) {
    return {PacingStep::ShowRewarded, at};
}
PacingStep Wait(double seconds) {
    return {PacingStep::Wait, kWin, seconds};
}
PacingStep Restart() {
    return {PacingStep::Restart};
}
/// The device's clock set back by this much, then the game started again.
PacingStep ClockBackAndRestart(double seconds) {
    return {PacingStep::ClockBack, kWin, seconds};
}
PacingStep Allowed(PlacementNames at = kWin) {
    return {PacingStep::Expect, at};
}
/// Held back by the rule for `left` seconds more (0: not checked).
PacingStep Held(PacingRule rule, bool wholeGame, PlacementNames at = kWin, double left = 0.0) {
    return {PacingStep::Expect, at, left, rule, wholeGame};
}

// The four numbers of a pacing are, in order, the minimum interval in seconds, the session cap,
// the hourly cap and the first-session grace in seconds; 0 leaves a rule out. `all` covers
// full-screen ads at whatever placement, `own` the one placement it names.
struct RulesCase {
    // Also the last part of the test's name in GoogleTest, so it must be unique in the suite and
    // hold only letters, digits and underscores.
    const char* name;
    AdPacing all;
    std::optional<PlacementPacing> own;
    std::vector<PacingStep> steps;
};

std::ostream& operator<<(std::ostream& out, const RulesCase& c) {
    return out << c.name;
}

using R = PacingRule;
constexpr bool kAll = true;
constexpr bool kOwn = false;

class PacingRulesTest : public AdPacerFixture, public testing::WithParamInterface<RulesCase> {};

// The steps run in order on one device, so an answer rests on the steps before it. With an
// interval of 90 s for the win placement alone, a show at 0 leaves 80 s at second 10; the menu's
// ad shown then does not restart the count, and second 90 is free.
TEST_P(PacingRulesTest, AnswersEachQuestionAsTheRulesSay) {
    Rules(GetParam().all, GetParam().own);
    int index = 0;
    for (const PacingStep& step : GetParam().steps) {
        SCOPED_TRACE("step " + std::to_string(index++));
        switch (step.kind) {
            case PacingStep::Show:
                // The flag tells whether the ad counts for the caps; the interval starts with
                // either value.
                pacer().Shown(step.placement, true);
                break;
            case PacingStep::ShowRewarded:
                pacer().Shown(step.placement, false);
                break;
            case PacingStep::Wait:
                Pass(step.seconds);
                break;
            case PacingStep::Restart:
                Restart();
                break;
            case PacingStep::ClockBack:
                // Counted from the fixture's starting moment and not from the current one: after
                // Wait(20), a step of 86400 leaves the clock 86420 s behind where it stood. The
                // restart then makes a pacer for which the last ad lies in the future.
                SetDeviceClock(kJanuary2027 - static_cast<std::int64_t>(step.seconds));
                Restart();
                break;
            case PacingStep::Expect: {
                const PacingVerdict verdict = pacer().Check(step.placement);
                // When several rules hold at once the verdict names one: in the rewarded-video
                // case one interstitial fills both the session cap and the hourly cap, and
                // SessionCap is expected.
                EXPECT_EQ(verdict.Rule, step.rule);
                if (step.rule != R::None) {
                    EXPECT_EQ(verdict.WholeGame, step.wholeGame);
                }
                if (step.seconds > 0.0) {
                    EXPECT_NEAR(verdict.SecondsLeft, step.seconds, 1.0);
                }
                break;
            }
        }
    }
}

// The hour of the cap slides with the ads. With a cap of 2 and ads at 0 and 600 s, the first
// leaves the count at 3600, so 3000 s remain; at 3599 the placement is still held and at 3601 it
// is free. The ad shown then fills the cap again until the one from 600 leaves at 4200, 599 s
// later, which the check's slack of 1 s takes as 600.
INSTANTIATE_TEST_SUITE_P(
    Pacing, PacingRulesTest,
    testing::Values(
        RulesCase{"IntervalOfAllAdsHoldsEveryPlacementInRealTime",
                  {60, 0, 0, 0},
                  std::nullopt,
                  {Allowed(), Show(), Wait(30), Held(R::MinimumInterval, kAll, kMenu, 30), Wait(30),
                   Allowed(kMenu)}},
        RulesCase{"APlacementsIntervalHoldsOnlyItself",
                  {0, 0, 0, 0},
                  PlacementPacing{kWin, {90, 0, 0, 0}},
                  {Show(), Wait(10), Allowed(kMenu), Held(R::MinimumInterval, kOwn, kWin, 80), Show(kMenu),
                   Wait(80), Allowed()}},
        RulesCase{"SessionCapHoldsToTheEndOfTheRunOnly",
                  {0, 2, 0, 0},
                  std::nullopt,
                  {Show(), Show(kMenu), Wait(7200), Held(R::SessionCap, kAll, kMenu), Restart(), Allowed()}},
        RulesCase{
            "HourlyCapCountsTheAdsOfEarlierRuns",
            {0, 0, 2, 0},
            std::nullopt,
            {Show(), Wait(600), Show(), Restart(), Held(R::HourlyCap, kAll, kWin, 3000), Wait(2999),
             Held(R::HourlyCap, kAll), Wait(2), Allowed(), Show(), Held(R::HourlyCap, kAll, kWin, 600)}},
        RulesCase{"APlacementsHourlyCapLeavesTheOthers",
                  {0, 0, 0, 0},
                  PlacementPacing{kWin, {0, 0, 1, 0}},
                  {Show(), Restart(), Held(R::HourlyCap, kOwn), Allowed(kMenu)}},
        RulesCase{"GraceHoldsTheFirstRunsStartButNotTheNext",
                  {0, 0, 0, 120},
                  std::nullopt,
                  {Held(R::FirstSessionGrace, kAll, kWin, 120), Restart(), Allowed()}},
        RulesCase{"GraceEndsWithItsTime",
                  {0, 0, 0, 120},
                  std::nullopt,
                  {Wait(100), Held(R::FirstSessionGrace, kAll, kMenu, 20), Wait(21), Allowed(kMenu)}},
        RulesCase{"ARewardedVideoStartsTheIntervalButCountsForNoCap",
                  {60, 1, 1, 0},
                  std::nullopt,
                  {ShowRewarded(), Held(R::MinimumInterval, kAll, kWin, 60), Wait(61), Allowed(), Show(),
                   Wait(61), Held(R::SessionCap, kAll)}},
        RulesCase{
            "AClockSetBackFreesNoCappedHour",
            {0, 0, 1, 0},
            std::nullopt,
            {Show(), ClockBackAndRestart(7200), Held(R::HourlyCap, kAll, kWin, 3600), Wait(3601), Allowed()}},
        // The time since the ad is lost with the clock: the interval starts again, never shorter.
        RulesCase{"AClockSetBackShortensNoInterval",
                  {60, 0, 0, 0},
                  std::nullopt,
                  {Show(), Wait(20), ClockBackAndRestart(86400), Held(R::MinimumInterval, kAll, kWin, 60)}},
        RulesCase{"ZeroLeavesEveryRuleOut", {0, 0, 0, 0}, std::nullopt, {Show(), Show(), Allowed()}}),
    [](const testing::TestParamInfo<RulesCase>& info) { return std::string(info.param.name); });

/// The mediation object with AdMob interstitials in rotation at the win placement and rewarded videos
/// there too, paced as each test says.
class PacedMediationTest : public ads_testing::AdsFixture {
protected:
    // The fixture's constructor has already written unpaced settings; these replace them, and so
    // are written before the mediation object is created and started.
    Coinvale& StartPaced(const AdPacing& all) {
        CVSettings settings = BasicSettings();
        settings.FullScreenPacing = all;
        // Two networks take turns here, so a request that moved the rotation on would change
        // TurnIndex.
        settings.InterstitialAdSequences = {
            {IterationTypes::RoundRobin,
             kWin,
             {InterstitialAdvertType::FACEBOOKINTERSTITIAL, InterstitialAdvertType::ADMOBSTATICNTERSTITIAL}}};
        settings.RewardedAdSequences = {
            {IterationTypes::Sequential, kWin, {RewardedAdvertType::ADMOBREWARDEDVIDEO}}};
        WriteSettings(settings);
        return StartMediation();
    }
    // Reads the analytics sandbox's file, one JSON object a line. No file gives an empty list, a
    // line without `event_id` is skipped, and a line that is not JSON throws and fails the test.
    std::vector<std::string> DesignEvents() const {
        std::vector<std::string> ids;
        const auto text = platform::FileSystem::ReadText(platform::sdk::GameAnalyticsSdk::EventsPath());
        std::istringstream lines(text.value_or(""));
        for (std::string line; std::getline(lines, line);) {
            const auto event = nlohmann::json::parse(line);
            if (event.contains("event_id")) ids.push_back(event["event_id"]);
        }
        return ids;
    }
    void CloseTheAd() {
        Step();
        sandbox().Close();
        Step();
    }
};

}  // namespace

// The first ad's lines are cleared because the exact comparison below accepts no other line of the
// mediation. 20 s into an interval of 60 s the message names the 40 s left. DesignEvents() reads
// the whole run, so it also shows that the ad that did appear left no event of its own there.
TEST_F(PacedMediationTest, AHeldBackInterstitialShowsNothingWalksNothingAndSaysWhyOnce) {
    Coinvale& coinvale = StartPaced({60, 0, 0, 0});
    coinvale.ShowInterstitialAd(kWin);
    ASSERT_EQ(LinesWith("(INTERSTITIAL) Showing").size(), 1u);
    CloseTheAd();
    const std::int32_t turn = coinvale.InterstitialData[0].TurnIndex;
    log.Clear();

    StepSeconds(20);
    coinvale.ShowInterstitialAd(kWin);
    Step();
    EXPECT_EQ(sandbox().Showing(), nullptr);
    EXPECT_EQ(LinesWith("Coinvale: "),
              std::vector<std::string>{
                  "Coinvale: Pacing: no full-screen ad at LevelComplete: MinimumInterval of all full-screen "
                  "ads, 40 s more"})
        << "one line, and no network was tried";
    EXPECT_EQ(coinvale.InterstitialData[0].TurnIndex, turn) << "the rotation did not move on";
    EXPECT_EQ(DesignEvents(), std::vector<std::string>{"Coinvale:Paced:LevelComplete:MinimumInterval"});
}

// The session cap is 1, and the interstitial after 61 s still comes, so the video has not used it
// up. The second wait of 61 s lets the interval run out, which leaves the cap as the only rule in
// force when the second video is asked for.
TEST_F(PacedMediationTest, ARewardedVideoIsNeverHeldBackAndHoldsTheNextInterstitial) {
    Coinvale& coinvale = StartPaced({60, 1, 0, 0});
    coinvale.ShowRewardedVideo(kWin);
    ASSERT_EQ(LinesWith("(REWARDED VIDEO) Showing").size(), 1u);
    sandbox().FinishVideo();
    CloseTheAd();
    coinvale.ShowInterstitialAd(kWin);
    EXPECT_EQ(LinesWith("Pacing: no full-screen ad at LevelComplete: MinimumInterval").size(), 1u)
        << "the player has just sat through a video";

    StepSeconds(61);
    coinvale.ShowInterstitialAd(kWin);
    ASSERT_EQ(LinesWith("(INTERSTITIAL) Showing").size(), 1u);
    CloseTheAd();
    StepSeconds(61);
    ASSERT_EQ(coinvale.FullScreenAdPacing(kWin).Rule, PacingRule::SessionCap);
    log.Clear();
    coinvale.ShowRewardedVideo(kWin);
    Step();
    EXPECT_NE(sandbox().Showing(), nullptr) << "capped interstitials leave the player's video alone";
    EXPECT_TRUE(LinesWith("Pacing:").empty());
}
