/*
 * Decides whether a full-screen ad may be shown now, by judging the rules in CVSettings against a
 * record of the ads shown so far. Start comes first: it loads the record from the preferences and
 * sets the clock that the checks use. Check and CheckAllAds only read; Shown adds an ad, drops
 * those too old to matter and saves the rest. The list of recent ads outlives a restart, while the
 * list behind the session cap is kept in memory only.
 */
#include "ads/AdPacer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "ads/CVSettings.h"
#include "core/ProcessState.h"
#include "platform/object/EnumNames.h"
#include "platform/storage/Prefs.h"
#include "platform/time/Time.h"

namespace VantrelInteractive::Coinvale {

using platform::Prefs;
using Shared::PlacementNames;

namespace {

constexpr std::string_view kStartedKey = "Coinvale.Pacing.Started";
constexpr std::string_view kCountKey = "Coinvale.Pacing.Count";
constexpr double kHour = 3600.0;
// The preferences hold 32-bit integers: seconds counted from 2020 last until 2088.
constexpr std::int64_t kEpoch = 1577836800;
// More than an hour of ads at any sensible pace; a damaged count reads no further.
constexpr int kMostRemembered = 1000;

// An empty clock means the system's.
struct WallClockSlot {
    AdPacer::WallClock clock;
};

std::int64_t WallNow() {
    const auto& clock = ProcessState<WallClockSlot>().clock;
    if (clock) return clock();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

std::string AtKey(std::size_t i) {
    return "Coinvale.Pacing." + std::to_string(i) + ".At";
}

std::string AdKey(std::size_t i) {
    return "Coinvale.Pacing." + std::to_string(i) + ".Ad";
}

// An ad's placement and whether it counts, in one integer.
int PackAd(PlacementNames placement, bool counted) {
    // Placement 3 gives 7 when counted and 6 when not; Load undoes it with / 2 and % 2. The enum's
    // numbers are thus stored on the device, and renumbering them would change what saved ads
    // mean.
    return static_cast<int>(placement) * 2 + (counted ? 1 : 0);
}

}  // namespace

// The clock gives seconds since 1970 and is read only in Start, so a change takes effect at the
// next Start.
void AdPacer::SetWallClock(WallClock clock) {
    ProcessState<WallClockSlot>().clock = std::move(clock);
}

void AdPacer::Start() {
    // The key is written at once, so the first session ends with this run, however short it was.
    firstSession_ = !Prefs::HasKey(kStartedKey);
    if (firstSession_) Prefs::SetInt(kStartedKey, 1);
    Load();
    const auto device = static_cast<double>(WallNow() - kEpoch);
    // If the device's clock was set back, time goes on from the newest saved ad: with that ad at
    // 5000 and the device at 3000, the base is 5000. Needs the record loaded and sorted.
    base_ = recent_.empty() ? device : std::max(device, recent_.back().at);
    startedAt_ = platform::Time::realtimeSinceStartup();
}

double AdPacer::Now() const {
    // Only the time elapsed since Start is added, so changing the device's clock during play moves
    // nothing.
    return base_ + (platform::Time::realtimeSinceStartup() - startedAt_);
}

PacingVerdict AdPacer::Check(PlacementNames placement) const {
    // The game-wide rules come first, and their refusal hides any from the placement's own. A
    // placement without its own pacing has only these.
    if (const PacingVerdict all = CheckAllAds(); !all.Allowed()) return all;
    if (const PlacementPacing* own = CVSettings::GetPlacementPacing(placement))
        if (auto verdict = Judge(*own, placement, Now())) return *verdict;
    return {};
}

PacingVerdict AdPacer::CheckAllAds() const {
    auto verdict = Judge(CVSettings::GetFullScreenPacing(), std::nullopt, Now());
    if (!verdict) return {};
    verdict->WholeGame = true;
    return *verdict;
}

// Returns the first broken rule with the seconds left until it lifts, or nothing when all are
// kept. Without a placement in `only`, every ad concerns the rules. A limit of zero or less is
// off.
std::optional<PacingVerdict> AdPacer::Judge(const AdPacing& rules, std::optional<PlacementNames> only,
                                            double now) const {
    const auto concerns = [only](PlacementNames placement) { return !only || placement == *only; };
    const double sinceStart = platform::Time::realtimeSinceStartup();
    if (firstSession_ && rules.FirstSessionGrace > 0.0f && sinceStart < rules.FirstSessionGrace)
        return PacingVerdict{PacingRule::FirstSessionGrace, false, rules.FirstSessionGrace - sinceStart};
    // The wait is 0 because no waiting lifts this cap within the session.
    if (rules.SessionCap > 0 && std::ranges::count_if(session_, concerns) >= rules.SessionCap)
        return PacingVerdict{PacingRule::SessionCap, false, 0.0};
    if (rules.HourlyCap > 0) {
        std::vector<double> hour;
        for (const ShownAd& ad : recent_)
            if (ad.counted && concerns(ad.placement) && ad.at > now - kHour) hour.push_back(ad.at);
        // With a cap of 2 and ads at 100, 200 and 300, the one at 200 must leave the hour first,
        // so the wait is 200 + 3600 - now. This relies on the record being oldest first.
        const auto cap = static_cast<std::size_t>(rules.HourlyCap);
        // Below the cap again once the oldest ads beyond it have left the hour.
        if (hour.size() >= cap)
            return PacingVerdict{PacingRule::HourlyCap, false, hour[hour.size() - cap] + kHour - now};
    }
    if (rules.MinimumInterval > 0.0f) {
        // Uncounted ads matter here too, unlike in the caps. With an interval of 30, an ad at 100
        // and now at 110, the wait is 20.
        const auto last = std::find_if(recent_.rbegin(), recent_.rend(),
                                       [&](const ShownAd& ad) { return concerns(ad.placement); });
        if (last != recent_.rend() && now - last->at < rules.MinimumInterval)
            return PacingVerdict{PacingRule::MinimumInterval, false, last->at + rules.MinimumInterval - now};
    }
    return std::nullopt;
}

void AdPacer::Shown(PlacementNames placement, bool counted) {
    const double now = Now();
    // Now never starts before the newest loaded ad, so appending keeps the record in time order.
    recent_.push_back({placement, now, counted});
    if (counted) session_.push_back(placement);
    Forget(now);
    Save();
}

// An ad matters for an hour, or for the longest interval if that is longer.
void AdPacer::Forget(double now) {
    double window = std::max<double>(kHour, CVSettings::GetFullScreenPacing().MinimumInterval);
    for (const PlacementPacing& own : CVSettings::Instance().PlacementPacings)
        window = std::max<double>(window, own.MinimumInterval);
    // An ad exactly as old as the window can go: Judge's comparisons no longer include it either.
    std::erase_if(recent_, [&](const ShownAd& ad) { return ad.at <= now - window; });
}

void AdPacer::Load() {
    recent_.clear();
    const int count = std::clamp(Prefs::GetInt(kCountKey, 0), 0, kMostRemembered);
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (!Prefs::HasKey(AtKey(at)) || !Prefs::HasKey(AdKey(at))) continue;
        const int packed = Prefs::GetInt(AdKey(at));
        const auto placement = platform::EnumFromNumber<PlacementNames>(packed / 2);
        // The sign needs its own test, as -1 / 2 is 0 and would pass for a placement.
        if (!placement || packed < 0) continue;
        recent_.push_back({*placement, static_cast<double>(Prefs::GetInt(AtKey(at))), packed % 2 == 1});
    }
    // Start takes the last ad as the newest, and Judge relies on the order as well.
    std::ranges::stable_sort(recent_, {}, &ShownAd::at);
}

// Rounded up: a restart may hold an ad back a second longer, never let one through early.
void AdPacer::Save() const {
    // When the record shrinks, keys of higher numbers stay behind unread, since Load stops at the
    // count.
    std::vector<std::pair<std::string, int>> values{
        {std::string(kCountKey), static_cast<int>(recent_.size())}};
    constexpr double kLatest = std::numeric_limits<int>::max();
    constexpr double kEarliest = std::numeric_limits<int>::min();
    for (std::size_t i = 0; i < recent_.size(); ++i) {
        // Clamped first, because converting a double outside int's range is undefined.
        values.emplace_back(AtKey(i),
                            static_cast<int>(std::clamp(std::ceil(recent_[i].at), kEarliest, kLatest)));
        values.emplace_back(AdKey(i), PackAd(recent_[i].placement, recent_[i].counted));
    }
    Prefs::SetInts(values);
}

}  // namespace VantrelInteractive::Coinvale
