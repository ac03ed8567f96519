// The stacks of one item list and their rules: adding with overflow, the room checks, the
// single-stack checks and removals, regrouping, and the save records. A plain class: the four list
// nodes (game/ui/bag/ItemList.h) each hold one and add only their slot views, tabs and the record's
// answer flags; everything else reaches a list's stacks here, through the links.
//
//     links_.food_stacks->add(catalogue_stack(FoodId::BlueBerry, 5));
//     if (links_.material_stacks->holds_more_than(item_id(MaterialId::Wood), 1)) ...
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/value.h"

namespace game {

// One stack: the whole item as its producer passed it. The list decides which fields it carries:
// food the four eating values, materials and tools a description, clothes warmth and waterproofness.
struct ItemStack {
    int id = 0;
    std::string name;
    std::string image;
    int quantity = 0;
    int health = 0, hunger = 0, energy = 0, bodytemp = 0;
    std::string description;
    int warmth = 0, waterproof = 0;

    // The records of each list, from `add_item`'s arguments.
    static ItemStack food(int id, const std::string& name, const std::string& image, int quantity, int health,
                          int hunger, int energy, int bodytemp);
    static ItemStack described(int id, const std::string& name, const std::string& image, int quantity,
                               const std::string& description);
    static ItemStack garment(int id, const std::string& name, const std::string& image, int quantity, int warmth,
                             int waterproof);
};

// An (id, number) pair of the check and remove operations; (0, 0) is a pair not needed.
using ItemPair = std::pair<int, int>;

// Which fields a list's stacks carry beyond the id, name, icon and quantity.
enum class StackFields { Food, Described, Garment };

// What sets the four lists apart.
struct ListKind {
    const char* name;      // the list node's name
    int stack_limit;       // the most one stack holds
    const char* slot_key;  // the slot views' save key
    StackFields fields;
};
inline constexpr ListKind kFoodList{"FoodAndDrink", 20, "food_slot", StackFields::Food};
inline constexpr ListKind kMaterialList{"Materials", 50, "material_slot", StackFields::Described};
inline constexpr ListKind kToolList{"ToolsAndWeapons", 20, "tools_slot", StackFields::Described};
inline constexpr ListKind kClothesList{"Clothes", 20, "clothes_slot", StackFields::Garment};
// The list called `name`, or nullptr.
const ListKind* list_kind(std::string_view name);

// A member of a stack's save record after "id", "id_name", "image" and "quantity", in the order of
// the list's `add_item` arguments: a whole-number field of the stack, or a text field.
struct RecordMember {
    const char* key;
    int ItemStack::*number;
    std::string ItemStack::*text;
};
std::span<const RecordMember> record_members(StackFields fields);

class ItemStacks {
public:
    explicit ItemStacks(const ListKind& kind) : kind_(&kind) {}

    const ListKind& kind() const { return *kind_; }
    int limit() const { return kind_->stack_limit; }

    // The array, in order: the first twenty are the ones the slot views show and save.
    size_t size() const { return stacks_.size(); }
    bool empty() const { return stacks_.empty(); }
    const ItemStack& operator[](size_t i) const { return stacks_[i]; }
    auto begin() const { return stacks_.begin(); }
    auto end() const { return stacks_.end(); }
    // Stack `i`; an index outside the array reads as an empty stack.
    const ItemStack& at(int i) const;

    // Called after every add, with the stacks as they now stand (the list node redraws its views).
    std::function<void()> on_add;

    // Adds `s.quantity` items of `s.id`: tops up the first stack of the id that is not full, then
    // the next, and appends what is left as new stacks, each full but the last. A merge keeps the
    // stack's own record; a new stack cut from another copies that one's record. A quantity below 1
    // adds nothing. Linear in the stacks it passes and creates, at any quantity: past `kMostStacks`
    // stacks (far beyond any play) it makes no more, and logs one line with what it left out.
    void add(const ItemStack& s);
    // Adds each of `all` in turn as `add` would, and calls `on_add` once: linear in the stacks
    // held, added and created however many there are (a load re-adds a list's extra stacks so).
    void add_all(std::span<const ItemStack> all);
    static constexpr int kMostStacks = 10'000;
    // Appends `s` as it stands, without merging or the limit: how a test or a tool sets up a shape.
    void place(const ItemStack& s) { stacks_.push_back(s); }

    // The producers' room check: fewer than `threshold` stacks, or a stack of `id` that takes
    // `amount` more without passing the stack limit.
    bool has_room(int id, int amount, int threshold = 20) const;
    // The same check with the stack scan given as a limit: a stack of `id` holding fewer than
    // `scan_limit` gives room (some recipes scan with limits of their own).
    bool has_room_below(int id, int scan_limit, int threshold = 20) const;
    // Whether some single stack of `id` holds more than `threshold` items.
    bool holds_more_than(int id, int threshold) const;
    // Whether some single stack holds more than the threshold of a pair with its id (any pair).
    bool any_holds_more_than(std::span<const ItemPair> pairs) const;

    // Takes `amount` from the first stack of `id` that holds at least that much (a stack holding
    // exactly that much goes); takes nothing when no single stack holds enough.
    void remove_from_one_stack(int id, int amount);
    // The same for each pair in order, on the array as the one before left it.
    void remove_each(std::span<const ItemPair> pairs);
    // Takes a pair's amount from the first stack that carries a pair's id (the first pair with that
    // id) and holds at least its amount; prints "checking" at every stack of a pair's id it looks
    // at, and "removing" when a stack goes.
    void remove_from_first_of(std::span<const ItemPair> pairs);
    // Takes one from stack `i` (a stack of one goes); nothing past the end.
    void take_one(int i);
    // Takes one from the first stack of `id`, if any.
    void take_one_of(int id);
    void remove_at(int i);
    void clear() { stacks_.clear(); }

    // Takes stack `i` out and adds it back: it pours into the first open stack of its id (with
    // overflow) or goes to the end.
    void readd(int i);
    // Re-adds the first stack, at most twenty times, which pours partial stacks of one id
    // together; totals never change.
    void readd_all();

    // The save record of stack `i`: "data" 1, "id", "id_name", "image", "quantity" and the list's
    // further members; {"data": 0} past the end.
    bc::Dict record(int i) const;
    // The records of the stacks past the twentieth, which have no slot view to save them.
    bc::Array past_twenty() const;

private:
    // Appends `remaining` items as new stacks of `pattern`'s record, each full but the last; the
    // position of that last one when it is not full.
    std::optional<size_t> append_stacks(ItemStack pattern, int64_t remaining);

    const ListKind* kind_;
    std::vector<ItemStack> stacks_;
};

// The slot views of a list: the stacks shown, and saved one by one.
inline constexpr int kSlotViews = 20;

}  // namespace game
