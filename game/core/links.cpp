/*
 * Gathers the nodes that live for the whole run and hands the same set of pointers to whoever
 * asks. `resolve` walks the tree from TheRoot and fills the set, `of` returns the one TheRoot
 * holds, and the small helpers act through single links. Each helper tests the links it uses
 * first, so a missing node turns the call into a no-op.
 */
#include "game/core/links.h"

#include "engine/scene/animation.h"
#include "game/core/TheRoot.h"
#include "game/core/global.h"
#include "game/core/screen_change.h"
#include "game/core/screens.h"
#include "game/items/Item_data.h"
#include "game/saving/save_game.h"

namespace game {

const Links& Links::of(const bc::Node& asking) {
    // Static, so the reference handed out stays valid after the call even when there is no
    // TheRoot.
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
    // The order is fixed by the indices read below: 0 is food, 1 materials, 2 tools and 3 clothes.
    const char* const lists[] = {"FoodAndDrink", "Materials", "ToolsAndWeapons", "Clothes"};
    for (size_t i = 0; i < l.lists.size(); ++i)
        l.lists[i] = root.require<StackHolder>(std::string("UI/Inventory/Inventory/") + lists[i]);
    // Points into the list node itself, so a stacks pointer is good only while that node lives.
    auto stacks_of = [](StackHolder* list) { return list ? &list->stacks : nullptr; };
    l.food_stacks = stacks_of(l.lists[0]);
    l.material_stacks = stacks_of(l.lists[1]);
    l.tool_stacks = stacks_of(l.lists[2]);
    l.clothes_stacks = stacks_of(l.lists[3]);
    if (auto* bag = root.require<EquipmentHolder>("UI/Inventory")) l.equipment = &bag->equipment;
    l.item_pop_up = root.require<ItemPopUp>("UI/Labels");
    l.xp = root.require<bc::AnimationPlayer>("UI/Labels/XP");
    l.messages = root.require<bc::AnimationPlayer>("UI/messages/AnimationPlayer");
    l.journal = root.require<bc::AnimationPlayer>("UI/Journal/AnimationPlayer");
    l.level_up = root.require<LevelWatch>("UI/LevelUp");
    return l;
}

void Links::add_material(MaterialId id, int amount) const {
    if (!items || !material_stacks) return;
    // The catalogue's lookup fills its registers, as every producer's does.
    items->get_material(item_id(id));
    // Must directly follow the lookup: the name, picture and description are read from the
    // catalogue's current registers.
    material_stacks->add(ItemStack::described(items->material_id, items->material_name, items->material_image, amount,
                                              items->material_description));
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
    if (item_pop_up) item_pop_up->show_lines(lines);
}

}  // namespace game
