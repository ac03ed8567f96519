// `AudioPlayer`: plays a sound by asset path, through the tree's sound device (`AudioServer`).
#pragma once

#include <string>

#include "engine/core/node.h"

namespace bc {

// The sound device the players of a tree play through; a tree without one plays silently.
class AudioServer {
public:
    virtual ~AudioServer() = default;
    // Starts `path` `from` seconds in; returns a voice id, or -1 when it can't play.
    virtual int play(const std::string& path, double from, bool loop, double volume_db) = 0;
    virtual void stop(int voice) = 0;
    virtual bool is_playing(int voice) const = 0;
};

// Plays a stream by asset path. Without a sound device it keeps the same state and stays silent.
class AudioPlayer : public Node {
    BC_CLASS(AudioPlayer, Node)
public:
    static void bind(ClassBuilder<AudioPlayer>& b);
    std::string stream;
    double volume_db = 0;
    bool loop = false;
    bool autoplay = false;

    void play() { play_from(0); }
    void play_from(double seconds);
    void stop();
    // True from a play until a stop (or, with a device, until a non-looping stream ends).
    bool is_playing() const;
    double started_from() const { return started_from_; }
    int play_count() const { return play_count_; }

    void ready() override;
    void exit_tree() override;

private:
    bool playing_ = false;
    int voice_ = -1;
    double started_from_ = 0;
    int play_count_ = 0;
};

}  // namespace bc
