/*
 * Compares Sha256::Hex with the published digests of three messages, through the text overload and
 * the byte overload.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/storage/Sha256.h"

using platform::Sha256;

TEST(Sha256, MatchesPublishedDigestsThroughBothOverloads) {
    struct Case {
        std::string input;
        std::string digest;
    };
    // The third message has 56 bytes; one padding byte and the 8-byte length bring it to 65, so a
    // second block is needed.
    const std::vector<Case> cases{
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // Longer than one 64-byte block once padded.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    };
    for (const auto& [input, digest] : cases) {
        EXPECT_EQ(Sha256::Hex(input), digest) << "text '" << input << "'";
        EXPECT_EQ(Sha256::Hex(std::as_bytes(std::span(input))), digest) << "bytes of '" << input << "'";
    }
}
