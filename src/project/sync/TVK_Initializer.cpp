/*
 * Runs the start-up sync as a chain of coroutines. `Start` copies the local settings into the
 * shared data and launches the project request; a readable project record is laid over the
 * settings and launches the placement and network requests, which then run independently of each
 * other. Mediation starts once the project reply has been dealt with, good or bad, and does not
 * wait for the other two. Each reply is judged, then read in full, and only then applied, so a bad
 * one leaves the settings as they were.
 */
#include "project/sync/TVK_Initializer.h"

#include <utility>

#include "ads/CVSettings.h"
#include "ads/Coinvale.h"
#include "core/GameManager.h"
#include "core/ProcessState.h"
#include "platform/net/ServerAddress.h"
#include "platform/net/WebForm.h"
#include "platform/net/WebRequest.h"
#include "platform/object/EnumNames.h"
#include "platform/storage/Application.h"
#include "project/SharedUtils.h"
#include "project/TVKSettings.h"
#include "project/sync/SyncReplies.h"

namespace VantrelInteractive::Tavrik {

using Shared::Platforms;
using Shared::SharedUtils;

namespace {

// A type of its own, so that `ProcessState` keeps this flag apart from other process-wide state.
struct SyncedThisRun {
    bool value = false;
};

// The two fields that every request of the sync carries; each routine adds its own to them.
platform::WebForm IdentityForm() {
    platform::WebForm form;
    form.AddField("ProjectId", std::to_string(TVKSettings::GetProjectID()));
    form.AddField("Signature", TVKSettings::GetSignature());
    return form;
}

// Taken from the settings rather than the shared data, where `UDP` has become `Google`, so the
// server is told `UDP`.
std::string PlatformName() {
    return platform::EnumName(TVKSettings::GetPlatform());
}

void StartMediation() {
    Coinvale::Coinvale* coinvale = Coinvale::Coinvale::Instance();
    // Still possible although `Start` asks for the game state first, so it is logged instead of
    // dereferenced.
    if (coinvale == nullptr) {
        SharedUtils::ShowError_TVK("The mediation object \"Coinvale\" does not exist; ads cannot start.");
        return;
    }
    coinvale->Init();
}

}  // namespace

void TVK_Initializer::Start() {
    // A screen that holds the initializer may be entered again (a reloaded scene); the server is asked
    // once per run, as the overrides last for the run.
    bool& synced = ProcessState<SyncedThisRun>().value;
    // A repeated initializer leaves before `DontDestroyOnLoad`, so its object still goes with its
    // screen.
    if (synced) return;
    // Set before any request is sent, so a failed sync is not tried again in the same run.
    synced = true;
    // A slow server answers after the first screen has gone: the routines, which would stop with a
    // destroyed object, go on across screens to their end, so the mediation starts and the placements
    // and sequences apply whenever the replies come.
    DontDestroyOnLoad(gameObject());
    // The mediation object comes with the game state, which a first screen may not have made yet.
    if (Coinvale::Coinvale::Instance() == nullptr) GameManager::Instance();
    // Gives the shared data the local values at once, as the reply may come late or never.
    TVKSettings::OverrideSharedData();
    StartCoroutine(FetchProjectData());
}

platform::Routine TVK_Initializer::FetchProjectData() {
    // Leaving here also skips `StartMediation` at the end, so a project without an id gets no
    // mediation.
    if (Unassigned()) co_return;
    platform::WebForm form = IdentityForm();
    form.AddField("Version", std::string(platform::Application::Version()));
    form.AddField("Platform", PlatformName());
    auto request = platform::WebRequest::Post(platform::ServerAddress::Url("/tvk/fetchproject.php"), form);
    co_await request;
    const auto body = Judge(request, false, "Project record not synced to server for Project ID: ");
    std::string problem;
    const auto record = body ? SyncReplies::ReadProjectRecord(*body, problem) : std::nullopt;
    // Without a body `Judge` has already logged the reason; this reports only a body that came but
    // could not be read.
    if (body && !record) Unreadable(request, "Project record", problem);
    if (record) {
        TVKSettings::OverrideProjectSettings(record->TestAds, record->ShowAds, record->ShowCrossPromo,
                                             record->EnableLog, record->CampaignType,
                                             record->CampaignOverride);
        // Absent pacing leaves the rules of the settings in force.
        if (record->FullScreenPacing)
            Coinvale::CVSettings::OverrideFullScreenPacing(*record->FullScreenPacing);
        SharedUtils::ShowMessage_TVK(StatusLine("Project record fetched from server for Project ID: "));
        // Needed a second time because the override changed only the loaded settings object; the
        // shared copy would otherwise keep the old switches.
        TVKSettings::OverrideSharedData();
        StartCoroutine(FetchProjectPlacements());
        // For `UDP` no network data is requested, so its sequences stay those of the settings.
        if (TVKSettings::GetPlatform() != Platforms::UDP) StartCoroutine(FetchNetworkData());
    }
    // Outside the branch above, so a failed, refused or unreadable reply still lets ads start with
    // the local settings.
    StartMediation();
}

platform::Routine TVK_Initializer::FetchProjectPlacements() {
    // Tested again in each routine, since each is public and can be started without the project
    // request.
    if (Unassigned()) co_return;
    platform::WebForm form = IdentityForm();
    form.AddField("Platform", PlatformName());
    auto request =
        platform::WebRequest::Post(platform::ServerAddress::Url("/tvk/fetchadplacements.php"), form);
    co_await request;
    const auto body =
        Judge(request, true, "Project ad placements were not synced to server for Project ID: ");
    if (!body) co_return;
    std::string problem;
    auto placements = SyncReplies::ReadPlacements(*body, problem);
    // Both readings of the one body must succeed before anything is applied; a bad pacing entry
    // therefore also holds back a good placement table. The second reading is skipped when the
    // first fails, which keeps the first one's text in `problem`.
    const auto pacing = placements ? SyncReplies::ReadPlacementPacing(*body, problem) : std::nullopt;
    if (!placements || !pacing) {
        Unreadable(request, "Project ad placements", problem);
        co_return;
    }
    TVKSettings::OverridePlacements(std::move(*placements));
    // Applied in the order of the reply.
    for (const auto& [placement, changes] : *pacing)
        Coinvale::CVSettings::OverridePlacementPacing(placement, changes);
    SharedUtils::ShowMessage_TVK(StatusLine("Project ad placements fetched from server for Project ID: "));
}

platform::Routine TVK_Initializer::FetchNetworkData() {
    if (Unassigned()) co_return;
    platform::WebForm form = IdentityForm();
    form.AddField("Platform", PlatformName());
    form.AddField("Brand", platform::EnumName(TVKSettings::GetBrand()));
    auto request = platform::WebRequest::Post(
        platform::ServerAddress::Url("/vantrelads/scripts/fetchnetworkdata.php"), form);
    co_await request;
    const auto body = Judge(request, true, "Project network data was not synced on server for Project ID: ");
    if (!body) co_return;
    std::string problem;
    auto sequences = SyncReplies::ReadNetworkData(*body, problem);
    if (!sequences) {
        Unreadable(request, "Project network data", problem);
        co_return;
    }
    using Coinvale::CVSettings;
    // All four lists are handed over, even empty ones: a reply with banner records alone passes on
    // empty lists for the other three kinds.
    CVSettings::OverrideBannerAdSequences(std::move(sequences->Banner));
    CVSettings::OverrideInterstitialAdSequences(std::move(sequences->Interstitial));
    CVSettings::OverrideRewardedVideoSequences(std::move(sequences->RewardedVideo));
    CVSettings::OverrideNativeAdSequences(std::move(sequences->Native));
    SharedUtils::ShowMessage_TVK(StatusLine("Project network data fetched from server for Project ID: "));
}

std::optional<std::string> TVK_Initializer::Judge(const platform::WebRequest& request, bool ignore,
                                                  std::string_view notSynced) {
    // The request's own error comes first, as the body means something only when the request went
    // through.
    if (!request.error().empty()) {
        SharedUtils::ShowError_TVK(request.error());
        return std::nullopt;
    }
    // An owned string, so the result does not depend on the request's lifetime.
    std::string body(request.text());
    if (SharedUtils::HasError_TVK(body, ignore)) {
        SharedUtils::ShowError_TVK(StatusLine(notSynced));
        return std::nullopt;
    }
    return body;
}

void TVK_Initializer::Unreadable(const platform::WebRequest& request, std::string_view reply,
                                 std::string_view problem) {
    // Beside the kit's own line, which the logging switch may silence: a developer must see this one.
    request.WarnUnexpectedReply(problem, "nothing of it applied");
    SharedUtils::ShowError_TVK(StatusLine(std::string(reply) + " reply could not be read (" +
                                          std::string(problem) + "), nothing applied, for Project ID: "));
}

std::string TVK_Initializer::StatusLine(std::string_view message) {
    // Reads the settings directly; with id 42 on `Google` the message ends in "42 - Platform:
    // Google".
    const TVKSettings& settings = TVKSettings::Instance();
    return std::string(message) + std::to_string(settings.ProjectID) +
           " - Platform: " + platform::EnumName(settings.Platform);
}

bool TVK_Initializer::Unassigned() {
    // Only -1 counts as unassigned; an id of 0, the initial value, passes and is sent.
    if (TVKSettings::GetProjectID() != -1) return false;
    SharedUtils::ShowError_TVK("Project Id hasn't been assigned. Please sync this project !");
    return true;
}

}  // namespace VantrelInteractive::Tavrik
