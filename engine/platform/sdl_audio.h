// Sound through SDL_mixer. Without a sound device the game runs silent.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/files.h"
#include "engine/scene/audio_player.h"

struct Mix_Chunk;

namespace bc {



class SdlAudio : public AudioServer {
public:
    // Opens the device; returns nothing when there is none.
    static std::unique_ptr<SdlAudio> open(const AssetPaths& paths);
    ~SdlAudio() override;

    int play(const std::string& path, double from, bool loop, double volume_db) override;
    void stop(int voice) override;
    bool is_playing(int voice) const override;

private:
    explicit SdlAudio(const AssetPaths& paths);
    Mix_Chunk* chunk(const std::string& path);
    struct Channel {
        int generation = 0;
        Mix_Chunk* part = nullptr;  // a view into a cached chunk, for starts part-way in
    };
    const AssetPaths& paths_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::vector<Channel> channels_;
    int frequency_ = 44100;
    int channels_out_ = 2;
    int bytes_per_sample_ = 2;
};

}  // namespace bc
