#pragma once

#include <recastnavigation/Recast.h>

namespace platform {

/// Recast's build context, passing the library's own warnings and errors on to the engine log.
class RecastLog final : public rcContext {
public:
    RecastLog() : rcContext(true) { enableTimer(false); }

protected:
    void doLog(rcLogCategory category, const char* message, int length) override;
};

}  // namespace platform
