/*
 * Fills a scroll view with rows made from a template and drops markers into the scene when rows
 * are pressed. Start first copies the picture into the data folder, and the path of that copy is
 * passed down to each row's icon. The first icon to load it stores the decoded picture in picture_
 * for the others.
 */
#include "showcase/ShowcaseList.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/log/Log.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/object/Resources.h"
#include "platform/object/Template.h"
#include "platform/object/TemplateInstance.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace app {

using platform::Log;

void ShowcaseList::Start() {
    const std::optional<std::string> dataPath = DownloadPicture();
    for (std::int32_t i = 0; i < Rows; ++i) AddRow(i, dataPath);
    // Set after the rows are added, since a normalized position refers to the content's full
    // height.
    if (Scroll) Scroll->SetVerticalNormalizedPosition(StartPosition);
    DropMarker(0);
}

std::optional<std::string> ShowcaseList::DownloadPicture() const {
    const auto source = platform::Engine::Current().resources().Locate(Picture, {".png"});
    const auto bytes = source ? platform::FileSystem::ReadBytes(*source) : std::nullopt;
    const std::string dataPath = Picture + ".png";
    const std::filesystem::path target = platform::DataFolder::Path() / dataPath;
    // The folder must exist before the write: "Showcase/Badge" needs a Showcase folder inside the
    // data folder.
    if (!bytes || !platform::FileSystem::CreateDirectories(target.parent_path()) ||
        !platform::FileSystem::WriteBytes(target, *bytes)) {
        Log::Error("Showcase: the picture '" + Picture + "' cannot be put into the data folder");
        return std::nullopt;
    }
    return dataPath;
}

void ShowcaseList::AddRow(std::int32_t index, const std::optional<std::string>& dataPath) {
    const auto row = Row.Get();
    // Without a row template or a content object the list simply stays empty.
    if (!row || !Content) return;
    platform::GameObject* made = platform::Object::Instantiate(*row, &Content->transform());
    if (made == nullptr) return;
    made->SetName("Row " + std::to_string(index + 1));
    if (auto* label = made->transform().Find("Label")) {
        if (auto* text = label->gameObject()->GetComponent<platform::Text>())
            text->text = "Row " + std::to_string(index + 1) + ": drop a marker";
    }
    if (auto* icon = made->transform().Find("Icon")) {
        if (auto* image = icon->gameObject()->GetComponent<platform::UiImage>())
            ShowPicture(*image, dataPath);
    }
    if (auto* button = made->GetComponent<platform::Button>()) {
        // The listener holds a Ref and checks it, so a press after this component is gone does
        // nothing.
        button->onClick.AddListener([self = platform::Ref<ShowcaseList>(this), index] {
            if (self) self->DropMarker(index);
        });
    }
}

void ShowcaseList::ShowPicture(platform::UiImage& icon, const std::optional<std::string>& dataPath) {
    // Decoded once, as a house ad decodes its download, then shared by every row.
    if (!picture_ && dataPath && icon.LoadPictureFile(*dataPath)) picture_ = icon.picture();
    // If loading failed, this sets an empty picture and the next row tries the file again.
    icon.SetPicture(picture_);
}

void ShowcaseList::DropMarker(std::int32_t index) {
    const auto marker = Marker.Get();
    if (!marker) return;
    // With the default step of 1.5 along x, index 3 lands 4.5 units from the first marker and is
    // turned 45 degrees.
    const glm::vec3 at = FirstMarker + MarkerStep * static_cast<float>(index);
    const glm::quat turn =
        glm::angleAxis(glm::radians(15.0f * static_cast<float>(index)), glm::vec3(0, 1, 0));
    // An empty result means nothing was made, so it is neither counted nor logged.
    if (platform::Object::Instantiate(*marker, at, turn).empty()) return;
    ++markersDropped_;
    Log::Info("Showcase: marker " + std::to_string(index + 1) + " dropped");
}

}  // namespace app
