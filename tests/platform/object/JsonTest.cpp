/*
 * Checks reading and writing JSON with small structs that list their members in one Fields
 * template, which serves both directions. Writing follows that list; reading fills the members
 * whose keys are present and leaves the others alone. A value that does not fit is skipped with a
 * message in the problem list while FromJson still returns true, so false means that the text as a
 * whole was refused.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/object/Json.h"

using namespace platform;

namespace {

enum class Mood : std::int32_t { Calm = 0, Angry = 3 };
// The parameter serves only to pick the overload by its type. The table need not be contiguous:
// here 1 and 2 belong to no member.
constexpr auto EnumNames(Mood) {
    return std::array{EnumEntry{Mood::Calm, "Calm"}, EnumEntry{Mood::Angry, "Angry"}};
}

struct Point {
    std::int32_t X = 0;
    float Weight = 0.1f;
    template <class V>
    void Fields(V& v) {
        v("X", X);
        v("Weight", Weight);
    }
};

struct Record {
    std::int32_t Level = 1;
    std::string Name = "first";
    bool Flag = false;
    Mood State = Mood::Calm;
    glm::vec3 Spot{1, 2, 3};
    Color Tint{1, 0, 0, 1};
    // Filled, not brace-listed: GCC 12 at -O3 takes a default member's initializer list for uninitialised.
    std::vector<Point> Points = std::vector<Point>(1, Point{1, 0.5f});
    std::optional<Point> Extra;
    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("Name", Name);
        v("Flag", Flag);
        v("State", State);
        v("Spot", Spot);
        v("Tint", Tint);
        v("Points", Points);
        v("Extra", Extra);
    }
};

}  // namespace

TEST(Json, WritesKeysInDeclarationOrderWithShortFloats) {
    Record record;
    // A vector becomes an array, an empty optional becomes null, and a colour gets two hex digits
    // per channel with alpha last, so 1, 0, 0, 1 gives #FF0000FF.
    EXPECT_EQ(
        ToJson(record),
        R"({"Level":1,"Name":"first","Flag":false,"State":"Calm","Spot":[1.0,2.0,3.0],"Tint":"#FF0000FF",)"
        R"("Points":[{"X":1,"Weight":0.5}],"Extra":null})");
    // The float nearest to 0.1 is slightly larger; the writer must not print those extra digits.
    EXPECT_EQ(ToJson(Point{}), R"({"X":0,"Weight":0.1})");
}

TEST(Json, RoundTripsEveryFieldKindAndPrettyMatchesCompact) {
    Record written;
    written.Level = 7;
    written.Name = "x \"quoted\"";
    written.Flag = true;
    written.State = Mood::Angry;
    written.Points = {{1, 1.5f}, {2, 2.5f}};
    written.Extra = Point{9, 0.25f};
    Record read;
    // A new record already holds one point; without it, the points compared below can come only
    // from the text.
    read.Points.clear();
    ASSERT_TRUE(FromJson(ToJson(written, true), read));
    // The struct has no equality operator, so both records are compared through their JSON.
    EXPECT_EQ(ToJson(read), ToJson(written));
    std::string pretty = ToJson(written, true);
    std::erase_if(pretty, [](char c) { return c == '\n' || c == ' '; });
    std::string compact = ToJson(written);
    // The quoted name contains a blank that the filter above also removed, so the compact text
    // needs the same treatment.
    std::erase_if(compact, [](char c) { return c == ' '; });
    EXPECT_EQ(pretty, compact);
}

TEST(Json, MissingKeysKeepValuesAndUnknownKeysAreIgnored) {
    Record record;
    record.Level = 5;
    std::vector<std::string> problems;
    ASSERT_TRUE(FromJson(R"({"Name":"second","Surprise":42})", record, &problems));
    EXPECT_EQ(record.Level, 5);
    EXPECT_EQ(record.Name, "second");
    EXPECT_TRUE(problems.empty());
}

TEST(Json, WrongKindsAreReportedWithTheirPathAndSkipped) {
    Record record;
    std::vector<std::string> problems;
    ASSERT_TRUE(FromJson(R"({"Level":"high","State":"Sleepy","Points":[{"X":2.5}],"Tint":"red","Flag":true})",
                         record, &problems));
    EXPECT_EQ(record.Level, 1);
    EXPECT_EQ(record.State, Mood::Calm);
    EXPECT_TRUE(record.Flag) << "good fields still load";
    // Stops here if the count is wrong, because the lines below index the list.
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_NE(problems[0].find("'Level'"), std::string::npos);
    EXPECT_NE(problems[1].find("'Sleepy' is not a member"), std::string::npos);
    // Problems come in the order of Fields, not of the text: Tint is reported before Points
    // although it stands after it in the JSON.
    EXPECT_NE(problems[2].find("'Tint'"), std::string::npos);
    EXPECT_NE(problems[3].find("'Points[0].X'"), std::string::npos);
}

TEST(Json, EnumsAcceptNumbersAndNotJsonIsRefused) {
    Record record;
    ASSERT_TRUE(FromJson(R"({"State":3})", record));
    EXPECT_EQ(record.State, Mood::Angry);
    std::vector<std::string> problems;
    EXPECT_FALSE(FromJson("{not json", record, &problems));
    // Valid JSON, but an array at the top level is not a record.
    EXPECT_FALSE(FromJson("[1,2]", record));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("not valid JSON"), std::string::npos);
}

TEST(Json, EnumNameTablesWorkBothWays) {
    EXPECT_EQ(EnumName(Mood::Angry), "Angry");
    // A number without a name is written as its digits.
    EXPECT_EQ(EnumName(static_cast<Mood>(7)), "7");
    EXPECT_EQ(ParseEnum<Mood>("Calm"), Mood::Calm);
    EXPECT_FALSE(ParseEnum<Mood>("calm").has_value());
}

namespace {

// All defaults differ from zero, so a field that was reset instead of kept would be noticed.
struct Wide {
    std::int32_t Coins = 120;
    std::int64_t Big = 5;
    float Speed = 1.5f;
    Mood State = Mood::Angry;
    template <class V>
    void Fields(V& v) {
        v("Coins", Coins);
        v("Big", Big);
        v("Speed", Speed);
        v("State", State);
    }
};

struct OutOfRange {
    const char* what;
    const char* json;
    const char* problem;
};

class JsonOutOfRange : public testing::TestWithParam<OutOfRange> {};

}  // namespace

// A value its field cannot hold is reported and the field keeps what it had, however the number is
// written: converting it anyway would be undefined (and differs between x86 and ARM).
TEST_P(JsonOutOfRange, IsReportedAndTheFieldKept) {
    Wide record;
    std::vector<std::string> problems;
    ASSERT_TRUE(FromJson(GetParam().json, record, &problems));
    EXPECT_EQ(record.Coins, 120);
    EXPECT_EQ(record.Big, 5);
    EXPECT_EQ(record.Speed, 1.5f);
    EXPECT_EQ(record.State, Mood::Angry);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(GetParam().problem), std::string::npos) << problems[0];
}

// 3e9 exceeds the 32-bit maximum of 2147483647, and -1e19 lies below the 64-bit minimum of about
// -9.22e18. 18446744073709551615 is the largest unsigned 64-bit value and would turn into -1 if
// simply cast to a signed type. The closing function names each case after its first field, which
// must therefore be unique and consist of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonOutOfRange,
    testing::Values(
        OutOfRange{"FloatNotationAboveInt32", R"({"Coins": 3e9})", "'Coins': integer out of range"},
        OutOfRange{"FloatNotationFarAbove", R"({"Coins": 1e27})", "'Coins': integer out of range"},
        OutOfRange{"FloatNotationBelowInt64", R"({"Big": -1e19})", "'Big': integer out of range"},
        OutOfRange{"UnsignedAboveInt64", R"({"Big": 18446744073709551615})", "'Big': integer out of range"},
        OutOfRange{"UnsignedAboveInt32", R"({"Coins": 18446744073709551615})",
                   "'Coins': integer out of range"},
        OutOfRange{"EnumNumberOutsideItsTable", R"({"State": 1})", "not the number of a member"},
        OutOfRange{"EnumNumberBeyond64Bits", R"({"State": 18446744073709551615})",
                   "not the number of a member"}),
    [](const testing::TestParamInfo<OutOfRange>& info) { return std::string(info.param.what); });

TEST(Json, WholeNumbersInFloatNotationAndTheEdgesOfARangeStillRead) {
    Wide record;
    std::vector<std::string> problems;
    ASSERT_TRUE(
        FromJson(R"({"Coins": 2147483647, "Big": -9223372036854775808, "Speed": 3})", record, &problems));
    EXPECT_EQ(record.Coins, 2147483647);
    EXPECT_EQ(record.Big, std::numeric_limits<std::int64_t>::min());
    // 3e2 is written as a float but is the whole number 300, so an integer field takes it.
    ASSERT_TRUE(FromJson(R"({"Coins": 3e2, "State": 0})", record, &problems));
    EXPECT_EQ(record.Coins, 300);
    EXPECT_EQ(record.State, Mood::Calm);
    EXPECT_TRUE(problems.empty());
    EXPECT_FALSE(FromJson(R"({"Coins": 1, "Speed": 1e39})", record))
        << "no float holds it: the text is refused";
    // Coins came before the bad number, yet nothing is taken over from a refused text.
    EXPECT_EQ(record.Coins, 300);
}
