/*
 * Checks which addresses count as web addresses and how a request path is joined to the base. The
 * base is shared static state, so the first test puts back the value it found.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/net/ServerAddress.h"

using platform::ServerAddress;

namespace {

TEST(ServerAddress, RequestPathsJoinTheBaseWithoutADoubleSlash) {
    const std::string built = ServerAddress::Base();
    EXPECT_TRUE(ServerAddress::IsWebAddress(built)) << built;
    EXPECT_FALSE(built.ends_with('/'));

    ServerAddress::SetBase("https://authors.example.com//");
    EXPECT_EQ(ServerAddress::Url("/tvk/fetchproject.php"),
              "https://authors.example.com/tvk/fetchproject.php");
    ServerAddress::SetBase(built);
}

TEST(ServerAddress, OnlyWebAddressesWithAHostAreAccepted) {
    struct Case {
        const char* url;
        bool accepted;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8642", true},
        {"https://authors.example.com/base", true},
        {"http://", false},
        {"https:///path", false},
        {"ftp://authors.example.com", false},
        {"file:///etc/passwd", false},
        {"authors.example.com", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ServerAddress::IsWebAddress(c.url), c.accepted) << c.url;
}

}  // namespace
