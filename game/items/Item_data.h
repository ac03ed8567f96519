// `Item_data`: the item catalogue, one table per item list with one row per item id, keyed by the
// ids of item_ids.h, and the material lookup every producer of materials goes through before adding
// to `Materials`. A producer whose item is a catalogue row adds that row's stack, naming only what it
// gives differently on purpose:
//
//     catalogue_stack(FoodId::CookedMeat, 1, {.energy = 20})
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "game/items/item_ids.h"
#include "game/items/item_stacks.h"

namespace game {

// The rows of the four tables; each carries the fields of its list.
struct MaterialRow {
    MaterialId id;
    std::string name;
    std::string image;  // asset path of the icon
    std::string description;
    int quantity = 1;  // a default quantity, never used as an amount
};
struct ToolRow {
    ToolId id;
    std::string name;
    std::string image;
    double weight = 0;  // nothing reads it
    std::string description;
};
struct ClothesRow {
    ClothesId id;
    std::string name;
    std::string image;
    int warmth = 0, waterproof = 0;
};
struct FoodRow {
    FoodId id;
    std::string name;
    std::string image;
    double weight = 1;                                     // nothing reads it
    int health = 0, hunger = 0, energy = 0, bodytemp = 0;  // what eating one adds
};

// What a producer gives differently from a catalogue row on purpose; what it leaves unset is the
// row's own.
struct ItemChanges {
    const char* name = nullptr;
    const char* image = nullptr;
    const char* description = nullptr;
    std::optional<int> health = {}, hunger = {}, energy = {}, bodytemp = {};
};

class Item_data : public bc::Node {
    BC_CLASS(Item_data, bc::Node)
public:
    static void bind(bc::ClassBuilder<Item_data>& b);

    // Ids 1..98 at row n - 1; materials 0..27 at row n (row 0 is the placeholder "Empty");
    // tools 1..18 and clothes 1..9 at row n - 1.
    static const std::vector<FoodRow> food_database;
    static const std::vector<MaterialRow> material_database;
    static const std::vector<ToolRow> tool_database;
    static const std::vector<ClothesRow> clothes_database;
    static const FoodRow& row(FoodId id) { return food_database[size_t(item_id(id) - 1)]; }
    static const MaterialRow& row(MaterialId id) { return material_database[size_t(item_id(id))]; }
    static const ToolRow& row(ToolId id) { return tool_database[size_t(item_id(id) - 1)]; }
    static const ClothesRow& row(ClothesId id) { return clothes_database[size_t(item_id(id) - 1)]; }

    // The registers of the last `get_material`; empty before the first call.
    int material_id = 0;
    std::string material_name;
    std::string material_image;
    int material_quantity = 0;
    std::string material_description;

    // Copies material row `i` into the registers; an index outside 0..27 leaves them as they are.
    void get_material(int i);

    // Whether `id` names an item of the list called `list` ("FoodAndDrink", "Materials",
    // "ToolsAndWeapons", "Clothes"): 1 or 0. Material 0 is no item.
    int known_item(const std::string& list, int id) const;
    // The most one stack of that list holds: 50 for "Materials", 20 for the others.
    int stack_limit(const std::string& list) const;
};

// A stack of `quantity` of a catalogue item, with the row's record and a producer's changes.
ItemStack catalogue_stack(MaterialId id, int quantity);
ItemStack catalogue_stack(FoodId id, int quantity, const ItemChanges& changes = {});
ItemStack catalogue_stack(ToolId id, int quantity, const ItemChanges& changes = {});
ItemStack catalogue_stack(ClothesId id, int quantity);

}  // namespace game
