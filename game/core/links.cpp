#include "game/core/links.h"

#include <vector>

#include "engine/scene/animation.h"
#include "game/core/TheRoot.h"
#include "game/core/global.h"
#include "game/core/screen_change.h"
#include "game/items/Item_data.h"
#include "game/saving/save_game.h"
#include "game/ui/bag/Inventory_root.h"
#include "game/ui/bag/ItemList.h"
#include "game/ui/hud/Labels.h"
#include "game/ui/journal/LevelUp.h"

namespace game {

const Links& Links::of(const bc::Node& asking) {
    static const Links none;
    TheRoot* root = asking.require<TheRoot>("/root/TheRoot");
    return root ? root->links() : none;
}

Links Links::resolve(TheRoot& root) {
    Links l;
    l.g = root.require<global>("/root/global");
    l.items = root.require<Item_data>("/root/Item_data");
    l.saver = root.require<save>("/root/save");
    l.screen = root.require<screen_change>("/root/screen_change");
    l.root = &root;
    l.ui = root.require<bc::Node>("UI");
    const std::string lists = "UI/Inventory/Inventory/";
    l.food = root.require<FoodAndDrink>(lists + "FoodAndDrink");
    l.materials = root.require<Materials>(lists + "Materials");
    l.tools = root.require<ToolsAndWeapons>(lists + "ToolsAndWeapons");
    l.clothes = root.require<Clothes>(lists + "Clothes");
    if (l.food) l.food_stacks = &l.food->stacks;
    if (l.materials) l.material_stacks = &l.materials->stacks;
    if (l.tools) l.tool_stacks = &l.tools->stacks;
    if (l.clothes) l.clothes_stacks = &l.clothes->stacks;
    l.inventory = root.require<Inventory_root>("UI/Inventory");
    l.labels = root.require<Labels>("UI/Labels");
    l.xp = root.require<bc::AnimationPlayer>("UI/Labels/XP");
    l.messages = root.require<bc::AnimationPlayer>("UI/messages/AnimationPlayer");
    l.journal = root.require<bc::AnimationPlayer>("UI/Journal/AnimationPlayer");
    l.level_up = root.require<LevelUp>("UI/LevelUp");
    return l;
}

std::array<ItemList*, 4> Links::lists() const { return {food, materials, tools, clothes}; }

void Links::add_material(MaterialId id, int amount) const {
    if (items && materials) materials->add_material(*items, item_id(id), amount);
}

void Links::settle_levels() const {
    if (level_up) level_up->settle();
}

void Links::message(const std::string& name) const {
    if (messages) messages->play(name);
}

void Links::xp_pop_up(const std::string& name) const {
    if (xp) xp->play(name);
}

void Links::pop_up(const std::vector<std::string>& lines) const {
    if (!labels) return;
    std::vector<bc::Value> v(lines.begin(), lines.end());
    switch (v.size()) {
        case 1:
            labels->one(v[0]);
            break;
        case 2:
            labels->two(v[0], v[1]);
            break;
        case 3:
            labels->three(v[0], v[1], v[2]);
            break;
        case 4:
            labels->four(v[0], v[1], v[2], v[3]);
            break;
        default:
            break;
    }
}

}  // namespace game
