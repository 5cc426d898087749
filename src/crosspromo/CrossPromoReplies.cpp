/*
 * Turns the text of the two list replies into records, or into nothing plus a reason. Both readers
 * go through one array helper that treats a single reported problem as failure of the whole reply.
 */
#include "crosspromo/CrossPromoReplies.h"

#include "core/JsonHelper.h"
#include "crosspromo/CrossPromoId.h"
#include "crosspromo/PromoText.h"

namespace VantrelInteractive::Coinvale {

namespace {

/// The server names a project "Id" on the first line; read as records they are "Project".
std::string RenameIds(std::string_view line) {
    // The replacement is purely textual and case-sensitive: {"Id":7} becomes {"Project":7}, the
    // key CrossPromoId reads. At the last character compare sees one character against two, finds
    // them unequal and copies it.
    std::string renamed;
    for (std::size_t at = 0; at < line.size();) {
        if (line.compare(at, 2, "Id") == 0) {
            renamed += "Project";
            at += 2;
        } else {
            renamed += line[at++];
        }
    }
    return renamed;
}

template <class T>
std::optional<std::vector<T>> ReadArray(std::string_view text, std::string_view what, std::string& problem) {
    std::vector<std::string> problems;
    auto records = Tavrik::JsonHelper::FromJson<T>(text, &problems);
    // Records that parsed but left problems are refused too; only the first problem is reported.
    if (!records || !problems.empty()) {
        problem = std::string(what) + ": " + (problems.empty() ? "not a JSON object" : problems.front());
        return std::nullopt;
    }
    return records;
}

}  // namespace

std::optional<std::vector<CrossPromoData>> CrossPromoReplies::ReadProjectList(std::string_view body,
                                                                              std::string& problem) {
    const std::size_t firstEnd = body.find('\n');
    if (firstEnd == std::string_view::npos) {
        problem = "the reply has one line, not two";
        return std::nullopt;
    }
    const std::string_view rest = body.substr(firstEnd + 1);
    const auto ids = ReadArray<CrossPromoId>(RenameIds(body.substr(0, firstEnd)), "line 1", problem);
    const auto texts =
        ids ? ReadArray<PromoText>(rest.substr(0, rest.find('\n')), "line 2", problem) : std::nullopt;
    if (!texts) return std::nullopt;
    std::vector<CrossPromoData> projects;
    for (const CrossPromoId& id : *ids) {
        CrossPromoData& entry = projects.emplace_back(id.Project);
        for (const PromoText& text : *texts)
            if (text.Project == id.Project) entry.PromoMessage.push_back(text.PromoMessage);
    }
    return projects;
}

std::optional<std::vector<CrossPromoURL>> CrossPromoReplies::ReadAssetList(std::string_view body,
                                                                           std::string& problem) {
    return ReadArray<CrossPromoURL>(body, "asset list", problem);
}

}  // namespace VantrelInteractive::Coinvale
