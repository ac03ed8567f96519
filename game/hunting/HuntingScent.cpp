/*
 * Runs a hunt from the player's step into a scent's area to the yield. ready finds the animal's
 * row by the scene class; entering the area shows the Hunt button or the lock; a press goes
 * through refusal and, if nothing stands against it, start sets the countdown going.
 * physics_process then lowers hunt_timer on each tick until complete pays out and frees the node.
 * The steps are joined by hunt_minus, which is 0 while idle and 1 during a hunt, and by the shared
 * global that holds the player's counts.
 */
#include "game/hunting/HuntingScent.h"

#include <algorithm>
#include <array>

#include "engine/core/scene_tree.h"
#include "engine/scene/animation.h"
#include "engine/scene/label.h"
#include "game/core/global.h"
#include "game/core/hud_layout.h"
#include "game/items/Item_data.h"
#include "game/items/item_stacks.h"
#include "game/items/tools.h"

namespace game {

namespace {

// clang-format off
const std::array<ScentRow, 8> kScents = {{
    {.cls = "HuntingScent", .animal = "Rabbit", .xp = 500, .xp_animation = "Hunt+500", .hides = 1,
     .meat = FoodId::RawRabbitMeat, .meat_label = "Raw Rabbit Meat", .discovered = &global::rabbitunlocked,
     .objective = &global::huntrabbit},
    {.cls = "HuntingScentSquirell", .animal = "Squirrel", .xp = 500, .xp_animation = "Hunt+500", .hides = 1,
     .meat = FoodId::RawSquirellMeat, .meat_label = "Raw Squirell Meat", .discovered = &global::squirrelunlocked},
    {.cls = "HuntingScentFox", .animal = "Fox", .weapon = Weapon::Bow, .level_gate = 2, .iron_gate = 2,
     .wooden_gate = 4, .xp = 800, .xp_animation = "Hunt+800", .hides = 2, .meat_label = "Raw Meat",
     .discovered = &global::foxunlocked},
    {.cls = "HuntingScentBoar", .animal = "Wild boar", .weapon = Weapon::Bow, .level_gate = 2, .iron_gate = 4,
     .wooden_gate = 14, .xp = 800, .xp_animation = "Hunt+800", .hides = 2, .meat_label = "Raw Meat",
     .discovered = &global::boarunlocked},
    {.cls = "HuntingScentDeer", .animal = "Deer", .weapon = Weapon::Bow, .level_gate = 4, .iron_gate = 6,
     .wooden_gate = 19, .xp = 1000, .xp_animation = "Hunt+1000", .hides = 4, .meat_count = 3,
     .meat_label = "Raw Meat", .discovered = &global::deerunlocked},
    {.cls = "HuntingScentWolf", .animal = "Wolf", .weapon = Weapon::Bow, .level_gate = 4, .iron_gate = 4,
     .wooden_gate = 14, .xp = 1000, .xp_animation = "Hunt+1000", .hides = 2, .furs = 2, .meat_label = "Raw Meat",
     .discovered = &global::wolfunlocked},
    {.cls = "HuntingScentBear", .animal = "Bear", .weapon = Weapon::Bow, .level_gate = 6, .iron_gate = 9,
     .wooden_gate = 29, .xp = 1200, .xp_animation = "Hunt+1200", .hides = 5, .furs = 5, .meat_count = 5,
     .meat_label = "Raw Meat", .discovered = &global::bearunlocked},
    {.cls = "HuntingScentMountainLion", .animal = "Mountain lion", .weapon = Weapon::Bow, .level_gate = 6,
     .iron_gate = 9, .wooden_gate = 29, .xp = 1200, .xp_animation = "Hunt+1200", .hides = 5, .meat_count = 3,
     .meat_label = "Raw Meat", .discovered = &global::jaguarunlocked},
}};
// clang-format on

std::string line(const std::string& label, int count) { return label + " + " + std::to_string(count); }

}  // namespace

std::span<const ScentRow> scent_rows() { return kScents; }

// The comparison is by text, and the pointer leads into the constant table, so it can be kept. A
// class without a row gives null, which ready, unlocked and the handlers for entering and pressing
// test for.
const ScentRow* scent_row(const std::string& cls) {
    auto it = std::find_if(kScents.begin(), kScents.end(), [&](const ScentRow& r) { return cls == r.cls; });
    return it == kScents.end() ? nullptr : &*it;
}

// The gates are numbers to be exceeded, so the least that will do is one more. For the fox, gates
// of 2, 2 and 4 become level "3" and "3 iron or 5 wooden".
HuntNeeds hunt_needs(const ScentRow& r) {
    if (r.weapon == Weapon::Knife) return {"Knife", "", ""};
    return {"Bow", std::to_string(r.level_gate + 1),
            std::to_string(r.iron_gate + 1) + " iron or " + std::to_string(r.wooden_gate + 1) + " wooden"};
}

void AnimalScent::bind(bc::ClassBuilder<AnimalScent>& b) {
    b.prop("hunt_timer", &AnimalScent::hunt_timer).prop("hunt_minus", &AnimalScent::hunt_minus);
    b.method("on_hunt_timer_down", &AnimalScent::on_hunt_timer_down);
    b.handler("_on_Area_body_entered", &AnimalScent::_on_Area_body_entered)
        .handler("_on_Area_body_exited", &AnimalScent::_on_Area_body_exited)
        .handler("_on_Hunt_pressed", &AnimalScent::_on_Hunt_pressed);
}

void AnimalScent::ready() {
    links_ = Links::of(*this);
    row_ = scent_row(class_info().name());
    hunt_ = require<bc::Node2D>("Hunt");
    box_ = require<bc::Node2D>("Box");
    locked_ = require<bc::Node2D>("locked");
    overlay_ = require<bc::AnimationPlayer>("Layer/AnimationPlayer");
    picture_ = require<bc::Node2D>("Layer/AnimationPlayer/Picture");
    text_ = require<bc::Node2D>("Layer/AnimationPlayer/Text");
    // The designed places are kept before place_overlay moves anything. Each layout works out its
    // band and the text's offset from them and not from the last result, so repeated resizes do
    // not add up.
    if (picture_) picture_at_ = picture_->position;
    if (text_) text_at_ = text_->position;
    place_overlay();
    if (!row_) return;
    // The board says what the hunt needs; the lock, from which hunting level it opens.
    HuntNeeds needs = hunt_needs(*row_);
    if (auto* board = get_node_as<bc::Label>("Box/Needs")) board->text = needs.weapon + "\n" + needs.arrows + " arrows";
    if (auto* level = get_node_as<bc::Label>("locked/Level")) level->text = "Hunting level " + needs.level;
}

void AnimalScent::place_overlay() {
    if (!tree() || !picture_) return;
    // The board is the panel: it fits a band about its own middle at the top of the screen, and
    // the text keeps its place on it.
    const bc::Rect band{0, 0, tree()->logical_size().x, 2 * picture_at_.y};
    const double s = fit_panel_clear_of_bars(*picture_, {picture_}, band);
    if (text_) {
        // The offset from board to text shrinks with the board. With the text designed 40 below
        // the board and s at 0.5, it ends 20 below the board's new place.
        text_->position = picture_->position + (text_at_ - picture_at_) * s;
        text_->scale = {s, s};
    }
}

void AnimalScent::notification(bc::Notification what) {
    if (what == bc::Notification::Resized) place_overlay();
}

bool AnimalScent::unlocked() const {
    return row_ && (row_->weapon == Weapon::Knife || (links_.g && links_.g->huntinglevel > row_->level_gate));
}

void AnimalScent::_on_Area_body_entered(bc::Node* body) {
    if (!row_ || !body || !body->is_in_group("player")) return;
    bool open = unlocked();
    if (hunt_) hunt_->visible = open;
    if (locked_) locked_->visible = !open;
    // The board of needs is shown for bow game whether the lock is open or not.
    if (box_) box_->visible = row_->weapon == Weapon::Bow;
}

// Everything goes, whichever pair is shown: a level gained meanwhile leaves nothing behind.
void AnimalScent::_on_Area_body_exited(bc::Node* body) {
    if (!body || !body->is_in_group("player")) return;
    for (bc::Node2D* n : {hunt_, locked_, box_})
        if (n) n->visible = false;
}

// The caller must have checked row_ and links_.g, since both are used here untested. The first
// need that fails decides the message, in the order weapon, arrows, energy.
std::string AnimalScent::refusal() const {
    const global& g = *links_.g;
    if (row_->weapon == Weapon::Knife) {
        if (!held_tool(g).hunts_small_game) return "knife";
    } else {
        if (!held_tool(g).shoots) return "bow";
        const ArrowKind* arrows = held_arrows(g);
        // With no arrows held the wooden gate is chosen but not used: the next test stops at
        // !arrows before it reads a count.
        const int gate = arrows && arrows->id == ToolId::IronArrow ? row_->iron_gate : row_->wooden_gate;
        if (!arrows || g.*arrows->count <= gate) return "arrows";
    }
    // At 30 the press is refused; 31 is enough, and the cost of 30 would leave 1.
    if (g.fatigue <= kEnergy) return "no_energy";
    return "";
}

void AnimalScent::_on_Hunt_pressed() {
    if (!row_ || !links_.g) return;
    std::string no = refusal();
    if (!no.empty()) return links_.message(no);
    start();
}

// Pressed again during a hunt, it carries on: the countdown is neither restarted nor stopped.
void AnimalScent::start() {
    links_.g->hide_menu_buttons = 1;
    hunt_minus = 1;
    if (overlay_) overlay_->play("hunting");
    if (picture_) picture_->visible = true;
    if (text_) text_->visible = true;
}

void AnimalScent::physics_process(double) {
    // While hunt_minus is 0 this changes nothing and the timer stays at its starting 1000, so the
    // test for 0 fails until a hunt has run.
    hunt_timer -= hunt_minus;
    on_hunt_timer_down();
}

void AnimalScent::on_hunt_timer_down() {
    if (hunt_timer == 0) complete();
}

// No room test: a full list still takes the whole yield by its overflow rule.
void AnimalScent::complete() {
    // Set first, so that the timer does not run on past 0 whichever way this method ends.
    hunt_minus = 0;
    if (!row_ || !links_.g) return;
    global& g = *links_.g;
    // Only the rabbit's row names an objective, so this pointer to member is tested. discovered
    // below is not, and a new row has to set it. The -> binds before the .*, so row_->objective
    // picks the field and g supplies the object.
    if (row_->objective) g.*row_->objective = 1;
    g.hide_menu_buttons = 0;
    g.fatigue -= kEnergy;
    g.huntingXP += row_->xp;
    links_.add_material(MaterialId::AnimalHide, row_->hides);
    if (row_->furs > 0) links_.add_material(MaterialId::AnimalFur, row_->furs);
    g.*row_->discovered = 1;
    if (links_.food_stacks) links_.food_stacks->add(catalogue_stack(row_->meat, row_->meat_count));
    links_.xp_pop_up(row_->xp_animation);
    if (row_->furs > 0)
        links_.pop_up({line(row_->meat_label, row_->meat_count), line("Animal hide", row_->hides),
                       line("Animal fur", row_->furs)});
    else
        links_.pop_up({line(row_->meat_label, row_->meat_count), line("Animal hide", row_->hides)});
    queue_free();
}

}  // namespace game
