// The four item lists (`FoodAndDrink`, `Materials`, `ToolsAndWeapons`, `Clothes`): one family with
// one algorithm. Each holds an ordered array of stacks; the first twenty are shown by the slot
// views of its tab `slot_list` and saved by them, the rest are held, counted and used all the same.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/node2d.h"

namespace game {

class global;
class Item_data;
class Item_Slot;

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
    static ItemStack food(int id, const std::string& name, const std::string& image, int quantity, int health, int hunger,
                          int energy, int bodytemp);
    static ItemStack described(int id, const std::string& name, const std::string& image, int quantity,
                               const std::string& description);
    static ItemStack garment(int id, const std::string& name, const std::string& image, int quantity, int warmth,
                             int waterproof);
};

// An (id, number) pair of the check and remove operations; (0, 0) is a pair not needed.
using ItemPair = std::pair<int, int>;

class ItemList : public bc::Node2D {
    BC_CLASS(ItemList, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<ItemList>& b);

    // What sets the four lists apart.
    struct Traits {
        const char* list_name;  // the node's name: "FoodAndDrink", ...
        int stack_limit;
        const char* slot_key;   // the slot views' save key: "food_slot", ...
        bool tab_redraws;       // a tab press redraws the slot views (not `Clothes`)
        bool tab_readds;        // and then regroups the stacks (`Materials`)
    };
    virtual const Traits& traits() const;

    std::vector<ItemStack> stacks;  // the stack array
    int slot_selected = -1;         // the stack whose detail panel is open

    // Adds `s.quantity` items of `s.id`: tops up the first stack of the id that is not full, then
    // the next, and appends what is left as new stacks, each full but the last. A merge keeps the
    // stack's own record; a new stack cut from another copies that one's record. Never refuses;
    // a quantity below 1 adds nothing.
    void add_stack(const ItemStack& s);
    int get_Listsize() const { return int(stacks.size()); }
    // Field getters by stack index; an index outside the array reads as an empty stack.
    const ItemStack& at(int i) const;
    int get_item_id(int i) const { return at(i).id; }
    std::string get_item_name(int i) const { return at(i).name; }
    std::string get_item_image(int i) const { return at(i).image; }
    int get_item_quantity(int i) const { return at(i).quantity; }

    // The producers' room check: fewer than `threshold` stacks, or a stack of `id` that takes
    // `amount` more without passing the stack limit.
    bool has_room(int id, int amount, int threshold = 20) const;
    // The same check with the stack scan given as a limit: a stack of `id` holding fewer than
    // `scan_limit` gives room (some recipes scan with limits of their own).
    bool has_room_below(int id, int scan_limit, int threshold = 20) const;
    // Whether some single stack of `id` holds more than `threshold` items.
    bool holds_more_than(int id, int threshold) const;
    // Takes `amount` from the first stack of `id` that holds at least that much (a stack holding
    // exactly that much goes); takes nothing when no single stack holds enough.
    void remove_from_one_stack(int id, int amount);
    void remove_at(int i);
    // Takes stack `i` out and adds it back: it pours into the first open stack of its id (with
    // overflow) or goes to the end.
    void readd(int i);
    // Re-adds the first stack, at most twenty times, which pours partial stacks of one id
    // together; totals never change.
    void readd_all();
    void clear();

    // Redraws the twenty slot views, shows or hides them, and the tab handler.
    void refresh_all();
    void show_inventory();
    void hide_inventory();
    void _on_slot_list_pressed();
    // Dims the tab and its slot views while a detail panel is open ("a0ffffff"), or restores them.
    void set_dimmed(bool dimmed);

    // The save record of stack `i` with the members of this list's slot record ("data" 1, "id",
    // "id_name", "image", "quantity" and the list's further fields); {"data": 0} past the end.
    bc::Dict record(int i) const;
    // The list node's own save: the stacks past the twentieth, which have no slot view.
    bc::Dict save() const;
    // The stack a save record describes (the members of `record`); missing members read as 0 or "".
    ItemStack stack_from_record(const bc::Dict& rec) const;

    void ready() override;

protected:
    // The three-pair check: each flag becomes 1 when a single stack of its pair's id holds more
    // than the pair's threshold. The three-pair removal: each pair's amount from one stack.
    void check_three(std::array<int*, 3> flags, std::array<ItemPair, 3> pairs) const;
    void remove_three(std::array<ItemPair, 3> pairs);
    global* g_ = nullptr;

private:
    std::vector<Item_Slot*> slot_views_;  // Item_Slot1..20 under slot_list
    bc::Node2D* tab_ = nullptr;
};

class FoodAndDrink : public ItemList {
    BC_CLASS(FoodAndDrink, ItemList)
public:
    static void bind(bc::ClassBuilder<FoodAndDrink>& b);
    const Traits& traits() const override;

    void add_item(int id, const std::string& name, const std::string& image, int quantity, int health, int hunger,
                  int energy, int bodytemp);
    int get_item_health(int i) const { return at(i).health; }
    int get_item_hunger(int i) const { return at(i).hunger; }
    int get_item_energy(int i) const { return at(i).energy; }
    int get_item_bodytemp(int i) const { return at(i).bodytemp; }
    // Takes one from stack `i` (a stack of one goes) and redraws.
    void eat(int i);

    // Sets `ingredient1`..`ingredient3` of the record: 1 where some stack of the pair's id holds
    // more than its threshold.
    void check_inventory(int id1, int t1, int id2, int t2, int id3, int t3);
    void remove_inventory(int id1, int a1, int id2, int a2, int id3, int a3);
    // Thirteen pairs, any one of which will do: `ingredient4` is 1 when the first stack of any
    // pair's id holds more than that pair's threshold.
    void check_inventory_multi(const std::vector<ItemPair>& pairs);
    // Takes one pair's amount from the first stack of any pair's id that holds at least it.
    void remove_inventory_multi(const std::vector<ItemPair>& pairs);
};

// The lists whose stacks carry a description: `Materials` and `ToolsAndWeapons`.
class DescribedItemList : public ItemList {
    BC_CLASS(DescribedItemList, ItemList)
public:
    static void bind(bc::ClassBuilder<DescribedItemList>& b);
    void add_item(int id, const std::string& name, const std::string& image, int quantity, const std::string& description);
    std::string get_item_description(int i) const { return at(i).description; }
};

class Materials : public DescribedItemList {
    BC_CLASS(Materials, DescribedItemList)
public:
    static void bind(bc::ClassBuilder<Materials>& b);
    const Traits& traits() const override;

    // What every producer of materials does: the catalogue's lookup of material `id`, then at once
    // an add of `amount` with the name, icon and description it filled in.
    void add_material(Item_data& catalogue, int id, int amount);

    // Sets `material1`..`material3` of the record.
    void check_inventory(int id1, int t1, int id2, int t2, int id3, int t3);
    void remove_inventory(int id1, int a1, int id2, int a2, int id3, int a3);
};

class ToolsAndWeapons : public DescribedItemList {
    BC_CLASS(ToolsAndWeapons, DescribedItemList)
public:
    static void bind(bc::ClassBuilder<ToolsAndWeapons>& b);
    const Traits& traits() const override;

    static constexpr int kPot = 5;
    static constexpr int kFlask = 6;
    // Sets `Flask` and `CookingPot` of the record from the stacks held now.
    void check_flask_pot();
    // Takes one Flask from the first Flask stack.
    void remove_flask();
};

class Clothes : public ItemList {
    BC_CLASS(Clothes, ItemList)
public:
    static void bind(bc::ClassBuilder<Clothes>& b);
    const Traits& traits() const override;

    void add_item(int id, const std::string& name, const std::string& image, int quantity, int warmth, int waterproof);
    int get_item_warmth(int i) const { return at(i).warmth; }
    int get_item_waterproof(int i) const { return at(i).waterproof; }
};

}  // namespace game
