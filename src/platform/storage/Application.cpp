/*
 * Returns the three build-time macros as string views, so changing any of them takes a rebuild.
 */
#include "platform/storage/Application.h"

namespace platform {

std::string_view Application::Identifier() {
    return RICOCHET_APP_IDENTIFIER;
}
std::string_view Application::ProductName() {
    return RICOCHET_PRODUCT_NAME;
}
std::string_view Application::Version() {
    return RICOCHET_VERSION;
}

}  // namespace platform
