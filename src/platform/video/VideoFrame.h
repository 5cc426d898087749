#pragma once

#include "platform/storage/Image.h"

namespace platform {

/// One decoded picture of a video and the moment it is due, in seconds from the video's start.
struct VideoFrame {
    Image image;
    double time = 0.0;
};

}  // namespace platform
