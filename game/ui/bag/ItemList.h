// The four item list nodes (`FoodAndDrink`, `Materials`, `ToolsAndWeapons`, `Clothes`): one family.
// Each holds its stacks and their rules (`StackHolder`, game/core/screens.h) and adds the screen:
// the first twenty stacks are shown by the slot views of its tab `slot_list` and saved by them, the
// rest are held, counted and used all the same. The registered methods are the lists' operations
// by name.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/core/screens.h"

namespace game {

class global;
class Inventory;
class Item_Slot;

class ItemList : public StackHolder {
    BC_CLASS(ItemList, StackHolder)
public:
    static void bind(bc::ClassBuilder<ItemList>& b);

    // What sets the four list nodes apart: their stacks' kind and how a tab press redraws.
    struct Traits {
        const ListKind& kind;
        bool tab_redraws;  // a tab press redraws the slot views (not `Clothes`)
        bool tab_readds;   // and then regroups the stacks (`Materials`)
    };
    const Traits& traits() const { return traits_; }

    int slot_selected = -1;  // the stack whose detail panel is open

    int get_Listsize() const { return int(stacks.size()); }
    // Field getters by stack index; an index outside the array reads as an empty stack.
    const ItemStack& at(int i) const { return stacks.at(i); }
    int get_item_id(int i) const { return at(i).id; }
    std::string get_item_name(int i) const { return at(i).name; }
    std::string get_item_image(int i) const { return at(i).image; }
    int get_item_quantity(int i) const { return at(i).quantity; }
    void readd_all() { stacks.readd_all(); }
    void clear() override;

    // Redraws the twenty slot views, shows or hides them, and the tab handler.
    void refresh_all();
    void show_inventory();
    void hide_inventory();
    void _on_slot_list_pressed();
    // Dims the tab and its slot views while a detail panel is open ("a0ffffff"), or restores them.
    void set_dimmed(bool dimmed);

    // The list node's own save: the stacks past the twentieth, which have no slot view.
    bc::Dict save() const;

    void ready() override;

protected:
    explicit ItemList(const Traits& traits);
    // The three-pair check: each flag becomes 1 when a single stack of its pair's id holds more
    // than the pair's threshold.
    void check_three(std::array<int*, 3> flags, std::array<ItemPair, 3> pairs) const;
    global* g_ = nullptr;

private:
    const Traits& traits_;
    std::vector<Item_Slot*> slot_views_;  // Item_Slot1..20 under slot_list
    bc::Node2D* tab_ = nullptr;
    Inventory* bag_ = nullptr;  // the screen the four lists share
};

class FoodAndDrink : public ItemList {
    BC_CLASS(FoodAndDrink, ItemList)
public:
    static void bind(bc::ClassBuilder<FoodAndDrink>& b);
    FoodAndDrink();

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
    using ItemList::ItemList;
    void add_item(int id, const std::string& name, const std::string& image, int quantity,
                  const std::string& description);
    std::string get_item_description(int i) const { return at(i).description; }
};

class Materials : public DescribedItemList {
    BC_CLASS(Materials, DescribedItemList)
public:
    static void bind(bc::ClassBuilder<Materials>& b);
    Materials();

    // Sets `material1`..`material3` of the record.
    void check_inventory(int id1, int t1, int id2, int t2, int id3, int t3);
    void remove_inventory(int id1, int a1, int id2, int a2, int id3, int a3);
};

class ToolsAndWeapons : public DescribedItemList {
    BC_CLASS(ToolsAndWeapons, DescribedItemList)
public:
    static void bind(bc::ClassBuilder<ToolsAndWeapons>& b);
    ToolsAndWeapons();

    // Sets `Flask` and `CookingPot` of the record from the stacks held now.
    void check_flask_pot();
    // Takes one Flask from the first Flask stack.
    void remove_flask();
};

class Clothes : public ItemList {
    BC_CLASS(Clothes, ItemList)
public:
    static void bind(bc::ClassBuilder<Clothes>& b);
    Clothes();

    void add_item(int id, const std::string& name, const std::string& image, int quantity, int warmth, int waterproof);
    int get_item_warmth(int i) const { return at(i).warmth; }
    int get_item_waterproof(int i) const { return at(i).waterproof; }
};

}  // namespace game
