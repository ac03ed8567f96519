// The tents, in which the player sits and sleeps (the sun runs fast; waking restores energy at a
// cost in hunger and thirst and saves the game), and the tanning rack, which only stands and saves
// its place. The stick tent also shelters the player; the hide tent can be packed up.
#pragma once

#include "game/camp/Structure.h"

namespace bc {
class AnimationPlayer;
class Sprite;
}  // namespace bc

namespace game {

class Tent : public Structure {
    BC_CLASS(Tent, Structure)
public:
    static void bind(bc::ClassBuilder<Tent>& b);

    static constexpr int kSleepFrames = 600;

    int wakeup = 0;
    int timersleep = 0;

    void _on_Use_pressed();
    void _on_Exit_pressed();
    void _on_Sleep_pressed();

    void ready() override;
    void physics_process(double dt) override;

protected:
    // The stick tent counts as shelter and sets the sleep objective; the hide tent does neither.
    virtual bool shelters() const = 0;

private:
    void wake_up();

    bc::Sprite* picture_ = nullptr;
    bc::Node2D* panel_ = nullptr;
    bc::AnimationPlayer* sleep_ = nullptr;
};

class StickTent : public Tent {
    BC_CLASS(StickTent, Tent)
public:
    static void bind(bc::ClassBuilder<StickTent>&) {}

protected:
    bool shelters() const override { return true; }
};

class HideTent : public Tent {
    BC_CLASS(HideTent, Tent)
public:
    static void bind(bc::ClassBuilder<HideTent>& b);

    // Gives back what building the tent took and moves the tent out of sight.
    void _on_PackUp_pressed();

    void ready() override;

protected:
    bool shelters() const override { return false; }
    void approach(bool near) override;

private:
    bc::Node2D* pack_up_ = nullptr;
};

class TanningRack : public Structure {
    BC_CLASS(TanningRack, Structure)
public:
    static void bind(bc::ClassBuilder<TanningRack>&) {}
};

}  // namespace game
