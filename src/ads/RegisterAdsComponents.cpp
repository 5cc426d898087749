#include "ads/RegisterAdsComponents.h"

#include "ads/Coinvale.h"
#include "platform/object/ComponentRegistry.h"

namespace VantrelInteractive {

void RegisterAdsComponents(platform::ComponentRegistry& registry) {
    registry.Register<Coinvale::Coinvale>("Coinvale");
}

}  // namespace VantrelInteractive
