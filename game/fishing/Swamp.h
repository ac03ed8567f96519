// The swamps: shallow water the player wades through. Every swamp fills the waterskin and opens a
// fishing menu on a screen panel while the rod is held. `Swamp` is the game's own: a level gate by
// its `type`, bait chosen from the item lists, a bite 502 updates after the cast, catches by the
// catch tables, the net, and the leeches once a visit. `Swamplevel3` and `Swamplevel5` are simpler
// ones a scene may stand directly under its `World`: a carp or a pike at every press of `Hook`.
#pragma once

#include <array>
#include <initializer_list>

#include "engine/scene/node2d.h"
#include "game/camp/camp_kit.h"
#include "game/core/links.h"
#include "game/fishing/fishing.h"

namespace bc {
class AnimationPlayer;
class AudioPlayer;
class BaseButton;
class Label;
class Sprite;
}  // namespace bc

namespace game {

// What every swamp shares: the wading, the buttons it shows, the fishing menu and the water.
class SwampBase : public bc::Node2D {
    BC_CLASS(SwampBase, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<SwampBase>& b);

    static constexpr int kFullWaterskin = 10;

    void _on_Area_body_entered(bc::Node* body);
    void _on_Area_body_exited(bc::Node* body);
    virtual void _on_Fish_pressed() = 0;
    virtual void _on_Exit_pressed() = 0;
    // Fills the waterskin, at once and without a tool.
    void _on_Fill_pressed();

    void ready() override;
    void notification(bc::Notification what) override { screen_menu_.follow(what); }

protected:
    virtual void enter() = 0;
    virtual void leave() = 0;
    // With the rod held: the busy and fishing flags, the HUD's buttons away, these parts hidden and
    // the menu shown; else the "fish" message.
    void open_menu(std::initializer_list<bc::Node2D*> hide);
    // The menu closed, every fishing flag down, these parts shown again.
    void close_menu(std::initializer_list<bc::Node2D*> show);
    static void show_all(std::initializer_list<bc::Node2D*> parts, bool shown);

    Links links_;
    bc::Node2D* fish_ = nullptr;
    bc::Node2D* fill_ = nullptr;
    bc::Node2D* box_ = nullptr;
    bc::Node2D* locked_ = nullptr;
    bc::Node2D* menu_ = nullptr;  // Layer/FishingMenu
    ScreenMenu screen_menu_;
    bc::Sprite* bait_picture_ = nullptr;
};

class Swamp : public SwampBase, public NumberedPresses<Swamp> {
    BC_CLASS(Swamp, SwampBase)
public:
    static void bind(bc::ClassBuilder<Swamp>& b);

    static constexpr int kBiteAfter = 500;  // the bite comes once the wait has passed this
    static constexpr int kCollectFrames = 100;
    static constexpr int kNetFrames = 500;
    static constexpr int kLeeches = 10;

    int type = 0;
    int bait = 1;
    int fish_timer = 0;
    int fish_minus = 0;
    int collecttimer = kCollectFrames;
    int minus = 0;
    int collected = 0;
    int nettimer = kNetFrames;
    int netminus = 0;

    const SwampKind* kind() const { return find_swamp_kind(type); }

    void _on_Fish_pressed() override;
    void _on_Exit_pressed() override;
    void _on_Bait_pressed();
    // Chooses bait `n` when some stack of it holds any.
    void choose_bait(int n);
    void _on_Cast_pressed();
    void _on_Collect_pressed();
    void _on_Net_pressed();
    // The bite: the catch of the swamp's type, then one bait spent whatever came up.
    void fish();
    // A catch roll on the table of swamp type `type` with the bait chosen now (the bite's, and by
    // name `type0` .. `type3`).
    void catch_of(int type);
    // What a catch roll of `roll` brings with the bait chosen now (a miss adds nothing).
    void land(const SwampKind& kind, int roll);
    // The net's haul of swamp type `type`, nothing for a type without a net (the net's end, and
    // by name `net1` .. `net3` for types 0 .. 2).
    void haul_of(int type);

    void ready() override;
    void physics_process(double dt) override;

protected:
    void enter() override;
    void leave() override;

private:
    void end_net();
    void end_collecting();

    bc::Node2D* net_ = nullptr;
    bc::Label* net_count_ = nullptr;
    bc::Handle<bc::Node2D> collect_;
    bc::Label* level_text_ = nullptr;
    bc::AudioPlayer* cast_sound_ = nullptr;
    bc::AudioPlayer* hook_sound_ = nullptr;
    bc::AnimationPlayer* catches_ = nullptr;
    bc::Node2D* cast_ = nullptr;
    bc::Node2D* hook_ = nullptr;
    bc::Node2D* bait_button_ = nullptr;
    bc::Node2D* bait_menu_ = nullptr;
    std::array<bc::Node2D*, kBaits> bait_buttons_{};
    std::array<bc::Label*, kBaits> stock_labels_{};
};

// The two simpler swamps: a gate and the same menu, a catch at once at every press of `Hook`.
class LegacySwamp : public SwampBase {
    BC_CLASS(LegacySwamp, SwampBase)
public:
    static void bind(bc::ClassBuilder<LegacySwamp>& b);

    static constexpr int kXP = 100;

    void _on_Fish_pressed() override;
    void _on_Exit_pressed() override;
    void _on_Cast_pressed();
    void _on_Hook_pressed();
    // The bait the cast and the hook use now.
    virtual const Bait& current_bait() const;
    // A roll of 1 brings a carp, 2 a pike.
    void land(int roll);

protected:
    // `Fish` needs `fishinglevel` above this.
    virtual int gate() const = 0;
    void enter() override;
    void leave() override;
};

class Swamplevel3 : public LegacySwamp {
    BC_CLASS(Swamplevel3, LegacySwamp)
public:
    static void bind(bc::ClassBuilder<Swamplevel3>& b);
    int bait = 0;  // 0 the worm, 1 the fly, 2 the leech
    // The next bait, round the three.
    void _on_Bait_pressed();
    const Bait& current_bait() const override;

protected:
    int gate() const override { return 2; }
};

class Swamplevel5 : public LegacySwamp {
    BC_CLASS(Swamplevel5, LegacySwamp)
public:
    static void bind(bc::ClassBuilder<Swamplevel5>&) {}

protected:
    int gate() const override { return 4; }
};

}  // namespace game
