/*
 * Spends stored items for the running level and mirrors what is left on the HUD. Start takes a
 * time bonus and a shield at once; later, AbsorbShot uses up the shield and ReviveInstead spends a
 * token. Shield shots live in this component, while tokens are counted afresh from StoreInventory.
 */
#include "gameplay/shooter/StoreItemEffects.h"

#include "core/GameManager.h"
#include "core/ProcessState.h"
#include "gameplay/controller/TVK_GameController.h"
#include "gameplay/shooter/StoreInventory.h"
#include "platform/log/Log.h"

namespace Ricochet {

using platform::Ref;
using VantrelInteractive::Tavrik::GameManager;
using VantrelInteractive::Tavrik::GameMode;
using VantrelInteractive::Tavrik::TVK_GameController;

namespace {

Ref<StoreItemEffects>& Running() {
    return VantrelInteractive::ProcessState<Ref<StoreItemEffects>>();
}

std::string Joined(const std::string& first, const std::string& second) {
    if (first.empty() || second.empty()) return first + second;
    return first + "\n" + second;  // one item a line: the line sits in the HUD's narrow left column
}

}  // namespace

StoreItemEffects* StoreItemEffects::Instance() {
    return Running().Get();
}

void StoreItemEffects::Start() {
    Running().Reset(this);
    const std::string used = Joined(UseTimeBonus(), UseShield());
    if (!used.empty()) platform::Log::Info("Store items in use: " + used);
    ShowToast(used);
    ShowBadges();
}

std::string StoreItemEffects::UseTimeBonus() {
    // Take stands last in the condition, so a bonus is spent only once the other tests have
    // passed. A count-down of 90 becomes 120.
    TVK_GameController* level = TVK_GameController::Instance();
    // An untimed level has no count-down to lengthen: the bonus waits for a timed one.
    if (level == nullptr || GameManager::Instance().CurrentGameMode != GameMode::LevelMode ||
        level->LevelTime <= 0 || !StoreInventory::Take(StoreInventory::kTimeBonus))
        return {};
    level->LevelTime += kBonusSeconds;
    level->ShowTimeLeft();
    return "Time Bonus +" + std::to_string(kBonusSeconds) + " s";
}

std::string StoreItemEffects::UseShield() {
    if (!StoreInventory::Take(StoreInventory::kShield)) return {};
    shieldShots_ = kShieldShots;
    return "Shield x" + std::to_string(kShieldShots);
}

// The fifth shot leaves 0 and hides the badge; the sixth gets false.
bool StoreItemEffects::AbsorbShot() {
    if (shieldShots_ <= 0) return false;
    --shieldShots_;
    ShowBadges();
    return true;
}

bool StoreItemEffects::ReviveInstead(platform::UiImage& health) {
    // The token is taken first, so without one the health bar is left untouched.
    if (!StoreInventory::Take(StoreInventory::kReviveToken)) return false;
    health.fillAmount = 1.0f;
    ShowToast("Revive Token used");
    ShowBadges();
    return true;
}

void StoreItemEffects::ShowToast(const std::string& line) {
    if (line.empty() || !Toast) return;
    if (ToastText) ToastText->text = line;
    Toast->SetActive(true);
    // Drops the hide still pending from an earlier toast: a revive 3 seconds after the start toast
    // stays until second 7, not 4.
    CancelInvoke(&StoreItemEffects::HideToast);
    Invoke(&StoreItemEffects::HideToast, kToastSeconds);
}

void StoreItemEffects::HideToast() {
    if (Toast) Toast->SetActive(false);
}

void StoreItemEffects::ShowBadges() {
    const int tokens = StoreInventory::Count(StoreInventory::kReviveToken);
    if (ShieldCount) ShieldCount->text = std::to_string(shieldShots_);
    if (ShieldBadge) ShieldBadge->SetActive(shieldShots_ > 0);
    if (ReviveCount) ReviveCount->text = std::to_string(tokens);
    if (ReviveBadge) ReviveBadge->SetActive(tokens > 0);
}

}  // namespace Ricochet
