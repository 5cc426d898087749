/*
 * Turns ground triangles and obstacle boxes into the bytes of a single Detour tile. The input is
 * first gathered into one triangle list, which also fixes the bounds and size of the voxel grid.
 * Recast then rasterises it, divides the open surface into regions, traces these into polygons and
 * samples their heights, each stage working on the result of the one before. Unusable triangles
 * and boxes are skipped with a warning, while bad settings or a failed stage log an error and end
 * the build without a tile.
 */
#include "platform/nav/NavMeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/log/Log.h"
#include "platform/nav/RecastLog.h"
#include "platform/object/IsFinite.h"
#include "platform/object/VectorText.h"

namespace platform {

namespace {

// Past this, one tile would take more memory than a phone should spend on a level.
constexpr long long kMaxGridCells = 2048LL * 2048LL;
// Detour stores at most six vertices per polygon and refuses to create a tile from larger ones.
constexpr int kVertsPerPolygon = 6;
// Detour's default filter rejects polygons whose flags are 0.
constexpr unsigned short kWalkableFlags = 1;
// Recast's working limits, in voxels and cells.
constexpr int kMinWalkableHeight = 3;
// In world units, unlike the cell counts around it; `MakeConfig` divides it by the cell size, so
// cells of 0.25 give 48.
constexpr float kMaxEdgeLength = 12.0f;
constexpr float kMaxSimplificationError = 1.3f;
// Region limits are given as the side of a square of cells. Isolated regions under 8 x 8 = 64
// cells are dropped, and those under 20 x 20 = 400 are merged into a neighbour where possible.
constexpr int kMinRegionSide = 8;
constexpr int kMergeRegionSide = 20;
constexpr float kDetailSampleCells = 6.0f;

// Corners are numbered by their sign bits (x = 1, y = 2, z = 4); each face lists four in cyclic order.
constexpr std::array<std::array<int, 4>, 6> kBoxFaces{
    {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}}};

using Heightfield = RecastPtr<rcHeightfield, rcFreeHeightField>;
using CompactHeightfield = RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield>;
using ContourSet = RecastPtr<rcContourSet, rcFreeContourSet>;
using PolyMesh = RecastPtr<rcPolyMesh, rcFreePolyMesh>;
using PolyMeshDetail = RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail>;

// Triangles in Recast's layout. Ground comes before obstacles: where spans overlap, the one rasterised
// later keeps its own area unless both tops are within a step, so a box wins over the floor under it.
struct Geometry {
    // Three floats per vertex and three indices per triangle, but one area per triangle, which is
    // why `TriangleCount` goes by `areas`. `AddTriangle` extends both lists together to keep them
    // matched.
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> areas;

    int VertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int TriangleCount() const { return static_cast<int>(areas.size()); }

    int AddVertex(glm::vec3 v) {
        vertices.insert(vertices.end(), {v.x, v.y, v.z});
        return VertexCount() - 1;
    }
    void AddTriangle(int a, int b, int c, unsigned char area) {
        triangles.insert(triangles.end(), {a, b, c});
        areas.push_back(area);
    }
};

void Fail(std::string_view reason) {
    Log::Error("Navigation mesh not built: " + std::string(reason));
}

// The finite check is needed for infinity, which would pass the comparison; NaN fails both.
bool Positive(float v) {
    return std::isfinite(v) && v > 0.0f;
}
bool NotNegative(float v) {
    return std::isfinite(v) && v >= 0.0f;
}

bool ValidSettings(const NavMeshSettings& s) {
    if (!Positive(s.cellSize) || !Positive(s.cellHeight)) {
        Fail("invalid settings: cell size and cell height must be positive");
        return false;
    }
    if (!Positive(s.agentHeight) || !NotNegative(s.agentRadius) || !NotNegative(s.agentMaxClimb)) {
        Fail("invalid settings: agent height must be positive, agent radius and climb not negative");
        return false;
    }
    // Stated as the accepted range and then negated, so that NaN is refused as well.
    if (!(s.agentMaxSlope > 0.0f && s.agentMaxSlope < 90.0f)) {
        Fail("invalid settings: the maximum slope must lie between 0 and 90 degrees");
        return false;
    }
    return true;
}

// The caller makes sure that three indices exist from `first` on. The range check has to come
// before the vertex is read.
bool UsableTriangle(const NavMeshBuildInput& input, std::size_t first) {
    for (std::size_t k = 0; k < 3; ++k) {
        const std::uint32_t index = input.indices[first + k];
        if (index >= input.vertices.size() || !IsFinite(input.vertices[index])) return false;
    }
    return true;
}

// Either winding counts: the input is ground, so a face pointing down is the same face seen from below.
unsigned char GroundArea(glm::vec3 a, glm::vec3 b, glm::vec3 c, float minNormalY) {
    // The normal's y divided by its length is the cosine of the slope; multiplying instead avoids
    // dividing by zero for a triangle without area. With a limit of 45 degrees the bound is about
    // 0.71, so a slope of 30 (0.87) is walkable and one of 60 (0.5) is not. Steep triangles stay
    // in the geometry as unwalkable surface.
    const glm::vec3 normal = glm::cross(b - a, c - a);
    const float length = glm::length(normal);
    return length > 0.0f && std::abs(normal.y) >= minNormalY * length ? RC_WALKABLE_AREA : RC_NULL_AREA;
}

void ReportSkippedTriangles(int skipped, std::size_t firstSkipped, std::size_t leftoverIndices) {
    if (skipped > 0) {
        Log::Warning("Navigation mesh input: skipped " + std::to_string(skipped) +
                     " triangles with an index out of range or a vertex that is not a finite number (first: "
                     "triangle " +
                     std::to_string(firstSkipped) + ")");
    }
    if (leftoverIndices > 0) {
        Log::Warning("Navigation mesh input: ignored " + std::to_string(leftoverIndices) +
                     " trailing indices that do not make a whole triangle");
    }
}

// Copies the usable ground triangles and returns how many there are. The count covers ground alone
// only while this runs before `AddObstacles`. Triangles that are too steep count too, so ground
// made only of those passes here and fails later as not walkable.
int AddGround(const NavMeshBuildInput& input, float maxSlopeDegrees, Geometry& geometry) {
    const float minNormalY = std::cos(glm::radians(maxSlopeDegrees));
    // Maps input vertices to copied ones, with -1 for not copied yet. Shared vertices are copied
    // once, and those no usable triangle refers to are left out, so a stray or non-finite vertex
    // cannot stretch the bounds of the grid.
    std::vector<int> remap(input.vertices.size(), -1);
    const auto vertex = [&](std::uint32_t index) {
        if (remap[index] < 0) remap[index] = geometry.AddVertex(input.vertices[index]);
        return remap[index];
    };
    int skipped = 0;
    std::size_t firstSkipped = 0;
    const std::size_t triangleCount = input.indices.size() / 3;
    for (std::size_t t = 0; t < triangleCount; ++t) {
        if (!UsableTriangle(input, 3 * t)) {
            if (skipped++ == 0) firstSkipped = t;
            continue;
        }
        const std::uint32_t* corner = &input.indices[3 * t];
        const unsigned char area = GroundArea(input.vertices[corner[0]], input.vertices[corner[1]],
                                              input.vertices[corner[2]], minNormalY);
        geometry.AddTriangle(vertex(corner[0]), vertex(corner[1]), vertex(corner[2]), area);
    }
    // Eight indices, for example, make two triangles and leave two over.
    ReportSkippedTriangles(skipped, firstSkipped, input.indices.size() % 3);
    return geometry.TriangleCount();
}

// The length test refuses a rotation of all zeros, which has no direction to normalise, and one
// holding NaN or infinity.
bool UsableBox(const NavMeshBox& box) {
    return IsFinite(box.center) && Positive(box.halfExtents.x) && Positive(box.halfExtents.y) &&
           Positive(box.halfExtents.z) && Positive(glm::length(box.rotation));
}

// Adds eight corners and twelve triangles. Corner 5 has bits 1 and 4 set, so it lies at +x, -y, +z
// before rotation. The rotation is normalised first because one of another length would distort
// the box.
void AddBox(const NavMeshBox& box, Geometry& geometry) {
    const glm::quat rotation = glm::normalize(box.rotation);
    std::array<int, 8> corners{};
    for (int c = 0; c < 8; ++c) {
        const glm::vec3 sign{(c & 1) ? 1.0f : -1.0f, (c & 2) ? 1.0f : -1.0f, (c & 4) ? 1.0f : -1.0f};
        corners[c] = geometry.AddVertex(box.center + rotation * (sign * box.halfExtents));
    }
    // Each face is split along the diagonal from its first to its third corner: 0, 2, 6, 4 gives
    // 0-2-6 and 0-6-4. Winding does not matter, since the area is given outright and not worked
    // out from the normal.
    for (const auto& face : kBoxFaces) {
        geometry.AddTriangle(corners[face[0]], corners[face[1]], corners[face[2]], RC_NULL_AREA);
        geometry.AddTriangle(corners[face[0]], corners[face[2]], corners[face[3]], RC_NULL_AREA);
    }
}

void AddObstacles(const std::vector<NavMeshBox>& boxes, Geometry& geometry) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (UsableBox(boxes[i])) {
            AddBox(boxes[i], geometry);
            continue;
        }
        Log::Warning("Navigation mesh input: skipped obstacle " + std::to_string(i) + " at " +
                     VectorText(boxes[i].center) +
                     ": its placement must be finite numbers and its half extents positive");
    }
}

rcConfig MakeConfig(const NavMeshSettings& s, const Geometry& geometry) {
    rcConfig config{};
    config.cs = s.cellSize;
    config.ch = s.cellHeight;
    config.walkableSlopeAngle = s.agentMaxSlope;
    // Height and radius round up and climb rounds down, so the grid never grants an agent more
    // than its settings allow. With cells of 0.25 a height of 2.0 gives 8, a radius of 0.4 gives 2
    // and a climb of 0.4 gives 1. A climb below one cell height becomes 0.
    config.walkableHeight =
        std::max(kMinWalkableHeight, static_cast<int>(std::ceil(s.agentHeight / s.cellHeight)));
    config.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    config.maxEdgeLen = static_cast<int>(kMaxEdgeLength / s.cellSize);
    config.maxSimplificationError = kMaxSimplificationError;
    config.minRegionArea = kMinRegionSide * kMinRegionSide;
    config.mergeRegionArea = kMergeRegionSide * kMergeRegionSide;
    config.maxVertsPerPoly = kVertsPerPolygon;
    // The two detail values are in world units, while the limits above are in cells or voxels.
    config.detailSampleDist = kDetailSampleCells * s.cellSize;
    config.detailSampleMaxError = s.cellHeight;
    // The bounds take in obstacles as well as ground, so a box far outside the ground enlarges the
    // grid too.
    rcCalcBounds(geometry.vertices.data(), geometry.VertexCount(), config.bmin, config.bmax);
    // A cell of margin keeps the grid at least two cells wide even for ground that is a line seen from
    // above (a wall), which Recast would otherwise rasterise into a grid of no cells at all.
    for (const int axis : {0, 2}) {
        config.bmin[axis] -= config.cs;
        config.bmax[axis] += config.cs;
    }
    // `height` here is the cell count along z, not a vertical size. Ground 10 wide with cells of
    // 0.25 gives 42 cells: 40 for the ground and one of margin on each side.
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

bool FitsOneTile(const rcConfig& config) {
    // Widened before multiplying, because the product of two large grid sides can overflow an int.
    // Checked before rasterising so that an oversized grid is never allocated.
    if (static_cast<long long>(config.width) * config.height <= kMaxGridCells) return true;
    Fail("the level needs " + std::to_string(config.width) + " x " + std::to_string(config.height) +
         " cells, more than one mesh holds; use a larger cell size");
    return false;
}

Heightfield Rasterise(RecastLog& context, const rcConfig& config, const Geometry& geometry) {
    Heightfield solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
                             config.cs, config.ch) ||
        !rcRasterizeTriangles(&context, geometry.vertices.data(), geometry.VertexCount(),
                              geometry.triangles.data(), geometry.areas.data(), geometry.TriangleCount(),
                              *solid, config.walkableClimb)) {
        Fail("Recast could not rasterise the level");
        return nullptr;
    }
    // The order matters. This filter makes low obstacle tops walkable when they are within a climb
    // of walkable ground, which is how agents can cross a box no higher than a step. The next two
    // then take away ledges and places with too little headroom, and must also judge the surfaces
    // added here.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);
    return solid;
}

// Keeps the open space above the solid spans and divides it into regions. Eroding by the agent's
// radius comes first, so that a path for the agent's centre keeps its body clear of walls and
// edges. The distance field has to exist before the regions are grown from it. The border size is
// 0 because a single tile has no neighbours to join.
CompactHeightfield Partition(RecastLog& context, const rcConfig& config, rcHeightfield& solid) {
    CompactHeightfield open(rcAllocCompactHeightfield());
    if (!open ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, solid, *open) ||
        !rcErodeWalkableArea(&context, config.walkableRadius, *open) ||
        !rcBuildDistanceField(&context, *open) ||
        !rcBuildRegions(&context, *open, 0, config.minRegionArea, config.mergeRegionArea)) {
        Fail("Recast could not divide the walkable area into regions");
        return nullptr;
    }
    return open;
}

PolyMesh BuildPolygons(RecastLog& context, const rcConfig& config, rcCompactHeightfield& open) {
    ContourSet contours(rcAllocContourSet());
    PolyMesh polygons(rcAllocPolyMesh());
    // Building polygons is skipped when there are no contours, so that an empty result gets the
    // more helpful message below instead of this one. The contours are needed only here and are
    // freed on return.
    if (!contours || !polygons ||
        !rcBuildContours(&context, open, config.maxSimplificationError, config.maxEdgeLen, *contours) ||
        (contours->nconts > 0 && !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons))) {
        Fail("Recast could not trace the outlines of the walkable area");
        return nullptr;
    }
    if (contours->nconts == 0 || polygons->npolys == 0) {
        Fail("nothing is walkable: the ground is too steep, too low under obstacles or covered by them");
        return nullptr;
    }
    return polygons;
}

// Heights are sampled from the compact heightfield, which therefore has to outlive the polygon
// stage.
PolyMeshDetail BuildDetail(RecastLog& context, const rcConfig& config, const rcPolyMesh& polygons,
                           const rcCompactHeightfield& open) {
    PolyMeshDetail detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, polygons, open, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail)) {
        Fail("Recast could not sample the height of the walkable area");
        return nullptr;
    }
    return detail;
}

// Recast puts the surface at the top of the voxel holding the ground, up to one cell height above it.
// One cell lower is exact for ground on a cell boundary (the lowest floor always is) and never floats.
void LowerByOneCell(rcPolyMeshDetail& detail, float cellHeight, float* bmin) {
    // Detail vertices hold world heights and are moved one by one. Polygon vertices are stored as
    // cell counts from `bmin`, so lowering that lowers them all. With a cell height of 0.25, a
    // lowest floor at 0 is first placed at 0.25 and comes back to 0.
    for (int i = 0; i < detail.nverts; ++i) detail.verts[3 * i + 1] -= cellHeight;
    bmin[1] -= cellHeight;
}

std::optional<NavMeshBuilder::Tile> CreateTile(const NavMeshSettings& settings, rcPolyMesh& polygons,
                                               rcPolyMeshDetail& detail) {
    // Recast leaves the flags for the caller to fill in. Without this loop every polygon would
    // keep 0 and no query would find any ground.
    for (int i = 0; i < polygons.npolys; ++i) {
        if (polygons.areas[i] == RC_WALKABLE_AREA) polygons.flags[i] = kWalkableFlags;
    }
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    // Detour takes these in world units, so they come from the settings and not from the rounded
    // voxel counts.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    // Runs after `bmin` has been copied, as it changes that copy and leaves the polygon mesh's own
    // bounds alone. The detail vertices change in place, and `params` already points at them. A
    // second call would lower the surface again.
    LowerByOneCell(detail, polygons.ch, params.bmin);
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    // Detour copies everything into one new block, so the polygon and detail meshes can be freed
    // afterwards. The block comes from Detour's allocator, hence `dtFree` in the tile.
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        Fail("Detour could not create the mesh data (" + std::to_string(polygons.npolys) + " polygons, " +
             std::to_string(polygons.nverts) + " vertices)");
        return std::nullopt;
    }
    return NavMeshBuilder::Tile{RecastPtr<unsigned char, dtFree>(data), size, polygons.npolys};
}

}  // namespace

std::optional<NavMeshBuilder::Tile> NavMeshBuilder::Build(const NavMeshBuildInput& input,
                                                          const NavMeshSettings& settings) {
    if (!ValidSettings(settings)) return std::nullopt;
    Geometry geometry;
    if (AddGround(input, settings.agentMaxSlope, geometry) == 0) {
        Fail("the input has no usable ground triangles");
        return std::nullopt;
    }
    // Added after the ground because the later triangles decide the area where the two overlap.
    AddObstacles(input.obstacles, geometry);
    const rcConfig config = MakeConfig(settings, geometry);
    if (!FitsOneTile(config)) return std::nullopt;

    RecastLog context;
    // A null result passes down the chain, so later stages are skipped and one check at the end is
    // enough; the stage that failed has already logged why. The results stay in local variables
    // because `BuildDetail` needs both the polygons and the open heightfield.
    const Heightfield solid = Rasterise(context, config, geometry);
    const CompactHeightfield open = solid ? Partition(context, config, *solid) : nullptr;
    const PolyMesh polygons = open ? BuildPolygons(context, config, *open) : nullptr;
    const PolyMeshDetail detail = polygons ? BuildDetail(context, config, *polygons, *open) : nullptr;
    if (!detail) return std::nullopt;
    return CreateTile(settings, *polygons, *detail);
}

}  // namespace platform
