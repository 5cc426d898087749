/*
 * Turns the bodies of the start-up replies into typed records, placements, pacing changes and
 * placement sequences, without touching any settings. A body is parsed first, then any complaint
 * of the JSON reader refuses it, and after that names are looked up in their enumerations and
 * pacing limits are tested. A reader builds its result in a local object and hands it out only at
 * the end, so a failure halfway leaves the caller with none and a text in `problem`.
 */
#include "project/sync/SyncReplies.h"

#include "core/AdTypes.h"
#include "core/JsonHelper.h"
#include "platform/object/EnumNames.h"
#include "platform/object/Json.h"
#include "project/AdPlacementsServer.h"
#include "project/sync/NetworkServerDataFetch.h"
#include "project/sync/PlacementPacingServer.h"

namespace VantrelInteractive::Tavrik {

using Shared::AdTypes;

namespace {

/// The first of the reader's complaints, or that the text is no JSON object at all.
bool Clean(bool parsed, const std::vector<std::string>& problems, std::string& problem) {
    // A failed parse may come without a complaint, so a general text stands in for it.
    if (!parsed) {
        problem = problems.empty() ? "not a JSON object" : problems.front();
        return false;
    }
    // A body that parsed but drew complaints, such as a value of the wrong kind, is refused too;
    // `problem` is left untouched on success.
    if (!problems.empty()) problem = problems.front();
    return problems.empty();
}

// Looks a name up in the enumeration `E`; `what` only words the message. A second failing lookup
// overwrites the first one's text.
template <class E>
std::optional<E> Member(std::string_view name, std::string_view what, std::string& problem) {
    auto member = platform::ParseEnum<E>(name);
    if (!member) problem = "unknown " + std::string(what) + " \"" + std::string(name) + "\"";
    return member;
}

// Adds one record's network to the last sequence of its kind, opening a new sequence first where a
// run starts.
template <class Sequence>
bool Append(std::vector<Sequence>& list, const NetworkServerDataFetch& record, bool startsRun,
            std::string& problem) {
    // Looked up before a sequence is opened, so an unknown network never leaves an empty sequence
    // behind.
    const auto network = Member<typename Sequence::AdvertType>(record.Network, "network", problem);
    if (!network) return false;
    // The empty test covers the first record of a kind, which has no sequence to join even if its
    // list id has not changed. Only here are the iteration type and placement read; later records
    // of the run may hold anything there.
    if (startsRun || list.empty()) {
        const auto iteration =
            Member<Coinvale::IterationTypes>(record.IterationType, "iteration type", problem);
        const auto placement = Member<Shared::PlacementNames>(record.Placement, "placement", problem);
        if (!iteration || !placement) return false;
        list.emplace_back(*iteration, *placement);
    }
    list.back().NetworkList.push_back(*network);
    return true;
}

/// Whether the changes keep every limit at zero or above.
bool SoundPacing(const std::optional<Coinvale::PacingOverride>& changes, std::string_view of,
                 std::string& problem) {
    if (!changes) return true;
    // The changes are tried on a throwaway pacing object, so the check alters no real settings.
    Coinvale::AdPacing probe;
    changes->ApplyTo(probe);
    const std::string field = probe.Problem();
    if (!field.empty()) problem = "negative " + field + " in the pacing of " + std::string(of);
    return field.empty();
}

// Skipped is kept apart from Refused because a skipped record lets the reading go on, while a
// refused one discards the whole reply.
enum class Outcome { Added, Skipped, Refused };

Outcome Add(NetworkSequences& sequences, const NetworkServerDataFetch& record, bool startsRun,
            std::string& problem) {
    // Generic because the four lists hold different sequence types; each gets its own `Append`.
    const auto added = [&](auto& list) {
        return Append(list, record, startsRun, problem) ? Outcome::Added : Outcome::Refused;
    };
    switch (static_cast<AdTypes>(record.Adtype)) {
        case AdTypes::INTERSTITIAL:
            return added(sequences.Interstitial);
        case AdTypes::NATIVE:
            return added(sequences.Native);
        case AdTypes::BANNER:
            return added(sequences.Banner);
        case AdTypes::REWARDED:
            return added(sequences.RewardedVideo);
        default:  // icons and videos have no network sequences
            return Outcome::Skipped;
    }
}

}  // namespace

std::optional<TVKVariables> SyncReplies::ReadProjectRecord(std::string_view body, std::string& problem) {
    TVKVariables record;
    std::vector<std::string> problems;
    if (!Clean(platform::FromJson(body, record, &problems), problems, problem)) return std::nullopt;
    // One negative limit refuses the whole record, its switches included.
    if (!SoundPacing(record.FullScreenPacing, "all full-screen ads", problem)) return std::nullopt;
    return record;
}

std::optional<std::vector<AdPlacements>> SyncReplies::ReadPlacements(std::string_view body,
                                                                     std::string& problem) {
    std::vector<std::string> problems;
    const auto records = JsonHelper::FromJson<AdPlacementsServer>(body, &problems);
    if (!Clean(records.has_value(), problems, problem)) return std::nullopt;
    std::vector<AdPlacements> placements;
    for (const auto& record : *records) {
        const auto name = Member<Shared::PlacementNames>(record.Placement, "placement", problem);
        const auto type = Member<Shared::PlacementTypes>(record.PlacementType, "placement type", problem);
        if (!name || !type) return std::nullopt;
        // `Use` arrives as a number: 0 gives false, any other value true.
        placements.emplace_back(record.Use != 0, *name, *type);
    }
    return placements;
}

std::optional<SyncReplies::PacingChanges> SyncReplies::ReadPlacementPacing(std::string_view body,
                                                                           std::string& problem) {
    std::vector<std::string> problems;
    const auto records = JsonHelper::FromJson<PlacementPacingServer>(body, &problems);
    if (!Clean(records.has_value(), problems, problem)) return std::nullopt;
    PacingChanges changes;
    for (const auto& record : *records) {
        // Passed over before its name is looked up, so a record without pacing cannot fail here.
        if (!record.Pacing) continue;
        const auto name = Member<Shared::PlacementNames>(record.Placement, "placement", problem);
        if (!name || !SoundPacing(record.Pacing, record.Placement, problem)) return std::nullopt;
        changes.emplace_back(*name, *record.Pacing);
    }
    return changes;
}

std::optional<NetworkSequences> SyncReplies::ReadNetworkData(std::string_view body, std::string& problem) {
    std::vector<std::string> problems;
    const auto records = JsonHelper::FromJson<NetworkServerDataFetch>(body, &problems);
    if (!Clean(records.has_value(), problems, problem)) return std::nullopt;
    NetworkSequences sequences;
    if (records->empty()) return sequences;
    // Starting from the first record's own id means that record does not count as a change of id;
    // the empty list makes it open a sequence instead. Banner records with ids 7, 7, 9 give two
    // sequences, the first with two networks.
    std::int32_t listId = records->front().NetworkListId;
    for (const auto& record : *records) {
        const Outcome outcome = Add(sequences, record, record.NetworkListId != listId, problem);
        if (outcome == Outcome::Refused) return std::nullopt;
        // A skipped record must not move the id on: after a banner of list 7, a skipped record of
        // list 9 and a banner of list 9, the last would otherwise seem to continue list 7 and join
        // its sequence.
        if (outcome == Outcome::Added) listId = record.NetworkListId;
    }
    return sequences;
}

}  // namespace VantrelInteractive::Tavrik
