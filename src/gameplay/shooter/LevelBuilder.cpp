#include "gameplay/shooter/LevelBuilder.h"

#include "gameplay/shooter/AICharacterControl.h"
#include "platform/log/Log.h"
#include "platform/nav/NavMeshArea.h"
#include "platform/object/Color.h"
#include "platform/object/Object.h"
#include "platform/object/Resources.h"
#include "platform/object/Template.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"

namespace Ricochet {

using namespace platform;

namespace {

constexpr const char* kFloorColour = "#E8C898";
constexpr const char* kWallColour = "#F2E8D5";
constexpr const char* kBoxColour = "#C98B55";
constexpr const char* kPanelColour = "#B8763F";
constexpr const char* kOutsideColour = "#55655A";
constexpr const char* kRailColour = "#6D7F8C";
/// Ground round the arena, out to where no framing of a level reaches: the view is never empty sky.
constexpr float kOutsideSide = 600.0f;
constexpr float kBoxSide = 1.4f;
// Longer than a 2-unit cell is wide, yet it fits once turned by 45 degrees: the panel then spans
// (2.4 + 0.4) * 0.707, about 1.98 units, along each axis.
constexpr float kPanelLength = 2.4f;
constexpr float kPanelThickness = 0.4f;

/// Grows a rectangle of walls from its top-left cell: right as far as walls go, then down while the
/// whole span is wall, so a level of a few hundred wall cells becomes a few dozen boxes.
struct WallSpan {
    int column, row, width, height;
};

// The start cell must be an unclaimed wall. Width is settled before height, so an L shape is
// split: with "###" above "#..", the span from the corner is 3 by 1, because row 1 fails at its
// second column, and the leftover cell starts a span of its own later.
WallSpan Grow(const LevelMap& map, std::vector<std::vector<bool>>& used, int column, int row) {
    // Does no bounds test of its own; the loops below compare the column and row with the map's
    // size before they ask.
    auto free = [&](int c, int r) { return map.rows[r][c] == '#' && !used[r][c]; };
    int width = 1;
    while (column + width < map.width() && free(column + width, row)) ++width;
    int height = 1;
    auto rowFree = [&](int r) {
        for (int c = column; c < column + width; ++c) {
            if (!free(c, r)) return false;
        }
        return true;
    };
    while (row + height < map.height() && rowFree(row + height)) ++height;
    // Claiming the cells here keeps Walls from starting another box inside this one and stops
    // later spans from overlapping it.
    for (int r = row; r < row + height; ++r) {
        for (int c = column; c < column + width; ++c) used[r][c] = true;
    }
    return {column, row, width, height};
}

}  // namespace

// Columns grow towards +x, but rows grow southwards while +z is north, hence the reversed
// subtraction for z. In a grid 7 wide and 5 high, cell (0, 0) lands at x = (0 - 3) * 2 = -6 and z
// = (2 - 0) * 2 = 4. With an even side the root falls on the border between two cells.
glm::vec3 LevelBuilder::CellCentre(const LevelMap& map, LevelMap::Cell cell) {
    return {(static_cast<float>(cell.column) - static_cast<float>(map.width() - 1) / 2.0f) * kCell, 0.0f,
            (static_cast<float>(map.height() - 1) / 2.0f - static_cast<float>(cell.row)) * kCell};
}

LevelBuilder::Built LevelBuilder::Build(const LevelMap& map, std::string name, glm::vec3 origin,
                                        std::string_view enemyTemplate) {
    Built built;
    built.root = GameObject::Create(std::move(name));
    Transform& root = built.root->transform();
    root.SetPosition(origin);
    Floor(map, root);
    Walls(map, root);
    Boxes(map, root);
    Rails(map, root);
    // The level controller destroys the spawn point's parent once it has placed the character, so the
    // point has a container of its own.
    GameObject* container = GameObject::Create("Player Spawn");
    container->transform().SetParent(&root, false);
    GameObject* spawn = GameObject::Create("Spawn Point");
    spawn->transform().SetParent(&container->transform(), false);
    spawn->transform().SetLocalPosition(CellCentre(map, map.Find('P').front()));
    spawn->transform().SetLocalEulerAngles({0.0f, map.facing, 0.0f});
    built.spawn = &spawn->transform();
    Enemies(map, built, enemyTemplate);
    return built;
}

void LevelBuilder::Floor(const LevelMap& map, Transform& root) {
    const glm::vec3 size{static_cast<float>(map.width()) * kCell, 1.0f,
                         static_cast<float>(map.height()) * kCell};
    GameObject* floor = Block(root, "Floor", "Untagged", {0.0f, -0.5f, 0.0f}, size, kFloorColour);
    floor->AddComponent<NavMeshArea>()->area = NavigationArea::Walkable;
    // Only seen, never touched: a tap beyond the walls meets nothing, and the navigation mesh ignores it.
    GameObject* outside = GameObject::Create("Outside");
    outside->transform().SetParent(&root, false);
    outside->transform().SetLocalPosition({0.0f, -0.6f, 0.0f});
    outside->transform().SetLocalScale({kOutsideSide, 1.0f, kOutsideSide});
    auto* look = outside->AddComponent<MeshRenderer>();
    look->SetMesh("Box");
    look->SetColor(*Color::FromHex(kOutsideColour));
}

// Scans in reading order, so the first unclaimed wall it meets is the top-left cell of its span. A
// closed room of 7 by 5 cells has 20 wall cells and yields four boxes: the top row of 7, the left
// and right columns of 4 each, and the remaining 5 cells of the bottom row.
void LevelBuilder::Walls(const LevelMap& map, Transform& root) {
    std::vector<std::vector<bool>> used(map.height(), std::vector<bool>(map.width(), false));
    for (int row = 0; row < map.height(); ++row) {
        for (int column = 0; column < map.width(); ++column) {
            if (map.rows[row][column] != '#' || used[row][column]) continue;
            const WallSpan span = Grow(map, used, column, row);
            const glm::vec3 first = CellCentre(map, {span.column, span.row});
            const glm::vec3 last =
                CellCentre(map, {span.column + span.width - 1, span.row + span.height - 1});
            // The mean of the two corner cells' centres is the middle of the span; half the wall
            // height then stands the box on the floor instead of sinking it halfway.
            const glm::vec3 centre = (first + last) / 2.0f + glm::vec3(0.0f, kWallHeight / 2.0f, 0.0f);
            const glm::vec3 size{static_cast<float>(span.width) * kCell, kWallHeight,
                                 static_cast<float>(span.height) * kCell};
            Block(root, "Wall", "Wall", centre, size, kWallColour);
        }
    }
}

void LevelBuilder::Boxes(const LevelMap& map, Transform& root) {
    const glm::vec3 lift{0.0f, kBoxHeight / 2.0f, 0.0f};
    for (const LevelMap::Cell cell : map.Find('B'))
        Block(root, "Box", "Box", CellCentre(map, cell) + lift, {kBoxSide, kBoxHeight, kBoxSide}, kBoxColour);
    // '/' runs from the cell's south-west corner to its north-east one, '\' the other way.
    for (const auto& [glyph, yaw] : {std::pair{'/', -45.0f}, std::pair{'\\', 45.0f}}) {
        for (const LevelMap::Cell cell : map.Find(glyph)) {
            GameObject* panel = Block(root, "Mirror Box", "Box", CellCentre(map, cell) + lift,
                                      {kPanelLength, kBoxHeight, kPanelThickness}, kPanelColour);
            panel->transform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
        }
    }
}

// A rail is no wall and no box: the laser and the aim line pass over it, and a tap on it walks to the
// nearest floor.
void LevelBuilder::Rails(const LevelMap& map, Transform& root) {
    const glm::vec3 lift{0.0f, kRailHeight / 2.0f, 0.0f};
    for (const LevelMap::Cell cell : map.Find('='))
        Block(root, "Rail", "Untagged", CellCentre(map, cell) + lift, {kCell, kRailHeight, kCell},
              kRailColour);
}

void LevelBuilder::Enemies(const LevelMap& map, Built& built, std::string_view enemyTemplate) {
    const auto source = Resources::Load<Template>(enemyTemplate);
    if (!source) {
        Log::Error("Level '" + built.root->name() + "': the enemy template '" + std::string(enemyTemplate) +
                   "' cannot be loaded; the level has no enemies");
        return;
    }
    // Built once for the whole level and after the template check, so a failed load leaves no
    // patrol points behind.
    const std::vector<Transform*> points = Points(map, built.root->transform());
    for (int row = 0; row < map.height(); ++row) {
        for (int column = 0; column < map.width(); ++column) {
            const char glyph = map.rows[row][column];
            if (glyph != 'E' && !LevelMap::IsPatroller(glyph)) continue;
            GameObject* enemy = Object::Instantiate(*source, &built.root->transform());
            // An enemy that could not be created is left out of built.enemies, so that list holds
            // no null.
            if (enemy == nullptr) continue;
            // Has to precede LookAt, since the direction to the spawn point depends on where the
            // enemy stands.
            enemy->transform().SetLocalPosition(CellCentre(map, {column, row}));
            // A guard watches the way the player comes in, so the first threat is seen face on.
            enemy->transform().LookAt(built.spawn->position());
            built.enemies.push_back(enemy);
            auto* brain = enemy->GetComponent<AICharacterControl>();
            // An enemy without this component still stands in the level and in built.enemies; it
            // just gets no route.
            if (brain == nullptr) continue;
            for (const LevelMap::Patrol& patrol : map.patrols) {
                if (patrol.enemy != glyph) continue;
                // The digit '3' becomes index 2. The parser admits just '1' to '9' here, which
                // keeps the index within the nine entries. An 'E' never gets this far, because
                // patrols are keyed by 'a' to 'h'.
                for (const char point : patrol.points) brain->points.emplace_back(points[point - '1']);
            }
        }
    }
}

// Indexed by digit - 1; a digit not in the grid stays null (the map's check keeps routes to real ones).
std::vector<Transform*> LevelBuilder::Points(const LevelMap& map, Transform& root) {
    std::vector<Transform*> points(9, nullptr);
    // Goes by the digits in the grid, not by the routes, so two patrols that name the same digit
    // share one Transform.
    for (char digit = '1'; digit <= '9'; ++digit) {
        const auto cells = map.Find(digit);
        if (cells.empty()) continue;
        GameObject* point = GameObject::Create(std::string("Patrol Point ") + digit);
        point->transform().SetParent(&root, false);
        point->transform().SetLocalPosition(CellCentre(map, cells.front()));
        points[digit - '1'] = &point->transform();
    }
    return points;
}

GameObject* LevelBuilder::Block(Transform& root, std::string name, const char* tag, glm::vec3 position,
                                glm::vec3 size, const char* colour) {
    GameObject* block = GameObject::Create(std::move(name));
    block->SetTag(tag);
    block->transform().SetParent(&root, false);
    block->transform().SetLocalPosition(position);
    block->transform().SetLocalScale(size);
    block->AddComponent<BoxCollider>();
    auto* look = block->AddComponent<MeshRenderer>();
    look->SetMesh("Box");
    // The parsed colour is dereferenced without a test, so callers must pass a string that FromHex
    // accepts.
    look->SetColor(*Color::FromHex(colour));
    return block;
}

}  // namespace Ricochet
