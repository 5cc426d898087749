#pragma once

#include <string>

namespace VantrelInteractive::Tavrik {

/// A social-media link record of the kit; declared for the authoring tools, unused while the game runs.
struct SocialMediaURL {
    std::string SMName;
    std::string Link;

    template <class V>
    void Fields(V& v) {
        v("SMName", SMName);
        v("Link", Link);
    }
};

}  // namespace VantrelInteractive::Tavrik
