/*
 * Checks where layout groups put their children by loading small JSON scenes and comparing screen
 * rects, whose y runs down from the top. The table drives one parameterised test: a case supplies
 * the group component, how many children to make and the rects to expect. Two further tests cover
 * a ContentSizeFitter, first with a group whose rows change at run time, then without a group.
 * Rects are read straight after loading or changing objects, with no frame stepped, so the layout
 * has to be current on demand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/object/Object.h"
#include "platform/object/Template.h"

using namespace platform;

namespace {

using LayoutGroups = UiFixture;

struct GroupCase {
    const char* name;
    std::string group;  ///< the group component, as a scene file gives it
    // At most 5, the length of the test's own child list. Five children in a grid of two rows need
    // three columns, and the grid fills one row before it starts the next.
    std::size_t children;
    // Needs an entry for each of the `children`, as the test indexes it unchecked. The stretched
    // column has 300 - 50 - 30 = 220 pixels to spare and gives each child half, hence heights of
    // 160 and 140. The lower right row takes 100 + 4 + 200 = 304, so it starts at 840 - 304 = 536.
    std::vector<Rect> expected;
};

// "List" is 400 × 300 at the centre of the 1280 × 720 screen: (440, 210) to (840, 510). Its children are
// A 100 × 50, B 200 × 30, then C, D and E at 50 × 50.
const GroupCase kGroupCases[] = {
    {"column with padding and spacing",
     R"({"type": "VerticalLayoutGroup", "fields": {"padding": {"left": 10, "right": 10, "top": 20},
         "spacing": 5}})",
     2,
     {{450, 230, 100, 50}, {450, 285, 200, 30}}},
    {"column centred both ways",
     R"({"type": "VerticalLayoutGroup", "fields": {"childAlignment": "MiddleCenter", "spacing": 10}})",
     2,
     {{590, 315, 100, 50}, {540, 375, 200, 30}}},
    {"column stretching its children",
     R"({"type": "VerticalLayoutGroup", "fields": {"childForceExpandWidth": true,
         "childForceExpandHeight": true}})",
     2,
     {{440, 210, 400, 160}, {440, 370, 400, 140}}},
    {"row at the lower right",
     R"({"type": "HorizontalLayoutGroup", "fields": {"childAlignment": "LowerRight", "spacing": 4}})",
     2,
     {{536, 460, 100, 50}, {640, 480, 200, 30}}},
    {"grid of three columns",
     R"({"type": "GridLayoutGroup", "fields": {"cellSize": [100, 60], "spacing": [10, 5],
         "constraint": "FixedColumnCount", "constraintCount": 3}})",
     5,
     {{440, 210, 100, 60},
      {550, 210, 100, 60},
      {660, 210, 100, 60},
      {440, 275, 100, 60},
      {550, 275, 100, 60}}},
    {"grid of two rows",
     R"({"type": "GridLayoutGroup", "fields": {"cellSize": [100, 60], "constraint": "FixedRowCount",
         "constraintCount": 2}})",
     5,
     {{440, 210, 100, 60},
      {540, 210, 100, 60},
      {640, 210, 100, 60},
      {440, 270, 100, 60},
      {540, 270, 100, 60}}},
    {"grid as wide as it fits, centred",
     R"({"type": "GridLayoutGroup", "fields": {"cellSize": [100, 100], "childAlignment": "MiddleCenter"}})",
     5,
     {{440, 260, 100, 100},
      {540, 260, 100, 100},
      {640, 260, 100, 100},
      {740, 260, 100, 100},
      {440, 360, 100, 100}}},
};

class GroupPlacement : public UiFixture, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupPlacement, PutsTheChildrenWhereTheGroupSays) {
    const GroupCase& c = GetParam();
    const std::vector<std::pair<const char*, glm::vec2>> children{
        {"A", {100, 50}}, {"B", {200, 30}}, {"C", {50, 50}}, {"D", {50, 50}}, {"E", {50, 50}}};
    // The group's entry comes before its children's, and they follow in list order, which is also
    // the order the group places them in.
    std::string objects = PixelCanvas() + ", " + Widget("List", "Canvas", {0, 0}, {400, 300}, c.group);
    // The children's own anchored positions are ignored.
    for (std::size_t i = 0; i < c.children; ++i)
        objects += ", " + Widget(children[i].first, "List", {77, -33}, children[i].second);
    LoadObjects(objects);
    for (std::size_t i = 0; i < c.children; ++i)
        ExpectRect(RectTransform::ScreenRectOf(Object(children[i].first)), c.expected[i], children[i].first);
}

// GoogleTest accepts only letters, digits and underscores in these names, so "grid of two rows"
// runs as grid_of_two_rows. Two cases must not end up with the same name.
INSTANTIATE_TEST_SUITE_P(Cases, GroupPlacement, ::testing::ValuesIn(kGroupCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name) {
        // The cast matters because std::isalnum is undefined for negative char values.
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
});

TEST_F(LayoutGroups, AFittedContentFollowsItsRowsAsTheyComeAndGoAtAnyCanvasScale) {
    // A 640 × 360 reference on the 1280 × 720 screen: two pixels per canvas unit.
    WriteResource("Row", R"({"objects": [{"id": "Added", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [100, 40]}}]}]})");
    LoadObjects(
        R"({"id": "Canvas", "components": [{"type": "Canvas", "fields": {"referenceResolution": [640, 360]}}]},)" +
        std::string(R"({"id": "Content", "parent": "Canvas", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                             "sizeDelta": [0, 0]}},
        {"type": "VerticalLayoutGroup", "fields": {"padding": {"top": 5, "bottom": 5}, "spacing": 10}},
        {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}]},)") +
        Widget("R1", "Content", {0, 0}, {100, 40}) + ", " + Widget("R2", "Content", {0, 0}, {100, 40}) +
        ", " + Widget("R3", "Content", {0, 0}, {100, 40}));
    ExpectRect(RectTransform::ScreenRectOf(Object("Content")), {0, 0, 1280, 300},
               "three rows: 5+40+10+40+10+40+5");
    // R3 starts 5 + 40 + 10 + 40 + 10 = 105 units down, which is 210 pixels.
    ExpectRect(RectTransform::ScreenRectOf(Object("R3")), {0, 210, 200, 80}, "third row");

    // Object() finds active objects only, so R2 can't be looked up by name after this. The content
    // shrinks to 5 + 40 + 10 + 40 + 5 = 100 units.
    Object("R2").SetActive(false);
    ExpectRect(RectTransform::ScreenRectOf(Object("Content")), {0, 0, 1280, 200},
               "an inactive row takes no room");
    ExpectRect(RectTransform::ScreenRectOf(Object("R3")), {0, 110, 200, 80}, "the next row moves up");

    auto row = Resources::Load<Template>("Row");
    // Stops the test before a missing template would be dereferenced.
    ASSERT_TRUE(row);
    // The new object joins as the last child, so it takes the third place, behind R1 and R3.
    Object::Instantiate(*row, &Object("Content").transform());
    ExpectRect(RectTransform::ScreenRectOf(Object("Content")), {0, 0, 1280, 300}, "a row made at run time");
    ExpectRect(RectTransform::ScreenRectOf(Object("Added")), {0, 210, 200, 80},
               "it shows at once below the others");
    EXPECT_FALSE(log.Contains("", LogLevel::Warning));
}

TEST_F(LayoutGroups, AFitterWithoutAGroupKeepsTheRectAndSaysSo) {
    LoadObjects(PixelCanvas() + ", " +
                Widget("Lonely", "Canvas", {0, 0}, {120, 80},
                       R"({"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}})"));
    // The size stays as authored, centred on (640, 360): 640 - 60 = 580 and 360 - 40 = 320.
    ExpectRect(RectTransform::ScreenRectOf(Object("Lonely")), {580, 320, 120, 80}, "unchanged");
    EXPECT_TRUE(log.Contains("ContentSizeFitter 'Lonely': no layout group on the object", LogLevel::Warning));
}

}  // namespace
