/*
 * Draws the demo's pacing table by polling: it works out which scopes deserve a row, rebuilds the
 * rows when that list differs from the one last drawn, then rewrites the texts of the rules and of
 * the current verdict. `scopes_` and `rows_` run in parallel, so an index means the same entry in
 * both. Rules come from `CVSettings` and verdicts from the `Coinvale` instance; until that
 * instance is initialised, `Update` does nothing.
 */
#include "ads/CVDemoPacingTable.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ads/CVDemoCells.h"
#include "ads/CVSettings.h"
#include "ads/Coinvale.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "project/TextCase.h"

namespace VantrelInteractive::Coinvale {

using namespace CVDemoCells;
using Shared::PlacementNames;

namespace {

/// "23 s", or from two minutes on "12 min", rounded up: never less than the rule will hold.
std::string Duration(double seconds) {
    // 22.1 gives "23 s"; 119.2 rounds up to 120 and so reads "2 min"; 121 gives (121 + 59) / 60 =
    // "3 min".
    const auto whole = static_cast<long long>(std::ceil(seconds));
    return whole < 120 ? std::to_string(whole) + " s" : std::to_string((whole + 59) / 60) + " min";
}

// A limit of zero counts as not set and is left out: an interval of 60 with a session cap of 3
// reads "every 60 s, 3 a session".
std::string Rules(const AdPacing* rules, bool allAds) {
    std::string text;
    const auto add = [&text](const std::string& rule) { text += (text.empty() ? "" : ", ") + rule; };
    if (rules != nullptr) {
        if (rules->MinimumInterval > 0.0f) add("every " + Duration(rules->MinimumInterval));
        if (rules->SessionCap > 0) add(std::to_string(rules->SessionCap) + " a session");
        if (rules->HourlyCap > 0) add(std::to_string(rules->HourlyCap) + " an hour");
        if (rules->FirstSessionGrace > 0.0f)
            add("none in a first run's " + Duration(rules->FirstSessionGrace));
    }
    if (text.empty()) return Coloured(kGrey, allAds ? "no rules" : "no rules of its own");
    return text;
}

std::string Now(const PacingVerdict& verdict) {
    const std::string left = Duration(verdict.SecondsLeft);
    switch (verdict.Rule) {
        case PacingRule::None:
            return Coloured(kGreen, "shown");
        case PacingRule::FirstSessionGrace:
            return Coloured(kGold, "first-run grace for " + left + " more");
        case PacingRule::MinimumInterval:
            return Coloured(kGold, "paced for " + left + " more");
        case PacingRule::SessionCap:
            return Coloured(kRed, "capped for the session");
        case PacingRule::HourlyCap:
            return Coloured(kRed, "capped for " + left + " more");
    }
    // Reached just for a value outside the enumerators. Without a default branch, compilers that
    // check enum switches can point out a rule missing above.
    return {};
}

template <class Scope>
void AddOnce(std::vector<Scope>& scopes, PlacementNames placement) {
    // A filled optional is unequal to an empty one, so the leading entry for all ads can't match a
    // placement.
    if (std::find(scopes.begin(), scopes.end(), Scope(placement)) == scopes.end())
        scopes.emplace_back(placement);
}

}  // namespace

// Interstitials for A and B with pacing records for B and C give the rows: all ads, A, B, C.
std::vector<CVDemoPacingTable::Scope> CVDemoPacingTable::Scopes() {
    std::vector<Scope> scopes{std::nullopt};
    for (const auto& sequence : CVSettings::GetInterstitialAdSequences())
        AddOnce(scopes, sequence.PlacementName);
    for (const auto& own : CVSettings::Instance().PlacementPacings) AddOnce(scopes, own.PlacementName);
    return scopes;
}

void CVDemoPacingTable::Update() {
    const Coinvale* coinvale = Coinvale::Instance();
    if (coinvale == nullptr || !coinvale->IsInitialized) return;
    if (const std::vector<Scope> scopes = Scopes(); scopes != scopes_) MakeRows(scopes);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (!rows_[i]) continue;
        const Scope& scope = scopes_[i];
        // Null for a placement without a record of its own, which `Rules` turns into grey text.
        const AdPacing* rules =
            scope ? CVSettings::GetPlacementPacing(*scope) : &CVSettings::GetFullScreenPacing();
        SetCell(*rows_[i], "Rules", Rules(rules, !scope));
        SetCell(*rows_[i], "Now",
                Now(scope ? coinvale->FullScreenAdPacing(*scope) : coinvale->FullScreenAdPacing()));
    }
}

// The start-up sync may add placements after the table was made; it follows them.
void CVDemoPacingTable::MakeRows(const std::vector<Scope>& scopes) {
    for (auto& row : rows_)
        if (row) platform::Object::Destroy(row.Get());
    rows_.clear();
    // Stored before the rows are made: should `AddRow` give null, the lists still compare equal on
    // the next frame and `Update` doesn't rebuild again and again.
    scopes_ = scopes;
    for (const Scope& scope : scopes_) {
        const std::string name =
            scope ? Shared::ToUpperAscii(platform::EnumName(*scope)) : "ALL FULL-SCREEN ADS";
        platform::GameObject* row = AddRow(RowTemplate, Rows, name, "Placement");
        // The rows made so far still match the front of `scopes_`, and `Update` counts by `rows_`.
        if (row == nullptr) return;
        rows_.emplace_back(row);
    }
}

}  // namespace VantrelInteractive::Coinvale
