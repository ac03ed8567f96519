// `CookingMenu`: the cooking menu each campfire carries on its screen layer. Fourteen options on
// two tabs; Cook at a burning campfire tests ingredients, tools and water, runs 200 fixed-rate
// frames and then adds the dish, takes what it used and adds cooking experience.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/node2d.h"
#include "game/camp/camp_kit.h"

namespace bc {
class AnimationPlayer;
class AudioPlayer;
class Label;
}  // namespace bc

namespace game {

class Campfire;

// One cooking option. Ingredients are food needs one stack must hold each.
struct Dish {
    int option;         // the value of `cook_option`
    const char* entry;  // the entry's node name in its tab's group
    const char* handler;
    const char* tab;  // "Soup" or "Other"
    const char* preview;
    Needs ingredients = {};
    bool any_fish = false;       // one raw fish of any of the three fish groups
    bool flask_and_pot = false;  // both must be in the tool list
    int water_above = -1;        // `waterskin` must be above this; -1 for no water test
    int water_taken = 0;
    bool takes_flask = false;         // one Flask is taken at the end when the tool list holds one
    std::optional<FoodId> dish = {};  // the dish added; nothing for an option that cooks nothing
    ItemChanges changes = {};         // what the dish gives differently from its catalogue row
    const char* title = "";           // the preview's title of an option that cooks nothing
    int xp = 0;

    // The record of one dish as the food list receives it.
    ItemStack stack() const { return dish ? catalogue_stack(*dish, 1, changes) : ItemStack{}; }
};
const std::vector<Dish>& dishes();
const Dish* dish(int option);
// The three groups of raw fish, in the order a fish is looked for.
const std::array<std::vector<FoodId>, 3>& fish_groups();

class CookingMenu : public bc::Node2D, public NumberedPresses<CookingMenu> {
    BC_CLASS(CookingMenu, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<CookingMenu>& b);

    int cook_option = 1;
    int cook_timer = kCraftFrames;
    int cook_minus = 0;

    void _on_Soup_pressed() { show_tab(0); }
    void _on_Other_pressed() { show_tab(1); }
    void _on_Cook_pressed();
    void on_cook_timer_down();
    // Selects `option` as its entry button does.
    void select(int option);

    void ready() override;
    void physics_process(double dt) override;
    void notification(bc::Notification what) override { screen_menu_.follow(what); }

private:
    void show_tab(int index);
    // Whether every requirement of the option is met now: ingredients, then tools, then water.
    bool requirements_met(const Dish& d) const;
    // The first fish group that holds a raw fish, or -1.
    int fish_group_held() const;
    void take_ingredients(const Dish& d);

    Links links_;
    ScreenMenu screen_menu_;
    Campfire* campfire_ = nullptr;
    bc::AnimationPlayer* light_hint_ = nullptr;
    bc::AnimationPlayer* preview_ = nullptr;
    bc::Label* countdown_ = nullptr;
    bc::AudioPlayer* sound_ = nullptr;
    std::vector<bc::Label*> names_;  // by option - 1
    std::array<MenuTab, 2> tabs_{};
};

}  // namespace game
