/*
 * Draws a sprite or a picture loaded at run time, as a plain quad, as nine slices or partly
 * filled. Both loading methods decode first and meet in Show, which replaces the picture only on
 * success. Draw chooses the texture and then the drawing path by type. The object's own address is
 * the key under which the render system holds its picture, from Draw to OnDestroy.
 */
#include "platform/ui/UiImage.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "platform/log/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/ImageDecoder.h"
#include "platform/ui/NineSlice.h"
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
            // Shares the return after the switch, which also covers values outside the enum.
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

bool UiImage::LoadPicture(std::span<const std::byte> bytes) {
    return Show(ImageDecoder::Decode(bytes));
}

bool UiImage::LoadPictureFile(std::string_view dataPath) {
    const std::filesystem::path relative(dataPath);
    // An absolute path would replace the data folder when joined to it below, and a ".." part
    // could climb out of it. Even "a/../b.png" is refused, though it would end up inside.
    const bool inside = !dataPath.empty() && relative.is_relative() &&
                        std::ranges::none_of(relative, [](const auto& part) { return part == ".."; });
    if (!inside) {
        Log::Error("Image '" + name() + "': picture path '" + std::string(dataPath) +
                   "' must stay inside the data folder");
        return false;
    }
    return Show(ImageDecoder::DecodeFile(DataFolder::Path() / relative));
}

bool UiImage::Show(std::optional<Image> decoded) {
    // A failed decode leaves the current picture in place.
    if (!decoded) return false;
    SetPicture(std::make_shared<const Image>(std::move(*decoded)));
    return true;
}

glm::ivec2 UiImage::TextureSize(const UiDrawContext& context) const {
    // A loaded picture takes precedence over the sprite, as it does in Draw.
    if (picture_) return {picture_->width, picture_->height};
    return context.render.TextureSize(sprite);
}

void UiImage::DrawSliced(const UiDrawContext& context, const UiRect& quad) const {
    const glm::vec2 size(TextureSize(context));
    // Without a texture or a known size the borders cannot be turned into texture fractions, so
    // the quad is drawn whole.
    if (!quad.texture || !(size.x > 0.0f && size.y > 0.0f)) return context.renderer.DrawUiRect(quad);
    const float s = context.scale;
    // The same border is needed in two units: 10 units at scale 2 cover 20 screen pixels, and on a
    // texture 100 pixels wide they are 0.1 of its width.
    const RectOffset onScreen{border.left * s, border.right * s, border.top * s, border.bottom * s};
    const RectOffset onTexture{border.left / size.x, border.right / size.x, border.top / size.y,
                               border.bottom / size.y};
    for (const UiRect& piece : NineSlice::Pieces(quad, onScreen, onTexture))
        context.renderer.DrawUiRect(piece);
}

void UiImage::Draw(const UiDrawContext& context) const {
    UiRect quad{context.rect, context.Apply(color), {}, {0.0f, 0.0f, 1.0f, 1.0f}};
    quad.texture = picture_ ? context.render.Picture(this, picture_) : context.render.Texture(sprite);
    if (type == ImageType::Simple) return context.renderer.DrawUiRect(quad);
    if (type == ImageType::Sliced) return DrawSliced(context, quad);
    context.renderer.DrawUiImage(
        quad, ImageFill{ToRender(fillMethod), fillAmount, ToRender(fillOrigin), fillClockwise});
}

void UiImage::OnDestroy() {
    RenderSystem::Current().ReleasePicture(this);
}

}  // namespace platform
