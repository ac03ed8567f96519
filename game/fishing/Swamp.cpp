/*
 * Runs fishing spots from the player stepping in to the catch landing in the food stacks.
 * SwampBase turns area contact into enter and leave and opens and closes the menu, while the
 * derived swamps decide which parts show and how a catch is made. In Swamp, casting, collecting
 * and netting set a counter's step to 1; physics_process moves the counters and calls fish,
 * end_collecting or end_net when one runs out, and these reset it. LegacySwamp has no counters and
 * lands its fish on the Hook press. What the player is doing is kept in the flags of `global`.
 */
#include "game/fishing/Swamp.h"

#include <iostream>

#include "engine/core/scene_tree.h"
#include "engine/scene/animation.h"
#include "engine/scene/audio_player.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "game/core/global.h"
#include "game/items/item_stacks.h"
#include "game/items/tools.h"

namespace game {

namespace {

const bc::Color kBright{1, 1, 1, 1};
const bc::Color kWaiting{1, 1, 1, 0x6c / 255.0f};  // Cast and Bait while the line is out
const bc::Color kNoStock{1, 1, 1, 0x5a / 255.0f};  // a bait button with none of its bait
const bc::Color kLockedText{1, 0, 0, 1};

const char* const kMenu = "Layer/FishingMenu";

bool is_player(const bc::Node* n) { return n && n->is_in_group("player"); }

void tint(bc::Node2D* n, bc::Color c) {
    if (n) n->modulate = c;
}

// The rod's poses while the menu is open, one at a time: the line ready (`fishing`), cast
// (`fishingCast`) and hooked (`fishingHook`).
void take_rod_pose(global& g, int global::*pose) {
    g.fishing = g.fishingCast = g.fishingHook = 0;
    g.begin_action({pose});
}

// A uniform draw of 1..n from the tree's generator.
int roll_of(bc::Random& rng, int n) { return int(rng.randi() % n) + 1; }

void add_fish(const Links& links, int id, const std::string& name, const std::string& icon, int amount) {
    if (links.food_stacks)
        links.food_stacks->add(ItemStack::food(id, name, icon, amount, kFishValues.health, kFishValues.hunger,
                                               kFishValues.energy, kFishValues.bodytemp));
}

}  // namespace

// ---- SwampBase

void SwampBase::bind(bc::ClassBuilder<SwampBase>& b) {
    b.handler("_on_Area_body_entered", &SwampBase::_on_Area_body_entered)
        .handler("_on_Area_body_exited", &SwampBase::_on_Area_body_exited)
        .handler("_on_Fish_pressed", &SwampBase::_on_Fish_pressed)
        .handler("_on_Exit_pressed", &SwampBase::_on_Exit_pressed)
        .handler("_on_Fill_pressed", &SwampBase::_on_Fill_pressed);
}

void SwampBase::ready() {
    links_ = Links::of(*this);
    fish_ = require<bc::Node2D>("Fish");
    fill_ = require<bc::Node2D>("Fill");
    box_ = require<bc::Node2D>("Box");
    locked_ = require<bc::Node2D>("locked");
    menu_ = require<bc::Node2D>(kMenu);
    bait_picture_ = require<bc::Sprite>(std::string(kMenu) + "/Bait/Picture");
    screen_menu_ = {menu_, require<bc::Node2D>(std::string(kMenu) + "/Back"), PanelAlign::Right};
    screen_menu_.place();
}

void SwampBase::_on_Area_body_entered(bc::Node* body) {
    if (is_player(body)) enter();
}

void SwampBase::_on_Area_body_exited(bc::Node* body) {
    if (is_player(body)) leave();
}

void SwampBase::_on_Fill_pressed() {
    if (links_.g) links_.g->waterskin = kFullWaterskin;
}

void SwampBase::show_all(std::initializer_list<bc::Node2D*> parts, bool shown) {
    for (bc::Node2D* n : parts)
        if (n) n->visible = shown;
}

// The tool check comes before any flag or node is touched, so a refusal leaves the swamp as it was
// and only shows the message. `hide` lists the parts that would otherwise stay beside the open
// menu; close_menu takes a list of those to bring back.
void SwampBase::open_menu(std::initializer_list<bc::Node2D*> hide) {
    global* g = links_.g;
    if (!g) return;
    if (!held_tool(*g).fishes) {
        links_.message("fish");
        return;
    }
    g->begin_action({&global::fishing, &global::hide_menu_buttons});
    show_all(hide, false);
    show_all({menu_}, true);
}

void SwampBase::close_menu(std::initializer_list<bc::Node2D*> show) {
    // The menu can be left in any of the three rod poses, so they are ended together, along with
    // the hiding of the menu buttons.
    if (global* g = links_.g)
        g->end_action({&global::fishing, &global::fishingCast, &global::fishingHook, &global::hide_menu_buttons});
    show_all({menu_}, false);
    show_all(show, true);
}

// ---- Swamp

void Swamp::bind(bc::ClassBuilder<Swamp>& b) {
    b.prop_range("type", &Swamp::type, 0, int(swamp_kinds().size()) - 1)
        .prop("bait", &Swamp::bait)
        .prop("fish_timer", &Swamp::fish_timer)
        .prop("fish_minus", &Swamp::fish_minus)
        .prop("collecttimer", &Swamp::collecttimer)
        .prop("minus", &Swamp::minus)
        .prop("collected", &Swamp::collected)
        .prop("nettimer", &Swamp::nettimer)
        .prop("netminus", &Swamp::netminus);
    b.method("fish", &Swamp::fish);
    // A kind's catch method carries its number and its net method, if it has a net, one more: type
    // 0 answers to "type0" and "net1". The lambdas copy the number, so they don't refer to a loop
    // variable that is gone when they are called.
    for (const SwampKind& k : swamp_kinds()) {
        const int type = k.type;
        b.method_list(("type" + std::to_string(type)).c_str(), {}, [type](Swamp& s, const std::vector<bc::Value>&) {
            s.catch_of(type);
            return bc::Value();
        });
        if (!k.net) continue;
        b.method_list(("net" + std::to_string(type + 1)).c_str(), {}, [type](Swamp& s, const std::vector<bc::Value>&) {
            s.haul_of(type);
            return bc::Value();
        });
    }
    b.handler("_on_Bait_pressed", &Swamp::_on_Bait_pressed)
        .handler("_on_Cast_pressed", &Swamp::_on_Cast_pressed)
        .handler("_on_Collect_pressed", &Swamp::_on_Collect_pressed)
        .handler("_on_Net_pressed", &Swamp::_on_Net_pressed);
    static const char* const kChoosers[kBaits] = {"_on_1_pressed", "_on_2_pressed", "_on_3_pressed",
                                                  "_on_4_pressed", "_on_5_pressed", "_on_6_pressed"};
    bind_numbered<&Swamp::choose_bait, 1, kBaits>(b, [](size_t i) { return kChoosers[i]; });
}

void Swamp::ready() {
    SwampBase::ready();
    net_ = require<bc::Node2D>("Net");
    net_count_ = require<bc::Label>("Net/Count");
    collect_ = require<bc::Node2D>("Collect");
    level_text_ = require<bc::Label>("Box/Label");
    cast_sound_ = require<bc::AudioPlayer>("AudioCast");
    hook_sound_ = require<bc::AudioPlayer>("AudioHook");
    catches_ = require<bc::AnimationPlayer>("AnimationPlayer");
    const std::string menu = kMenu;
    cast_ = require<bc::Node2D>(menu + "/Cast");
    hook_ = require<bc::Node2D>(menu + "/Hook");
    bait_button_ = require<bc::Node2D>(menu + "/Bait");
    bait_menu_ = require<bc::Node2D>(menu + "/Bait/bait_menu");
    for (int n = 1; n <= kBaits; ++n) {
        const std::string button = menu + "/Bait/bait_menu/" + std::to_string(n);
        bait_buttons_[size_t(n - 1)] = require<bc::Node2D>(button);
        stock_labels_[size_t(n - 1)] = require<bc::Label>(button + "/Count");
    }
}

void Swamp::enter() {
    const SwampKind* k = kind();
    global* g = links_.g;
    if (!k || !g) return;
    // A gate of 0 is open at any level; otherwise the level must be above the gate, so a gate of 5
    // needs level 6.
    if (k->gate == 0 || g->fishinglevel > k->gate) {
        show_all({fish_}, true);
        if (k->net) show_all({net_}, true);
        if (level_text_) level_text_->font_color = kBright;
    } else {
        show_all({locked_}, true);
        if (level_text_) level_text_->font_color = kLockedText;
    }
    g->swampwalking = 1;
    show_all({fill_, box_}, true);
    // Once the leeches are taken the button is freed, so it is shown only while `collected` is 0.
    if (collected == 0) show_all({collect_.get()}, true);
    if (level_text_) level_text_->text = k->level_text;
}

void Swamp::leave() {
    if (links_.g) links_.g->swampwalking = 0;
    show_all({fish_, fill_, net_, box_, locked_}, false);
    if (collected == 0) show_all({collect_.get()}, false);
}

void Swamp::_on_Fish_pressed() { open_menu({fish_, fill_, box_, net_}); }

// Stopping the counter drops a line that is out: no fish is rolled, and the bait is kept, since it
// is spent only in fish.
void Swamp::_on_Exit_pressed() {
    fish_timer = 0;
    fish_minus = 0;
    close_menu({fish_, fill_, box_});
    // Only a swamp with a net shows it again.
    if (const SwampKind* k = kind(); k && k->net) show_all({net_}, true);
}

void Swamp::_on_Bait_pressed() {
    if (fish_minus != 0) return;
    for (const Bait& b : baits()) {
        const ItemStacks* list = bait_list(links_, b);
        // The count shown is the quantity of the first matching stack; without one it is 0 and the
        // button is dimmed.
        const ItemStack* first = nullptr;
        for (size_t i = 0; list && i < list->size() && !first; ++i)
            if ((*list)[i].id == b.id) first = &(*list)[i];
        const size_t i = size_t(b.n - 1);
        if (stock_labels_[i]) stock_labels_[i]->text = std::to_string(first ? first->quantity : 0);
        tint(bait_buttons_[i], first ? kBright : kNoStock);
    }
    show_all({bait_menu_}, true);
}

// Takes the bait only if a stack of it holds at least one; otherwise the old choice stands and the
// chooser stays open.
void Swamp::choose_bait(int n) {
    const Bait* b = find_bait(n);
    const ItemStacks* list = b ? bait_list(links_, *b) : nullptr;
    if (!list) return;
    for (const ItemStack& s : *list) {
        if (s.id != b->id || s.quantity <= 0) continue;
        bait = n;
        if (bait_picture_) bait_picture_->texture = b->picture;
        show_all({bait_menu_}, false);
        return;
    }
}

void Swamp::_on_Cast_pressed() {
    global* g = links_.g;
    if (fish_timer != 0 || !g) return;
    // Space is checked before the line goes out, because the bite comes later without asking and
    // adds to the food stacks. The limit counts stacks, not pieces.
    if (!links_.food_stacks || links_.food_stacks->size() >= size_t(kSlotViews)) {
        links_.message("InventorySpace");
        return;
    }
    const Bait* b = find_bait(bait);
    if (!b) return;
    if (!bait_held(links_, *b)) {
        links_.message("no_bait");
        return;
    }
    if (cast_sound_) cast_sound_->play();
    tint(cast_, kWaiting);
    tint(bait_button_, kWaiting);
    take_rod_pose(*g, &global::fishingCast);
    fish_minus = 1;
}

// The counters run in physics steps, not seconds, and stand still while their own step is 0. A
// bite takes two passes: the one that lifts fish_timer above kBiteAfter lights the hook at the
// bottom, and the next one finds it there at the top and calls fish.
void Swamp::physics_process(double) {
    if (fish_timer > kBiteAfter) fish();
    if (net_count_) net_count_->text = std::to_string(nettimer);
    collecttimer -= minus;
    fish_timer += fish_minus;
    nettimer -= netminus;
    if (collecttimer < 0) end_collecting();
    if (fish_timer > kBiteAfter) tint(hook_, kBright);
    // Counting down by 1 meets 0 exactly. end_net must refill the counter in the same pass, or the
    // haul would repeat on the next one.
    if (nettimer == 0) end_net();
}

void Swamp::fish() {
    if (hook_sound_) hook_sound_->play();
    if (global* g = links_.g) take_rod_pose(*g, &global::fishingHook);
    fish_timer = 0;
    fish_minus = 0;
    tint(cast_, kBright);
    tint(bait_button_, kBright);
    // The catch is rolled before the bait is spent and cleared, since land looks it up by `bait`.
    // A miss costs the bait as well, and the next cast needs a new choice.
    catch_of(type);
    if (const Bait* b = find_bait(bait)) spend_bait(links_, *b);
    bait = 0;
    if (bait_picture_) bait_picture_->texture.clear();
}

// `type` is the parameter, not the member, so the bound "type" methods can roll for a kind other
// than this swamp's own.
void Swamp::catch_of(int type) {
    const SwampKind* k = find_swamp_kind(type);
    if (!k || !tree()) return;
    bc::Random& rng = tree()->rng();
    rng.reseed();
    land(*k, roll_of(rng, k->rolls));
}

// catch_at turns the kind, the bait and the roll into a species; none means a miss, which changes
// neither XP nor stacks. On a hit the species names the flag to set through a member pointer, so a
// new species needs no branch here.
void Swamp::land(const SwampKind& k, int roll) {
    const Catch c = catch_at(k, bait, roll);
    global* g = links_.g;
    if (!c.species || !g) {
        if (k.logs_misses) std::cout << "fail" << std::endl;
        return;
    }
    if (k.catchafish) g->catchafish = 1;
    g->fishingXP += c.xp;
    links_.xp_pop_up(c.xp_pop_up);
    add_fish(links_, item_id(c.species->id), c.name, c.icon, 1);
    if (catches_) catches_->play(c.species->animation);
    g->*(c.species->flag) = 1;
    links_.pop_up({c.pop_up});
}

void Swamp::_on_Collect_pressed() {
    global* g = links_.g;
    if (!g || g->fishing == 1) return;
    minus = 1;
    g->begin_action({&global::swamppickup});
}

void Swamp::end_collecting() {
    global* g = links_.g;
    if (!g) return;
    g->collectbait = 1;
    g->end_action({&global::swamppickup, &global::pickup});
    links_.pop_up({"Leech + " + std::to_string(kLeeches)});
    links_.add_material(MaterialId::Leach, kLeeches);
    // The counter is stopped and refilled here; left below 0 it would hand out leeches again on
    // the next step.
    minus = 0;
    collecttimer = kCollectFrames;
    collected = 1;
    if (bc::Node2D* c = collect_.get()) c->queue_free();
}

void Swamp::_on_Net_pressed() {
    global* g = links_.g;
    if (!g) return;
    if (!held_tool(*g).nets) {
        links_.message("net");
        return;
    }
    netminus = 1;
    show_all({net_count_}, true);
    g->begin_action({&global::net});
}

void Swamp::end_net() {
    if (global* g = links_.g) g->end_action({&global::net});
    show_all({net_count_}, false);
    nettimer = kNetFrames;
    netminus = 0;
    haul_of(type);
}

// About half the hauls are empty: `full` is 1 or 2 and only 1 counts. The amounts are drawn
// separately, 1 to 3 each: with full 1, second 3 and first 2 the player gets two of the first fish
// and three of the second, but kNetXP just once.
void Swamp::haul_of(int type) {
    const SwampKind* k = find_swamp_kind(type);
    global* g = links_.g;
    if (!k || !k->net || !g || !tree()) return;
    const NetCatch& net = *k->net;
    bc::Random& rng = tree()->rng();
    const int full = roll_of(rng, 2);
    const int second = roll_of(rng, 3);
    const int first = roll_of(rng, 3);
    if (full != 1) return;
    g->fishingXP += kNetXP;
    links_.xp_pop_up(kNetXPPopUp);
    add_fish(links_, item_id(net.first.id), net.first.name, net.first.icon, first);
    add_fish(links_, item_id(net.second.id), net.second.name, net.second.icon, second);
    g->*(net.first.flag) = 1;
    g->*(net.second.flag) = 1;
    const std::string a = net.first.pop_up + std::to_string(first);
    const std::string b = net.second.pop_up + std::to_string(second);
    if (net.second_shown_first)
        links_.pop_up({b, a});
    else
        links_.pop_up({a, b});
}

// ---- the two simpler swamps

namespace {

struct LegacyCatch {
    FoodId id;
    const char* name;
    const char* icon;
};
// The roll picks a row, 1 for carp and 2 for pike. Its upper end comes from the array's size, so
// an added row joins the draw by itself.
const LegacyCatch kLegacyCatches[] = {
    {.id = FoodId::RawCarp, .name = "Raw Carp", .icon = "Assets/items/icon_carp.png"},
    {.id = FoodId::RawPike, .name = "Raw Pike", .icon = "Assets/items/icon_pike.png"},
};

// `Swamplevel3`'s three baits in the order its chooser steps through them, by the main baits.
constexpr int kLegacyBaits[] = {1 /* Worm */, 4 /* Fly */, 3 /* Leach */};

}  // namespace

void LegacySwamp::bind(bc::ClassBuilder<LegacySwamp>& b) {
    b.handler("_on_Cast_pressed", &LegacySwamp::_on_Cast_pressed)
        .handler("_on_Hook_pressed", &LegacySwamp::_on_Hook_pressed);
}

const Bait& LegacySwamp::current_bait() const { return *find_bait(kLegacyBaits[0]); }

// Unlike in Swamp, a gate of 0 is no exception: it still asks for level 1. Either the Fish button
// or the locked sign is shown, not both.
void LegacySwamp::enter() {
    global* g = links_.g;
    if (!g) return;
    g->swampwalking = 1;
    show_all({fill_, box_}, true);
    show_all({g->fishinglevel > gate() ? fish_ : locked_}, true);
}

void LegacySwamp::leave() {
    if (links_.g) links_.g->swampwalking = 0;
    show_all({fish_, fill_, box_, locked_}, false);
}

void LegacySwamp::_on_Fish_pressed() { open_menu({fish_, fill_}); }

void LegacySwamp::_on_Exit_pressed() { close_menu({fish_, fill_}); }

void LegacySwamp::_on_Cast_pressed() {
    global* g = links_.g;
    if (!g) return;
    if (!bait_held(links_, current_bait())) {
        links_.message("no_bait");
        return;
    }
    take_rod_pose(*g, &global::fishingCast);
}

// There is no bite to wait for and no miss: the roll is 1 or 2, and both name a row of
// kLegacyCatches.
void LegacySwamp::_on_Hook_pressed() {
    global* g = links_.g;
    if (!g || !tree()) return;
    take_rod_pose(*g, &global::fishingHook);
    bc::Random& rng = tree()->rng();
    rng.reseed();
    const int roll = roll_of(rng, int(std::size(kLegacyCatches)));
    spend_bait(links_, current_bait());
    land(roll);
}

void LegacySwamp::land(int roll) {
    global* g = links_.g;
    if (!g || roll < 1 || roll > int(std::size(kLegacyCatches))) return;
    const LegacyCatch& c = kLegacyCatches[roll - 1];
    g->fishingXP += kXP;
    links_.xp_pop_up("FishingXP");
    add_fish(links_, item_id(c.id), c.name, c.icon, 1);
}

void Swamplevel3::bind(bc::ClassBuilder<Swamplevel3>& b) {
    b.prop("bait", &Swamplevel3::bait);
    b.handler("_on_Bait_pressed", &Swamplevel3::_on_Bait_pressed);
}

// `bait` is a position in kLegacyBaits here, not a bait number as in Swamp: position 1 is bait 4.
// A value outside the list, which the bound property could hold, falls back to position 0.
const Bait& Swamplevel3::current_bait() const {
    const int i = bait >= 0 && bait < int(std::size(kLegacyBaits)) ? bait : 0;
    return *find_bait(kLegacyBaits[i]);
}

void Swamplevel3::_on_Bait_pressed() {
    // Steps through positions 0, 1, 2 and back to 0, so baits 1, 4, 3 and then 1 again.
    bait = (bait + 1) % int(std::size(kLegacyBaits));
    if (bait_picture_) bait_picture_->texture = current_bait().picture;
}

}  // namespace game
