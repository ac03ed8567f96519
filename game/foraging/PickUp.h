// The timed pick-up: every plant, berry bush, mushroom and loose ground resource the player gathers
// by hand. A press on its `PickUp` button checks room in the list that takes the yield; with room
// the player crouches, busy, for 101 fixed-rate frames, then the yield goes into the list, a pop-up
// names it and the object is gone (or, for a berry bush, stands bare) until the area is next entered.
//
// The kinds differ only in data: each class of the game ("blueberry", "sticks", ...) is a row of
// one table (`pickup_kinds()`), registered under its own name with this one implementation.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node2d.h"
#include "game/core/links.h"
#include "game/items/Item_data.h"
#include "game/items/item_ids.h"

namespace bc {
class AudioPlayer;
class BaseButton;
class ClassRegistry;
class Sprite;
}  // namespace bc

namespace game {

class global;

// How the room check looks through a full list (one holding the kind's `limit` of stacks or more).
enum class StackSearch {
    Fits,    // a stack of the item's id that takes the whole amount within the stack limit
    Strict,  // the same at tier 0; from tier 1 on the stack must keep room beyond the amount
    None,    // no search: a full list never has room
};

// One item of a yield: a food, the catalogue's row of its id with what the pick-up gives
// differently on purpose, or a material given by id alone (the catalogue names it).
struct ForageItem {
    FoodId food{};
    MaterialId material = MaterialId::Empty;
    ItemChanges changes = {};               // a food stack's name or icon where it differs
    const char* name_past_tier0 = nullptr;  // a new stack's name from tier 1 on, where it differs again
    int base = 1;                           // the amount at tier 0
    const char* label = "";                 // the pop-up line: label, " + ", amount

    bool is_material() const { return material != MaterialId::Empty; }
    // A food item's stack of `quantity` at tier 0..5.
    ItemStack food_stack(int tier, int quantity = 0) const;
};

struct PickUpKind {
    const char* cls = "";               // the class name scene files use
    const char* folder = "vegatation";  // the group it belongs to: vegatation, .../berry, .../mushrooms, resources
    std::vector<ForageItem> items{};    // added together, in this order, all into one list
    std::vector<ForageItem> types{};    // or one of these, chosen by the object's `type` setting
    int limit = 20;                     // a list with fewer stacks than this always has room
    StackSearch search = StackSearch::Fits;
    bool tiers = true;            // amounts grow with `foragingskill`
    int global::*flag = nullptr;  // the discovery or objective flag set at the yield
    std::string bare{};           // kept after picking, showing this picture (berry bushes)

    bool food() const;  // the yield goes to `FoodAndDrink`, else to `Materials`
};

// The table of every kind, in the order of the game's groups.
const std::vector<PickUpKind>& pickup_kinds();
// Registers every kind of the table.
void register_pickups(bc::ClassRegistry& r);

// What the tier adds to an item's base amount, for `foragingskill` 0..5.
constexpr int kTierBonus[6] = {0, 1, 3, 5, 7, 10};

class PickUp : public bc::Node2D {
public:
    using base_type = bc::Node2D;
    // The description every kind extends: the fields and handlers all of them share.
    static const bc::ClassInfo& static_class();
    const bc::ClassInfo& class_info() const override { return *info_; }
    static void bind(bc::ClassBuilder<PickUp>& b);

    PickUp(const PickUpKind& kind, const bc::ClassInfo& info);

    int collecttimer = 100;  // the countdown, lowered by `minus` every fixed-rate frame
    int minus = 0;           // the countdown's step: 1 while counting (not the record's `minus`)
    int collected = 0;       // a kept object: 1 once picked
    int type = 0;            // a kind with a choice: which of its `types` this one is

    const PickUpKind& kind() const { return *kind_; }
    // The items one yield adds.
    std::vector<const ForageItem*> yield_items() const;
    // An item's amount at tier 0..5.
    int amount(const ForageItem& item, int tier) const;
    // The room check at tier 0..5: fewer stacks than the limit, or, by the kind's search, a stack
    // of each item's id that takes its amount.
    bool has_room(int tier) const;

    void _on_Area_body_entered(bc::Node* body);
    void _on_Area_body_exited(bc::Node* body);
    void _on_PickUp_pressed();
    void starttimer();
    // The yield, once the countdown has passed below 0; nothing before.
    void collect();

    void ready() override;
    void physics_process(double dt) override;
    void process(double dt) override;

private:
    int tier() const;
    ItemStacks* target() const;
    void show_button(bool shown);

    const PickUpKind* kind_;
    const bc::ClassInfo* info_;
    Links links_;
    bc::BaseButton* button_ = nullptr;
    bc::Sprite* picture_ = nullptr;
    bc::AudioPlayer* sound_ = nullptr;
};

}  // namespace game
