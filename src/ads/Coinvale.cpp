/*
 * Walks each placement's list of ad networks until one has an ad to show, and ties networks, house
 * ads, analytics and pacing together in one kept component. Init starts the consent step, which
 * later calls InitializeCV to build all the parts and raise OnAdsReady. A show request passes
 * Started, for interstitials also the pacer, and then the templated Show, which walks the list in
 * order or in turn and lets Display deal with one network at a time. The placement caches hold the
 * turn counters that carry a round-robin position from one request to the next.
 */
#include "ads/Coinvale.h"

#include <cmath>
#include <string>

#include "ads/CVSettings.h"
#include "ads/CV_GameAnalytics.h"
#include "ads/CV_PrivacyConsent.h"
#include "ads/ICrossPromo.h"
#include "ads/networks/CV_AdMob.h"
#include "ads/networks/IBanner.h"
#include "ads/networks/IInterstitial.h"
#include "ads/networks/INativeAd.h"
#include "ads/networks/IRewardedVideo.h"
#include "ads/networks/NetworkAdapters.h"
#include "ads/networks/NetworkTable.h"
#include "core/KeptInstance.h"
#include "core/ProcessState.h"
#include "platform/object/Engine.h"
#include "platform/object/EnumNames.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "project/SharedUtils.h"

namespace VantrelInteractive::Coinvale {

using Shared::AdTypes;
using Shared::PlacementNames;
using Shared::SharedUtils;
using Ready = NetworkRule::ReadyTest;
using platform::sdk::AdKind;

namespace {

std::string Quoted(PlacementNames placement) {
    return "\"" + platform::EnumName(placement) + "\"";
}

// What differs between the four ad kinds in the sequence walk: lookup, cache, texts and the adapter
// calls. The walk itself is written once, in `Coinvale::Show`.
struct BannerKind {
    using Advert = BannerAdvertType;
    using Api = IBanner;
    static constexpr AdTypes kType = AdTypes::BANNER;
    static constexpr AdKind kKind = AdKind::Banner;
    static constexpr std::string_view kPrefix = "(BANNER) ";
    static constexpr std::string_view kMissing = "Data for Banner placement ";
    static const auto* Lookup(PlacementNames p) { return CVSettings::GetBannerAdSequenceByPlacement(p); }
    // Loaded takes the adapter as const and Available does not, so an availability test is allowed
    // to change the adapter's state.
    static bool Loaded(const Api& a) { return a.IsBannerLoaded(); }
    static bool Available(Api& a) { return a.IsBannerAvailable(); }
    static bool Show(Api& a, PlacementNames /*p*/) { return a.ShowBanner(); }
    static void Request(Api& a) { a.RequestBanner(); }
};

struct InterstitialKind {
    using Advert = InterstitialAdvertType;
    using Api = IInterstitial;
    static constexpr AdTypes kType = AdTypes::INTERSTITIAL;
    static constexpr AdKind kKind = AdKind::Interstitial;
    static constexpr std::string_view kPrefix = "(INTERSTITIAL) ";
    static constexpr std::string_view kMissing = "Data for Interstitial placement ";
    static const auto* Lookup(PlacementNames p) {
        return CVSettings::GetInterstitialAdSequenceByPlacement(p);
    }
    static bool Loaded(const Api& a) { return a.IsInterstitialLoaded(); }
    static bool Available(Api& a) { return a.IsInterstitialAvailable(); }
    static bool Show(Api& a, PlacementNames /*p*/) { return a.ShowInterstitial(); }
    static void Request(Api& a) { a.RequestInterstitial(); }
};

struct RewardedKind {
    using Advert = RewardedAdvertType;
    using Api = IRewardedVideo;
    static constexpr AdTypes kType = AdTypes::REWARDED;
    static constexpr AdKind kKind = AdKind::Rewarded;
    static constexpr std::string_view kPrefix = "(REWARDED VIDEO) ";
    static constexpr std::string_view kMissing = "Data for Rewarded Video placement ";
    static const auto* Lookup(PlacementNames p) { return CVSettings::GetRewardedVideoSequenceByPlacement(p); }
    static bool Loaded(const Api& a) { return a.IsRewardedVideoLoaded(); }
    static bool Available(Api& a) { return a.IsRewardedVideoAvailable(); }
    // The rewarded call is the only one of the four that passes the placement on to the network;
    // the others drop it.
    static bool Show(Api& a, PlacementNames p) { return a.ShowRewardedVideo(p); }
    static void Request(Api& a) { a.RequestRewardedVideo(); }
};

struct NativeKind {
    using Advert = NativeAdvertType;
    using Api = INativeAd;
    static constexpr AdTypes kType = AdTypes::NATIVE;
    static constexpr AdKind kKind = AdKind::Native;
    static constexpr std::string_view kPrefix = "(NATIVE AD) ";
    static constexpr std::string_view kMissing = "Data for NativeAd placement ";
    static const auto* Lookup(PlacementNames p) { return CVSettings::GetNativeAdSequenceByPlacement(p); }
    // Native ads have no separate loaded test, so a rule that asks for one counts the network as
    // not ready.
    static bool Loaded(const Api& /*a*/) { return false; }
    static bool Available(Api& a) { return a.IsNativeAdAvailable(); }
    static bool Show(Api& a, PlacementNames /*p*/) { return a.ShowNativeAd(); }
    static void Request(Api& a) { a.RequestNativeAd(); }
};

// Logs one step of a walk, with Display's result as `shown`. The network name moves with the
// outcome: "(BANNER) Showing <network> at <placement>" or "(BANNER) <network> Failed to display at
// <placement>".
template <class Kind>
void LogAttempt(typename Kind::Advert advert, PlacementNames placement, bool shown) {
    const std::string network = platform::EnumName(advert);
    const std::string at = platform::EnumName(placement);
    SharedUtils::ShowWarning_CV(std::string(Kind::kPrefix) +
                                (shown ? "Showing " + network + " at " : network + " Failed to display at ") +
                                at);
}

// The networks that HideBanner() and DestroyBanner() go through. A network that gains banners must
// be added here, or those two calls will not reach it.
constexpr AdNetwork kBannerNetworks[] = {AdNetwork::AdMob, AdNetwork::AppLovin, AdNetwork::FacebookAds,
                                         AdNetwork::InMobi, AdNetwork::IronSource};

}  // namespace

namespace {

// ProcessState is asked by type alone, so the maker gets a wrapper type of its own and cannot be
// mixed up with another value of the same function type.
struct CrossPromoMakerSlot {
    Coinvale::CrossPromoMaker make;
};

// Wrapped for the same reason as the maker above: the type is the key.
struct AdsReadySlot {
    Coinvale::OnAdsReadyEvent event;
};

}  // namespace

Coinvale* Coinvale::Instance() {
    return KeptInstance<Coinvale>::Get();
}

// Does nothing when an instance already exists. The new component becomes the kept instance
// through the claim in Awake.
void Coinvale::MakeKeptObject() {
    if (Instance() == nullptr) platform::GameObject::Create("Coinvale")->AddComponent<Coinvale>();
}

// Must be called before InitializeCV, which reads the maker once; a maker set later has no effect
// on a library that has already started.
void Coinvale::SetCrossPromoMaker(CrossPromoMaker make) {
    ProcessState<CrossPromoMakerSlot>().make = std::move(make);
}

Coinvale::OnRewardedVideoComplete& Coinvale::OnRewardedVideoCompleted() {
    return ProcessState<OnRewardedVideoComplete>();
}

// Raised at the end of InitializeCV and again by CrossPromoFetchCompleted, so a listener must cope
// with being called more than once.
Coinvale::OnAdsReadyEvent& Coinvale::OnAdsReady() {
    return ProcessState<AdsReadySlot>().event;
}

void Coinvale::Awake() {
    KeptInstance<Coinvale>::Claim(*this);
}

void Coinvale::Init() {
    // The start-up sync calls this once; a second consent step would ask the region twice.
    if (_Privacy) return;
    // Stored before the step begins, so the guard above already holds while InitializePrivacy
    // runs.
    _Privacy.Reset(gameObject()->AddComponent<CV_PrivacyConsent>());
    _Privacy->InitializePrivacy();
}

void Coinvale::InitializeCV() {
    // The consent step reaches here once; a second start would set every network up twice.
    if (IsInitialized) return;
    SharedUtils::ShowMessage_CV("Initializing Coinvale!");
    // Set before the steps below rather than after them, so a call that comes back in during
    // start-up stops at the guard.
    IsInitialized = true;
    SharedUtils::ShowMessage_CV("Initializing Ad Networks!");
    InitializeAdNetworks();
    SharedUtils::ShowMessage_CV("Initializing CrossPromo!");
    InitializeCrossPromo();
    SharedUtils::ShowMessage_CV("Initializing Analytics !");
    _GameAnalytics.Reset(gameObject()->AddComponent<CV_GameAnalytics>());
    _GameAnalytics->InitializeAnalytics();
    StartPacing();
    CachePlacementData();
    // Raised last, so a listener that asks for an ad at once finds the adapters, the pacer and the
    // placement caches in place.
    OnAdsReady().Invoke();
}

void Coinvale::StartPacing() {
    // A rule the settings cannot mean (below zero) is left out by the pacer; the developer is told.
    std::string problem;
    if (!CVSettings::Instance().ValidatePacing(problem)) SharedUtils::ShowWarning_CV(problem);
    pacer_.Start();
}

void Coinvale::InitializeCrossPromo() {
    const CrossPromoMaker& make = ProcessState<CrossPromoMakerSlot>().make;
    // The maker returns a reference to the client it made for this game object, and its address is
    // kept. With no maker registered the pointer stays empty and the ShowCrossPromo calls return
    // false.
    if (make) _VantrelAds.Reset(&make(*gameObject()));
    if (!_VantrelAds) {
        SharedUtils::ShowWarning_CV("VantrelAds is not part of this game; house-ad requests fall back.");
        return;
    }
    _VantrelAds->VantrelAdsInit();
}

void Coinvale::InitializeAdNetworks() {
    adapters_ = NetworkAdapters::Create(*gameObject());
}

// The enum value is the array index, so NetworkAdapters::Create must fill the slots in the order
// of AdNetwork. An empty slot gives null.
CV_NetworkAdapter* Coinvale::Adapter(AdNetwork network) const {
    return adapters_[static_cast<std::size_t>(network)].Get();
}

// Looks sideways from the adapter's base class to the interface asked for. The result is null both
// when the slot is empty and when the adapter does not implement that kind of ad, so callers need
// just one null test.
template <class Api>
Api* Coinvale::Serving(AdNetwork network) const {
    return dynamic_cast<Api*>(Adapter(network));
}

// Gives each configured sequence one entry with its turn at 0, in the order of the settings. It
// appends, so it relies on InitializeCV running it once; a second run would add every entry again.
void Coinvale::CachePlacementData() {
    SharedUtils::ShowMessage_CV("Caching Placement Data!");
    const auto cache = [](std::vector<PlacementData>& into, const auto& sequences) {
        for (const auto& sequence : sequences) into.emplace_back(sequence.PlacementName, 0);
    };
    cache(BannerData, CVSettings::GetBannerAdSequences());
    cache(InterstitialData, CVSettings::GetInterstitialAdSequences());
    cache(RewardedVideoData, CVSettings::GetRewardedAdSequences());
    cache(NativeAdData, CVSettings::GetNativeAdAdSequences());
}

// Returns null for an ad type outside the four mediated kinds.
const std::vector<PlacementData>* Coinvale::CacheOf(AdTypes AdType) const {
    switch (AdType) {
        case AdTypes::INTERSTITIAL:
            return &InterstitialData;
        case AdTypes::NATIVE:
            return &NativeAdData;
        case AdTypes::BANNER:
            return &BannerData;
        case AdTypes::REWARDED:
            return &RewardedVideoData;
        default:
            return nullptr;
    }
}

// Reuses the const overload so the mapping is written once. Casting const away is allowed because
// this object is not const here.
std::vector<PlacementData>* Coinvale::CacheOf(AdTypes AdType) {
    return const_cast<std::vector<PlacementData>*>(std::as_const(*this).CacheOf(AdType));
}

// The loop does not stop at a match, so the last one wins: with placements A, B, A the index for A
// is 2. A result of 0 means the first entry, no match or no cache, so a caller must check that the
// cache is not empty before indexing with it.
std::int32_t Coinvale::GetPlacementDataIndex(AdTypes AdType, PlacementNames Placement) const {
    const auto* cache = CacheOf(AdType);
    if (cache == nullptr) return 0;
    std::int32_t found = 0;
    for (std::size_t i = 0; i < cache->size(); ++i)
        if ((*cache)[i].PlacementName == Placement) found = static_cast<std::int32_t>(i);
    return found;
}

void Coinvale::RewardedVideoCompleteCallBack(PlacementNames Placement) {
    OnRewardedVideoCompleted().Invoke(Placement);
}

// The gate for calls that need the parts made by InitializeCV. Until then a call is logged under
// the given name and dropped, not queued.
bool Coinvale::Started(std::string_view operation) const {
    if (IsInitialized) return true;
    SharedUtils::ShowWarning_CV(std::string(operation) + " ignored: Coinvale has not started yet.");
    return false;
}

// Tries one network. The rule chooses the test: Never skips the network without looking up its
// adapter, Always shows without asking, Loaded asks the loaded test, and the remaining case asks
// for availability. False tells the walk to go on to the next network.
template <class Kind>
bool Coinvale::Display(typename Kind::Advert advert, PlacementNames Placement) {
    const NetworkRule rule = NetworkTable::For(advert);
    auto* api = rule.ready == Ready::Never ? nullptr : Serving<typename Kind::Api>(rule.network);
    if (api == nullptr) return false;
    const bool ready = rule.ready == Ready::Always ||
                       (rule.ready == Ready::Loaded ? Kind::Loaded(*api) : Kind::Available(*api));
    if (ready) {
        // The walk counts the attempt as shown either way; the status tells whether the network took it.
        if (Kind::Show(*api, Placement)) Adapter(rule.network)->Report(Kind::kKind, AdActivity::Shown);
        return true;
    }
    // Starts a load for a later request; this one still returns false, and the walk moves on
    // without waiting.
    if (rule.requestWhenNotReady) Kind::Request(*api);
    return false;
}

template <class Kind>
bool Coinvale::Show(PlacementNames Placement) {
    const auto* sequence = Kind::Lookup(Placement);
    if (sequence == nullptr) {
        SharedUtils::ShowError_CV(std::string(Kind::kMissing) + Quoted(Placement) + " does not exist !");
        return false;
    }
    // Every other iteration type is walked from the top of the list on each request, so earlier
    // networks have priority.
    if (sequence->IterationType == IterationTypes::RoundRobin) return RoundRobin<Kind>(*sequence, Placement);
    // With three networks of which only the second is ready, the first is logged as failed, the
    // second is shown and the third is not asked.
    for (std::size_t i = 0; i < sequence->NetworkList.size(); ++i) {
        const auto advert = sequence->NetworkList[i];
        const bool shown = Display<Kind>(advert, Placement);
        LogAttempt<Kind>(advert, Placement, shown);
        if (shown) return true;
    }
    return false;
}

// Each request starts one further on than the last, whatever it showed. A counter left beyond a list
// that the start-up sync shortened wraps to the front, and a placement the cache never saw (built
// from empty lists) starts at the front without a counter to move.
template <class Kind, class Sequence>
bool Coinvale::RoundRobin(const Sequence& sequence, PlacementNames Placement) {
    const std::size_t n = sequence.NetworkList.size();
    // Leaves early for an empty list, which also keeps `n - 1` and `% n` below from working with
    // zero.
    if (n == 0) return false;
    // Dereferenced without a test because each Kind::kType is one of the four types that have a
    // cache.
    auto& cache = *CacheOf(Kind::kType);
    std::size_t start = 0;
    if (!cache.empty()) {
        // A reference into the cache, so the assignment to `turn` below is what the next request
        // will read.
        std::int32_t& turn =
            cache[static_cast<std::size_t>(GetPlacementDataIndex(Kind::kType, Placement))].TurnIndex;
        start = turn >= 0 && static_cast<std::size_t>(turn) < n ? static_cast<std::size_t>(turn) : 0;
        // With n = 3, a stored 2 starts at 2 and stores 0, and the walk goes 2, 0, 1. A stored 5
        // starts at 0 and stores 1.
        turn = start == n - 1 ? 0 : static_cast<std::int32_t>(start + 1);
    }
    // Visits each position once, wrapping past the end, so the networks before the starting point
    // still get their chance.
    for (std::size_t k = 0; k < n; ++k) {
        const auto advert = sequence.NetworkList[(start + k) % n];
        const bool shown = Display<Kind>(advert, Placement);
        LogAttempt<Kind>(advert, Placement, shown);
        if (shown) return true;
    }
    return false;
}

void Coinvale::ShowBannerAd(PlacementNames Placement) {
    if (Started("ShowBannerAd")) Show<BannerKind>(Placement);
}
void Coinvale::ShowInterstitialAd(PlacementNames Placement) {
    // Started comes first, so a call before start-up is logged under this method's name and does
    // not reach the pacer.
    if (!Started("ShowInterstitialAd") || !AllowFullScreenAd(Placement)) return;
    // Only an interstitial that the walk counts as shown is reported to the pacer; a walk that
    // finds nothing ready is not.
    if (Show<InterstitialKind>(Placement)) pacer_.Shown(Placement, true);
}
void Coinvale::ShowRewardedVideo(PlacementNames Placement) {
    // Rewarded videos are not checked against the pacer beforehand, but a shown one is still
    // reported, with false where an interstitial passes true.
    if (Started("ShowRewardedVideo") && Show<RewardedKind>(Placement)) pacer_.Shown(Placement, false);
}
void Coinvale::ShowNativeAd(PlacementNames Placement) {
    if (Started("ShowNativeAd")) Show<NativeKind>(Placement);
}

// Asks the networks on the list without stopping at the first ready one, so the others that are
// not ready can still be told to load. The check therefore has side effects: it logs, and it may
// start requests.
bool Coinvale::IsRewardedVideoAvailable(PlacementNames Placement) {
    if (!Started("IsRewardedVideoAvailable")) return false;
    const std::string at = platform::EnumName(Placement);
    SharedUtils::ShowWarning_CV("Checking Rewarded Video availability for placement: " + at);
    const RewardedAdSequence* sequence = CVSettings::GetRewardedVideoSequenceByPlacement(Placement);
    if (sequence == nullptr) {
        SharedUtils::ShowError_CV("Rewarded Video sequence not found for placement: " + at);
        return false;
    }
    bool any = false;
    for (const RewardedAdvertType advert : sequence->NetworkList) {
        if (advert == RewardedAdvertType::NONE) return false;
        const NetworkRule rule = NetworkTable::For(advert);
        auto* api = Serving<IRewardedVideo>(rule.network);
        if (api == nullptr) continue;
        // Only Loaded has its own test here; other rules are answered by the availability call.
        const bool ready =
            rule.ready == Ready::Loaded ? api->IsRewardedVideoLoaded() : api->IsRewardedVideoAvailable();
        if (!ready && rule.requestWhenNotReady) api->RequestRewardedVideo();
        any = any || ready;
    }
    return any;
}

// Which network showed the banner is not recorded, so each network on the placement's list that
// can serve banners is told to hide.
void Coinvale::HideBanner(PlacementNames Placement) {
    if (!Started("HideBanner")) return;
    SharedUtils::ShowWarning_CV("Hiding Banner for placement: " + platform::EnumName(Placement));
    const BannerAdSequence* sequence = CVSettings::GetBannerAdSequenceByPlacement(Placement);
    if (sequence == nullptr) return;
    for (const BannerAdvertType advert : sequence->NetworkList) {
        const NetworkRule rule = NetworkTable::For(advert);
        // Display does not use such entries either, so they can have no banner from this placement
        // to hide.
        if (rule.ready == Ready::Never) continue;
        if (auto* banner = Serving<IBanner>(rule.network)) banner->HideBanner();
    }
}

void Coinvale::HideBanner() {
    if (!Started("HideBanner")) return;
    SharedUtils::ShowWarning_CV("Hiding All Banner.");
    for (const AdNetwork network : kBannerNetworks)
        if (auto* banner = Serving<IBanner>(network)) banner->HideBanner();
}

// Only AdMob has its banner destroyed; the other banner networks are merely hidden. The cast goes
// to CV_AdMob itself because the destroy call is made on that class and not through IBanner.
void Coinvale::DestroyBanner() {
    if (!Started("DestroyBanner")) return;
    SharedUtils::ShowWarning_CV("Destroying All Banner.");
    if (auto* admob = Serving<CV_AdMob>(AdNetwork::AdMob)) admob->DestroyBanner();
    for (const AdNetwork network : kBannerNetworks) {
        // Already dealt with above, so AdMob is not told to hide a banner it has just destroyed.
        if (network == AdNetwork::AdMob) continue;
        if (auto* banner = Serving<IBanner>(network)) banner->HideBanner();
    }
}

void Coinvale::HideNativeAd(PlacementNames Placement) {
    if (!Started("HideNativeAd")) return;
    SharedUtils::ShowWarning_CV("Hiding NativeAd for placement: " + platform::EnumName(Placement));
    const NativeAdSequence* sequence = CVSettings::GetNativeAdSequenceByPlacement(Placement);
    if (sequence == nullptr) return;
    for (const NativeAdvertType advert : sequence->NetworkList) {
        // Facebook is the one network whose native ads are hidden, so other entries on the list
        // are passed over.
        if (advert != NativeAdvertType::FACEBOOKNATIVEAD) continue;
        if (auto* native = Serving<INativeAd>(AdNetwork::FacebookAds)) native->HideNativeAd();
    }
}

void Coinvale::HideNativeAd() {
    if (!Started("HideNativeAd")) return;
    SharedUtils::ShowWarning_CV("Hiding All NativeAds.");
    if (auto* native = Serving<INativeAd>(AdNetwork::FacebookAds)) native->HideNativeAd();
}

// Asks the pacer and, on a refusal, both logs a warning and sends an analytics event. Each refused
// call sends another event, so code that polls should use FullScreenAdPacing, which does neither.
bool Coinvale::AllowFullScreenAd(PlacementNames Placement) {
    if (!Started("AllowFullScreenAd")) return false;
    const PacingVerdict verdict = pacer_.Check(Placement);
    if (verdict.Allowed()) return true;
    std::string line = "Pacing: no full-screen ad at " + platform::EnumName(Placement) + ": " +
                       platform::EnumName(verdict.Rule) +
                       (verdict.WholeGame ? " of all full-screen ads" : " of the placement");
    if (verdict.SecondsLeft > 0.0)
        line += ", " + std::to_string(static_cast<long long>(std::ceil(verdict.SecondsLeft))) + " s more";
    SharedUtils::ShowWarning_CV(line);
    _GameAnalytics->FullScreenAdPaced(Placement, verdict.Rule);
    return false;
}

// Tells the pacer about a full-screen ad that did not go through ShowInterstitialAd. That method
// reports its own, so calling this for the same ad would report it twice.
void Coinvale::FullScreenAdShown(PlacementNames Placement) {
    if (Started("FullScreenAdShown")) pacer_.Shown(Placement, true);
}

// A silent query: before start-up it returns a default verdict without a warning, unlike
// AllowFullScreenAd.
PacingVerdict Coinvale::FullScreenAdPacing(PlacementNames Placement) const {
    return IsInitialized ? pacer_.Check(Placement) : PacingVerdict{};
}

PacingVerdict Coinvale::FullScreenAdPacing() const {
    return IsInitialized ? pacer_.CheckAllAds() : PacingVerdict{};
}

// Empty before start-up; after it, the client's own fetch problem, or a fixed sentence when the
// game has no client.
std::string Coinvale::CrossPromoProblem() const {
    if (!IsInitialized) return {};
    return _VantrelAds ? _VantrelAds->FetchProblem() : "this game has no house-ad client";
}

bool Coinvale::IsCrossPromoInitialized() const {
    return _VantrelAds && _VantrelAds->FetchCompleted();
}

void Coinvale::CrossPromoFetchCompleted() {
    OnAdsReady().Invoke();
}

// True means the request was handed to the house-ad client, not that an ad appeared. No Started
// check is needed, because the client pointer is empty until InitializeCV fills it.
template <class Call>
bool Coinvale::WithCrossPromo(Call call) {
    if (!IsCrossPromoInitialized()) return false;
    call(*_VantrelAds);
    return true;
}

bool Coinvale::ShowCrossPromoIconAd() {
    return WithCrossPromo([](ICrossPromo& c) { c.ShowIcon(); });
}
bool Coinvale::ShowCrossPromoBannerAd() {
    return WithCrossPromo([](ICrossPromo& c) { c.ShowBanner(); });
}
bool Coinvale::ShowCrossPromoInterstitialAd() {
    return WithCrossPromo([](ICrossPromo& c) { c.ShowInterstitial(); });
}
bool Coinvale::ShowCrossPromoVideoAd() {
    return WithCrossPromo([](ICrossPromo& c) { c.ShowVideo(); });
}
bool Coinvale::ShowCrossPromoNativeAd() {
    return WithCrossPromo([](ICrossPromo& c) { c.ShowNativeAd(); });
}
bool Coinvale::ShowCrossPromoVideoAdWithPosition(float PosX, float PosY) {
    return WithCrossPromo([=](ICrossPromo& c) { c.ShowVideoWithPosition(PosX, PosY); });
}
bool Coinvale::ShowCrossPromoNativeAdWithPosition(float PosX, float PosY) {
    return WithCrossPromo([=](ICrossPromo& c) { c.ShowNativeAdWithPosition(PosX, PosY); });
}

// Needs only a client, not a completed fetch, unlike the show calls above.
void Coinvale::DestroyCrossPromoAd(AdTypes adtype) {
    if (!_VantrelAds) {
        SharedUtils::ShowWarning_CV("No house ad to destroy: VantrelAds has not started.");
        return;
    }
    _VantrelAds->DestroyAd(adtype);
}

void Coinvale::SceneLoadEvent(std::string_view LevelName) {
    // Started also protects the pointer: _GameAnalytics is empty until InitializeCV adds the
    // component.
    if (Started("SceneLoadEvent")) _GameAnalytics->SceneLoadEvent(LevelName);
}
void Coinvale::SceneLoadEvent(std::string_view LevelName, std::int32_t LevelIndex) {
    if (Started("SceneLoadEvent")) _GameAnalytics->SceneLoadEvent(LevelName, LevelIndex);
}
void Coinvale::LevelStartEvent(std::int32_t LevelIndex) {
    if (Started("LevelStartEvent")) _GameAnalytics->LevelStartEvent(std::to_string(LevelIndex));
}
void Coinvale::LevelWinEvent(std::int32_t LevelIndex) {
    if (Started("LevelWinEvent")) _GameAnalytics->LevelWinEvent(std::to_string(LevelIndex));
}
void Coinvale::LevelFailedEvent(std::int32_t LevelIndex) {
    if (Started("LevelFailedEvent")) _GameAnalytics->LevelFailedEvent(std::to_string(LevelIndex));
}
void Coinvale::CrossPromoAdDisplayed(AdTypes adType, std::string_view ApplicationName) {
    if (Started("CrossPromoAdDisplayed")) _GameAnalytics->CrossPromoAdDisplayed(adType, ApplicationName);
}
void Coinvale::CrossPromoAdClicked(AdTypes adType, std::string_view ApplicationName) {
    if (Started("CrossPromoAdClicked")) _GameAnalytics->CrossPromoAdClicked(adType, ApplicationName);
}

void Coinvale::ShowConsentDialogue() {
    // Tests _Privacy instead of calling Started, because the consent step exists from Init onwards
    // and runs before the mediation starts.
    if (_Privacy) _Privacy->ShowConsent();
}
void Coinvale::HideConsentDialogue() {
    // Does more than close the dialogue: HideConsent also restores the time scale and starts the
    // mediation if it has not started yet.
    if (_Privacy) _Privacy->HideConsent();
}

}  // namespace VantrelInteractive::Coinvale
