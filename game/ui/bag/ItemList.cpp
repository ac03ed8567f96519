/*
 * Builds four item lists on one base. ItemList draws the stacks through its slot views and handles
 * the tab, while the subclasses add items with their own fields and answer stock checks. Additions
 * redraw through the on_add hook set in the constructor; eat() and clear() redraw on their own.
 * The checks return nothing but leave 0 or 1 in the global record, and removing is a separate
 * call. Until ready() has found the record and the views, checks and redraws do nothing.
 */
#include "game/ui/bag/ItemList.h"

#include "engine/core/scene_tree.h"
#include "game/core/global.h"
#include "game/core/links.h"
#include "game/items/item_ids.h"
#include "game/ui/bag/Inventory.h"
#include "game/ui/bag/Item_Slot.h"

namespace game {

namespace {

const bc::Color kOpenTab{1, 0, 0, 1};
const bc::Color kPlain{1, 1, 1, 1};
const bc::Color kDimmed{1, 1, 1, 160.0f / 255.0f};

// Joins a flat argument list two by two: 5, 2, 7, 1 becomes (5, 2) and (7, 1). An unpaired last
// value is dropped, and an empty list gives no pairs.
std::vector<ItemPair> pairs_of(const std::vector<bc::Value>& args) {
    std::vector<ItemPair> pairs;
    for (size_t i = 0; i + 1 < args.size(); i += 2)
        pairs.emplace_back(int(args[i].as_int()), int(args[i + 1].as_int()));
    return pairs;
}

// The flags are tab_redraws, then tab_readds. ItemList keeps only a reference to its traits, so
// these objects must outlive the lists and cannot become locals or temporaries.
const ItemList::Traits kFoodTraits{kFoodList, true, false};
const ItemList::Traits kMaterialTraits{kMaterialList, true, true};
const ItemList::Traits kToolTraits{kToolList, true, false};
const ItemList::Traits kClothesTraits{kClothesList, false, false};

}  // namespace

// ---- the family

void ItemList::bind(bc::ClassBuilder<ItemList>& b) {
    b.prop("slot_selected", &ItemList::slot_selected);
    b.method("get_Listsize", &ItemList::get_Listsize)
        .method("get_item_id", &ItemList::get_item_id)
        .method("get_item_name", &ItemList::get_item_name)
        .method("get_item_image", &ItemList::get_item_image)
        .method("get_item_quantity", &ItemList::get_item_quantity)
        .method("refresh_all", &ItemList::refresh_all)
        .method("show_inventory", &ItemList::show_inventory)
        .method("hide_inventory", &ItemList::hide_inventory)
        .method("clear", &ItemList::clear)
        .method("save", &ItemList::save);
    b.handler("_on_slot_list_pressed", &ItemList::_on_slot_list_pressed);
}

ItemList::ItemList(const Traits& traits) : StackHolder(traits.kind), traits_(traits) {
    stacks.on_add = [this] { refresh_all(); };
}

void ItemList::ready() {
    g_ = Links::of(*this).g;
    tab_ = require<bc::Node2D>("slot_list");
    bag_ = require_ancestor<Inventory>(1);
    slot_views_.clear();
    // Node names count from 1. Views that are not found are not stored, so the loops over
    // slot_views_ need no null check.
    for (int i = 1; i <= kSlotViews; ++i)
        if (auto* v = require<Item_Slot>("slot_list/Item_Slot" + std::to_string(i))) slot_views_.push_back(v);
}

void ItemList::check_three(std::array<int*, 3> flags, std::array<ItemPair, 3> pairs) const {
    // A flag is written as 0 as well as 1, so an earlier answer does not linger; a null flag is
    // skipped. The test is strict: with a threshold of 2 a stack of 3 gives 1, while two stacks of
    // 2 give 0 because stacks are not added together.
    for (size_t n = 0; n < 3; ++n)
        if (flags[n]) *flags[n] = stacks.holds_more_than(pairs[n].first, pairs[n].second) ? 1 : 0;
}

void ItemList::clear() {
    stacks.clear();
    refresh_all();
}

void ItemList::refresh_all() {
    for (Item_Slot* v : slot_views_) v->refresh();
}

void ItemList::show_inventory() {
    if (tab_) tab_->self_modulate = kOpenTab;
    for (Item_Slot* v : slot_views_) v->show();
}

void ItemList::hide_inventory() {
    if (tab_) tab_->self_modulate = kPlain;
    for (Item_Slot* v : slot_views_) v->hide();
}

void ItemList::set_dimmed(bool dimmed) {
    // Uses modulate, which also reaches the slot views under the tab, and so leaves the
    // self_modulate tint of an open or closed tab as it is.
    if (tab_) tab_->modulate = dimmed ? kDimmed : kPlain;
}

void ItemList::_on_slot_list_pressed() {
    if (g_ && g_->inventory_view == 1) return;
    // Hides all four lists, this one included, so it must come before show_inventory(); the other
    // way round no list would stay visible.
    if (bag_) bag_->hide_inventory();
    show_inventory();
    if (traits().tab_redraws) refresh_all();
    if (traits().tab_readds) readd_all();
}

bc::Dict ItemList::save() const { return bc::Dict{{"stacks_past_twenty", bc::Value(stacks.past_twenty())}}; }

// ---- FoodAndDrink

void FoodAndDrink::bind(bc::ClassBuilder<FoodAndDrink>& b) {
    b.method("add_item", &FoodAndDrink::add_item)
        .method("get_item_health", &FoodAndDrink::get_item_health)
        .method("get_item_hunger", &FoodAndDrink::get_item_hunger)
        .method("get_item_energy", &FoodAndDrink::get_item_energy)
        .method("get_item_bodytemp", &FoodAndDrink::get_item_bodytemp)
        .method("eat", &FoodAndDrink::eat)
        .method("check_inventory", &FoodAndDrink::check_inventory)
        .method("remove_inventory", &FoodAndDrink::remove_inventory);
    // Twenty-six Ints are thirteen pairs of id and number, which pairs_of() joins again; the C++
    // methods themselves take a vector of any length.
    const std::vector<bc::Kind> thirteen_pairs(26, bc::Kind::Int);
    b.method_list("check_inventory_multi", thirteen_pairs, [](FoodAndDrink& l, const std::vector<bc::Value>& a) {
        l.check_inventory_multi(pairs_of(a));
        return bc::Value();
    });
    b.method_list("remove_inventory_multi", thirteen_pairs, [](FoodAndDrink& l, const std::vector<bc::Value>& a) {
        l.remove_inventory_multi(pairs_of(a));
        return bc::Value();
    });
}

FoodAndDrink::FoodAndDrink() : ItemList(kFoodTraits) {}

void FoodAndDrink::add_item(int id, const std::string& name, const std::string& image, int quantity, int health,
                            int hunger, int energy, int bodytemp) {
    stacks.add(ItemStack::food(id, name, image, quantity, health, hunger, energy, bodytemp));
}

void FoodAndDrink::eat(int i) {
    stacks.take_one(i);
    refresh_all();
}

void FoodAndDrink::check_inventory(int id1, int t1, int id2, int t2, int id3, int t3) {
    if (g_) check_three({&g_->ingredient1, &g_->ingredient2, &g_->ingredient3}, {{{id1, t1}, {id2, t2}, {id3, t3}}});
}

void FoodAndDrink::remove_inventory(int id1, int a1, int id2, int a2, int id3, int a3) {
    stacks.remove_each(std::array<ItemPair, 3>{{{id1, a1}, {id2, a2}, {id3, a3}}});
}

void FoodAndDrink::check_inventory_multi(const std::vector<ItemPair>& pairs) {
    // One flag answers for the whole set. Since the test is strictly more, a caller that needs 3
    // passes 2 here but 3 as the amount to remove_inventory_multi().
    if (g_) g_->ingredient4 = stacks.any_holds_more_than(pairs) ? 1 : 0;
}

void FoodAndDrink::remove_inventory_multi(const std::vector<ItemPair>& pairs) { stacks.remove_from_first_of(pairs); }

// ---- Materials and ToolsAndWeapons

void DescribedItemList::bind(bc::ClassBuilder<DescribedItemList>& b) {
    b.method("add_item", &DescribedItemList::add_item)
        .method("get_item_description", &DescribedItemList::get_item_description);
}

void DescribedItemList::add_item(int id, const std::string& name, const std::string& image, int quantity,
                                 const std::string& description) {
    stacks.add(ItemStack::described(id, name, image, quantity, description));
}

void Materials::bind(bc::ClassBuilder<Materials>& b) {
    // Of the four lists only this one offers readd_all by name, though the method itself belongs
    // to ItemList.
    b.method("check_inventory", &Materials::check_inventory)
        .method("remove_inventory", &Materials::remove_inventory)
        .method("readd_all", &ItemList::readd_all);
}

Materials::Materials() : DescribedItemList(kMaterialTraits) {}

void Materials::check_inventory(int id1, int t1, int id2, int t2, int id3, int t3) {
    if (g_) check_three({&g_->material1, &g_->material2, &g_->material3}, {{{id1, t1}, {id2, t2}, {id3, t3}}});
}

void Materials::remove_inventory(int id1, int a1, int id2, int a2, int id3, int a3) {
    stacks.remove_each(std::array<ItemPair, 3>{{{id1, a1}, {id2, a2}, {id3, a3}}});
}

// ---- ToolsAndWeapons

void ToolsAndWeapons::bind(bc::ClassBuilder<ToolsAndWeapons>& b) {
    b.method("check_flask_pot", &ToolsAndWeapons::check_flask_pot)
        .method("remove_flask", &ToolsAndWeapons::remove_flask);
}

ToolsAndWeapons::ToolsAndWeapons() : DescribedItemList(kToolTraits) {}

void ToolsAndWeapons::check_flask_pot() {
    if (!g_) return;
    // A threshold of 0 asks for at least one in a stack. The flags are a snapshot: remove_flask()
    // does not set Flask itself, so a new answer needs another call here.
    g_->Flask = stacks.holds_more_than(item_id(ToolId::Flask), 0) ? 1 : 0;
    g_->CookingPot = stacks.holds_more_than(item_id(ToolId::Pot), 0) ? 1 : 0;
}

void ToolsAndWeapons::remove_flask() { stacks.take_one_of(item_id(ToolId::Flask)); }

// ---- Clothes

void Clothes::bind(bc::ClassBuilder<Clothes>& b) {
    b.method("add_item", &Clothes::add_item)
        .method("get_item_warmth", &Clothes::get_item_warmth)
        .method("get_item_waterproof", &Clothes::get_item_waterproof);
}

// With both flags of its traits false, a press on this tab only switches which views are visible;
// the stacks are neither redrawn nor regrouped.
Clothes::Clothes() : ItemList(kClothesTraits) {}

void Clothes::add_item(int id, const std::string& name, const std::string& image, int quantity, int warmth,
                       int waterproof) {
    stacks.add(ItemStack::garment(id, name, image, quantity, warmth, waterproof));
}

}  // namespace game
