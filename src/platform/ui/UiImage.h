#pragma once

#include <memory>
#include <string>

#include "platform/storage/Image.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ImageFillMethod.h"
#include "platform/ui/ImageFillOrigin.h"
#include "platform/ui/ImageType.h"

namespace platform {

/// The image widget, "Image" in scene files: a rect in a colour, optionally textured with a sprite, whole
/// or filled in part (a progress bar, a count-down ring).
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

    template <class V>
    void Fields(V& v) {
        v("sprite", sprite);
        GraphicFields(v);
        v("type", type);
        v("fillMethod", fillMethod);
        v("fillOrigin", fillOrigin);
        v("fillAmount", fillAmount);
        v("fillClockwise", fillClockwise);
    }

    /// A picture made at run time (a downloaded image, a video's frame) shown in place of `sprite`; none
    /// goes back to the sprite. Its texture is made when it is first drawn, so a headless run never
    /// uploads one.
    void SetPicture(std::shared_ptr<const Image> picture) { picture_ = std::move(picture); }
    const std::shared_ptr<const Image>& picture() const { return picture_; }

    void Draw(const UiDrawContext& context) const override;
    void OnDestroy() override;

private:
    std::shared_ptr<const Image> picture_;
};

}  // namespace platform
