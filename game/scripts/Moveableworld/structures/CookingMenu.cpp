/*
 * Runs a campfire's cooking menu: a chosen option leads to a countdown whose end turns ingredients
 * into a dish. One dish table drives the handlers, labels, previews, checks and costs. Cook tests
 * the fire and the requirements and starts the count; physics_process ticks it, and
 * on_cook_timer_down tests the requirements again before it adds the food, takes the cost and
 * grants XP. While cook_minus is 1 the menu's own handlers can't change the choice. Inventory
 * checks answer through flags in the shared global, read straight after each call.
 */
#include "game/scripts/Moveableworld/structures/CookingMenu.h"

#include "engine/scene/animation.h"
#include "engine/scene/visuals.h"
#include "game/scripts/Items/Item_data.h"
#include "game/scripts/Moveableworld/structures/Campfire.h"
#include "game/scripts/UI/Inventory/ItemList.h"
#include "game/scripts/global.h"

namespace game {

namespace {

// Food ids of the catalogue.
constexpr int Asparagus = 1, Watercress = 2, Mushroom = 4, BlueBerry = 5, RasBerry = 6, BlackCurrant = 7, Cattail = 10,
              Acorn = 11, Rosemary = 17, RawMeat = 27, Amaranth = 39, WaxCurrant = 42, Dandelion = 43,
              PurpleNettle = 44, Valerian = 45, Chanterelle = 47, MeadowMushroom = 49, Shiitake = 55, SulfurTuft = 56;
constexpr const char* kFlaskIcon = "Assets/items/icon_flask.png";
constexpr const char* kTabs[2] = {"Soup", "Other"};
// The option show_tab selects with each tab, in the order of kTabs.
constexpr int kTabOption[2] = {1, 8};
constexpr size_t kMultiPairs = 13;

// Pairs each id with the same number and pads with {0, 0} to 13, the size of the largest fish
// group: the group of six gains seven empty pairs. A longer group would lose its tail in the
// resize.
std::vector<ItemPair> fish_pairs(const std::vector<int>& ids, int number) {
    std::vector<ItemPair> pairs;
    for (int id : ids) pairs.emplace_back(id, number);
    pairs.resize(kMultiPairs, {0, 0});
    return pairs;
}

std::string food_name(int id) {
    const auto& t = Item_data::food_database;
    return id >= 1 && size_t(id) <= t.size() ? t[size_t(id - 1)].name : "";
}

// Builds the preview's list of costs, one per line with no newline at the end. Ingredient slots
// with id 0 are skipped.
std::string requirements_text(const Dish& d) {
    std::string out;
    auto line = [&](const std::string& l) { out += (out.empty() ? "" : "\n") + l; };
    for (const Need& n : d.ingredients)
        if (n.id != 0) line(food_name(n.id) + " x" + std::to_string(n.amount));
    if (d.any_fish) line("Raw fish x1");
    if (d.flask_and_pot) line("Flask and Pot");
    // Water that is used up is shown as an amount, water that need only be carried as a minimum:
    // option 1 reads "Water x5", while option 11, with water_above 2 and nothing taken, reads
    // "Water 3 or more".
    if (d.water_taken > 0)
        line("Water x" + std::to_string(d.water_taken));
    else if (d.water_above >= 0)
        line("Water " + std::to_string(d.water_above + 1) + " or more");
    return out;
}

}  // namespace

// Row order matters: dish() finds option n at index n - 1, and ready() and bind() pair labels and
// handlers with rows by position. A new dish belongs at the end, with the count in bind() raised.
const std::vector<Dish>& dishes() {
    // clang-format off
    static const std::vector<Dish> table = {
        {1, "MushroomSoup", "_on_MushroomSoup_pressed", "Soup", "MushroomSoup", {{{Mushroom, 10}}}, false, true, 4, 5,
         true, 22, "Mushroom Soup", kFlaskIcon, 20, 50, 20, 50, 500},
        {2, "AsparagusSoup", "_on_AsparagusSoup_pressed", "Soup", "AsparagusSoup",
         {{{Mushroom, 5}, {Asparagus, 2}, {Watercress, 2}}}, false, true, 4, 5, true, 3, "Asparagus Soup", kFlaskIcon, 50,
         50, 50, 50, 500},
        {3, "Meat", "_on_Meat_pressed", "Soup", "CookedMeat", {{{RawMeat, 1}}}, false, false, -1, 0, false, 15,
         "Cooked Meat", "Assets/items/icon_cookedBearMeat.png", 20, 50, 20, 20, 200},
        {4, "Fish", "_on_Fish_pressed", "Soup", "CookedFish", {}, true, false, -1, 0, false, 19, "Cooked Carp",
         "Assets/items/icon_carp_cooked.png", 20, 40, 40, 10, 200},
        {5, "Jam", "_on_Jam_pressed", "Other", "Jam", {{{BlueBerry, 5}, {RasBerry, 5}, {BlackCurrant, 5}}}, false, false,
         -1, 0, true, 9, "Jam", "Assets/items/icon_Jam.png", 20, 40, 100, 10, 200},
        {6, "Boiledacorn", "_on_Boiledacorn_pressed", "Other", "BoiledAcorn", {{{Acorn, 5}}}, false, false, 4, 5, false,
         12, "Boiled Acorns", "Assets/items/Icon_boiledacorns.png", 20, 30, 40, 30, 200},
        {7, "CattailStirfry", "_on_CattailStirfry_pressed", "Other", "CattailStirfry",
         {{{Cattail, 5}, {Asparagus, 2}, {Mushroom, 5}}}, false, false, -1, 0, true, 13, "Cattail Stirfry",
         "Assets/items/icon_Cattail_strifry.png", 20, 30, 40, 30, 200},
        // Purifying water can be chosen but cooks nothing yet.
        {8, "Purifywater", "_on_Purifywater_pressed", "Other", "PurifyWater", {}, false, false, -1, 0, false, 0,
         "Purify water", "", 0, 0, 0, 0, 0},
        {9, "RosemaryTea", "_on_RosemaryTea_pressed", "Soup", "RosemaryTea", {{{Rosemary, 5}}}, false, false, -1, 0, true,
         40, "Rosemary Tea", kFlaskIcon, 10, 70, 20, 50, 500},
        {10, "AmaranthTea", "_on_AmaranthTea_pressed", "Soup", "AmaranthTea", {{{Amaranth, 5}}}, false, false, -1, 0,
         true, 41, "Amaranth Tea", kFlaskIcon, 10, 70, 20, 50, 500},
        {11, "WaxCurrantTea", "_on_WaxCurrantTea_pressed", "Other", "WaxCurrantTea", {{{WaxCurrant, 5}}}, false, true, 2,
         0, true, 95, "Wax currant tea", kFlaskIcon, 30, 70, 20, 70, 500},
        {12, "DandelionTea", "_on_DandelionTea_pressed", "Other", "DandelionTea", {{{Dandelion, 5}}}, false, true, 2, 0,
         true, 96, "Dandelion Tea", kFlaskIcon, 30, 70, 20, 70, 500},
        {13, "ValerianSoup", "_on_ValerianSoup_pressed", "Other", "ValerianSoup",
         {{{Valerian, 5}, {Chanterelle, 2}, {MeadowMushroom, 2}}}, false, true, 4, 0, true, 98, "Valerian soup",
         kFlaskIcon, 70, 15, 50, 50, 500},
        {14, "PurpleNettleSoup", "_on_PurpleNettleSoup_pressed", "Other", "PurpleNettleSoup",
         {{{PurpleNettle, 10}, {Shiitake, 5}, {SulfurTuft, 5}}}, false, true, 4, 0, true, 97, "Purple Nettle soup",
         kFlaskIcon, 40, 40, 60, 50, 500},
    };
    // clang-format on
    return table;
}

// Looks an option up by position, so 9 gives the row at index 8; 0, negatives and numbers past the
// table give null.
const Dish* dish(int option) {
    const auto& t = dishes();
    return option >= 1 && size_t(option) <= t.size() ? &t[size_t(option - 1)] : nullptr;
}

// Raw fish ids, split into groups that are checked one at a time. Id 19, the cooked carp, is in
// none, so a finished fish dish doesn't count as raw fish.
const std::array<std::vector<int>, 3>& fish_groups() {
    static const std::array<std::vector<int>, 3> groups = {
        std::vector<int>{18, 20, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37},
        std::vector<int>{76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88}, std::vector<int>{89, 90, 91, 92, 93, 94}};
    return groups;
}

void CookingMenu::bind(bc::ClassBuilder<CookingMenu>& b) {
    b.prop("cook_option", &CookingMenu::cook_option)
        .prop("cook_timer", &CookingMenu::cook_timer)
        .prop("cook_minus", &CookingMenu::cook_minus);
    b.handler("_on_Soup_pressed", &CookingMenu::_on_Soup_pressed)
        .handler("_on_Other_pressed", &CookingMenu::_on_Other_pressed)
        .handler("_on_Cook_pressed", &CookingMenu::_on_Cook_pressed);
    bind_numbered<&CookingMenu::select, 1, 14>(b, [](size_t i) { return dishes()[i].handler; });
}

void CookingMenu::ready() {
    links_ = Links::of(*this);
    // CookingMenu, Layer: the campfire is two steps up.
    campfire_ = require_ancestor<Campfire>(2);
    light_hint_ = require<bc::AnimationPlayer>("../CampfireMenu/Light/AnimationPlayer");
    preview_ = require<bc::AnimationPlayer>("UI/CookWindow/AnimationPlayer");
    countdown_ = require<bc::Label>("UI/CookWindow/countdown");
    sound_ = require<bc::AudioPlayer>("CookSound");
    // Cleared so that a repeated ready() still leaves one label per dish in table order, which
    // select() relies on when it indexes by option - 1.
    names_.clear();
    for (const Dish& d : dishes())
        names_.push_back(require<bc::Label>(std::string("UI/") + d.tab + "/" + d.tab + "/" + d.entry + "/Name"));
    for (size_t i = 0; i < tabs_.size(); ++i) {
        const std::string tab = std::string("UI/") + kTabs[i];
        tabs_[i] = {require<bc::Label>(tab + "/title"), require<bc::Node2D>(tab + "/" + kTabs[i])};
    }
    if (preview_) {
        for (const Dish& d : dishes()) add_preview(*preview_, d.preview, "", {d.icon, d.name, requirements_text(d)});
        preview_->play(dishes().front().preview);
    }
    fit_to_screen(*this);
}

// Ignored during a countdown and for unknown options. All names turn white before the chosen one
// turns red, so a single mark remains.
void CookingMenu::select(int option) {
    if (cook_minus == 1 || !dish(option)) return;
    cook_option = option;
    for (bc::Label* n : names_)
        if (n) n->font_color = kWhite;
    if (bc::Label* n = names_[size_t(option - 1)]) n->font_color = kRed;
    if (preview_) preview_->play(dish(option)->preview);
}

// index must be 0 or 1, since it reads kTabOption unchecked. Changing the tab also changes the
// selected dish.
void CookingMenu::show_tab(int index) {
    if (cook_minus == 1) return;
    show_only(tabs_, index);
    select(kTabOption[index]);
}

// Gives the index of the first fish group found in the food list, or -1. Each check answers in the
// same ingredient4 flag, so it is read before the next group is tried.
int CookingMenu::fish_group_held() const {
    if (!links_.food || !links_.g) return -1;
    for (size_t i = 0; i < fish_groups().size(); ++i) {
        links_.food->check_inventory_multi(fish_pairs(fish_groups()[i], 0));
        if (links_.g->ingredient4 == 1) return int(i);
    }
    return -1;
}

bool CookingMenu::requirements_met(const Dish& d) const {
    global* g = links_.g;
    if (!g || !links_.food) return false;
    if (d.any_fish) {
        if (fish_group_held() < 0) return false;
    } else {
        const Needs& n = d.ingredients;
        links_.food->check_inventory(n[0].id, threshold_of(n[0]), n[1].id, threshold_of(n[1]), n[2].id,
                                     threshold_of(n[2]));
        // Copied at once, as the flags are shared; an unused slot, id 0, is ignored whatever its
        // flag says.
        const int flags[3] = {g->ingredient1, g->ingredient2, g->ingredient3};
        for (size_t i = 0; i < n.size(); ++i)
            if (n[i].id != 0 && flags[i] != 1) return false;
    }
    if (d.flask_and_pot) {
        if (!links_.tools) return false;
        links_.tools->check_flask_pot();
        if (g->Flask != 1 || g->CookingPot != 1) return false;
    }
    // A negative water_above means no water is asked for. With 4 the waterskin must hold at least
    // 5.
    return d.water_above < 0 || g->waterskin > d.water_above;
}

// Only starts the countdown; no ingredient is taken until it ends. An unlit or absent campfire
// plays the light hint, and unmet requirements show NoIngredients.
void CookingMenu::_on_Cook_pressed() {
    if (!campfire_ || campfire_->campfirelit != 1) {
        if (light_hint_) light_hint_->play("Light");
        return;
    }
    const Dish* d = dish(cook_option);
    if (!d || d->dish == 0) return;
    if (!requirements_met(*d)) {
        if (preview_) preview_->play("NoIngredients");
        return;
    }
    if (d->any_fish && links_.g) links_.g->cookafish = 1;
    start_countdown(cook_minus, cook_timer, countdown_);
}

// The sound is tied to one exact timer value, so it starts once in a countdown and not on each
// tick.
void CookingMenu::physics_process(double) {
    if (tick_countdown(cook_timer, cook_minus, countdown_))
        on_cook_timer_down();
    else if (cook_minus == 1 && cook_timer == kCraftFrames - 1 && sound_)
        sound_->play();
}

// Expects a caller that has checked the food list and the requirements. The fish group is looked
// up afresh, and its pairs carry 1 as the number to remove, where the check passed 0.
void CookingMenu::take_ingredients(const Dish& d) {
    if (!d.any_fish) {
        const Needs& n = d.ingredients;
        links_.food->remove_inventory(n[0].id, n[0].amount, n[1].id, n[1].amount, n[2].id, n[2].amount);
        return;
    }
    int group = fish_group_held();
    if (group >= 0) links_.food->remove_inventory_multi(fish_pairs(fish_groups()[size_t(group)], 1));
}

void CookingMenu::on_cook_timer_down() {
    const Dish* d = dish(cook_option);
    global* g = links_.g;
    if (!d || d->dish == 0 || !g || !links_.food) return;
    // A dish is never had without its cost: what was eaten or spent meanwhile cooks nothing.
    if (!requirements_met(*d)) {
        if (preview_) preview_->play("NoIngredients");
        return;
    }
    links_.food->add_item(d->dish, d->name, d->icon, 1, d->health, d->hunger, d->energy, d->bodytemp);
    if (d->takes_flask && links_.tools) links_.tools->remove_flask();
    take_ingredients(*d);
    // This can't go below zero: the rows that take 5 also require more than 4, which was tested
    // above.
    g->waterskin -= d->water_taken;
    g->cookingXP += d->xp;
}

}  // namespace game
