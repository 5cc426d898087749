#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/TemplateReference.h"
#include "platform/storage/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiImage.h"

namespace app {

/// Shows the UI built at run time: fills a scroll view's `Content` with `Rows` rows made from the `Row`
/// template (an "Icon" image and a "Label" text below a button), every icon showing `Picture` loaded
/// from the data folder, where it is first copied as a house ad's download would land. Pressing a row
/// drops a `Marker` template into the arena at that row's spot; one stands there from the start.
class ShowcaseList final : public platform::Component {
public:
    platform::TemplateReference Row;
    platform::TemplateReference Marker;
    platform::Ref<platform::RectTransform> Content;
    platform::Ref<platform::ScrollRect> Scroll;
    std::int32_t Rows = 12;
    /// A resource path of a PNG; its copy in the data folder keeps the same path.
    std::string Picture = "Showcase/Badge";
    /// Where the first row's marker stands; each further row's stands `MarkerStep` beyond the last.
    glm::vec3 FirstMarker{0.0f};
    glm::vec3 MarkerStep{1.5f, 0.0f, 0.0f};
    /// Where the list shows at the start: 1 at its top, 0 at its bottom.
    float StartPosition = 1.0f;

    template <class V>
    void Fields(V& v) {
        v("Row", Row);
        v("Marker", Marker);
        v("Content", Content);
        v("Scroll", Scroll);
        v("Rows", Rows);
        v("Picture", Picture);
        v("FirstMarker", FirstMarker);
        v("MarkerStep", MarkerStep);
        v("StartPosition", StartPosition);
    }

    void Start() override;
    /// Drops the marker of row `index` (counted from 0).
    void DropMarker(std::int32_t index);
    int markersDropped() const { return markersDropped_; }

private:
    /// Copies the picture into the data folder; its path there, or none (logged) when that fails.
    std::optional<std::string> DownloadPicture() const;
    void AddRow(std::int32_t index, const std::optional<std::string>& dataPath);
    void ShowPicture(platform::UiImage& icon, const std::optional<std::string>& dataPath);

    std::shared_ptr<const platform::Image> picture_;
    int markersDropped_ = 0;
};

}  // namespace app
