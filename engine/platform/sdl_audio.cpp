/*
 * Plays sounds on a fixed set of mixer channels, keeping each decoded file for later starts. A
 * start picks a free channel and returns a voice number that also carries that channel's
 * generation, so stop() and is_playing() can tell a finished sound from a newer one on the same
 * channel.
 */
#include "engine/platform/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/io/files.h"

namespace bc {

namespace {
constexpr int kChannels = 32;
}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::open(const AssetPaths& paths) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log_line(std::string("no sound: ") + Mix_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    return std::unique_ptr<SdlAudio>(new SdlAudio(paths));
}

SdlAudio::SdlAudio(const AssetPaths& paths) : paths_(paths) {
    Mix_AllocateChannels(kChannels);
    channels_.resize(kChannels);
    Uint16 format = 0;
    Mix_QuerySpec(&frequency_, &format, &channels_out_);
    bytes_per_sample_ = SDL_AUDIO_BITSIZE(format) / 8;
}

SdlAudio::~SdlAudio() {
    // Playback stops first, then the parts go before the cached chunks whose samples they point
    // into.
    Mix_HaltChannel(-1);
    for (auto& c : channels_)
        if (c.part) Mix_FreeChunk(c.part);
    for (auto& [k, ch] : chunks_)
        if (ch) Mix_FreeChunk(ch);
    Mix_CloseAudio();
    Mix_Quit();
}

Mix_Chunk* SdlAudio::chunk(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = nullptr;
    if (auto file = paths_.resolve(path)) c = Mix_LoadWAV(file->c_str());
    if (!c) log_line("missing sound: " + path);
    // A failed load is stored as null, so it is logged once.
    chunks_[path] = c;
    return c;
}

int SdlAudio::play(const std::string& path, double from, bool loop, double volume_db) {
    Mix_Chunk* c = chunk(path);
    if (!c) return -1;
    Mix_Chunk* use = c;
    Mix_Chunk* part = nullptr;
    if (from > 0) {
        size_t frame = size_t(channels_out_ * bytes_per_sample_);
        // Whole frames keep the samples and channels aligned: 0.5 s at 44100 Hz in 16-bit stereo
        // is 22050 * 4 = 88200 bytes.
        size_t offset = size_t(from * frequency_) * frame;
        if (offset >= c->alen) return -1;
        // This chunk points into the cached samples without copying them.
        part = Mix_QuickLoad_RAW(c->abuf + offset, Uint32(c->alen - offset));
        if (!part) return -1;
        use = part;
    }
    int ch = Mix_PlayChannel(-1, use, loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) {
        if (part) Mix_FreeChunk(part);
        return -1;
    }
    Channel& slot = channels_[size_t(ch)];
    if (slot.part) Mix_FreeChunk(slot.part);  // the channel was free, so its last part is done
    slot.part = part;
    ++slot.generation;
    // Decibels to a linear gain, capped at full volume: -20 gives 0.1, and 0.1 * 128 rounds to 13.
    double gain = std::pow(10.0, volume_db / 20.0);
    Mix_Volume(ch, int(std::lround(std::fmin(1.0, gain) * MIX_MAX_VOLUME)));
    // Channel 3 in its second use gives 3 + 2 * 32 = 67; the remainder and quotient by 32 give
    // both back.
    return ch + slot.generation * kChannels;
}

void SdlAudio::stop(int voice) {
    if (!is_playing(voice)) return;
    Mix_HaltChannel(voice % kChannels);
}

bool SdlAudio::is_playing(int voice) const {
    if (voice < 0) return false;
    int ch = voice % kChannels;
    if (channels_[size_t(ch)].generation != voice / kChannels) return false;
    return Mix_Playing(ch) != 0;
}

}  // namespace bc
