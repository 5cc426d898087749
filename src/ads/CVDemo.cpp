/*
 * Builds and refreshes a screen of buttons for trying out each ad kind. Every frame, Update()
 * arranges the panels for the current orientation, compares the settings' placements with those
 * the buttons were built from, and brings the house-ad line up to date. A changed list rebuilds
 * all sections from the two templates. A button looks the mediation up when pressed, so it holds
 * no pointer to it. Rewards arrive through a static signal, which is subscribed to only while the
 * component is enabled.
 */
#include "ads/CVDemo.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "ads/CVSettings.h"
#include "ads/Coinvale.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/object/Template.h"
#include "platform/ui/Button.h"
#include "project/SharedUtils.h"
#include "project/TextCase.h"

namespace VantrelInteractive::Coinvale {

using Shared::AdTypes;
using Shared::Orientation;
using Shared::PlacementNames;
using Shared::SharedUtils;

/// One ad kind's section of the demo: its title, what its placement buttons call, and its hide button,
/// if any.
struct CVDemoSection {
    const char* title;
    void (*show)(Coinvale&, PlacementNames);
    // Set together with `hide` or left null together with it: AddSection() tests only `hide`
    // before it uses the label.
    const char* hideLabel;
    void (*hide)(Coinvale&);
};

namespace {

/// A kind's placements in the order the settings first name them: a placement defined twice shows
/// (and gets a button) once.
template <class Sequences>
std::vector<PlacementNames> PlacementsOf(const Sequences& sequences) {
    // A linear search keeps the first-seen order that a sorted set would lose: placements A, B, A
    // give A, B.
    std::vector<PlacementNames> found;
    for (const auto& sequence : sequences)
        if (std::find(found.begin(), found.end(), sequence.PlacementName) == found.end())
            found.push_back(sequence.PlacementName);
    return found;
}

// In the order of `CVDemo::PlacementLists`.
const CVDemoSection kSections[] = {
    {"BANNERS", [](Coinvale& c, PlacementNames p) { c.ShowBannerAd(p); }, "HIDE BANNERS",
     [](Coinvale& c) { c.HideBanner(); }},
    {"INTERSTITIALS", [](Coinvale& c, PlacementNames p) { c.ShowInterstitialAd(p); }, nullptr, nullptr},
    {"REWARDED VIDEOS", [](Coinvale& c, PlacementNames p) { c.ShowRewardedVideo(p); }, nullptr, nullptr},
    {"NATIVE ADS", [](Coinvale& c, PlacementNames p) { c.ShowNativeAd(p); }, "HIDE NATIVE ADS",
     [](Coinvale& c) { c.HideNativeAd(); }},
};

/// A press calls the live mediation object, if there is one then.
template <class Call>
std::function<void()> OnCoinvale(Call call) {
    // The call is captured by value, as the button keeps this function after the builder has
    // returned.
    return [call] {
        if (Coinvale* coinvale = Coinvale::Instance()) call(*coinvale);
    };
}

bool ShowHouseAdOf(Coinvale& coinvale, AdTypes adType) {
    switch (adType) {
        case AdTypes::ICON:
            return coinvale.ShowCrossPromoIconAd();
        case AdTypes::BANNER:
            return coinvale.ShowCrossPromoBannerAd();
        case AdTypes::INTERSTITIAL:
            return coinvale.ShowCrossPromoInterstitialAd();
        case AdTypes::NATIVE:
            return coinvale.ShowCrossPromoNativeAd();
        case AdTypes::VIDEO:
            return coinvale.ShowCrossPromoVideoAd();
        // There is no house ad of this kind, so it ends in false and ShowHouseAd() logs its
        // warning.
        case AdTypes::REWARDED:
            break;
    }
    return false;
}

}  // namespace

void CVDemo::OnEnable() {
    Coinvale::OnRewardedVideoCompleted().Add(this, &CVDemo::OnRewarded);
}

void CVDemo::OnDisable() {
    // The signal is static and can outlive this component, so the subscription made under `this`
    // has to go before the object does.
    Coinvale::OnRewardedVideoCompleted().Remove(this);
}

void CVDemo::Update() {
    const Orientation orientation = SharedUtils::GameOrientation();
    // Empty before the first frame, so the first Update() always arranges the panels.
    if (arranged_ != orientation) Arrange(orientation);
    const Coinvale* coinvale = Coinvale::Instance();
    if (coinvale != nullptr && coinvale->IsInitialized) ShowPlacements(SettingsPlacements());
    ShowCrossPromoState(coinvale);
}

void CVDemo::ShowCrossPromoState(const Coinvale* coinvale) {
    const bool fetched = coinvale != nullptr && coinvale->IsCrossPromoInitialized();
    // The loading cover should show exactly while the ads are not fetched, so equal flags mean it
    // is in the wrong state. SetActive() is thus called only on a change, not every frame.
    if (CrossPromoLoading && CrossPromoLoading->activeSelf() == fetched)
        CrossPromoLoading->SetActive(!fetched);
    if (!CrossPromoStatus) return;
    const std::string problem = coinvale != nullptr ? coinvale->CrossPromoProblem() : std::string();
    // A missing mediation object counts as no problem yet, so it reads as still fetching.
    const std::string line = problem.empty() ? "Fetching house ads..." : "No house ads: " + problem;
    if (CrossPromoStatus->text != line) CrossPromoStatus->text = line;
}

// The order must be that of kSections, since ShowPlacements() pairs the two by index. A swap would
// still compile and put, say, interstitial placements under the banner title.
CVDemo::PlacementLists CVDemo::SettingsPlacements() {
    return {PlacementsOf(CVSettings::GetBannerAdSequences()),
            PlacementsOf(CVSettings::GetInterstitialAdSequences()),
            PlacementsOf(CVSettings::GetRewardedAdSequences()),
            PlacementsOf(CVSettings::GetNativeAdAdSequences())};
}

// The start-up sync may replace the settings' lists after the mediation has started; the buttons follow,
// as the shows look their sequences up in the lists of the moment.
void CVDemo::ShowPlacements(const PlacementLists& placements) {
    // An empty `shown_` equals no list, so the first call goes on even when all four lists are
    // empty, and the loading object is hidden then too.
    if (shown_ == placements) return;
    shown_ = placements;
    if (CoinvaleLoading) CoinvaleLoading->SetActive(false);
    if (!PlacementButtons) return;
    // Counting down keeps the remaining indexes valid even if a destroyed child leaves the list at
    // once.
    for (int i = PlacementButtons->transform().childCount() - 1; i >= 0; --i)
        platform::Object::Destroy(PlacementButtons->transform().GetChild(i)->gameObject());
    for (std::size_t kind = 0; kind < placements.size(); ++kind)
        AddSection(kSections[kind], placements[kind]);
}

void CVDemo::AddSection(const CVDemoSection& section, const std::vector<PlacementNames>& placements) {
    // Returns before the title row, so a kind without placements leaves neither a heading nor a
    // hide button.
    if (placements.empty()) return;
    Add(SectionTemplate, section.title);
    for (const PlacementNames placement : placements) {
        AddButton(Shared::ToUpperAscii(platform::EnumName(placement)),
                  OnCoinvale([show = section.show, placement](Coinvale& c) { show(c, placement); }));
    }
    // One hide button closes the section, after all its placements; it takes no placement because
    // it hides the whole kind.
    if (section.hide != nullptr) AddButton(section.hideLabel, OnCoinvale(section.hide));
}

void CVDemo::AddButton(std::string label, std::function<void()> onClick) {
    platform::GameObject* made = Add(ButtonTemplate, std::move(label));
    auto* button = made != nullptr ? made->GetComponent<platform::Button>() : nullptr;
    if (button != nullptr) button->onClick.AddListener(std::move(onClick));
}

// Returns null when the template or the parent is not set, or no copy was made. AddButton()
// accepts that and drops the listener, so a half-wired scene shows fewer rows instead of failing.
platform::GameObject* CVDemo::Add(const platform::TemplateReference& from, std::string label) {
    const auto source = from.Get();
    if (!source || !PlacementButtons) return nullptr;
    platform::GameObject* made = platform::Object::Instantiate(*source, &PlacementButtons->transform());
    if (made == nullptr) return nullptr;
    made->SetName(label);
    platform::Transform* child = made->transform().Find("Label");
    auto* text = child != nullptr ? child->gameObject()->GetComponent<platform::Text>() : nullptr;
    if (text != nullptr) text->text = std::move(label);
    return made;
}

void CVDemo::Arrange(Orientation orientation) {
    // Recorded before the panels are tested, so with a panel missing this is not tried again until
    // the orientation changes.
    arranged_ = orientation;
    if (!ButtonsPanel || !StatusPanel) return;
    if (orientation == Orientation::Portrait) {
        // Anchors count from the bottom, while PortraitSplit is the status panel's share from the
        // top. With 0.3 the split lies at 0.7: buttons from 0 to 0.7, status from 0.7 to 1.
        const float split = 1.0f - PortraitSplit;
        StatusPanel->anchorMin = {0.0f, split};
        StatusPanel->anchorMax = {1.0f, 1.0f};
        ButtonsPanel->anchorMin = {0.0f, 0.0f};
        ButtonsPanel->anchorMax = {1.0f, split};
        return;
    }
    // Here LandscapeSplit is used as it is, since the buttons start at the left edge: 0.4 gives
    // them 0 to 0.4 and the status 0.4 to 1.
    ButtonsPanel->anchorMin = {0.0f, 0.0f};
    ButtonsPanel->anchorMax = {LandscapeSplit, 1.0f};
    StatusPanel->anchorMin = {LandscapeSplit, 0.0f};
    StatusPanel->anchorMax = {1.0f, 1.0f};
}

void CVDemo::ShowHouseAd(AdTypes adType) {
    Coinvale* coinvale = Coinvale::Instance();
    // One warning covers three cases: no mediation object, no house ad ready, and a kind that has
    // no house ads.
    if (coinvale == nullptr || !ShowHouseAdOf(*coinvale, adType))
        SharedUtils::ShowWarning_CV("No " + platform::EnumName(adType) + " house ad to show yet.");
}

void CVDemo::HideHouseAd(AdTypes adType) {
    if (Coinvale* coinvale = Coinvale::Instance()) coinvale->DestroyCrossPromoAd(adType);
}

void CVDemo::ShowConsentDialogue() {
    if (Coinvale* coinvale = Coinvale::Instance()) coinvale->ShowConsentDialogue();
}

void CVDemo::OnRewarded(PlacementNames placement) {
    const std::string name = platform::EnumName(placement);
    SharedUtils::ShowMessage_CV("Rewarded video call back Received. You can give your rewards here ! - " +
                                name);
    if (RewardText) RewardText->text = "Last reward: " + Shared::ToUpperAscii(name);
}

}  // namespace VantrelInteractive::Coinvale
