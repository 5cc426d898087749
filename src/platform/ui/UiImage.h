#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/storage/Image.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ImageFillMethod.h"
#include "platform/ui/ImageFillOrigin.h"
#include "platform/ui/ImageType.h"
#include "platform/ui/RectOffset.h"

namespace platform {

struct UiRect;

/// The image widget, "Image" in scene files: a rect in a colour, optionally textured with a sprite or a
/// picture, whole, sliced in nine (a frame that keeps its corners) or filled in part (a progress bar, a
/// count-down ring).
class UiImage final : public Graphic {
public:
    /// Resource path of a PNG or JPEG file ("UI/Ring" for Resources/UI/Ring.png), loaded once per renderer;
    /// empty draws the colour alone, as does a sprite that cannot be loaded (reported once).
    std::string sprite;
    ImageType type = ImageType::Simple;
    ImageFillMethod fillMethod = ImageFillMethod::Horizontal;
    ImageFillOrigin fillOrigin = ImageFillOrigin::Left;
    /// Filled images only: 0 shows nothing, 1 everything; values outside are clamped when drawn.
    float fillAmount = 1.0f;
    /// Radial fills only: the sweep direction from the origin as seen on screen.
    bool fillClockwise = true;
    /// Sliced images only: the sides of the picture, in its pixels, that stay unstretched; each shows as
    /// many canvas units as it has pixels.
    RectOffset border;

    template <class V>
    void Fields(V& v) {
        v("sprite", sprite);
        GraphicFields(v);
        v("type", type);
        v("fillMethod", fillMethod);
        v("fillOrigin", fillOrigin);
        v("fillAmount", fillAmount);
        v("fillClockwise", fillClockwise);
        v("border", border);
    }

    /// A picture made at run time (a downloaded image, a video's frame) shown in place of `sprite`; none
    /// goes back to the sprite. Its texture is made when it is first drawn, so a headless run never
    /// uploads one.
    void SetPicture(std::shared_ptr<const Image> picture) { picture_ = std::move(picture); }
    const std::shared_ptr<const Image>& picture() const { return picture_; }
    /// Decodes a PNG or JPEG picture (a download's bytes) and shows it; false, logged and the picture
    /// unchanged, for data that does not decode.
    bool LoadPicture(std::span<const std::byte> bytes);
    /// The same from a file in the persistent data folder ("VantrelAds/42/icon.png"). A path that is
    /// absolute or steps out of the folder is refused.
    bool LoadPictureFile(std::string_view dataPath);

    void Draw(const UiDrawContext& context) const override;
    void OnDestroy() override;

private:
    bool Show(std::optional<Image> decoded);
    /// The size in pixels of what the image shows, zero when unknown.
    glm::ivec2 TextureSize(const UiDrawContext& context) const;
    void DrawSliced(const UiDrawContext& context, const UiRect& quad) const;

    std::shared_ptr<const Image> picture_;
};

}  // namespace platform
