// `CraftMenu` (`UI/CraftMenu`): the HUD toggle and the panel on which a recipe is chosen. Five tabs
// list the 26 selectors; a selector chooses its recipe once the crafting level opens it, plays its
// preview and marks its name. What Craft does with the choice is `CraftMenu_rightside`'s.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/node2d.h"
#include "game/camp/camp_kit.h"

namespace bc {
class AnimationPlayer;
class BaseButton;
class Label;
}  // namespace bc

namespace game {

class TheRoot;

class CraftMenu : public bc::Node2D, public NumberedPresses<CraftMenu> {
    BC_CLASS(CraftMenu, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<CraftMenu>& b);

    int craftselected = 1;
    int currently_crafting = 0;
    double scale_perc = 1;

    void _on_CraftMenu_pressed();
    void visibility();
    void all_white();
    // Chooses recipe `number` as its selector does (gate, preview, red name).
    void choose(int number);
    // Shows tab `index` (0..4, in the order Materials, Tools, Shelter, Clothing, Other) and
    // chooses its default recipe.
    void show_tab(int index);

    void ready() override;
    void process(double dt) override;
    void notification(bc::Notification what) override;

private:
    // The toggle in its place of the HUD row, the panel below the row.
    void place();
    bool opens(int min_level) const;
    void write_level_texts();
    void play_preview(int number);

    Links links_;
    TheRoot* root_ = nullptr;
    bc::BaseButton* toggle_ = nullptr;
    bc::Node2D* panel_ = nullptr;
    bc::Node2D* background_ = nullptr;
    bc::AnimationPlayer* preview_ = nullptr;
    std::vector<bc::Label*> names_;  // the selectors' name texts, by recipe number - 1
    std::array<MenuTab, 5> tabs_{};
};

}  // namespace game
