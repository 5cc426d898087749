/*
 * Fills a native ad with made-up advertiser content and connects it to the app's own view. A load
 * reaches the handler set in Listen, which takes the next sample, copies its texts and draws its
 * icon and cover pixel by pixel, and only then tells the app. The app can then register its view,
 * which puts the pictures on screen, wires the buttons and sends the impression. The turn through
 * the samples belongs to the engine, so all native ads advance it together. Callbacks hold the ad
 * weakly, so none of them keeps it alive.
 */
#include "platform/sdk/facebook/NativeAd.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/sdk/AdSandbox.h"
#include "platform/sdk/SandboxAd.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"

namespace platform::sdk::facebook {

namespace {

/// One of the sandbox's test advertisers, with the two colours its pictures are drawn in.
struct Sample {
    const char* advertiser;
    const char* socialContext;
    const char* body;
    const char* callToAction;
    // The colour at the top of the cover's sky and of the icon; `to` is the one at the bottom, and
    // the cover's ground is darkened from it.
    glm::vec3 from;
    glm::vec3 to;
};

// Must hold at least one entry, since the turn wraps by its size; a further entry joins the
// rotation with no other change.
constexpr std::array kSamples{
    Sample{"Orbit Outpost",
           "Played by 2 million pilots",
           "Build a station at the edge of the galaxy and trade with the fleets that pass by.",
           "Install Now",
           {0.11f, 0.23f, 0.60f},
           {0.55f, 0.20f, 0.70f}},
    Sample{"Harbor Chef",
           "Rated 4.6 by its players",
           "Cook for a busy port town: fresh fish, faster orders and bigger tips every day.",
           "Play Now",
           {0.98f, 0.55f, 0.15f},
           {0.85f, 0.18f, 0.25f}},
    Sample{"Lumen Trails",
           "New this week",
           "Guide a beam of light through crystal caves in a hundred and twenty calm puzzles.",
           "Install",
           {0.05f, 0.55f, 0.55f},
           {0.20f, 0.75f, 0.35f}},
};

/// Which sample the next load of this engine serves.
struct SampleTurn {
    std::size_t next = 0;
};

// Pixels are rows from the top, four bytes each. The position isn't checked, so x and y must lie
// inside the image. Colour and alpha are clamped first because converting an out-of-range float to
// a byte is undefined; the fraction is cut off, so 0.5 becomes 127.
void Put(Image& image, int x, int y, glm::vec3 colour, float alpha = 1.0f) {
    std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
    const glm::vec3 c = glm::clamp(colour, 0.0f, 1.0f) * 255.0f;
    p[0] = static_cast<std::uint8_t>(c.r);
    p[1] = static_cast<std::uint8_t>(c.g);
    p[2] = static_cast<std::uint8_t>(c.b);
    p[3] = static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f);
}

Image Blank(int width, int height) {
    return Image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
}

/// A landscape under a sky that runs between the sample's colours, with a low sun.
NativeAd::Picture Cover(const Sample& sample) {
    constexpr int kWidth = 640, kHeight = 360;
    Image image = Blank(kWidth, kHeight);
    // The hills' line per column, worked out once: a load on the game's start draws the whole cover.
    std::array<float, kWidth> hills{};
    for (int x = 0; x < kWidth; ++x) {
        const float u = static_cast<float>(x) / kWidth;
        // The line stays between 0.61 and 0.79 of the height, below the sun's lowest point at
        // about 0.58, so the hills never cut into the sun.
        hills[static_cast<std::size_t>(x)] =
            0.70f + 0.06f * std::sin(u * 9.0f) + 0.03f * std::sin(u * 23.0f + 1.0f);
    }
    const glm::vec3 ground = glm::mix(sample.to, glm::vec3(0.05f), 0.55f);
    for (int y = 0; y < kHeight; ++y) {
        const float v = static_cast<float>(y) / kHeight;
        const glm::vec3 sky = glm::mix(sample.from, sample.to, v);
        for (int x = 0; x < kWidth; ++x) {
            const float u = static_cast<float>(x) / kWidth;
            glm::vec3 colour = sky;
            if (v > hills[static_cast<std::size_t>(x)]) {
                // Over half way to near-black: a `to` of (0.55, 0.20, 0.70) gives about (0.28,
                // 0.12, 0.34).
                colour = ground;
            } else if (std::hypot(u - 0.72f, (v - 0.42f) * 0.56f) < 0.09f) {
                colour = glm::mix(colour, glm::vec3(1.0f, 0.95f, 0.75f), 0.9f);
            }
            Put(image, x, y, colour);
        }
    }
    return std::make_shared<const Image>(std::move(image));
}

/// A rounded square in the sample's colours with a white ring, clear outside its corners.
NativeAd::Picture Icon(const Sample& sample) {
    constexpr int kSize = 128;
    constexpr float kCorner = 26.0f;
    Image image = Blank(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const glm::vec2 p(x + 0.5f, y + 0.5f);
            const glm::vec2 inner = glm::clamp(p, glm::vec2(kCorner), glm::vec2(kSize - kCorner));
            // Distance past the rounded edge, negative inside. The pixel at (0, 0) is about 10
            // outside, so its alpha clamps to 0; one midway along a side gets -0.5 and stays
            // opaque. Between them the alpha falls over one pixel, which smooths the corners.
            const float outside = glm::length(p - inner) - kCorner;
            const float ring = std::abs(glm::length(p - glm::vec2(kSize * 0.5f)) - 34.0f);
            const glm::vec3 colour =
                ring < 7.0f ? glm::vec3(1.0f) : glm::mix(sample.from, sample.to, p.y / kSize);
            Put(image, x, y, colour, 0.5f - outside);
        }
    }
    return std::make_shared<const Image>(std::move(image));
}

}  // namespace

std::shared_ptr<NativeAd> NativeAd::Create(std::string placementId) {
    // The constructor is private, out of reach of `std::make_shared`. The ad has to be owned by a
    // shared pointer, or `weak_from_this` would give the callbacks nothing to lock.
    return std::shared_ptr<NativeAd>(new NativeAd(std::move(placementId)));
}

void NativeAd::Listen(AdListener& listener) {
    listener.loaded = [weak = weak_from_this(), loaded = Relay(&NativeAd::NativeAdDidLoad)] {
        // Filled before the delegate runs, so the app can read the new assets inside it. This
        // happens even with no owner registered, as only the relay checks for one.
        if (const auto self = std::static_pointer_cast<NativeAd>(weak.lock())) self->FillFromSample();
        loaded();
    };
    listener.failedToLoad = Relay(&NativeAd::NativeAdDidFailWithError);
    listener.clicked = Relay(&NativeAd::NativeAdDidClick);
}

void NativeAd::FillFromSample() {
    std::size_t& turn = Engine::Current().Slot<SampleTurn>().next;
    const Sample& sample = kSamples[turn];
    // Goes 0, 1, 2 and back to 0, so the index is always in range.
    turn = (turn + 1) % kSamples.size();
    advertiserName_ = sample.advertiser;
    socialContext_ = sample.socialContext;
    body_ = sample.body;
    callToAction_ = sample.callToAction;
    sponsoredTranslation_ = "Sponsored";
    adChoicesText_ = "AdChoices";
    adChoicesLinkURL_ = "https://www.facebook.com/ads/choices";
    iconImage_ = Icon(sample);
    coverImage_ = Cover(sample);
}

void NativeAd::RegisterForInteraction(GameObject* mediaView, GameObject* iconImage,
                                      std::span<Button* const> clickable) {
    if (!IsValid()) return;
    const auto show = [](GameObject* object, const Picture& picture) {
        UiImage* image = object != nullptr ? object->GetComponent<UiImage>() : nullptr;
        if (image != nullptr) image->SetPicture(picture);
    };
    show(mediaView, coverImage_);
    show(iconImage, iconImage_);
    for (Button* button : clickable) {
        if (button == nullptr) continue;
        button->onClick.AddListener([weak = weak_from_this()] {
            if (const auto self = std::static_pointer_cast<NativeAd>(weak.lock()))
                AdSandbox::Current().Click(self->ad());
        });
    }
    AdSandbox::Current().Deliver(Relay(&NativeAd::NativeAdWillLogImpression));
}

}  // namespace platform::sdk::facebook
