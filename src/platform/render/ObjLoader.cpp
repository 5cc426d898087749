/*
 * Turns OBJ text into indexed triangles in one pass over the lines. Position, uv and normal lines
 * fill three lists, and each face line looks its corners up in them, so a face can use only
 * elements listed above it. Corners with the same three indices share one output vertex. Normals
 * that are still missing are computed after the last line, when all faces are known. The first bad
 * line ends the parse: the helpers return false up to Run, which returns none.
 */
#include "platform/render/ObjLoader.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/log/Log.h"

namespace platform {

namespace {

// Run splits at the newline alone, so the carriage return of a CRLF file is dropped here as a
// space.
constexpr std::string_view kSpaces = " \t\r";

/// Splits off the next whitespace-separated token.
std::string_view NextToken(std::string_view& line) {
    const std::size_t begin = line.find_first_not_of(kSpaces);
    if (begin == std::string_view::npos) {
        // The empty token ends the corner loop in ParseFace and fails as a number in ReadVector.
        line = {};
        return {};
    }
    const std::size_t end = std::min(line.find_first_of(kSpaces, begin), line.size());
    const std::string_view token = line.substr(begin, end - begin);
    line.remove_prefix(end);
    return token;
}

// The whole token must be a number: "12x" stops the conversion at the x and is refused. A leading
// plus sign is refused too, as from_chars does not take one.
template <class Number>
bool ParseNumber(std::string_view token, Number& out) {
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), out);
    return error == std::errc{} && end == token.data() + token.size() && !token.empty();
}

class ObjParser {
public:
    explicit ObjParser(std::string_view source) : source_(source) {}

    std::optional<MeshData> Run(std::string_view text);

private:
    using Corner = std::array<int, 3>;  // position, uv, normal; 0 when absent

    bool ParseLine(std::string_view line);
    bool ReadVector(std::string_view rest, int count, glm::vec3& out);
    bool ParseFace(std::string_view rest);
    bool ParseCorner(std::string_view token, Corner& corner);
    bool ResolveIndex(std::string_view text, std::size_t count, int& index);
    std::uint32_t VertexFor(const Corner& corner);
    void FillMissingNormals();
    bool Fail(const std::string& what);

    std::string_view source_;
    // Counts from 1; at 0 Fail leaves the line out of its message.
    int lineNumber_ = 0;
    std::vector<glm::vec3> positions_;
    std::vector<glm::vec2> uvs_;
    std::vector<glm::vec3> normals_;
    std::map<Corner, std::uint32_t> vertexIndex_;
    // Parallel to mesh_.vertices: VertexFor must push to both together.
    std::vector<bool> lacksNormal_;
    MeshData mesh_;
};

std::optional<MeshData> ObjParser::Run(std::string_view text) {
    while (!text.empty()) {
        ++lineNumber_;
        const std::size_t end = std::min(text.find('\n'), text.size());
        if (!ParseLine(text.substr(0, end))) return std::nullopt;
        // Steps over the newline as well; a last line without one would overrun the text by one
        // character, hence the min.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    if (mesh_.indices.empty()) {
        lineNumber_ = 0;
        Fail("no faces");
        return std::nullopt;
    }
    FillMissingNormals();
    // Moves the result out, so a parser serves for one Run.
    return std::move(mesh_);
}

bool ObjParser::ParseLine(std::string_view line) {
    const std::string_view keyword = NextToken(line);
    glm::vec3 value{0.0f};
    if (keyword == "v") {
        if (!ReadVector(line, 3, value)) return false;
        positions_.push_back(value);
    } else if (keyword == "vt") {
        if (!ReadVector(line, 2, value)) return false;
        // Flips v: 0.25 in the file is stored as 0.75.
        uvs_.push_back({value.x, 1.0f - value.y});
    } else if (keyword == "vn") {
        if (!ReadVector(line, 3, value)) return false;
        normals_.push_back(value);
    } else if (keyword == "f") {
        return ParseFace(line);
    }
    // Blank lines, comments and unknown keywords get here and are skipped without a message.
    return true;
}

bool ObjParser::ReadVector(std::string_view rest, int count, glm::vec3& out) {
    for (int i = 0; i < count; ++i) {
        const std::string_view token = NextToken(rest);
        // from_chars accepts "inf" and "nan", so finiteness needs its own test.
        if (!ParseNumber(token, out[i]) || !std::isfinite(out[i])) {
            return Fail("expected " + std::to_string(count) + " finite numbers");
        }
    }
    return true;
}

bool ObjParser::ParseFace(std::string_view rest) {
    std::vector<std::uint32_t> polygon;
    for (std::string_view token = NextToken(rest); !token.empty(); token = NextToken(rest)) {
        Corner corner{};
        if (!ParseCorner(token, corner)) return false;
        polygon.push_back(VertexFor(corner));
    }
    if (polygon.size() < 3) return Fail("a face needs at least 3 corners");
    // Fans out from the first corner: corners 0 1 2 3 give the triangles 0 1 2 and 0 2 3. This
    // covers the face correctly when it is convex.
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
        mesh_.indices.insert(mesh_.indices.end(), {polygon[0], polygon[i], polygon[i + 1]});
    }
    return true;
}

// Reads up to three indices divided by slashes. "7//3" sets position 7 and normal 3 and leaves uv
// at 0; "7" alone sets just the position. An empty position is passed on and fails as a number.
bool ObjParser::ParseCorner(std::string_view token, Corner& corner) {
    const std::array<std::size_t, 3> counts{positions_.size(), uvs_.size(), normals_.size()};
    for (std::size_t part = 0; part < 3; ++part) {
        const std::size_t slash = std::min(token.find('/'), token.size());
        const std::string_view text = token.substr(0, slash);
        if (part == 0 || !text.empty()) {
            if (!ResolveIndex(text, counts[part], corner[part])) return false;
        }
        if (slash == token.size()) break;
        token.remove_prefix(slash + 1);
    }
    return true;
}

// Results stay 1-based, which keeps 0 free to mean absent. With 8 elements, -1 becomes 8 and -8
// becomes 1, while 0, 9 and -9 are refused.
bool ObjParser::ResolveIndex(std::string_view text, std::size_t count, int& index) {
    int value = 0;
    if (!ParseNumber(text, value)) return Fail("bad face index '" + std::string(text) + "'");
    // Negative indices count back from the latest element.
    const long long resolved = value < 0 ? static_cast<long long>(count) + value + 1 : value;
    if (resolved < 1 || resolved > static_cast<long long>(count)) {
        return Fail("face index " + std::to_string(value) + " refers to none of " + std::to_string(count) +
                    " elements");
    }
    index = static_cast<int>(resolved);
    return true;
}

std::uint32_t ObjParser::VertexFor(const Corner& corner) {
    // The size before the push is the index the new vertex will get, so nothing may be added to
    // the vertices in between.
    const auto [it, added] =
        vertexIndex_.try_emplace(corner, static_cast<std::uint32_t>(mesh_.vertices.size()));
    if (!added) return it->second;
    MeshData::Vertex vertex;
    vertex.position = positions_[corner[0] - 1];
    if (corner[1] != 0) vertex.uv = uvs_[corner[1] - 1];
    // A zero-length normal counts as missing, since normalising it would divide by zero.
    const bool hasNormal = corner[2] != 0 && glm::length(normals_[corner[2] - 1]) > 1e-12f;
    vertex.normal = hasNormal ? glm::normalize(normals_[corner[2] - 1]) : glm::vec3(0.0f);
    mesh_.vertices.push_back(vertex);
    lacksNormal_.push_back(!hasNormal);
    return it->second;
}

void ObjParser::FillMissingNormals() {
    for (std::size_t i = 0; i < mesh_.indices.size(); i += 3) {
        auto& a = mesh_.vertices[mesh_.indices[i]];
        auto& b = mesh_.vertices[mesh_.indices[i + 1]];
        auto& c = mesh_.vertices[mesh_.indices[i + 2]];
        // Left unnormalised on purpose of weighting: its length is twice the triangle's area, so
        // large triangles pull a shared normal more than small ones.
        const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        for (std::size_t k = 0; k < 3; ++k) {
            const std::uint32_t index = mesh_.indices[i + k];
            if (lacksNormal_[index]) mesh_.vertices[index].normal += face;
        }
    }
    for (std::size_t i = 0; i < mesh_.vertices.size(); ++i) {
        if (!lacksNormal_[i]) continue;
        glm::vec3& normal = mesh_.vertices[i].normal;
        // Triangles without area, or faces that cancel out, leave no direction to normalise; up
        // stands in.
        normal = glm::length(normal) > 1e-12f ? glm::normalize(normal) : glm::vec3(0, 1, 0);
    }
}

// Returns false every time, so a caller can report and give up in one return statement.
bool ObjParser::Fail(const std::string& what) {
    const std::string where = lineNumber_ > 0 ? ":" + std::to_string(lineNumber_) : "";
    Log::Error("OBJ " + std::string(source_) + where + ": " + what + "; the mesh is not loaded");
    return false;
}

}  // namespace

std::optional<MeshData> ObjLoader::Parse(std::string_view text, std::string_view source) {
    return ObjParser(source).Run(text);
}

std::optional<MeshData> ObjLoader::LoadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("OBJ " + path.string() + ": cannot be read; the mesh is not loaded");
        return std::nullopt;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return Parse(text, path.string());
}

}  // namespace platform
