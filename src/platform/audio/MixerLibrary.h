#pragma once

#include <memory>
#include <string>

#include <SDL_mixer.h>

namespace platform {

class SharedLibrary;

// Every SDL_mixer function the sound device calls.
#define RICOCHET_MIXER_FUNCTIONS(X) \
    X(Mix_AllocateChannels)         \
    X(Mix_CloseAudio)               \
    X(Mix_FreeChunk)                \
    X(Mix_HaltChannel)              \
    X(Mix_OpenAudio)                \
    X(Mix_Pause)                    \
    X(Mix_PlayChannel)              \
    X(Mix_Playing)                  \
    X(Mix_QuerySpec)                \
    X(Mix_QuickLoad_RAW)            \
    X(Mix_RegisterEffect)           \
    X(Mix_Resume)                   \
    X(Mix_UnregisterAllEffects)     \
    X(Mix_Volume)

/// SDL_mixer, opened when the sound device opens rather than when the game starts: with the decoders it
/// pulls in (MIDI, MOD, FLAC, MP3, Opus, none of which the game plays) it is half the libraries a start
/// would map, and a headless run never opens a sound device. A build without run-time loading (the
/// browser's) links it and only fills the table. Its functions are called through the members named
/// after them.
class MixerLibrary {
public:
    static constexpr const char* kFile = "libSDL2_mixer-2.0.so.0";

    /// The game's SDL_mixer, opened by the first call; none, with why in `error`, when it cannot be.
    static const MixerLibrary* Load(std::string& error);
    ~MixerLibrary();
    MixerLibrary(const MixerLibrary&) = delete;
    MixerLibrary& operator=(const MixerLibrary&) = delete;

#define RICOCHET_MIXER_MEMBER(name) decltype(&::name) name = nullptr;
    RICOCHET_MIXER_FUNCTIONS(RICOCHET_MIXER_MEMBER)
#undef RICOCHET_MIXER_MEMBER

private:
    MixerLibrary();
    static std::unique_ptr<MixerLibrary> Open(std::string& error);

    std::unique_ptr<SharedLibrary> library_;
};

}  // namespace platform
