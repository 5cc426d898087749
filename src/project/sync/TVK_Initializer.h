#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/object/Component.h"
#include "platform/time/Routine.h"

namespace platform {
class WebRequest;
}

namespace VantrelInteractive::Tavrik {

/// The start-up sync, placed in an early screen: asks the authors' server for the project record, its
/// placement table and its placement sequences, lays them over the settings assets for this run, and
/// starts the mediation library whatever the project record's fate (unless the project has no id). Its
/// object is kept across screens from the sync's start, so no screen change cuts a reply off.
class TVK_Initializer final : public platform::Component {
public:
    /// Syncs once per run, however often its screen is entered; keeps its object for the run.
    void Start() override;

    platform::Routine FetchProjectData();
    platform::Routine FetchProjectPlacements();
    platform::Routine FetchNetworkData();

private:
    /// The reply's body when it is neither a failed request nor a refusal; otherwise logs why.
    static std::optional<std::string> Judge(const platform::WebRequest& request, bool ignore,
                                            std::string_view notSynced);
    /// Logs, also as a warning, that an accepted reply could not be read, so nothing of it was applied.
    static void Unreadable(const platform::WebRequest& request, std::string_view reply,
                           std::string_view problem);
    /// The message followed by the project id and platform.
    static std::string StatusLine(std::string_view message);
    /// Logs and answers true when the project has no id on the server, which stops every request.
    static bool Unassigned();
};

}  // namespace VantrelInteractive::Tavrik
