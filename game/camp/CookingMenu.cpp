/*
 * Lets the player choose a dish at a campfire, checks what it needs, and turns ingredients into
 * food after a countdown. The dish table drives it all: handler names, labels, previews,
 * requirement texts and costs come from its rows, found by option number. Pressing Cook checks the
 * requirements and starts the countdown; physics_process runs it down, and on_cook_timer_down
 * checks again before it gives the dish and takes the cost. While `cook_minus` is 1, the choice of
 * dish and tab is locked.
 */
#include "game/camp/CookingMenu.h"

#include "engine/scene/animation.h"
#include "engine/scene/audio_player.h"
#include "engine/scene/label.h"
#include "game/camp/Campfire.h"
#include "game/core/global.h"
#include "game/items/Item_data.h"
#include "game/items/item_stacks.h"

namespace game {

namespace {

constexpr const char* kTabs[2] = {"Soup", "Other"};
// The dish selected when a tab opens, in the order of kTabs: option 1 for Soup and 8 for Other.
// Both must be rows of that tab, or the highlighted name would be on the hidden one.
constexpr int kTabOption[2] = {1, 8};

// Pairs each fish with the same number, whose meaning depends on the call: 0 as the amount to
// exceed when searching, 1 as the amount to remove.
std::vector<ItemPair> fish_pairs(const std::vector<FoodId>& ids, int number) {
    std::vector<ItemPair> pairs;
    for (FoodId id : ids) pairs.emplace_back(item_id(id), number);
    return pairs;
}

// Builds the preview's requirement text, one requirement to a line with no trailing line break.
std::string requirements_text(const Dish& d) {
    std::string out;
    auto line = [&](const std::string& l) { out += (out.empty() ? "" : "\n") + l; };
    // An id of 0 marks an unused entry in the needs and is skipped.
    for (const Need& n : d.ingredients)
        if (n.id != 0) line(Item_data::row(FoodId(n.id)).name + " x" + std::to_string(n.amount));
    if (d.any_fish) line("Raw fish x1");
    if (d.flask_and_pot) line("Flask and Pot");
    // Water that is used up is shown as an exact amount. Otherwise the limit is raised by one,
    // because the check asks for more than `water_above`: a limit of 2 reads "Water 3 or more". A
    // negative limit prints no water line.
    if (d.water_taken > 0)
        line("Water x" + std::to_string(d.water_taken));
    else if (d.water_above >= 0)
        line("Water " + std::to_string(d.water_above + 1) + " or more");
    return out;
}

}  // namespace

// A dish's record is its catalogue row's; cooked meat and amaranth tea give less energy on purpose.
const std::vector<Dish>& dishes() {
    using enum FoodId;
    // clang-format off
    static const std::vector<Dish> table = {
        {.option = 1, .entry = "MushroomSoup", .handler = "_on_MushroomSoup_pressed", .tab = "Soup",
         .preview = "MushroomSoup", .ingredients = {{{Mushroom, 10}}}, .flask_and_pot = true, .water_above = 4,
         .water_taken = 5, .takes_flask = true, .dish = MushroomSoup, .xp = 500},
        {.option = 2, .entry = "AsparagusSoup", .handler = "_on_AsparagusSoup_pressed", .tab = "Soup",
         .preview = "AsparagusSoup", .ingredients = {{{Mushroom, 5}, {Asparagus, 2}, {Watercress, 2}}},
         .flask_and_pot = true, .water_above = 4, .water_taken = 5, .takes_flask = true, .dish = AsparagusSoup,
         .xp = 500},
        {.option = 3, .entry = "Meat", .handler = "_on_Meat_pressed", .tab = "Soup", .preview = "CookedMeat",
         .ingredients = {{{RawMeat, 1}}}, .dish = CookedMeat, .changes = {.energy = 20}, .xp = 200},
        {.option = 4, .entry = "Fish", .handler = "_on_Fish_pressed", .tab = "Soup", .preview = "CookedFish",
         .any_fish = true, .dish = CookedCarp, .xp = 200},
        {.option = 5, .entry = "Jam", .handler = "_on_Jam_pressed", .tab = "Other", .preview = "Jam",
         .ingredients = {{{BlueBerry, 5}, {RasBerry, 5}, {BlackCurrant, 5}}}, .takes_flask = true, .dish = Jam,
         .xp = 200},
        {.option = 6, .entry = "Boiledacorn", .handler = "_on_Boiledacorn_pressed", .tab = "Other",
         .preview = "BoiledAcorn", .ingredients = {{{Acorn, 5}}}, .water_above = 4, .water_taken = 5,
         .dish = BoiledAcorns, .xp = 200},
        {.option = 7, .entry = "CattailStirfry", .handler = "_on_CattailStirfry_pressed", .tab = "Other",
         .preview = "CattailStirfry", .ingredients = {{{Cattail, 5}, {Asparagus, 2}, {Mushroom, 5}}},
         .takes_flask = true, .dish = CattailStirfry, .xp = 200},
        // Purifying water can be chosen but cooks nothing yet.
        {.option = 8, .entry = "Purifywater", .handler = "_on_Purifywater_pressed", .tab = "Other",
         .preview = "PurifyWater", .title = "Purify water"},
        {.option = 9, .entry = "RosemaryTea", .handler = "_on_RosemaryTea_pressed", .tab = "Soup",
         .preview = "RosemaryTea", .ingredients = {{{Rosemary, 5}}}, .takes_flask = true, .dish = RosemaryTea,
         .xp = 500},
        {.option = 10, .entry = "AmaranthTea", .handler = "_on_AmaranthTea_pressed", .tab = "Soup",
         .preview = "AmaranthTea", .ingredients = {{{Amaranth, 5}}}, .takes_flask = true, .dish = AmaranthTea,
         .changes = {.energy = 20}, .xp = 500},
        {.option = 11, .entry = "WaxCurrantTea", .handler = "_on_WaxCurrantTea_pressed", .tab = "Other",
         .preview = "WaxCurrantTea", .ingredients = {{{WaxCurrant, 5}}}, .flask_and_pot = true, .water_above = 2,
         .takes_flask = true, .dish = WaxCurrantTea, .xp = 500},
        {.option = 12, .entry = "DandelionTea", .handler = "_on_DandelionTea_pressed", .tab = "Other",
         .preview = "DandelionTea", .ingredients = {{{DandelionLeaves, 5}}}, .flask_and_pot = true, .water_above = 2,
         .takes_flask = true, .dish = DandelionTea, .xp = 500},
        {.option = 13, .entry = "ValerianSoup", .handler = "_on_ValerianSoup_pressed", .tab = "Other",
         .preview = "ValerianSoup", .ingredients = {{{ValerianLeaf, 5}, {Chanterelle, 2}, {MeadowMushroom, 2}}},
         .flask_and_pot = true, .water_above = 4, .takes_flask = true, .dish = ValerianSoup, .xp = 500},
        {.option = 14, .entry = "PurpleNettleSoup", .handler = "_on_PurpleNettleSoup_pressed", .tab = "Other",
         .preview = "PurpleNettleSoup", .ingredients = {{{PurpleDeadNettle, 10}, {Shiitake, 5}, {SulfurTuft, 5}}},
         .flask_and_pot = true, .water_above = 4, .takes_flask = true, .dish = PurpleNettleSoup, .xp = 500},
    };
    // clang-format on
    return table;
}

// Uses the option as a position, so the rows must stay numbered 1, 2, 3 and so on in table order.
// Option 3 gives index 2, the Meat row; 0 and 15 give nullptr.
const Dish* dish(int option) {
    const auto& t = dishes();
    return option >= 1 && size_t(option) <= t.size() ? &t[size_t(option - 1)] : nullptr;
}

// The raw fish that can meet an `any_fish` need, in order of use: a held fish from the first group
// is spent before one from the second or third.
const std::array<std::vector<FoodId>, 3>& fish_groups() {
    using enum FoodId;
    static const std::array<std::vector<FoodId>, 3> groups = {
        std::vector<FoodId>{RawCarp, RawPike, RawTrout, RawSalmon, BlueGill, YellowPerch, BlackCrappie, WhiteCrappie,
                            ChanelCatfish, FlayheadCatfish, FreshwaterDrum, WhiteBass},
        std::vector<FoodId>{Tench, SeaLamprey, Eel, Sterlet, GreenSturgeon, Minnow, Sardine, Halibut, Sole, CreekChub,
                            WhiteSturgeon, ArcticChar, Oscar},
        std::vector<FoodId>{Molly, Platy, CherryBarb, ArcticGreyling, ArcticLamprey, ArcticChar2},
    };
    return groups;
}

void CookingMenu::bind(bc::ClassBuilder<CookingMenu>& b) {
    b.prop("cook_option", &CookingMenu::cook_option)
        .prop("cook_timer", &CookingMenu::cook_timer)
        .prop("cook_minus", &CookingMenu::cook_minus);
    b.handler("_on_Soup_pressed", &CookingMenu::_on_Soup_pressed)
        .handler("_on_Other_pressed", &CookingMenu::_on_Other_pressed)
        .handler("_on_Cook_pressed", &CookingMenu::_on_Cook_pressed);
    // Binds select once for each option from 1 to 14, under the handler name in the matching row.
    // The upper bound must match the table: a new row needs it raised, and a bound beyond the
    // table would read past its end.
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
    // Cleared first so that running ready again does not append a second set. The labels follow
    // table order, and a label that isn't found keeps its place as null, so option - 1 remains the
    // right index.
    names_.clear();
    for (const Dish& d : dishes())
        names_.push_back(require<bc::Label>(std::string("UI/") + d.tab + "/" + d.tab + "/" + d.entry + "/Name"));
    for (size_t i = 0; i < tabs_.size(); ++i) {
        const std::string tab = std::string("UI/") + kTabs[i];
        tabs_[i] = {require<bc::Label>(tab + "/title"), require<bc::Node2D>(tab + "/" + kTabs[i])};
    }
    if (preview_) {
        for (const Dish& d : dishes()) {
            const ItemStack made = d.stack();
            // The title comes from the made item, or from the row itself when it makes nothing, as
            // with Purify water.
            add_preview(*preview_, d.preview, "", {made.image, d.dish ? made.name : d.title, requirements_text(d)});
        }
        preview_->play(dishes().front().preview);
    }
    screen_menu_ = {this, require<bc::Node2D>("UI/Background")};
    screen_menu_.place();
}

// Refuses a change during the countdown because on_cook_timer_down reads `cook_option` again at
// the end; otherwise a dish could be swapped for another halfway. The dish lookup also keeps the
// option within 1..14 before it indexes `names_`.
void CookingMenu::select(int option) {
    if (cook_minus == 1 || !dish(option)) return;
    cook_option = option;
    // All names are reset to white first, so the earlier choice needs no tracking and one name at
    // most is red.
    for (bc::Label* n : names_)
        if (n) n->font_color = kWhite;
    if (bc::Label* n = names_[size_t(option - 1)]) n->font_color = kRed;
    if (preview_) preview_->play(dish(option)->preview);
}

void CookingMenu::show_tab(int index) {
    // Tested here as well as in select; without it the tab would switch during a countdown while
    // the selection stayed on the other one.
    if (cook_minus == 1) return;
    show_only(tabs_, index);
    select(kTabOption[index]);
}

// Returns the index of the first group with at least one fish held, or -1 when there is none or
// the food stacks are absent.
int CookingMenu::fish_group_held() const {
    if (!links_.food_stacks) return -1;
    for (size_t i = 0; i < fish_groups().size(); ++i)
        if (links_.food_stacks->any_holds_more_than(fish_pairs(fish_groups()[i], 0))) return int(i);
    return -1;
}

// Used both at the press and at the end of the countdown, so both apply the same rules. It changes
// nothing.
bool CookingMenu::requirements_met(const Dish& d) const {
    global* g = links_.g;
    if (!g || !links_.food_stacks) return false;
    // An `any_fish` dish is judged by the fish groups alone; its ingredient list is not looked at.
    if (d.any_fish ? fish_group_held() < 0 : !needs_held(links_.food_stacks, d.ingredients)) return false;
    if (d.flask_and_pot) {
        const ItemStacks* tools = links_.tool_stacks;
        if (!tools || !tools->holds_more_than(item_id(ToolId::Flask), 0) ||
            !tools->holds_more_than(item_id(ToolId::Pot), 0))
            return false;
    }
    // A negative limit means water doesn't matter. Otherwise the comparison is strict: with a
    // limit of 4, a waterskin of 5 passes and one of 4 fails.
    return d.water_above < 0 || g->waterskin > d.water_above;
}

// Checks the fire first, then the dish, then the requirements, so an unlit fire gives the Light
// hint even when ingredients are missing too. Nothing is taken here; the cost is paid when the
// countdown ends.
void CookingMenu::_on_Cook_pressed() {
    if (!campfire_ || campfire_->campfirelit != 1) {
        if (light_hint_) light_hint_->play("Light");
        return;
    }
    const Dish* d = dish(cook_option);
    if (!d || !d->dish) return;
    if (!requirements_met(*d)) {
        if (preview_) preview_->play("NoIngredients");
        return;
    }
    start_countdown(cook_minus, cook_timer, countdown_);
}

// The sound is tied to a single timer value, so it is started once for a countdown and not on each
// of its frames.
void CookingMenu::physics_process(double) {
    if (tick_countdown(cook_timer, cook_minus, countdown_))
        on_cook_timer_down();
    else if (cook_minus == 1 && cook_timer == kCraftFrames - 1 && sound_)
        sound_->play();
}

// Finds the fish group again instead of remembering it from the press, since the stacks may have
// changed during the countdown. One fish is taken from that group.
void CookingMenu::take_ingredients(const Dish& d) {
    if (!d.any_fish) return take_needs(links_.food_stacks, d.ingredients);
    int group = fish_group_held();
    if (group >= 0) links_.food_stacks->remove_from_first_of(fish_pairs(fish_groups()[size_t(group)], 1));
}

void CookingMenu::on_cook_timer_down() {
    const Dish* d = dish(cook_option);
    global* g = links_.g;
    if (!d || !d->dish || !g || !links_.food_stacks) return;
    // A dish is never had without its cost: what was eaten or spent meanwhile cooks nothing.
    if (!requirements_met(*d)) {
        if (preview_) preview_->play("NoIngredients");
        return;
    }
    links_.food_stacks->add(d->stack());
    if (d->takes_flask && links_.tool_stacks) links_.tool_stacks->take_one_of(item_id(ToolId::Flask));
    take_ingredients(*d);
    // Cannot go below zero: the rows that take 5 water also demand more than 4, and that was
    // checked just above. A waterskin of 7 is left with 2, and one of 5 with 0.
    g->waterskin -= d->water_taken;
    g->cookingXP += d->xp;
    if (d->any_fish) g->cookafish = 1;  // the checklist's line comes with the cooked fish, never before
}

}  // namespace game
