// `Item_data`: the item catalogue, one table per item list with one row per item id, and the
// material lookup every producer of materials goes through before adding to `Materials`.
#pragma once

#include <string>
#include <vector>

#include "engine/core/node.h"

namespace game {

struct CatalogueRow {
    int id = 0;
    std::string name;
    std::string image;        // asset path of the icon
    std::string description;  // materials and tools
    int quantity = 0;         // materials: a default quantity, never used as an amount
    double weight = 0;        // food and tools; nothing reads it
    int warmth = 0, waterproof = 0;                   // clothes
    int health = 0, hunger = 0, energy = 0, bodytemp = 0;  // food: what eating one adds
};

class Item_data : public bc::Node {
    BC_CLASS(Item_data, bc::Node)
public:
    static void bind(bc::ClassBuilder<Item_data>& b);

    // Ids 1..98 at row n - 1; materials 0..27 at row n (row 0 is the placeholder "Empty");
    // tools 1..18 and clothes 1..9 at row n - 1.
    static const std::vector<CatalogueRow> food_database;
    static const std::vector<CatalogueRow> material_database;
    static const std::vector<CatalogueRow> tool_database;
    static const std::vector<CatalogueRow> clothes_database;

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

}  // namespace game
