// The craft menu's 26 recipes: which selector chooses each, the level that opens it, what it
// needs, what it makes (an item, or a blueprint for the build spot), its experience and objectives.
#pragma once

#include <vector>

#include "game/camp/camp_kit.h"
#include "game/items/Item_data.h"

namespace game {

class global;

struct Recipe {
    int number;            // the value of `craftselected`
    const char* selector;  // the selector's node name in its tab's list
    const char* handler;   // the selector's press handler
    const char* tab;       // "Materials", "Tools", "Shelter", "Clothing", "Other"
    int min_level;         // the least `craftinglevel` that lets the selector choose it
    const char* preview;   // the preview animation
    Needs needs;
    Made makes;
    int amount = 1;
    ItemChanges changes = {};          // what a tool's record gives differently from its catalogue row
    const char* icon = nullptr;        // a blueprint's picture
    int xp = 0;                        // crafting XP: at completion, or at Build for a blueprint
    int global::*on_done = nullptr;    // objective set when it is made, or at Build for a blueprint
    int scan_limit = 0;                // Materials results: a stack of the result holding fewer than this gives room
    const char* title = "";            // the name the menu shows for the recipe
    const char* level_text = nullptr;  // what a locked selector shows instead (nullptr: never locked)

    // The record of an item result as its list receives it.
    ItemStack stack() const { return made_stack(makes, amount, changes); }
    // The picture the preview shows: the item's icon, or the blueprint's picture.
    std::string picture() const { return makes.list == ResultList::Blueprint ? icon : stack().image; }
};

const std::vector<Recipe>& recipes();
// The row of recipe `number`, or nullptr.
const Recipe* recipe(int number);
// The row whose blueprint is `blueprint`, or nullptr.
const Recipe* blueprint_recipe(int blueprint);

}  // namespace game
