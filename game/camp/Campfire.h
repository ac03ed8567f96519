// `Campfire`: sat at for warmth, lit with Tinder, fed with Wood, burning one fuel unit every 5000
// fixed-rate frames, put out by rain. Its screen layer holds the campfire menu and the campfire's
// own cooking menu.
#pragma once

#include "game/camp/Structure.h"

namespace bc {
class AudioPlayer;
class Label;
class Sprite;
}  // namespace bc

namespace game {

class Campfire : public Structure {
    BC_CLASS(Campfire, Structure)
public:
    static void bind(bc::ClassBuilder<Campfire>& b);

    static constexpr int kFuelFrames = 5000;
    static constexpr const char* kLogs = "Assets/structures/campfire/Campfire-logs.png";
    static constexpr const char* kLogsLit = "Assets/structures/campfire/Campfire-logs-lit.png";
    static constexpr const char* kLogsAsh = "Assets/structures/campfire/Campfire-logs-ash.png";

    int campfirelit = 0;
    int fuel = 2;
    int fueltimer = kFuelFrames;
    int cookmenu_vis = 0;

    // Setting the flag from outside (a loaded game) lights or puts out the fire it names, so a
    // campfire restored burning shows its flames and sound.
    void set_campfirelit(int lit);
    int get_campfirelit() const { return campfirelit; }

    void minus_fuel();
    void no_fuel();
    void lightandputout();
    bc::Dict save() const override;

    void _on_Use_pressed();
    void _on_Exit_pressed();
    void _on_Light_pressed() { lightandputout(); }
    void _on_Fuel_pressed();
    void _on_Cook_pressed();

    void ready() override;
    void physics_process(double dt) override;

private:
    void light_up();
    void put_out(const char* logs);
    void set_cook_menu(int shown);

    bc::Sprite* logs_ = nullptr;
    bc::Node2D* fire_ = nullptr;
    bc::AudioPlayer* sound_ = nullptr;
    bc::Node2D* menu_ = nullptr;
    bc::Label* fuel_text_ = nullptr;
    bc::Node2D* light_ = nullptr;
    bc::Node2D* cooking_ = nullptr;
};

}  // namespace game
