// OBJ mesh files through the engine's loader.
#include <cstddef>
#include <cstdint>

#include "FuzzWorkspace.h"
#include "platform/render/ObjLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzWorkspace::Get();
    const auto mesh = platform::ObjLoader::Parse(fuzzing::AsText(data, size), "Fuzz.obj");
    // Refusing the input is a valid outcome with nothing to check; only a mesh that is returned
    // must report an empty problem text.
    if (mesh) fuzzing::Require(mesh->Problem().empty(), "a loaded mesh is drawable");
    return 0;
}
