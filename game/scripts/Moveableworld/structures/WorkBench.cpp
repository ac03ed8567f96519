/*
 * Runs the workbench: choosing a recipe that the crafting level opens, then pressing Craft, starts
 * a countdown that ends in timerdown. One recipe table drives the labels, previews, level gates
 * and costs. Craft checks room and materials but takes nothing; timerdown checks the materials
 * again, hands out the result and only then takes the cost. craft_selected names the recipe
 * throughout, and currently_crafting locks tabs and choices while the count runs.
 */
#include "game/scripts/Moveableworld/structures/WorkBench.h"

#include "engine/scene/animation.h"
#include "engine/scene/visuals.h"
#include "game/scripts/Items/Item_data.h"
#include "game/scripts/UI/Inventory/ItemList.h"
#include "game/scripts/global.h"

namespace game {

namespace {

// Material ids, which are also row indexes in material_database, since its row 0 is a placeholder.
constexpr int Wood = 1, IronIngot = 12, SteelIngot = 13, String = 20, Feather = 22, ArrowHead = 24;
constexpr const char* kTabs[5] = {"Materials", "tools", "iron", "clothes", "Steel"};
// The iron tab's button has always answered to the shelter handler.
constexpr const char* kTabHandlers[5] = {"_on_Materials_pressed", "_on_tools_pressed", "_on_shelter_pressed",
                                         "_on_clothes_pressed", "_on_Steel_pressed"};
constexpr int kRoomScan = 46;  // a stack below 46 takes the five a materials recipe makes

}  // namespace

// The pot and the flask each cost one amount, checked and taken alike.
const std::vector<BenchRecipe>& bench_recipes() {
    // clang-format off
    static const std::vector<BenchRecipe> table = {
        {1, "FishingHook", "Materials", "FishingHook", 1, {{{IronIngot, 1}}}, true, 21, 5, nullptr, nullptr, nullptr,
         nullptr, "Fishing hook", nullptr},
        {2, "ArrowEdge", "Materials", "ArrowTip", 5, {{{IronIngot, 1}}}, true, 24, 5, nullptr, nullptr, nullptr, nullptr,
         "Arrow edge", "Level 5"},
        {3, "WoodenArrow", "tools", "WoodenArrow", 1, {{{Wood, 1}, {Feather, 5}}}, false, 8, 5, "WoodenArrow",
         "Assets/items/icon_WoodArrow.png", "Level 1 Tool", &global::craftarrows, "Wooden arrow", nullptr},
        {4, "WoodenBow", "tools", "WoodenBow", 1, {{{Wood, 1}, {String, 1}}}, false, 7, 1, "WoodenBow",
         "Assets/items/icon_HardWoodenBow.png", "Level 1 Tool", &global::craftabow, "Wooden bow", nullptr},
        {5, "IronArrow", "tools", "IronArrow", 5, {{{Wood, 1}, {ArrowHead, 5}}}, false, 9, 5, "IronArrow",
         "Assets/items/icon_IronArrow.png", "Level 5 Tool", nullptr, "Iron arrow", "Level 5"},
        {6, "CookingPot", "tools", "CookingPot", 4, {{{IronIngot, 3}}}, false, 5, 1, "Pot", "Assets/items/icon_pot.png",
         "Cooking Tool", nullptr, "Cooking Pot", "Level 4"},
        {7, "Flask", "tools", "Flask", 4, {{{IronIngot, 2}}}, false, 6, 1, "Flask", "Assets/items/icon_flask.png",
         "Cooking Tool", nullptr, "Flask", "level 4"},
        {8, "IronAxe", "iron", "IronAxe", 5, {{{IronIngot, 2}, {Wood, 1}}}, false, 11, 1, "Iron Axe",
         "Assets/items/icon_iron_axe.png", "Level 5 Tool", nullptr, "Iron Axe", "Level 5"},
        {9, "IronPickaxe", "iron", "IronPickaxe", 5, {{{IronIngot, 3}, {Wood, 1}}}, false, 12, 1, "Iron Pickaxe",
         "Assets/items/icon_iron_pickaxe.png", "Level 5 Tool", nullptr, "Iron Pickaxe", "Level 5"},
        {10, "IronKnife", "iron", "IronKnife", 5, {{{IronIngot, 1}, {Wood, 1}}}, false, 13, 1, "Iron Knife",
         "Assets/items/icon_iron_knife.png", "Level 5 Tool", nullptr, "Iron Knife", "Level 5"},
        {11, "SteelAxe", "Steel", "SteelAxe", 7, {{{SteelIngot, 2}, {Wood, 1}}}, false, 14, 1, "Steel Axe",
         "Assets/items/icon_steel_axe.png", "Level 8 Tool", nullptr, "Steel Axe", "Level 7"},
        {12, "SteelPickaxe", "Steel", "SteelPickaxe", 7, {{{SteelIngot, 3}, {Wood, 1}}}, false, 15, 1, "Steel Pickaxe",
         "Assets/items/icon_steel_pickaxe.png", "Level 8 Tool", nullptr, "Steel Pickaxe", "Level 7"},
        {13, "SteelKnife", "Steel", "SteelKnife", 7, {{{SteelIngot, 1}, {Wood, 1}}}, false, 16, 1, "Steel Knife",
         "Assets/items/icon_steel_knife.png", "Level 8 Tool", nullptr, "Steel Knife", "Level 7"},
        {0, "IronShovel", "iron", nullptr, 5, {}, false, 0, 0, nullptr, nullptr, nullptr, nullptr, "Iron Shovel",
         "Level 5"},
    };
    // clang-format on
    return table;
}

// Searches by number, not position. 0 stands for no selection, so the row numbered 0 is never
// found and can't be chosen or crafted.
const BenchRecipe* bench_recipe(int number) {
    for (const BenchRecipe& r : bench_recipes())
        if (number != 0 && r.number == number) return &r;
    return nullptr;
}

void WorkBench::bind(bc::ClassBuilder<WorkBench>& b) {
    b.prop("crafttimer", &WorkBench::crafttimer)
        .prop("craftminus", &WorkBench::craftminus)
        .prop("craft_selected", &WorkBench::craft_selected)
        .prop("currently_crafting", &WorkBench::currently_crafting);
    b.method("startcraft", &WorkBench::startcraft).method("timerdown", &WorkBench::timerdown);
    b.handler("_on_Use_pressed", &WorkBench::_on_Use_pressed)
        .handler("_on_Exit_pressed", &WorkBench::_on_Exit_pressed)
        .handler("_on_craft_pressed", &WorkBench::_on_craft_pressed);
    // Each handler passes its tab's index in kTabs, so "_on_shelter_pressed" opens tab 2, iron.
    bind_numbered<&WorkBench::show_tab, 0, 5>(b, [](size_t i) { return kTabHandlers[i]; });
    // The selectors' handlers are named after their entries.
    bind_numbered<&WorkBench::choose, 1, 13>(
        b, [](size_t i) { return "_on_" + std::string(bench_recipes()[i].entry) + "_pressed"; });
}

WorkBench::WorkBench()
    : Station("Assets/structures/workbench/WorkBench.png", "Assets/structures/workbench/WorkBenchSELECTED.png") {}

void WorkBench::ready() {
    Station::ready();
    menu_ = require<bc::Node2D>("Layer/CraftMenu");
    window_ = require<bc::AnimationPlayer>("Layer/CraftMenu/craftslotWindow/AnimationPlayer");
    countdown_ = require<bc::Label>("Layer/CraftMenu/craftslotWindow/Result/countdown");
    // One label per row, the row numbered 0 included, in table order: later loops pair names_[i]
    // with bench_recipes()[i]. Clearing keeps that pairing if ready() runs again.
    names_.clear();
    for (const BenchRecipe& r : bench_recipes())
        names_.push_back(
            require<bc::Label>(std::string("Layer/CraftMenu/") + r.tab + "/" + r.tab + "/" + r.entry + "/Name"));
    for (size_t i = 0; i < tabs_.size(); ++i) {
        const std::string tab = std::string("Layer/CraftMenu/") + kTabs[i];
        tabs_[i] = {require<bc::Label>(tab + "/title"), require<bc::Node2D>(tab + "/" + kTabs[i])};
    }
    if (window_)
        for (const BenchRecipe& r : bench_recipes()) {
            if (r.number == 0) continue;
            // Recipes that go to materials carry no icon of their own, so the catalogue supplies
            // it; result 21 reads row 21 directly.
            std::string icon = r.to_materials ? Item_data::material_database[size_t(r.result)].image : r.icon;
            add_preview(*window_, r.preview, "Result", {icon, r.title, needs_text(r.needs)});
        }
    if (menu_) fit_to_screen(*menu_);
}

// Without the global no level is open, so every recipe is locked.
bool WorkBench::opens(int level) const { return links_.g && links_.g->craftinglevel >= level; }

// Refreshes the level gates on every opening, so a level gained since the last one counts. The
// three rows without a level text are skipped. mark_selected runs last to settle the colours.
void WorkBench::_on_Use_pressed() {
    open_menu(true);
    for (size_t i = 0; i < names_.size(); ++i) {
        const BenchRecipe& r = bench_recipes()[i];
        if (r.level_text) write_gate(names_[i], opens(r.level), r.title, r.level_text);
    }
    mark_selected();
}

// Leaves locked names in the colour they have.
void WorkBench::all_button_white() {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] && opens(bench_recipes()[i].level)) names_[i]->font_color = kWhite;
}

// The red mark always names the recipe that Craft will make.
void WorkBench::mark_selected() {
    // Clears the earlier red mark first. The test against 0 in the loop keeps the row numbered 0
    // from turning red while nothing is selected.
    all_button_white();
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] && bench_recipes()[i].number == craft_selected && craft_selected != 0)
            names_[i]->font_color = kRed;
}

// Changes the view only: it leaves craft_selected alone, so Craft still makes the recipe chosen
// before.
void WorkBench::show_tab(int index) {
    if (currently_crafting == 1 || index < 0 || index >= int(tabs_.size())) return;
    mark_selected();
    show_only(tabs_, index);
}

// Refused while crafting, since timerdown reads craft_selected only at the end and would make the
// newly chosen recipe on a count started for another. Also refused below the recipe's level.
void WorkBench::choose(int number) {
    const BenchRecipe* r = bench_recipe(number);
    if (currently_crafting == 1 || !r || !opens(r->level)) return;
    craft_selected = number;
    if (window_) window_->play(r->preview);
    mark_selected();
    // Choosing alone sets the flag, for recipes 3 and 4; nothing need be crafted.
    if (r->on_choose && links_.g) links_.g->*(r->on_choose) = 1;
}

// Recipes for tools always pass. For materials a stack of 45 still fits, as 45 + 5 = 50, the
// material stack limit; 46 would reach 51.
bool WorkBench::has_room(const BenchRecipe& r) const {
    return !r.to_materials || (links_.materials && links_.materials->has_room_below(r.result, kRoomScan));
}

// Room is tested before materials, so if both fail the window shows InventorySpace. The level
// isn't tested here, as choose has done it.
void WorkBench::_on_craft_pressed() {
    const BenchRecipe* r = bench_recipe(craft_selected);
    if (!r) return;
    if (!has_room(*r)) {
        if (window_) window_->play("InventorySpace");
        return;
    }
    if (needs_held(links_, r->needs))
        startcraft();
    else if (window_)
        window_->play("NoMats");
}

// Makes no checks of its own, though it is also bound as a method; _on_craft_pressed makes them
// before calling it.
void WorkBench::startcraft() {
    currently_crafting = 1;
    start_countdown(craftminus, crafttimer, countdown_);
}

void WorkBench::physics_process(double) {
    if (tick_countdown(crafttimer, craftminus, countdown_)) timerdown();
}

// Runs when the count ends. The lock is released first, so every early return leaves the menu
// usable.
void WorkBench::timerdown() {
    currently_crafting = 0;
    const BenchRecipe* r = bench_recipe(craft_selected);
    if (!r) return;
    // Materials spent during the countdown make nothing.
    if (!needs_held(links_, r->needs)) {
        if (window_) window_->play("NoMats");
        return;
    }
    // result is a material id or a tool id depending on to_materials. Recipe 2, for instance, adds
    // 5 of material 24 and then costs 1 of material 12.
    if (r->to_materials)
        links_.add_material(MaterialId(r->result), r->amount);
    else if (links_.tools)
        links_.tools->add_item(r->result, r->name, r->icon, r->amount, r->description);
    take_needs(links_, r->needs);
}

}  // namespace game
