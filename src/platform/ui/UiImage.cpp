#include "platform/ui/UiImage.h"

#include "platform/render/RenderSystem.h"
#include "platform/ui/UiDrawContext.h"

namespace platform {
namespace {

FillMethod ToRender(ImageFillMethod method) {
    switch (method) {
        case ImageFillMethod::Vertical:
            return FillMethod::Vertical;
        case ImageFillMethod::Radial360:
            return FillMethod::Radial360;
        case ImageFillMethod::Horizontal:
            break;
    }
    return FillMethod::Horizontal;
}

FillOrigin ToRender(ImageFillOrigin origin) {
    switch (origin) {
        case ImageFillOrigin::Right:
            return FillOrigin::Right;
        case ImageFillOrigin::Bottom:
            return FillOrigin::Bottom;
        case ImageFillOrigin::Top:
            return FillOrigin::Top;
        case ImageFillOrigin::Left:
            break;
    }
    return FillOrigin::Left;
}

}  // namespace

void UiImage::Draw(const UiDrawContext& context) const {
    UiRect quad{context.rect, context.Apply(color), {}, {0.0f, 0.0f, 1.0f, 1.0f}};
    quad.texture = picture_ ? context.render.Picture(this, picture_) : context.render.Texture(sprite);
    if (type == ImageType::Simple) {
        context.renderer.DrawUiRect(quad);
        return;
    }
    context.renderer.DrawUiImage(
        quad, ImageFill{ToRender(fillMethod), fillAmount, ToRender(fillOrigin), fillClockwise});
}

void UiImage::OnDestroy() {
    RenderSystem::Current().ReleasePicture(this);
}

}  // namespace platform
