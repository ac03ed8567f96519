// `Journal` (`UI/Journal`): the HUD button `BOOK` and the book panel `Journal` with its eight tabs
// (stats, objectives, skills, an empty tab, animals, food, fish, vegetation), each carrying its
// page, and the food page's four sub-tabs. The journal only reads `global`, apart from the four
// screen flags: opening it closes the bag, the craft menu and the map. Every press of `BOOK`
// refreshes the pages first, whether it opens or closes the book.
#pragma once

#include <array>

#include "engine/scene/node2d.h"
#include "game/camp/camp_kit.h"
#include "game/core/links.h"

namespace bc {
class AudioPlayer;
class BaseButton;
}  // namespace bc

namespace game {

class Skills;
class JournalMushrooms;
class berries;
class Levels_and_xp;
class Objectives;

class Journal : public bc::Node2D, public NumberedPresses<Journal> {
    BC_CLASS(Journal, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<Journal>& b);

    double current_width = 0;
    double current_height = 0;
    double scale_perc = 1;

    void _on_BOOK_pressed();
    void visibility();
    void allwhite();
    void hide_all();
    // Tab `index` in the order Stats, Objectives, Skills, the empty tab, Animals, Food, Fish,
    // Vegetation; the empty tab does nothing.
    void choose_tab(int index);
    // Food sub-tab `index` in the order Mushrooms, Plants, flowers, berries.
    void choose_food_tab(int index);

    void ready() override;
    void process(double dt) override;
    void notification(bc::Notification what) override;

private:
    // The book button in its place of the HUD row, the panel below the row.
    void place();

    Links links_;
    bc::Node2D* book_ = nullptr;
    bc::Node2D* panel_ = nullptr;
    bc::Node2D* background_ = nullptr;
    bc::BaseButton* shade_ = nullptr;
    std::array<bc::Node2D*, 8> tabs_{};
    std::array<bc::Node2D*, 8> pages_{};
    std::array<bc::Node2D*, 4> food_tabs_{};
    std::array<bc::Node2D*, 4> food_pages_{};
    bc::AudioPlayer* sound_ = nullptr;
    Skills* skills_ = nullptr;
    JournalMushrooms* mushrooms_ = nullptr;
    berries* berries_ = nullptr;
    Levels_and_xp* stats_ = nullptr;
    Objectives* objectives_ = nullptr;
};

}  // namespace game
