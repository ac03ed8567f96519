// `WorkBench`: arrows, the bow, the cooking pot, the flask and the iron and steel tools, crafted in
// 200 fixed-rate frames within the crafting-level gates of its five tabs.
#pragma once

#include <array>
#include <vector>

#include "game/camp/Station.h"

namespace bc {
class AnimationPlayer;
class Label;
}  // namespace bc

namespace game {

// An entry of the bench's menu; number 0 is an entry that makes nothing yet (the iron shovel).
struct BenchRecipe {
    int number;         // the value of `craft_selected`
    const char* entry;  // the entry's node name in its tab's group
    const char* tab;    // "Materials", "tools", "iron", "clothes", "Steel"
    const char* preview = nullptr;
    int level;  // the least `craftinglevel` at which it works
    Needs needs = {};
    Made makes = {};  // a material (with the catalogue's record) or a tool
    int amount = 1;
    ItemChanges changes = {};          // what a tool's record gives differently from its catalogue row
    int global::*on_done = nullptr;    // objective set when it is made
    const char* title = "";            // the entry's text once the level opens it
    const char* level_text = nullptr;  // its text while locked (nullptr: never locked)

    // The record of the result as its list receives it.
    ItemStack stack() const { return made_stack(makes, amount, changes); }
};
const std::vector<BenchRecipe>& bench_recipes();
const BenchRecipe* bench_recipe(int number);

class WorkBench : public Station, public NumberedPresses<WorkBench> {
    BC_CLASS(WorkBench, Station)
public:
    static void bind(bc::ClassBuilder<WorkBench>& b);

    WorkBench();

    int crafttimer = kCraftFrames;
    int craftminus = 0;
    int craft_selected = 0;  // 0: nothing chosen
    int currently_crafting = 0;

    void _on_Use_pressed();
    void _on_Exit_pressed() { open_menu(false); }
    void _on_craft_pressed();
    void choose(int number);
    // Shows tab `index` (0..4: Materials, tools, iron, clothes, Steel).
    void show_tab(int index);
    void startcraft();
    void timerdown();

    void ready() override;
    void physics_process(double dt) override;

private:
    bool opens(int level) const;
    void all_button_white();
    void mark_selected();
    bool has_room(const BenchRecipe& r) const;

    bc::AnimationPlayer* window_ = nullptr;
    bc::Label* countdown_ = nullptr;
    std::vector<bc::Label*> names_;  // by row of bench_recipes()
    std::array<MenuTab, 5> tabs_{};
};

}  // namespace game
