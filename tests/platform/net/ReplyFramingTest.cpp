/*
 * Checks how reply headers decide whether a body arrived whole. Header lines are read one at a
 * time, and afterwards the number of bytes received and whether the end was reached are judged
 * against what those lines announced. The answer is an empty string for a whole body or a sentence
 * saying how it was cut. A second test covers the status line that is kept along the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/net/ReplyFraming.h"

using platform::ReplyFraming;

namespace {

// `endReached` is the transport's own view of whether the body ended properly, which the headers
// may contradict.
struct Case {
    const char* name;
    std::vector<std::string> lines;
    std::size_t received;
    bool endReached;
    std::string incomplete;  // empty: whole
};

// GoogleTest prints a parameter through this operator, so a failure shows the case's name.
std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.name;
}

class ReplyFramingTest : public testing::TestWithParam<Case> {};

TEST_P(ReplyFramingTest, JudgesTheBodyByWhatTheHeadersAnnounced) {
    const Case& c = GetParam();
    ReplyFraming framing;
    for (const std::string& line : c.lines) framing.Read(line);
    EXPECT_EQ(framing.Incomplete(c.received, c.endReached), c.incomplete);
}

const std::string kStatus = "HTTP/1.1 200 OK\r\n";

// The rows vary the case of header names, the spacing and the line breaks, none of which may
// matter. Chunked framing outranks a length: 3000 bytes against an announced 9 is judged by the
// missing last chunk. A new status line drops what the earlier reply announced, so the redirect's
// length of 0 is not held against the 3 bytes that follow.
INSTANTIATE_TEST_SUITE_P(
    Replies, ReplyFramingTest,
    testing::Values(
        Case{"the announced length", {kStatus, "Content-Length: 14789\r\n"}, 14789, true, ""},
        Case{"cut short of it",
             {kStatus, "content-length:14789"},
             7394,
             false,
             "the reply ended after 7394 of the 14789 bytes announced"},
        // A backend that does not notice the cut itself is caught all the same.
        Case{"cut, the backend content",
             {kStatus, "CONTENT-LENGTH:  10 \r\n"},
             4,
             true,
             "the reply ended after 4 of the 10 bytes announced"},
        Case{"a chunked body to its last chunk", {kStatus, "Transfer-Encoding: chunked\r\n"}, 5000, true, ""},
        Case{"a chunked body cut",
             {kStatus, "Transfer-Encoding: gzip, chunked\r\n", "Content-Length: 9"},
             3000,
             false,
             "the reply ended after 3000 bytes, before its last chunk"},
        Case{"neither: the connection's close ends it", {kStatus, "Content-Type: image/png"}, 12, true, ""},
        Case{"a redirect's length is not the reply's",
             {"HTTP/1.1 302 Found\r\n", "Content-Length: 0\r\n", kStatus, "Content-Length: 3\r\n"},
             3,
             true,
             ""},
        Case{"an unreadable length promises nothing", {kStatus, "Content-Length: 12x"}, 5, true, ""}),
    [](const testing::TestParamInfo<Case>& info) {
        std::string name = info.param.name;
        // Test names may hold only letters, digits and underscores, so "cut short of it" becomes
        // "cut_short_of_it". The cast is needed because std::isalnum is undefined for negative
        // char values.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// The interim 100 reply and its blank line come first, so the later status has to replace the
// earlier one, and the header after it must leave it alone.
TEST(ReplyFramingStatusTest, KeepsTheLastStatusLineWithoutItsLineBreak) {
    ReplyFraming framing;
    EXPECT_EQ(framing.statusLine(), "");
    for (const char* line :
         {"HTTP/1.1 100 Continue\r\n", "\r\n", "HTTP/1.1 404 Not Found\r\n", "Server: x\r\n"})
        framing.Read(line);
    EXPECT_EQ(framing.statusLine(), "HTTP/1.1 404 Not Found");
}

}  // namespace
