/*
 * Keeps a play state of its own beside the device's voice. play_from stops the earlier voice
 * before it starts another, so a player has at most one, and leaving the tree stops it.
 */
#include "engine/scene/audio_player.h"

#include "engine/core/scene_tree.h"

namespace bc {

void AudioPlayer::bind(ClassBuilder<AudioPlayer>& b) {
    b.prop("stream", &AudioPlayer::stream)
        .prop("volume_db", &AudioPlayer::volume_db)
        .prop("loop", &AudioPlayer::loop)
        .prop("autoplay", &AudioPlayer::autoplay)
        .prop_readonly("playing", &AudioPlayer::is_playing)
        .prop_readonly("play_count", &AudioPlayer::play_count);
    b.method("play", &AudioPlayer::play)
        .method("play_from", &AudioPlayer::play_from)
        .method("stop", &AudioPlayer::stop);
}

void AudioPlayer::play_from(double seconds) {
    stop();
    playing_ = true;
    started_from_ = seconds;
    ++play_count_;
    // Loop and volume are handed over here only; setting them later doesn't reach a voice already
    // started.
    if (tree() && tree()->audio && !stream.empty()) voice_ = tree()->audio->play(stream, seconds, loop, volume_db);
}

void AudioPlayer::stop() {
    if (voice_ >= 0 && tree() && tree()->audio) tree()->audio->stop(voice_);
    voice_ = -1;
    playing_ = false;
}

bool AudioPlayer::is_playing() const {
    if (!playing_) return false;
    if (voice_ >= 0 && tree() && tree()->audio) return tree()->audio->is_playing(voice_);
    // With no voice, for want of a device or because it returned -1, the player counts as playing
    // until stop.
    return true;
}

void AudioPlayer::ready() {
    if (autoplay) play();
}

void AudioPlayer::exit_tree() { stop(); }

}  // namespace bc
