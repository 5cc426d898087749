/*
 * Builds the video house ad around a player on its own object. Both entry points share BuildAd,
 * and the positioned one moves VideoObject afterwards. A missing player costs only the playback,
 * as the name and tap are still set up.
 */
#include "crosspromo/VantrelAdsVideo.h"

#include "platform/object/GameObject.h"
#include "project/SharedUtils.h"

namespace VantrelInteractive::Coinvale {

void VantrelAdsVideo::CreateAd(std::string_view videoUrl, std::string_view name, std::string_view appurl) {
    BuildAd(videoUrl, name, appurl);
}

void VantrelAdsVideo::CreateAdWithPosition(float PosX, float PosY, std::string_view videoUrl,
                                           std::string_view name, std::string_view appurl) {
    BuildAd(videoUrl, name, appurl);
    Place(VideoObject.Get(), PosX, PosY);
}

void VantrelAdsVideo::BuildAd(std::string_view videoUrl, std::string_view name, std::string_view appurl) {
    Remember(name, appurl);
    // The player is not listed in Fields, so it is looked up here each time an ad is built.
    player.Reset(GetComponent<platform::VideoPlayer>());
    if (player) {
        player->url = videoUrl;
        player->Play();
    } else {
        Shared::SharedUtils::ShowWarning_CV("The video house ad has no video player; nothing plays.");
    }
    Show(AppName, appName);
    OpenOnTap(gameObject()->GetComponentInChildren<platform::Button>());
    ReportDisplayed();
}

}  // namespace VantrelInteractive::Coinvale
