/*
 * Simulates ad networks in-process, with latency, fill rate, expiry and full-screen shows driven
 * by a profile or by scripted outcomes. A load waits in a queue until Poll finds it due and
 * decides whether it fills; a filled ad then gets an expiry entry. Listener callbacks are never
 * called directly: they are queued and run at the end of Poll, so Poll has to be called regularly
 * for anything to arrive. Queued work refers to ads weakly, and a generation number per ad tells
 * the current load from older ones.
 */
#include "platform/sdk/AdSandbox.h"

#include <algorithm>

#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/sdk/SandboxAd.h"
#include "platform/sdk/SandboxCreative.h"
#include "platform/time/Time.h"

namespace platform::sdk {

AdSandbox::AdSandbox(Engine& /*engine*/) {}

AdSandbox& AdSandbox::Current() {
    return Engine::Current().Service<AdSandbox>();
}

// Read on first use rather than with the engine: the data folder is chosen after the engine starts.
const SandboxProfile& AdSandbox::profile() {
    if (!profile_) {
        profile_ = SandboxProfile::Load();
        // Seeding from the profile makes the fill draws repeatable from run to run.
        random_.seed(static_cast<std::uint32_t>(profile_->Seed));
    }
    return *profile_;
}

void AdSandbox::StartLoad(std::shared_ptr<SandboxAd> ad) {
    const AdLoadProfile behaviour = profile().For(ad->network(), ad->kind());
    ad->state_ = SandboxAd::State::Loading;
    ad->expirySeconds_ = behaviour.ExpirySeconds;
    // A new generation disowns any load or expiry still queued for this ad: an entry from load 1
    // is ignored once the ad is at 2.
    ++ad->loadGeneration_;
    pending_.push_back({ad, ad->loadGeneration_, Time::unscaledTime() + behaviour.LatencySeconds});
    loads_.push_back(std::move(ad));
    // Keeps the history bounded by dropping its oldest entry.
    if (loads_.size() > kLoadHistory) loads_.erase(loads_.begin());
}

void AdSandbox::Poll() {
    const double now = Time::unscaledTime();
    std::vector<PendingLoad> due;
    std::erase_if(pending_, [&](const PendingLoad& load) {
        if (load.due > now) return false;
        due.push_back(load);
        return true;
    });
    for (const PendingLoad& load : due) {
        auto ad = load.ad.lock();
        // Skips loads whose ad is gone, was loaded again or has left the Loading state in the
        // meantime.
        if (ad && ad->loadGeneration_ == load.generation && ad->state_ == SandboxAd::State::Loading)
            Land(*ad);
    }
    // Runs before the events are taken, so expiry notices go out in this same Poll.
    Expire(now);
    // Callbacks may post further events; moving the list out first keeps the loop valid and leaves
    // those events for the next Poll.
    auto events = std::move(events_);
    events_.clear();
    for (auto& deliver : events) deliver();
}

// Only an ad still waiting to be shown from the same load expires: one shown, reloaded or destroyed
// meanwhile has nothing left to lose.
void AdSandbox::Expire(double now) {
    std::vector<PendingLoad> due;
    std::erase_if(expiries_, [&](const PendingLoad& expiry) {
        // Here expired() is the weak pointer's test for a destroyed object, not the ad's own
        // expiry; dead entries leave the list early and are skipped below.
        if (expiry.due >= now && !expiry.ad.expired()) return false;
        due.push_back(expiry);
        return true;
    });
    for (const PendingLoad& expiry : due) {
        auto ad = expiry.ad.lock();
        if (!ad || ad->loadGeneration_ != expiry.generation || ad->state_ != SandboxAd::State::Loaded)
            continue;
        // Only the listener is told; the state stays Loaded, and ShowRefusal turns down a later
        // show.
        Post(*ad, [](SandboxAd& a) {
            if (a.listener.expired) a.listener.expired();
        });
    }
}

// Just brings the due times forward; the loads land in the next Poll, not inside this call.
void AdSandbox::CompletePendingLoads() {
    for (PendingLoad& load : pending_) load.due = Time::unscaledTime();
}

// Scripted outcomes come first, in the order they were added, and use up no random number. Once
// they run out, the profile's fill rate decides.
AdOutcome AdSandbox::NextOutcome(const SandboxAd& ad) {
    auto& script = scripted_[{ad.network(), ad.kind()}];
    if (!script.empty()) {
        AdOutcome outcome = script.front();
        script.pop_front();
        return outcome;
    }
    const AdLoadProfile behaviour = profile().For(ad.network(), ad.kind());
    // The draw lies in [0, 1), so a rate of 1 always fills and 0 never does; at 0.25 a draw of 0.2
    // fills and 0.3 fails.
    const bool fill = std::uniform_real_distribution<double>(0.0, 1.0)(random_) < behaviour.FillRate;
    return fill ? AdOutcome::Fill() : AdOutcome::Fail(behaviour.Error);
}

void AdSandbox::Land(SandboxAd& ad) {
    const AdOutcome outcome = NextOutcome(ad);
    if (outcome.fill) {
        ad.state_ = SandboxAd::State::Loaded;
        ad.loadedAt_ = Time::unscaledTime();
        // Expiry counts from landing, not from the request: an ad landing at second 10 with 3600
        // seconds to live is due at 3610.
        expiries_.push_back({ad.weak_from_this(), ad.loadGeneration_, ad.loadedAt_ + ad.expirySeconds_});
        Post(ad, [](SandboxAd& a) {
            if (a.listener.loaded) a.listener.loaded();
        });
        return;
    }
    ad.state_ = SandboxAd::State::Failed;
    // The error is copied into the callback because outcome is gone by the time Poll delivers it.
    Post(ad, [error = outcome.error](SandboxAd& a) {
        if (a.listener.failedToLoad) a.listener.failedToLoad(error);
    });
}

void AdSandbox::Script(const std::string& network, AdKind kind, AdOutcome outcome) {
    scripted_[{network, kind}].push_back(std::move(outcome));
}

void AdSandbox::FailNextShow(const std::string& network, AdKind kind, std::string error) {
    // One failure is held per network and kind, so a second call before the next show replaces the
    // first.
    failShow_[{network, kind}] = std::move(error);
}

// Returns the reason a full-screen ad may not show, or nothing if it may. A scripted failure wins
// over the other checks and is used up by being returned.
std::optional<std::string> AdSandbox::ShowRefusal(const SandboxAd& ad) {
    const auto scripted = failShow_.find({ad.network(), ad.kind()});
    if (scripted != failShow_.end()) {
        std::string error = scripted->second;
        failShow_.erase(scripted);
        return error;
    }
    if (ad.IsExpired()) return "The ad has expired.";
    if (!ad.IsLoaded()) return "The ad is not ready to be shown.";
    if (showing_) return "Another full-screen ad is showing.";
    return std::nullopt;
}

void AdSandbox::Show(std::shared_ptr<SandboxAd> ad, std::string label) {
    // Banner and native ads skip the refusal checks and may be up alongside a full-screen ad.
    if (!IsFullScreen(ad->kind())) {
        ShowBanner(*ad, label);
        return;
    }
    if (const auto refusal = ShowRefusal(*ad)) {
        Post(*ad, [error = *refusal](SandboxAd& a) {
            if (a.listener.failedToShow) a.listener.failedToShow(error);
        });
        return;
    }
    ad->state_ = SandboxAd::State::Showing;
    showing_ = ad;
    // Close clears showing_, while this weak reference lets SendReward still find the ad
    // afterwards.
    lastShown_ = ad;
    // Only rewarded ads have a video to sit through; interstitials get a length of zero.
    const double video =
        ad->kind() == AdKind::Rewarded ? profile().For(ad->network(), ad->kind()).VideoSeconds : 0.0;
    creative_.Reset(&SandboxCreative::Create(*ad, label, video));
    Post(*ad, [](SandboxAd& a) {
        if (a.listener.opened) a.listener.opened();
    });
}

void AdSandbox::ShowBanner(SandboxAd& ad, const std::string& label) {
    // An ad whose strip is already up keeps it, and the new label is ignored.
    if (banners_.count(&ad) != 0) return;
    banners_[&ad].Reset(&SandboxCreative::CreateBanner(ad, label));
}

void AdSandbox::Hide(SandboxAd& ad) {
    const auto banner = banners_.find(&ad);
    if (banner == banners_.end()) return;
    // The strip may already have been destroyed elsewhere; the entry is erased either way, so the
    // ad can be shown again.
    if (GameObject* strip = banner->second.Get()) Object::Destroy(strip);
    banners_.erase(banner);
}

void AdSandbox::Close() {
    if (!showing_) return;
    // The local pointer keeps the ad alive through the rest of the call, while showing_ is freed
    // for the next ad.
    auto ad = std::move(showing_);
    showing_.reset();
    ad->state_ = SandboxAd::State::Finished;
    if (GameObject* creative = creative_.Get()) Object::Destroy(creative);
    Post(*ad, [](SandboxAd& a) {
        if (a.listener.closed) a.listener.closed();
    });
}

// Cuts the countdown short and posts the reward, but leaves the ad showing until Close.
void AdSandbox::FinishVideo() {
    if (!showing_ || showing_->kind() != AdKind::Rewarded) return;
    if (GameObject* creative = creative_.Get()) creative->GetComponent<SandboxCreative>()->EndCountdown();
    SendReward();
}

void AdSandbox::SendReward() {
    auto ad = lastShown_.lock();
    if (!ad) return;
    Post(*ad, [](SandboxAd& a) {
        if (a.listener.rewarded) a.listener.rewarded();
    });
}

void AdSandbox::Click(SandboxAd& ad) {
    Post(ad, [](SandboxAd& a) {
        if (a.listener.clicked) a.listener.clicked();
    });
}

void AdSandbox::Post(SandboxAd& ad, std::function<void(SandboxAd&)> deliver) {
    events_.push_back([weak = ad.weak_from_this(), deliver = std::move(deliver)] {
        // Checked at delivery rather than when posting, so an ad destroyed in between hears
        // nothing more.
        auto target = weak.lock();
        if (target && target->state() != SandboxAd::State::Destroyed) deliver(*target);
    });
}

}  // namespace platform::sdk
