// The craft menu's 26 recipes: which selector chooses each, the level that opens it, what it
// needs, what it makes (an item, or a blueprint for the build spot), its experience and objectives.
#pragma once

#include <vector>

#include "game/scripts/UI/craftmenu/camp_kit.h"

namespace game {

class global;

enum class ResultList { Materials, Tools, Clothes, Blueprint };

struct Recipe {
    int number;            // the value of `craftselected`
    const char* selector;  // the selector's node name in its tab's list
    const char* handler;   // the selector's press handler
    const char* tab;       // "Materials", "Tools", "Shelter", "Clothing", "Other"
    int min_level;         // the least `craftinglevel` that lets the selector choose it
    const char* preview;   // the preview animation
    Needs needs;
    ResultList list;
    int result;  // the item id in its list, or the blueprint number
    int amount;
    // Tools and clothes carry these literally; materials take theirs from the catalogue.
    const char* name;
    const char* icon;
    const char* description;
    int warmth, waterproof;
    int xp;                  // crafting XP: at completion, or at Build for a blueprint
    int global::*on_choose;  // objective set when the selector chooses it
    int global::*on_done;    // objective set at completion, or at Build for a blueprint
    int scan_limit;          // Materials results: a stack of the result holding fewer than this gives room
    const char* title;       // the name the menu shows for the recipe
    const char* level_text;  // what a locked selector shows instead (nullptr: never locked)
};

const std::vector<Recipe>& recipes();
// The row of recipe `number`, or nullptr.
const Recipe* recipe(int number);
// The row whose blueprint is `blueprint`, or nullptr.
const Recipe* blueprint_recipe(int blueprint);

}  // namespace game
