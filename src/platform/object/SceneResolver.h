#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;
struct AuthoredCall;

/// How a file being read turns object ids into objects and authored calls into operations.
class SceneResolver {
public:
    virtual ~SceneResolver() = default;
    /// nullptr when no object of the file has this id.
    virtual GameObject* Resolve(std::string_view id) = 0;
    /// Finds the call's target and operation; false (with the reason) when either is unknown.
    virtual bool Bind(AuthoredCall& call, std::string& reason) = 0;
    /// Loads the template a field names, so a file that names a missing one is reported as it loads;
    /// false (with the reason) when it cannot be loaded.
    virtual bool CheckTemplate(std::string_view path, std::string& reason) = 0;
};

}  // namespace platform
