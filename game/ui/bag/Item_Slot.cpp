/*
 * Draws one stack of an item list and fills the list's detail panel when pressed. ready finds the
 * view's own nodes and the panel's labels, refresh copies the stack into captured_ and draws it,
 * and a press shows that copy and sets slot_selected, which the panel's buttons act on. Because a
 * press shows the copy, refresh has to run after the list changes for the two to agree; save reads
 * the list itself.
 */
#include "game/ui/bag/Item_Slot.h"

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/scene/texture_button.h"
#include "game/core/global.h"
#include "game/core/links.h"
#include "game/ui/bag/inventory_text.h"

namespace game {

// A stat line of a list's detail panel: the label under InventorySlotwithDESC, its format and the
// stack field it shows.
struct SlotStatLine {
    const char* list_key;  // the list's slot save key
    const char* label;
    const char* format;
    bc::Value (*value)(const ItemStack&);
};

namespace {

// Rows are matched by list_key, so a food view gets up to four labels and a tools view one. A key
// that differs from the slot_key in the list's traits would leave that panel without its stats.
const SlotStatLine kStatLines[] = {
    {"food_slot", "Health", "Health + %s", [](const ItemStack& s) { return bc::Value(s.health); }},
    {"food_slot", "Hunger", "Hunger + %s", [](const ItemStack& s) { return bc::Value(s.hunger); }},
    {"food_slot", "Energy", "Energy + %s", [](const ItemStack& s) { return bc::Value(s.energy); }},
    {"food_slot", "BodyTemp", "Body temp + %s", [](const ItemStack& s) { return bc::Value(s.bodytemp); }},
    {"material_slot", "description", "%s", [](const ItemStack& s) { return bc::Value(s.description); }},
    {"tools_slot", "description", "%s", [](const ItemStack& s) { return bc::Value(s.description); }},
    {"clothes_slot", "warmth", "Warmth : %s", [](const ItemStack& s) { return bc::Value(s.warmth); }},
    {"clothes_slot", "waterproof", "Waterproof : %s", [](const ItemStack& s) { return bc::Value(s.waterproof); }},
};

}  // namespace

void Item_Slot::bind(bc::ClassBuilder<Item_Slot>& b) {
    b.prop("slot_id", &Item_Slot::slot_id);
    b.method("refresh", &Item_Slot::refresh).method("save", &Item_Slot::save);
    b.handler("_on_Icon_pressed", &Item_Slot::_on_Icon_pressed);
}

void Item_Slot::ready() {
    g_ = Links::of(*this).g;
    // Item_SlotN, slot_list, the list.
    list_ = require_ancestor<ItemList>(2);
    icon_ = require<bc::TextureButton>("Icon");
    count_ = require<bc::Label>("count_text");
    // Emptied first so that a repeated ready cannot enter a label twice.
    panel_stats_.clear();
    if (!list_) return;
    // The list's detail panel, beside its tab.
    panel_ = require<bc::Node2D>("../../ItemView");
    const std::string desc = "../../ItemView/InventorySlotwithDESC/";
    panel_name_ = require<bc::Label>(desc + "name");
    panel_icon_ = require<bc::Sprite>(desc + "icon");
    const std::string key = list_->traits().kind.slot_key;
    // The pairs point at the rows themselves, which works because the table lives as long as the
    // program. A null label is left out, so _on_Icon_pressed needs no check in its loop.
    for (const SlotStatLine& line : kStatLines)
        if (key == line.list_key)
            if (auto* l = require<bc::Label>(desc + line.label)) panel_stats_.emplace_back(l, &line);
}

void Item_Slot::refresh() {
    // With 3 stacks, slot_id 2 shows the last one and slot_id 3 gets an empty icon and count.
    const bool holds = list_ && slot_id < list_->get_Listsize();
    captured_ = holds ? list_->at(slot_id) : ItemStack{};
    if (icon_) icon_->texture_normal = holds ? shown_icon(captured_.image) : "";
    if (count_) count_->text = holds ? std::to_string(captured_.quantity) : "";
}

void Item_Slot::_on_Icon_pressed() {
    // Tests the list's present size, not the captured copy, so a slot now past the end does not
    // open the panel.
    if (!list_ || slot_id >= list_->get_Listsize()) return;
    if (g_) g_->inventory_view = 1;
    if (panel_) panel_->show();
    list_->set_dimmed(true);
    if (panel_name_) panel_name_->text = captured_.name;
    if (panel_icon_) panel_icon_->texture = shown_icon(captured_.image);
    for (auto& [label, line] : panel_stats_) label->text = with_value(line->format, line->value(captured_));
    list_->slot_selected = slot_id;
}

// Without a list the result is an empty Dict, without even the key.
bc::Dict Item_Slot::save() const {
    if (!list_) return {};
    return bc::Dict{{list_->traits().kind.slot_key, bc::Value(list_->stacks.record(slot_id))}};
}

void Item_Slot_material::bind(bc::ClassBuilder<Item_Slot_material>& b) {
    b.method("re_add", &Item_Slot_material::re_add);
}

void Item_Slot_material::re_add() {
    refresh();
    if (list_) list_->stacks.readd(slot_id);
}

}  // namespace game
