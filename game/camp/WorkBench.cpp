/*
 * Crafts materials and tools from one recipe table that drives the selectors, names, previews and
 * level gates. Choosing an entry sets `craft_selected`, Craft tests room and then needs, and
 * `physics_process` counts down to `timerdown`, which makes the item and takes the materials.
 * `currently_crafting` locks tabs and selectors meanwhile, so the recipe paid for is the one
 * chosen. `names_` runs parallel to the table by row, while recipes are looked up by number; the
 * two differ for the Iron Shovel, whose number is 0.
 */
#include "game/camp/WorkBench.h"

#include "engine/scene/animation.h"
#include "engine/scene/label.h"
#include "game/core/global.h"
#include "game/items/Item_data.h"
#include "game/items/item_stacks.h"

namespace game {

namespace {

// These are node names and the order is the tab index, so this list and the handlers below must
// change together.
constexpr const char* kTabs[5] = {"Materials", "tools", "iron", "clothes", "Steel"};
// The bench scene connects the iron tab's button to the shelter handler.
constexpr const char* kTabHandlers[5] = {"_on_Materials_pressed", "_on_tools_pressed", "_on_shelter_pressed",
                                         "_on_clothes_pressed", "_on_Steel_pressed"};
constexpr int kRoomScan = 46;  // a stack below 46 takes the five a materials recipe makes

}  // namespace

// The pot and the flask each cost one amount, checked and taken alike. A tool's record is its
// catalogue row's; the iron arrows' description and the steel tools' icons differ on purpose.
const std::vector<BenchRecipe>& bench_recipes() {
    using enum MaterialId;
    // clang-format off
    static const std::vector<BenchRecipe> table = {
        {.number = 1, .entry = "FishingHook", .tab = "Materials", .preview = "FishingHook", .level = 1,
         .needs = {{{IronIngot, 1}}}, .makes = Hook, .amount = 5, .title = "Fishing hook"},
        {.number = 2, .entry = "ArrowEdge", .tab = "Materials", .preview = "ArrowTip", .level = 5,
         .needs = {{{IronIngot, 1}}}, .makes = ArrowHead, .amount = 5, .title = "Arrow edge", .level_text = "Level 5"},
        {.number = 3, .entry = "WoodenArrow", .tab = "tools", .preview = "WoodenArrow", .level = 1,
         .needs = {{{Wood, 1}, {Feather, 5}}}, .makes = ToolId::WoodenArrow, .amount = 5,
         .on_done = &global::craftarrows, .title = "Wooden arrow"},
        {.number = 4, .entry = "WoodenBow", .tab = "tools", .preview = "WoodenBow", .level = 1,
         .needs = {{{Wood, 1}, {String, 1}}}, .makes = ToolId::WoodenBow, .on_done = &global::craftabow,
         .title = "Wooden bow"},
        {.number = 5, .entry = "IronArrow", .tab = "tools", .preview = "IronArrow", .level = 5,
         .needs = {{{Wood, 1}, {ArrowHead, 5}}}, .makes = ToolId::IronArrow, .amount = 5,
         .changes = {.description = "Level 5 Tool"}, .on_done = &global::craftarrows, .title = "Iron arrow",
         .level_text = "Level 5"},
        {.number = 6, .entry = "CookingPot", .tab = "tools", .preview = "CookingPot", .level = 4,
         .needs = {{{IronIngot, 3}}}, .makes = ToolId::Pot, .title = "Cooking Pot", .level_text = "Level 4"},
        {.number = 7, .entry = "Flask", .tab = "tools", .preview = "Flask", .level = 4, .needs = {{{IronIngot, 2}}},
         .makes = ToolId::Flask, .title = "Flask", .level_text = "level 4"},
        {.number = 8, .entry = "IronAxe", .tab = "iron", .preview = "IronAxe", .level = 5,
         .needs = {{{IronIngot, 2}, {Wood, 1}}}, .makes = ToolId::IronAxe, .title = "Iron Axe",
         .level_text = "Level 5"},
        {.number = 9, .entry = "IronPickaxe", .tab = "iron", .preview = "IronPickaxe", .level = 5,
         .needs = {{{IronIngot, 3}, {Wood, 1}}}, .makes = ToolId::IronPickaxe, .title = "Iron Pickaxe",
         .level_text = "Level 5"},
        {.number = 10, .entry = "IronKnife", .tab = "iron", .preview = "IronKnife", .level = 5,
         .needs = {{{IronIngot, 1}, {Wood, 1}}}, .makes = ToolId::IronKnife, .title = "Iron Knife",
         .level_text = "Level 5"},
        {.number = 11, .entry = "SteelAxe", .tab = "Steel", .preview = "SteelAxe", .level = 7,
         .needs = {{{SteelIngot, 2}, {Wood, 1}}}, .makes = ToolId::SteelAxe,
         .changes = {.image = "Assets/items/icon_steel_axe.png"}, .title = "Steel Axe", .level_text = "Level 7"},
        {.number = 12, .entry = "SteelPickaxe", .tab = "Steel", .preview = "SteelPickaxe", .level = 7,
         .needs = {{{SteelIngot, 3}, {Wood, 1}}}, .makes = ToolId::SteelPickaxe,
         .changes = {.image = "Assets/items/icon_steel_pickaxe.png"}, .title = "Steel Pickaxe",
         .level_text = "Level 7"},
        {.number = 13, .entry = "SteelKnife", .tab = "Steel", .preview = "SteelKnife", .level = 7,
         .needs = {{{SteelIngot, 1}, {Wood, 1}}}, .makes = ToolId::SteelKnife,
         .changes = {.image = "Assets/items/icon_steel_knife.png"}, .title = "Steel Knife", .level_text = "Level 7"},
        {.number = 0, .entry = "IronShovel", .tab = "iron", .level = 5, .title = "Iron Shovel",
         .level_text = "Level 5"},
    };
    // clang-format on
    return table;
}

// Number 0 never matches, so the Iron Shovel row is listed in the menu but cannot be chosen or
// made. An unknown number also gives null.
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
    // The handlers pass 0 to 4, matching the indices of `kTabs`.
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
    names_.clear();
    // Takes in every row, the Iron Shovel too, because the loops over `names_` use the same index
    // into the table.
    for (const BenchRecipe& r : bench_recipes())
        names_.push_back(
            require<bc::Label>(std::string("Layer/CraftMenu/") + r.tab + "/" + r.tab + "/" + r.entry + "/Name"));
    for (size_t i = 0; i < tabs_.size(); ++i) {
        const std::string tab = std::string("Layer/CraftMenu/") + kTabs[i];
        tabs_[i] = {require<bc::Label>(tab + "/title"), require<bc::Node2D>(tab + "/" + kTabs[i])};
    }
    if (window_)
        for (const BenchRecipe& r : bench_recipes()) {
            // This row has no preview, needs or product to show.
            if (r.number == 0) continue;
            // The picture comes from the finished stack, so a steel tool shows the icon set in its
            // `changes`.
            add_preview(*window_, r.preview, "Result", {r.stack().image, r.title, needs_text(r.needs)});
        }
    screen_menu_ = {menu_, require<bc::Node2D>("Layer/CraftMenu/Background")};
    screen_menu_.place();
}

// Without the record nothing opens, not even level 1 recipes.
bool WorkBench::opens(int level) const { return links_.g && links_.g->craftinglevel >= level; }

// Gates are rewritten at each opening, because the crafting level may have risen since the last
// one. Rows without a level text keep the name the scene gave them. The selection is marked last,
// after the names have been written.
void WorkBench::_on_Use_pressed() {
    open_menu(true);
    for (size_t i = 0; i < names_.size(); ++i) {
        const BenchRecipe& r = bench_recipes()[i];
        if (r.level_text) write_gate(names_[i], opens(r.level), r.title, r.level_text);
    }
    mark_selected();
}

// Names of recipes still above the player's level are skipped and keep the colour they have.
void WorkBench::all_button_white() {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] && opens(bench_recipes()[i].level)) names_[i]->font_color = kWhite;
}

// The red mark always names the recipe that Craft will make.
void WorkBench::mark_selected() {
    all_button_white();
    // The test against 0 matters: with nothing chosen, `craft_selected` would equal the Iron
    // Shovel's number and turn its name red.
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] && bench_recipes()[i].number == craft_selected && craft_selected != 0)
            names_[i]->font_color = kRed;
}

void WorkBench::show_tab(int index) {
    if (currently_crafting == 1 || index < 0 || index >= int(tabs_.size())) return;
    mark_selected();
    show_only(tabs_, index);
}

// At crafting level 4, 6 (Cooking Pot, level 4) is accepted, while 5 (Iron Arrow, level 5) returns
// and leaves the earlier choice and its preview in place.
void WorkBench::choose(int number) {
    const BenchRecipe* r = bench_recipe(number);
    if (currently_crafting == 1 || !r || !opens(r->level)) return;
    craft_selected = number;
    if (window_) window_->play(r->preview);
    mark_selected();
}

// Only materials are tested. A stack of 45 takes five more and ends at 50; one of 46 does not
// count as room. Without the material stacks there is no room, so Craft refuses.
bool WorkBench::has_room(const BenchRecipe& r) const {
    if (r.makes.list != ResultList::Materials) return true;
    return links_.material_stacks && links_.material_stacks->has_room_below(r.makes.id, kRoomScan);
}

void WorkBench::_on_craft_pressed() {
    const BenchRecipe* r = bench_recipe(craft_selected);
    if (!r) return;
    // Room comes before needs, so a player short of both sees the space message.
    if (!has_room(*r)) {
        if (window_) window_->play("InventorySpace");
        return;
    }
    if (needs_held(links_, r->needs))
        startcraft();
    else if (window_)
        window_->play("NoMats");
}

// The lock set here is released only by `timerdown`.
void WorkBench::startcraft() {
    currently_crafting = 1;
    start_countdown(craftminus, crafttimer, countdown_);
}

void WorkBench::physics_process(double) {
    if (tick_countdown(crafttimer, craftminus, countdown_, CountdownText::BeforeStep)) timerdown();
}

void WorkBench::timerdown() {
    // Released before any early return; otherwise a failed craft would leave the tabs and
    // selectors locked.
    currently_crafting = 0;
    const BenchRecipe* r = bench_recipe(craft_selected);
    if (!r) return;
    // Materials spent during the countdown make nothing.
    if (!needs_held(links_, r->needs)) {
        if (window_) window_->play("NoMats");
        return;
    }
    // The id alone does not say which list it belongs to, so `list` decides before the cast. Iron
    // Arrow goes to the tools, then 1 Wood and 5 arrow heads are taken.
    if (r->makes.list == ResultList::Materials)
        links_.add_material(MaterialId(r->makes.id), r->amount);
    else if (links_.tool_stacks)
        links_.tool_stacks->add(r->stack());
    take_needs(links_, r->needs);
    // Reached only when the needs were met, so a failed craft completes no objective. Recipes such
    // as the Fishing hook have none to set.
    if (r->on_done && links_.g) links_.g->*(r->on_done) = 1;
}

}  // namespace game
