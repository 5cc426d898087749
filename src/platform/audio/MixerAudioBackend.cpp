/*
 * Plays voices as SDL_mixer channels, with the slot number serving as the channel number. Open
 * brings up the library, the audio subsystem and the device in that order, then hands the
 * constructor a Device that undoes the last two. StartVoice takes its sound data from ChunkFor,
 * which keeps one converted copy per clip, and hangs CountPlayed on the channel; VoicePlayed turns
 * the bytes counted there into seconds.
 */
#include "platform/audio/MixerAudioBackend.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/audio/MixerLibrary.h"
#include "platform/audio/PcmConversion.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

// Turned on only after Mix_OpenAudio succeeds and off by ~Device, so a device that failed to open
// can be tried again.
bool deviceOpen = false;

/// SDL_mixer once Open has loaded it: a backend exists only then.
const MixerLibrary& Mixer() {
    std::string unused;
    return *MixerLibrary::Load(unused);
}

// Rounds a 0…1 gain to SDL_mixer's 0…128 steps: 0.3 gives 38.4, so 38.
int MixerVolume(float gain) {
    return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::size_t voiceCount) {
    if (deviceOpen) {
        Log::Error("Audio: the sound device is already open");
        return nullptr;
    }
    if (std::string why; MixerLibrary::Load(why) == nullptr) {
        Log::Error("Audio: no sound mixer: " + why);
        return nullptr;
    }
    // SDL counts subsystem starts, so this one needs a matching SDL_QuitSubSystem: below when the
    // device fails to open, otherwise in ~Device.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("Audio: no sound system: ") + SDL_GetError());
        return nullptr;
    }
    if (Mixer().Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Error(std::string("Audio: the sound device did not open: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    deviceOpen = true;
    auto device = std::make_unique<Device>();
    int channels = 0;
    // The device may open with another rate or channel count than asked for, so clips are
    // converted to what it reports.
    Mixer().Mix_QuerySpec(&device->layout.freq, &device->layout.format, &channels);
    device->layout.channels = static_cast<Uint8>(channels);
    Mixer().Mix_AllocateChannels(static_cast<int>(voiceCount));
    return std::make_unique<MixerAudioBackend>(Key{}, std::move(device), voiceCount);
}

MixerAudioBackend::Device::~Device() {
    Mixer().Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
}

MixerAudioBackend::MixerAudioBackend(Key, std::unique_ptr<Device> device, std::size_t voiceCount)
    : AudioBackend(voiceCount), device_(std::move(device)), played_(voiceCount) {}

// Channels must fall silent before the chunks they read are freed with the members.
MixerAudioBackend::~MixerAudioBackend() {
    Mixer().Mix_HaltChannel(-1);
}

bool MixerAudioBackend::StartVoice(std::size_t slot, const std::shared_ptr<const AudioClip>& clip, bool loop,
                                   float gain, bool paused) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (chunk == nullptr) return false;
    const int channel = static_cast<int>(slot);
    played_[slot] = 0;
    // A start that failed leaves its counter registered; without this the next start would count
    // each byte twice.
    Mixer().Mix_UnregisterAllEffects(channel);
    Mixer().Mix_RegisterEffect(channel, &MixerAudioBackend::CountPlayed, nullptr, &played_[slot]);
    // A voice that starts paused stays mute for the instant between starting and pausing.
    Mixer().Mix_Volume(channel, paused ? 0 : MixerVolume(gain));
    // The last argument counts repeats after the first pass: -1 loops without end, 0 plays once.
    if (Mixer().Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Error("Audio: '" + clip->Name() + "' did not start: " + Mix_GetError());
        return false;
    }
    if (paused) {
        Mixer().Mix_Pause(channel);
        Mixer().Mix_Volume(channel, MixerVolume(gain));
    }
    return true;
}

void MixerAudioBackend::StopVoice(std::size_t slot) {
    Mixer().Mix_HaltChannel(static_cast<int>(slot));
}

void MixerAudioBackend::PauseVoice(std::size_t slot, bool paused) {
    if (paused) {
        Mixer().Mix_Pause(static_cast<int>(slot));
    } else {
        Mixer().Mix_Resume(static_cast<int>(slot));
    }
}

void MixerAudioBackend::SetVoiceGain(std::size_t slot, float gain) {
    Mixer().Mix_Volume(static_cast<int>(slot), MixerVolume(gain));
}

bool MixerAudioBackend::VoiceEnded(std::size_t slot) const {
    // SDL_mixer reports a paused channel as playing, so a pause does not end the voice.
    return Mixer().Mix_Playing(static_cast<int>(slot)) == 0;
}

double MixerAudioBackend::VoicePlayed(std::size_t slot) const {
    const SDL_AudioSpec& layout = device_->layout;
    // At 44100 Hz, two channels and 16 bits this is 176400 bytes a second, so 88200 counted bytes
    // give 0.5 s. Loops keep adding, so the result can exceed the clip's length.
    const double bytesPerSecond = layout.freq * layout.channels * (SDL_AUDIO_BITSIZE(layout.format) / 8.0);
    return static_cast<double>(played_[slot].load()) / bytesPerSecond;
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    // A clip that is gone plays on no channel, so its converted copy can go too.
    std::erase_if(converted_, [](const auto& entry) { return entry.second.clip.expired(); });
    // Keys are bare addresses, which a new clip may reuse; the purge above keeps it from finding a
    // dead clip's samples.
    if (auto it = converted_.find(clip.get()); it != converted_.end()) return it->second.chunk.get();

    SDL_AudioSpec from{};
    from.freq = clip->SampleRate();
    from.format = AUDIO_S16SYS;
    from.channels = static_cast<Uint8>(clip->Channels());
    const std::span<const std::int16_t> samples = clip->Samples();
    auto pcm = ConvertPcm({reinterpret_cast<const std::uint8_t*>(samples.data()), samples.size_bytes()}, from,
                          device_->layout);
    if (!pcm) {
        Log::Error("Audio: '" + clip->Name() + "' cannot be converted for the device: " + SDL_GetError());
        return nullptr;
    }
    Converted& entry = converted_[clip.get()];
    entry.clip = clip;
    entry.pcm = std::move(*pcm);
    // The chunk points into entry.pcm without copying it, so those bytes must stay put while the
    // chunk lives; map entries do not move when others are added.
    entry.chunk.reset(Mixer().Mix_QuickLoad_RAW(entry.pcm.data(), static_cast<Uint32>(entry.pcm.size())));
    if (!entry.chunk) {
        Log::Error("Audio: '" + clip->Name() + "' gives the device nothing to play: " + Mix_GetError());
        converted_.erase(clip.get());
        return nullptr;
    }
    return entry.chunk.get();
}

void MixerAudioBackend::ChunkFreer::operator()(Mix_Chunk* chunk) const {
    Mixer().Mix_FreeChunk(chunk);
}

void MixerAudioBackend::CountPlayed(int, void*, int bytes, void* counter) {
    static_cast<std::atomic<std::uint64_t>*>(counter)->fetch_add(static_cast<std::uint64_t>(bytes));
}

}  // namespace platform
