#pragma once

#include "platform/object/Component.h"

namespace platform {

/// Cuts everything below its object to the object's rect: what lies outside is neither drawn nor
/// touched. A scroll view's viewport carries one, so rows scrolled out of it disappear and cannot be
/// pressed. Masks inside masks cut to the overlap.
class RectMask final : public Component {};

}  // namespace platform
