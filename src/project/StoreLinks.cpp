/*
 * Builds store page links by appending the percent-encoded id to each store's fixed prefix, so all
 * four builders share one encoder and differ in nothing but the prefix. An empty id gives the bare
 * prefix.
 */
#include "project/StoreLinks.h"

namespace VantrelInteractive::Shared {
namespace {

// RFC 3986's unreserved characters, in ASCII whatever the locale.
bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

std::string PercentEncoded(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        // The unsigned copy keeps the table index between 0 and 15 where char is signed: a byte of
        // 0xE9 would otherwise shift to a negative index. '&' is 0x26, so it becomes "%26".
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(c)) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0f];
        }
    }
    return encoded;
}

}  // namespace

std::string StoreLinks::GooglePlay(std::string_view appID) {
    return "https://play.google.com/store/apps/details?id=" + PercentEncoded(appID);
}

std::string StoreLinks::Amazon(std::string_view appID) {
    return "https://www.amazon.com/gp/mas/dl/android?p=" + PercentEncoded(appID);
}

std::string StoreLinks::AppStoreWeb(std::string_view appleID) {
    return "https://apps.apple.com/us/app/id" + PercentEncoded(appleID);
}

std::string StoreLinks::AppStoreApp(std::string_view appleID) {
    return "itms-apps://itunes.apple.com/app/id" + PercentEncoded(appleID);
}

}  // namespace VantrelInteractive::Shared
