/*
 * Runs the buttons of the detail panels on the stack that the list's slot_selected names. ready
 * looks up the shared objects and hides the panel; a button then asks selected() for a valid
 * index, acts on the list's stacks and leaves the panel hidden. An equip copies the stack before
 * removing it, because after the removal the index no longer names it.
 */
#include "game/ui/bag/ItemView.h"

#include "engine/scene/audio_player.h"
#include "game/core/global.h"
#include "game/core/links.h"
#include "game/items/eating.h"

namespace game {

// ---- every panel

void ItemView::bind(bc::ClassBuilder<ItemView>& b) {
    b.handler("_on_exit_submenu_pressed", &ItemView::_on_exit_submenu_pressed)
        .handler("_on_Drop_pressed", &ItemView::_on_Drop_pressed);
}

void ItemView::ready() {
    const Links& links = Links::of(*this);
    g_ = links.g;
    equipment_ = links.equipment;
    list_ = require_ancestor<ItemList>(1);
    hide();
}

// Leaves slot_selected alone, so ITEM_VIEW_CLOTHES can still call selected() after closing.
void ItemView::close() {
    if (g_) g_->inventory_view = 0;
    hide();
    if (list_) list_->set_dimmed(false);
}

std::optional<int> ItemView::selected() const {
    // A list of 3 stacks accepts 0 to 2; an index of 3, left from before a removal, gives nothing.
    if (!list_ || list_->slot_selected < 0 || list_->slot_selected >= list_->get_Listsize()) return std::nullopt;
    return list_->slot_selected;
}

void ItemView::_on_Drop_pressed() {
    if (auto i = selected()) {
        list_->stacks.remove_at(*i);
        list_->refresh_all();
    }
    close();
}

// ---- food

void ITEM_VIEW_FOOD::bind(bc::ClassBuilder<ITEM_VIEW_FOOD>& b) {
    b.handler("_on_Eat_pressed", &ITEM_VIEW_FOOD::_on_Eat_pressed);
}

void ITEM_VIEW_FOOD::ready() {
    // This override replaces the base's ready, so it must call it: g_ and list_, which Eat needs,
    // are set there.
    ItemView::ready();
    tools_ = Links::of(*this).tool_stacks;
    eat_sound_ = require<bc::AudioPlayer>("eat_sound");
}

void ITEM_VIEW_FOOD::_on_Eat_pressed() {
    auto i = selected();
    // The cast gives null for a list of another type, and the button then just closes the panel.
    auto* food = dynamic_cast<FoodAndDrink*>(list_);
    if (!i || !food || !g_) {
        close();
        return;
    }
    g_->inventory_view = 0;
    // Applied while the stack is still in the list; once its last unit is taken, index i could
    // name another stack.
    eat(*g_, food->at(*i), tools_);
    hide();
    food->eat(*i);
    if (eat_sound_) eat_sound_->play();
    food->set_dimmed(false);
}

// ---- tools

void ITEM_VIEW_TOOLS::bind(bc::ClassBuilder<ITEM_VIEW_TOOLS>& b) {
    b.handler("_on_Equip_pressed", &ITEM_VIEW_TOOLS::_on_Equip_pressed);
}

void ITEM_VIEW_TOOLS::_on_Equip_pressed() {
    if (auto i = selected(); i && equipment_) {
        const ItemStack stack = list_->at(*i);
        list_->stacks.remove_at(*i);
        equipment_->equip(slot_for_tool(stack.id), stack);
    }
    close();
}

// ---- clothes

void ITEM_VIEW_CLOTHES::bind(bc::ClassBuilder<ITEM_VIEW_CLOTHES>& b) {
    b.handler("_on_Equip_pressed", &ITEM_VIEW_CLOTHES::_on_Equip_pressed);
}

void ITEM_VIEW_CLOTHES::_on_Equip_pressed() {
    close();
    auto i = selected();
    // A garment that is worn nowhere stays in the list rather than vanish.
    std::optional<Worn> slot = i ? slot_for_garment(list_->at(*i).id) : std::nullopt;
    if (!slot || !equipment_) return;
    const ItemStack garment = list_->at(*i);
    list_->stacks.remove_at(*i);
    equipment_->equip(*slot, garment);
}

}  // namespace game
