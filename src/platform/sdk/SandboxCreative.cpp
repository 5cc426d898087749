/*
 * Builds the sandbox's test ads from native UI parts and runs the rewarded countdown. Create makes
 * the full-screen card with a SandboxCreative component on its root, and Update then counts that
 * component's time down. Taps, the back key and the end of the countdown are reported to the
 * current AdSandbox, which decides what follows; EndCountdown switches the card to its rewarded
 * state. CreateBanner adds no such component, so a banner has no countdown.
 */
#include "platform/sdk/SandboxCreative.h"

#include <cmath>

#include "platform/native/NativeUi.h"
#include "platform/object/GameObject.h"
#include "platform/sdk/AdSandbox.h"
#include "platform/sdk/SandboxAd.h"
#include "platform/time/Time.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace platform::sdk {

namespace {

constexpr Color kBackdrop{0.07f, 0.09f, 0.16f, 1.0f};
constexpr Color kCard{0.95f, 0.66f, 0.12f, 1.0f};
constexpr Color kInk{0.07f, 0.09f, 0.16f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kButton{0.85f, 0.18f, 0.22f, 1.0f};
constexpr Color kStrip{0.20f, 0.62f, 0.35f, 1.0f};

std::string KindText(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial:
            return "Interstitial";
        case AdKind::Rewarded:
            return "Rewarded video";
        case AdKind::Banner:
            return "Banner";
        case AdKind::Native:
            return "Native ad";
    }
    // Reached only by a value outside the enumerators, as the switch handles all four.
    return "Ad";
}

Text& Line(GameObject& parent, const char* name, float y, std::string text, int size, Color color) {
    GameObject& row = NativeUi::Rect(parent, name, {.position = {0.0f, y}, .size = {900.0f, 70.0f}});
    // Sizes from 40 up set Label's last flag: the 64 and 44 lines do, the 36, 32 and 24 ones do
    // not.
    return NativeUi::Label(row, std::move(text), size, color, TextAnchor::MiddleCenter, size >= 40);
}

}  // namespace

GameObject& SandboxCreative::Create(const SandboxAd& ad, const std::string& label, double videoSeconds) {
    GameObject& root = NativeUi::Canvas("Sandbox Ad", kSortingOrder);
    auto* creative = root.AddComponent<SandboxCreative>();
    // Both fields must be set before Build, which reads them for the button's label and the first
    // countdown text. A rewarded ad with 0 seconds does not count, so it opens with "Close" and an
    // empty countdown line.
    creative->remaining_ = videoSeconds;
    creative->counting_ = ad.kind() == AdKind::Rewarded && videoSeconds > 0.0;
    creative->Build(ad, label);
    return root;
}

void SandboxCreative::Build(const SandboxAd& ad, const std::string& label) {
    GameObject& root = *gameObject();
    NativeUi::Image(NativeUi::Fill(root, "Backdrop"), kBackdrop, true);
    GameObject& card = NativeUi::Rect(root, "Card", {.size = {1000.0f, 520.0f}});
    NativeUi::Image(card, kCard, true);
    Line(card, "Network", 170.0f, ad.network(), 64, kInk);
    Line(card, "Kind", 80.0f, KindText(ad.kind()), 44, kInk);
    Line(card, "Placement", 0.0f, label, 32, kInk);
    Line(card, "Notice", -60.0f, "Test ad", 24, kInk);
    // Starts empty and is kept in a Ref, because ShowRemaining rewrites it; the other lines stay
    // as built.
    countdown_.Reset(&Line(card, "Countdown", -130.0f, "", 36, kInk));
    // Anchor and pivot share the top right corner, so the offset of -24 on both axes leaves a
    // 24-unit margin whatever the screen size.
    GameObject& close = NativeUi::Rect(root, "Close",
                                       {.anchorMin = {1.0f, 1.0f},
                                        .anchorMax = {1.0f, 1.0f},
                                        .pivot = {1.0f, 1.0f},
                                        .position = {-24.0f, -24.0f},
                                        .size = {160.0f, 72.0f}});
    NativeUi::Image(close, kButton, true);
    close.AddComponent<Button>()->onClick.AddListener([] { AdSandbox::Current().Close(); });
    // A phone's back key does what the button does, as an ad network's full-screen activity lets it.
    root.AddComponent<BackKey>()->onBack.AddListener([] { AdSandbox::Current().Close(); });
    buttonLabel_.Reset(&NativeUi::Label(NativeUi::Fill(close, "Label"), counting_ ? "Skip" : "Close", 28,
                                        kWhite, TextAnchor::MiddleCenter, true));
    ShowRemaining();
}

GameObject& SandboxCreative::CreateBanner(SandboxAd& ad, const std::string& label) {
    // One below the full-screen creative, 30999 against 31000, so an interstitial or video covers
    // the banner.
    GameObject& root = NativeUi::Canvas("Sandbox Banner", kSortingOrder - 1);
    const bool top = ad.atTop();
    // Anchors and pivot sit on the same edge, which makes the strip grow inwards from the top or
    // bottom. Horizontally the anchors span 0 to 1, so a width of 0 still fills the screen.
    GameObject& strip = NativeUi::Rect(root, "Strip",
                                       {.anchorMin = {0.0f, top ? 1.0f : 0.0f},
                                        .anchorMax = {1.0f, top ? 1.0f : 0.0f},
                                        .pivot = {0.5f, top ? 1.0f : 0.0f},
                                        .size = {0.0f, 90.0f}});
    NativeUi::Image(strip, kStrip, true);
    // The weak pointer keeps the strip from prolonging the ad's life; a tap after the ad is gone
    // does nothing. The ad must be owned by a shared_ptr here, or the pointer is empty from the
    // start.
    strip.AddComponent<Button>()->onClick.AddListener([weak = ad.weak_from_this()] {
        if (const auto tapped = weak.lock()) AdSandbox::Current().Click(*tapped);
    });
    NativeUi::Label(NativeUi::Fill(strip, "Label"), ad.network() + " test banner - " + label, 28, kWhite,
                    TextAnchor::MiddleCenter, true);
    return root;
}

void SandboxCreative::Update() {
    if (!counting_) return;
    // Unscaled time keeps the countdown in real seconds even when the game's time is slowed or
    // paused.
    remaining_ -= Time::unscaledDeltaTime();
    if (remaining_ <= 0.0) {
        // This leaves counting_ and the texts alone; EndCountdown is what changes them.
        AdSandbox::Current().FinishVideo();
        return;
    }
    ShowRemaining();
}

void SandboxCreative::EndCountdown() {
    // Cleared before ShowRemaining runs, so that it picks the final text over a number.
    counting_ = false;
    rewarded_ = true;
    remaining_ = 0.0;
    if (buttonLabel_) buttonLabel_->text = "Close";
    ShowRemaining();
}

void SandboxCreative::ShowRemaining() {
    if (!countdown_) return;
    if (counting_) {
        // Rounding up means 4.2 shows as 5 and 0.3 as 1. Zero is not shown, since Update returns
        // before this call once the time is used up.
        countdown_->text = "Reward in " + std::to_string(static_cast<int>(std::ceil(remaining_))) + " s";
    } else {
        // rewarded_ tells a finished countdown from a creative that had none, whose line stays
        // blank.
        countdown_->text = rewarded_ ? "Reward earned" : "";
    }
}

}  // namespace platform::sdk
