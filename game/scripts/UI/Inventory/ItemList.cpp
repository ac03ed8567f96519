/*
 * Stores the stacks of the four item lists and drives their tabs and slot views. Items enter
 * through an add_item, which builds a record and hands it to add_stack, where stacks are merged,
 * split at the limit and redrawn. The ingredient, material and flask checks write 0 or 1 into the
 * shared global object, while the matching removals change the stacks without a redraw. Lists
 * differ through their traits() override, which the adding, room check, tab and save code consult.
 * ready has to run before a tab is shown, since it collects the views.
 */
#include "game/scripts/UI/Inventory/ItemList.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/scene_tree.h"
#include "game/scripts/Items/Item_data.h"
#include "game/scripts/UI/Inventory/Inventory.h"
#include "game/scripts/UI/Inventory/Item_Slot.h"
#include "game/scripts/global.h"
#include "game/scripts/links.h"

namespace game {

namespace {

// Ties three things together: the Item_Slot nodes looked up in ready, the passes of readd_all and
// the index where save starts. Changing it alters which stacks the list node saves.
constexpr int kSlotViews = 20;
const bc::Color kOpenTab{1, 0, 0, 1};
const bc::Color kPlain{1, 1, 1, 1};
const bc::Color kDimmed{1, 1, 1, 160.0f / 255.0f};

std::vector<ItemPair> pairs_of(const std::vector<bc::Value>& args) {
    std::vector<ItemPair> pairs;
    // Comparing i + 1 with the size drops an unpaired last value and copes with an empty list,
    // where size() - 1 would wrap around.
    for (size_t i = 0; i + 1 < args.size(); i += 2) pairs.emplace_back(int(args[i].as_int()), int(args[i + 1].as_int()));
    return pairs;
}

const bc::Value* member(const bc::Dict& d, const char* key) { return d.find(key); }
// A missing member and one of another kind both read as 0, so a number stored as anything but Int
// is not converted.
int int_member(const bc::Dict& d, const char* key) {
    const bc::Value* v = member(d, key);
    return v && v->kind() == bc::Kind::Int ? int(v->as_int()) : 0;
}
std::string text_member(const bc::Dict& d, const char* key) {
    const bc::Value* v = member(d, key);
    return v && v->kind() == bc::Kind::Text ? v->as_text() : "";
}

}  // namespace

// ---- the records

namespace {
// Sets the fields every list shares; the three builders below add their own, and the rest keep the
// defaults of ItemStack.
ItemStack basic(int id, const std::string& name, const std::string& image, int quantity) {
    ItemStack s;
    s.id = id;
    s.name = name;
    s.image = image;
    s.quantity = quantity;
    return s;
}
}  // namespace

ItemStack ItemStack::food(int id, const std::string& name, const std::string& image, int quantity, int health, int hunger,
                          int energy, int bodytemp) {
    ItemStack s = basic(id, name, image, quantity);
    s.health = health;
    s.hunger = hunger;
    s.energy = energy;
    s.bodytemp = bodytemp;
    return s;
}

ItemStack ItemStack::described(int id, const std::string& name, const std::string& image, int quantity,
                               const std::string& description) {
    ItemStack s = basic(id, name, image, quantity);
    s.description = description;
    return s;
}

ItemStack ItemStack::garment(int id, const std::string& name, const std::string& image, int quantity, int warmth,
                             int waterproof) {
    ItemStack s = basic(id, name, image, quantity);
    s.warmth = warmth;
    s.waterproof = waterproof;
    return s;
}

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

const ItemList::Traits& ItemList::traits() const {
    // Static, so the returned reference outlives the call; the overrides do the same.
    static const Traits t{"", 20, "", true, false};
    return t;
}

void ItemList::ready() {
    g_ = Links::of(*this).g;
    tab_ = require<bc::Node2D>("slot_list");
    // Emptied first so that a second ready does not enter the views twice.
    slot_views_.clear();
    for (int i = 1; i <= kSlotViews; ++i)
        if (auto* v = require<Item_Slot>("slot_list/Item_Slot" + std::to_string(i))) slot_views_.push_back(v);
}

const ItemStack& ItemList::at(int i) const {
    // A shared empty stack gives the reference something lasting to point to, so the getters need
    // no bounds check of their own.
    static const ItemStack none;
    return (i >= 0 && size_t(i) < stacks.size()) ? stacks[size_t(i)] : none;
}

// With a limit of 20 and one stack of 15, adding 30 raises it to 45, cuts it to 20 and leaves 25;
// a new stack takes 20 and another the last 5, giving 20, 20, 5.
void ItemList::add_stack(const ItemStack& s) {
    if (s.quantity < 1) return;
    const int limit = traits().stack_limit;
    ItemStack pattern = s;  // the record a new stack copies
    int remaining = s.quantity;
    while (remaining > 0) {
        // Searched afresh on each pass, because push_back may move the array and the stack just
        // filled no longer counts as open. The test is "not equal", so a stack above the limit is
        // also picked, and its excess spills on.
        auto open = std::find_if(stacks.begin(), stacks.end(),
                                 [&](const ItemStack& x) { return x.id == pattern.id && x.quantity != limit; });
        ItemStack* target;
        if (open != stacks.end()) {
            target = &*open;
            target->quantity += remaining;
        } else {
            stacks.push_back(pattern);
            // Taken after push_back, which can invalidate earlier pointers into the array.
            target = &stacks.back();
            target->quantity = remaining;
        }
        // Has to be worked out before the next line cuts the quantity, or the overflow would be
        // lost.
        remaining = std::max(0, target->quantity - limit);
        target->quantity = std::min(target->quantity, limit);
        pattern = *target;  // what spills over carries the record of the stack it was cut from
    }
    refresh_all();
}

bool ItemList::has_room(int id, int amount, int threshold) const {
    // Turns "amount more still fits" into a strict bound: with a limit of 20 and an amount of 5
    // the bound is 16, so a stack of 15 passes and one of 16 does not.
    return has_room_below(id, traits().stack_limit - amount + 1, threshold);
}

bool ItemList::has_room_below(int id, int scan_limit, int threshold) const {
    // Stacks of every id count here, and below the threshold the id does not matter, since a new
    // stack can be started.
    if (get_Listsize() < threshold) return true;
    return std::any_of(stacks.begin(), stacks.end(), [&](const ItemStack& x) { return x.id == id && x.quantity < scan_limit; });
}

bool ItemList::holds_more_than(int id, int threshold) const {
    return std::any_of(stacks.begin(), stacks.end(), [&](const ItemStack& x) { return x.id == id && x.quantity > threshold; });
}

// Stacks that are too small are passed over, not combined: taking 5 from stacks of 2 and 5 leaves
// the 2 and erases the other. Returning right after the erase keeps the index from being used on
// the shifted array.
void ItemList::remove_from_one_stack(int id, int amount) {
    for (size_t i = 0; i < stacks.size(); ++i) {
        if (stacks[i].id != id) continue;
        if (stacks[i].quantity > amount) {
            stacks[i].quantity -= amount;
            return;
        }
        if (stacks[i].quantity == amount) {
            stacks.erase(stacks.begin() + long(i));
            return;
        }
    }
}

void ItemList::remove_at(int i) {
    if (i >= 0 && size_t(i) < stacks.size()) stacks.erase(stacks.begin() + i);
}

void ItemList::readd(int i) {
    if (i < 0 || size_t(i) >= stacks.size()) return;
    // A copy is needed, since remove_at destroys or shifts the element a reference would name.
    ItemStack s = stacks[size_t(i)];
    remove_at(i);
    add_stack(s);
}

void ItemList::readd_all() {
    // Fixed before the loop because merging can shorten the array; readd ignores index 0 once
    // nothing is left. For Materials, with a limit of 50, A30 B10 A30 becomes B10 A50 A10, then
    // A50 A10 B10, and ends as A50 B10 A10.
    size_t passes = std::min<size_t>(stacks.size(), kSlotViews);
    for (size_t i = 0; i < passes; ++i) readd(0);
}

// A null flag skips its pair. The threshold is exclusive, so asking for at least 3 items means
// passing 2, whereas the removals take the amount itself.
void ItemList::check_three(std::array<int*, 3> flags, std::array<ItemPair, 3> pairs) const {
    for (size_t n = 0; n < 3; ++n)
        if (flags[n]) *flags[n] = holds_more_than(pairs[n].first, pairs[n].second) ? 1 : 0;
}

void ItemList::remove_three(std::array<ItemPair, 3> pairs) {
    // Pairs are handled in turn with no check up front: one that no single stack covers takes
    // nothing, while the others are still taken.
    for (const ItemPair& p : pairs) remove_from_one_stack(p.first, p.second);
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
    // Uses modulate, not self_modulate, so dimming and restoring leave the open tab's colour
    // alone.
    if (tab_) tab_->modulate = dimmed ? kDimmed : kPlain;
}

void ItemList::_on_slot_list_pressed() {
    // While inventory_view is 1 a press changes nothing, neither the open tab nor the stacks.
    if (g_ && g_->inventory_view == 1) return;
    // Hiding comes first because the bag hides all its lists, this one included.
    if (auto* bag = require_ancestor<Inventory>(1)) bag->hide_inventory();
    show_inventory();
    if (traits().tab_redraws) refresh_all();
    // Each re-add ends in add_stack's refresh, so the views also show the regrouped order.
    if (traits().tab_readds) readd_all();
}

bc::Dict ItemList::record(int i) const {
    if (i < 0 || size_t(i) >= stacks.size()) return bc::Dict{{"data", 0}};
    const ItemStack& s = stacks[size_t(i)];
    bc::Dict d{{"data", 1}, {"id", s.id}, {"id_name", s.name}, {"image", s.image}, {"quantity", s.quantity}};
    // The slot key picks the extra members; any key other than the food and clothes ones gets a
    // description. A new kind of list with its own fields needs a branch here and matching reads
    // in stack_from_record.
    const std::string key = traits().slot_key;
    if (key == "food_slot") {
        d.set("health", s.health);
        d.set("hunger", s.hunger);
        d.set("energy", s.energy);
        d.set("bodytemp", s.bodytemp);
    } else if (key == "clothes_slot") {
        d.set("warmth", s.warmth);
        d.set("waterproof", s.waterproof);
    } else {
        d.set("description", s.description);
    }
    return d;
}

// Reads the members of every kind of list, so one reader serves them all; those the record lacks
// fall back to the defaults. The "data" mark is not looked at, so an empty record gives a stack of
// quantity 0, which add_stack ignores.
ItemStack ItemList::stack_from_record(const bc::Dict& rec) const {
    ItemStack s;
    s.id = int_member(rec, "id");
    s.name = text_member(rec, "id_name");
    s.image = text_member(rec, "image");
    s.quantity = int_member(rec, "quantity");
    s.health = int_member(rec, "health");
    s.hunger = int_member(rec, "hunger");
    s.energy = int_member(rec, "energy");
    s.bodytemp = int_member(rec, "bodytemp");
    s.description = text_member(rec, "description");
    s.warmth = int_member(rec, "warmth");
    s.waterproof = int_member(rec, "waterproof");
    return s;
}

bc::Dict ItemList::save() const {
    bc::Array past;
    // Starts at index 20, the twenty-first stack; with twenty or fewer the array stays empty.
    for (size_t i = kSlotViews; i < stacks.size(); ++i) past.push_back(bc::Value(record(int(i))));
    return bc::Dict{{"stacks_past_twenty", bc::Value(std::move(past))}};
}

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
    // Twenty-six whole numbers, id and number in turn, which pairs_of folds into the thirteen
    // pairs the methods take.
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

const ItemList::Traits& FoodAndDrink::traits() const {
    static const Traits t{"FoodAndDrink", 20, "food_slot", true, false};
    return t;
}

void FoodAndDrink::add_item(int id, const std::string& name, const std::string& image, int quantity, int health,
                            int hunger, int energy, int bodytemp) {
    add_stack(ItemStack::food(id, name, image, quantity, health, hunger, energy, bodytemp));
}

// The index is checked before use, and the last item takes its stack with it, so no stack of 0
// remains.
void FoodAndDrink::eat(int i) {
    if (i < 0 || size_t(i) >= stacks.size()) return;
    if (stacks[size_t(i)].quantity > 1) --stacks[size_t(i)].quantity;
    else remove_at(i);
    refresh_all();
}

void FoodAndDrink::check_inventory(int id1, int t1, int id2, int t2, int id3, int t3) {
    if (g_) check_three({&g_->ingredient1, &g_->ingredient2, &g_->ingredient3}, {{{id1, t1}, {id2, t2}, {id3, t3}}});
}

void FoodAndDrink::remove_inventory(int id1, int a1, int id2, int a2, int id3, int a3) {
    remove_three({{{id1, a1}, {id2, a2}, {id3, a3}}});
}

void FoodAndDrink::check_inventory_multi(const std::vector<ItemPair>& pairs) {
    if (!g_) return;
    // Cleared first so that an earlier result cannot linger; any stack above its pair's threshold
    // then sets it and ends the search.
    g_->ingredient4 = 0;
    for (const ItemStack& s : stacks)
        for (const ItemPair& p : pairs)
            if (s.id == p.first && s.quantity > p.second) {
                g_->ingredient4 = 1;
                return;
            }
}

// The order of the stacks decides, not that of the pairs. With stacks of 1 of id 4 and 3 of id 9,
// and pairs (9, 2) and (4, 2), the first stack is too small, so 2 are taken from the second.
void FoodAndDrink::remove_inventory_multi(const std::vector<ItemPair>& pairs) {
    for (size_t i = 0; i < stacks.size(); ++i) {
        // Finds the first pair for the id; a later pair with the same id is not considered.
        auto pair = std::find_if(pairs.begin(), pairs.end(), [&](const ItemPair& p) { return p.first == stacks[i].id; });
        if (pair == pairs.end()) continue;
        std::printf("checking\n");
        if (stacks[i].quantity > pair->second) {
            stacks[i].quantity -= pair->second;
            return;
        }
        if (stacks[i].quantity == pair->second) {
            stacks.erase(stacks.begin() + long(i));
            std::printf("removing\n");
            return;
        }
    }
}

// ---- Materials and ToolsAndWeapons

void DescribedItemList::bind(bc::ClassBuilder<DescribedItemList>& b) {
    b.method("add_item", &DescribedItemList::add_item).method("get_item_description", &DescribedItemList::get_item_description);
}

void DescribedItemList::add_item(int id, const std::string& name, const std::string& image, int quantity,
                                 const std::string& description) {
    add_stack(ItemStack::described(id, name, image, quantity, description));
}

void Materials::bind(bc::ClassBuilder<Materials>& b) {
    b.method("check_inventory", &Materials::check_inventory)
        .method("remove_inventory", &Materials::remove_inventory)
        .method("readd_all", &ItemList::readd_all);
}

const ItemList::Traits& Materials::traits() const {
    // The only list with a limit of 50, and the only one that regroups on a tab press.
    static const Traits t{"Materials", 50, "material_slot", true, true};
    return t;
}

void Materials::add_material(Item_data& catalogue, int id, int amount) {
    // Must precede the add, which takes even the id from the fields of the catalogue and not from
    // the argument.
    catalogue.get_material(id);
    add_item(catalogue.material_id, catalogue.material_name, catalogue.material_image, amount,
             catalogue.material_description);
}

void Materials::check_inventory(int id1, int t1, int id2, int t2, int id3, int t3) {
    if (g_) check_three({&g_->material1, &g_->material2, &g_->material3}, {{{id1, t1}, {id2, t2}, {id3, t3}}});
}

void Materials::remove_inventory(int id1, int a1, int id2, int a2, int id3, int a3) {
    remove_three({{{id1, a1}, {id2, a2}, {id3, a3}}});
}

// ---- ToolsAndWeapons

void ToolsAndWeapons::bind(bc::ClassBuilder<ToolsAndWeapons>& b) {
    b.method("check_flask_pot", &ToolsAndWeapons::check_flask_pot)
        .method("remove_flask", &ToolsAndWeapons::remove_flask);
}

const ItemList::Traits& ToolsAndWeapons::traits() const {
    static const Traits t{"ToolsAndWeapons", 20, "tools_slot", true, false};
    return t;
}

void ToolsAndWeapons::check_flask_pot() {
    if (!g_) return;
    // Both fields are written on every call, so a flask or pot that is gone resets its field to 0.
    g_->Flask = holds_more_than(kFlask, 0) ? 1 : 0;
    g_->CookingPot = holds_more_than(kPot, 0) ? 1 : 0;
}

void ToolsAndWeapons::remove_flask() {
    auto it = std::find_if(stacks.begin(), stacks.end(), [](const ItemStack& s) { return s.id == kFlask; });
    if (it == stacks.end()) return;
    // The last flask removes its stack, which keeps a stack of 0 from staying in the list.
    if (it->quantity > 1) --it->quantity;
    else stacks.erase(it);
}

// ---- Clothes

void Clothes::bind(bc::ClassBuilder<Clothes>& b) {
    b.method("add_item", &Clothes::add_item)
        .method("get_item_warmth", &Clothes::get_item_warmth)
        .method("get_item_waterproof", &Clothes::get_item_waterproof);
}

const ItemList::Traits& Clothes::traits() const {
    // The first false leaves out the redraw on a tab press; add_stack still refreshes the views
    // whenever clothes are added.
    static const Traits t{"Clothes", 20, "clothes_slot", false, false};
    return t;
}

void Clothes::add_item(int id, const std::string& name, const std::string& image, int quantity, int warmth,
                       int waterproof) {
    add_stack(ItemStack::garment(id, name, image, quantity, warmth, waterproof));
}

}  // namespace game
