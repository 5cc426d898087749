/*
 * Shows a live table with one row per ad network: its set-up state and the latest activity of four
 * ad kinds. Start() makes the rows in the order of the AdNetwork values, and Refresh() relies on
 * that to find each row's adapter by index. While enabled, the table refreshes on each status
 * report from an adapter, so nothing is polled.
 */
#include "ads/CVDemoNetworkTable.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "ads/CVDemoCells.h"
#include "ads/Coinvale.h"
#include "ads/networks/AdNetwork.h"
#include "ads/networks/CV_NetworkAdapter.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Text.h"

namespace VantrelInteractive::Coinvale {

using platform::sdk::AdKind;
using namespace CVDemoCells;

namespace {

// Pairs each kind with the name of the child object in the row template that holds its text;
// SetCell() skips a name the template lacks.
constexpr std::array<std::pair<AdKind, std::string_view>, 4> kKindCells = {
    {{AdKind::Banner, "Banner"},
     {AdKind::Interstitial, "Interstitial"},
     {AdKind::Rewarded, "Rewarded"},
     {AdKind::Native, "Native"}}};

std::string Activity(const AdKindStatus& status) {
    switch (status.Last) {
        case AdActivity::None:
            return Coloured(kGrey, "-");
        case AdActivity::Requested:
            return Coloured(kGrey, "loading");
        case AdActivity::Loaded:
            return Coloured(kGreen, "loaded");
        case AdActivity::Failed:
            // The network's own error text is added only when there is one, so no colon is left
            // dangling.
            return Coloured(kRed, status.Error.empty() ? "failed" : "failed: " + status.Error);
        case AdActivity::Shown:
            return Coloured(kGold, "shown");
        case AdActivity::Rewarded:
            return Coloured(kGold, "rewarded");
    }
    return {};
}

/// The tally fits the narrow cell of a phone held upright: "2 shown", or for videos "1 of 2 paid".
std::string Describe(const AdKindStatus& status, AdKind kind) {
    std::string cell = Activity(status);
    // Without a show there is no second line. Two shows with one reward give "1 of 2 paid" for
    // rewarded videos, while two banner shows give "2 shown".
    if (status.Shown == 0) return cell;
    const std::string shown = std::to_string(status.Shown);
    const std::string tally = kind == AdKind::Rewarded
                                  ? std::to_string(status.Rewarded) + " of " + shown + " paid"
                                  : shown + " shown";
    return cell + "\n" + Coloured(kGrey, tally);
}

/// The set-up cell of a network whose adapter is `adapter` (none when not made) once the mediation has or
/// has not started.
std::string DescribeSetUp(const CV_NetworkAdapter* adapter, bool started) {
    // No adapter means two things: before the start it may still come, after it the network was
    // not built.
    if (adapter == nullptr) return Coloured(kGrey, started ? "not built" : "waiting");
    const NetworkStatus& status = adapter->Status();
    if (!status.Initialized) return Coloured(kGrey, "setting up");
    return status.HasIdentifiers ? Coloured(kGreen, "set up") : Coloured(kGold, "set up, no IDs");
}

}  // namespace

void CVDemoNetworkTable::Start() {
    for (std::size_t n = 0; n < kAdNetworkCount; ++n) {
        platform::GameObject* row =
            AddRow(RowTemplate, Rows, platform::EnumName(static_cast<AdNetwork>(n)), "Network");
        // Stopping here, not skipping, keeps row n matched to network n for the rows already made.
        if (row == nullptr) return;
        rows_.emplace_back(row);
    }
    Refresh();
}

void CVDemoNetworkTable::OnEnable() {
    // Whichever adapter reports, the whole table is redrawn, so the argument is not used.
    CV_NetworkAdapter::OnStatusChanged().Add(this, [this](const CV_NetworkAdapter&) { Refresh(); });
}

void CVDemoNetworkTable::OnDisable() {
    CV_NetworkAdapter::OnStatusChanged().Remove(this);
}

// Every row, not just the reporting one: the first report of a start-up also tells which networks have
// no adapter at all.
void CVDemoNetworkTable::Refresh() {
    const Coinvale* coinvale = Coinvale::Instance();
    const bool started = coinvale != nullptr && coinvale->IsInitialized;
    // Goes by the rows made, so a report that comes before Start() changes nothing.
    for (std::size_t n = 0; n < rows_.size(); ++n) {
        if (!rows_[n]) continue;
        // Adapters are asked for only once the mediation has started; until then each row gets
        // none and reads as waiting.
        const CV_NetworkAdapter* adapter = started ? coinvale->Adapter(static_cast<AdNetwork>(n)) : nullptr;
        Show(*rows_[n], adapter, started);
    }
}

void CVDemoNetworkTable::Show(platform::GameObject& row, const CV_NetworkAdapter* adapter, bool started) {
    SetCell(row, "SetUp", DescribeSetUp(adapter, started));
    // Without an adapter there is no status to read, so every kind gets a grey dash, which also
    // replaces text left from earlier.
    for (const auto& [kind, cell] : kKindCells)
        SetCell(row, cell,
                adapter != nullptr ? Describe(adapter->Status().Of(kind), kind) : Coloured(kGrey, "-"));
}

}  // namespace VantrelInteractive::Coinvale
