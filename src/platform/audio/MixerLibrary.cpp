/*
 * Fills a table of SDL_mixer function pointers and hands it out only once every entry is set, so
 * callers need no check per function.
 */
#include "platform/audio/MixerLibrary.h"

#include "platform/storage/SharedLibrary.h"

namespace platform {

// Defined here, where SharedLibrary is complete, because library_ must be able to delete it.
MixerLibrary::MixerLibrary() = default;
MixerLibrary::~MixerLibrary() = default;

const MixerLibrary* MixerLibrary::Load(std::string& error) {
    // Both statics are set once: a failed opening is not retried, and later calls get the same
    // reason.
    static std::string why;
    static const std::unique_ptr<MixerLibrary> loaded = Open(why);
    if (!loaded) error = why;
    return loaded.get();
}

std::unique_ptr<MixerLibrary> MixerLibrary::Open(std::string& error) {
    std::unique_ptr<MixerLibrary> mixer(new MixerLibrary);
#if defined(__EMSCRIPTEN__)
    (void)error;  // linked in: nothing to fail
#define RICOCHET_MIXER_LINKED(name) mixer->name = &::name;
    RICOCHET_MIXER_FUNCTIONS(RICOCHET_MIXER_LINKED)
#undef RICOCHET_MIXER_LINKED
#else
    mixer->library_ = SharedLibrary::Open(kFile, error);
    if (!mixer->library_) return nullptr;
#define RICOCHET_MIXER_FIND(name) \
    if (!mixer->library_->Find(#name, mixer->name, error)) return nullptr;
    RICOCHET_MIXER_FUNCTIONS(RICOCHET_MIXER_FIND)
#undef RICOCHET_MIXER_FIND
#endif
    return mixer;
}

}  // namespace platform
