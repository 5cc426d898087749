#pragma once

#include <memory>

#include "platform/storage/Image.h"

namespace VantrelInteractive::Coinvale {

/// A decoded house-ad picture, shared by the view's widgets that show it.
using HouseAdPicture = std::shared_ptr<const platform::Image>;

}  // namespace VantrelInteractive::Coinvale
