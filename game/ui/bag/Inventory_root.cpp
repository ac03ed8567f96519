/*
 * Connects the equipment and the bag's open state to what is drawn. A change to a worn item goes
 * from an equip or replace call into the equipment, which reports the slot through on_change, and
 * show_slot() redraws what depends on it. Opening and closing take another path: the bag button
 * writes inventoryvisibility in the global record, and process() reads it back to show or hide the
 * bag's parts. The tables kSlots and kFields drive both the getters registered by name and save().
 */
#include "game/ui/bag/Inventory_root.h"

#include "engine/core/scene_tree.h"
#include "engine/scene/audio_player.h"
#include "engine/scene/label.h"
#include "engine/scene/texture_button.h"
#include "game/core/TheRoot.h"
#include "game/core/global.h"
#include "game/core/hud_layout.h"
#include "game/player/PlayerClothes.h"
#include "game/ui/bag/Equipment.h"
#include "game/ui/bag/inventory_text.h"

namespace game {

namespace {

const bc::Color kOpen{1, 0, 0, 1};
const bc::Color kPlain{1, 1, 1, 1};
const bc::Color kCleanWater = *bc::Color::from_hex("00edff");

// The values index both kListNames and lists_, so the two orders must change together; Inventory
// keeps its own array of the lists in a different order.
enum ListIndex { kFood, kMaterials, kTools, kClothes };
const char* const kListNames[4] = {"FoodAndDrink", "Materials", "ToolsAndWeapons", "Clothes"};

// What sets the five slots apart: their names, and what their getters answer while empty, which
// is what the save file holds for an empty slot (each slot has its own: no value is JSON's null).
struct SlotRow {
    Worn which;
    const char* name;  // getters are get_<name>_id, ..., get_<name>_Listsize
    const char* save_key;
    bool clothes;
    bc::Value empty_name, empty_image, empty_quantity;
};
// Rows are looked up by size_t(Worn), not searched for, so they must stand in the order of that
// enum's values.
const SlotRow kSlots[kWornSlots] = {
    {Worn::Tool, "tool", "tool_slot", false, 0, 0, 0},
    {Worn::Extra, "extra", "extra_slot", false, 0, 0, 0},
    {Worn::Chest, "chest", "chest_slot", true, 0, 0, 0},
    {Worn::Legs, "legs", "legs_slot", true, bc::Value(), bc::Value(), bc::Value()},
    {Worn::Feet, "feet", "feet_slot", true, bc::Value(), bc::Value(), 0},
};

// The record fields: getter suffix, save member, and which slots carry them.
enum class Carried { All, Tools, Clothes };
struct FieldRow {
    // The getter name and the saved name differ for one field: get_chest_name reads what save()
    // writes as id_name.
    const char* getter;
    const char* member;
    Carried carried;
};
const FieldRow kFields[] = {
    {"id", "id", Carried::All},
    {"name", "id_name", Carried::All},
    {"image", "image", Carried::All},
    {"quantity", "quantity", Carried::All},
    {"description", "description", Carried::Tools},
    {"warmth", "warmth", Carried::Clothes},
    {"waterproof", "waterproof", Carried::Clothes},
};

// A field not shared by all slots must match the slot's kind. For chest and description the second
// test compares false with true, so the field is left out; for tool and description it compares
// false with false, so the field is kept.
bool carries(const SlotRow& s, const FieldRow& f) {
    return f.carried == Carried::All || (f.carried == Carried::Clothes) == s.clothes;
}

// Matches the getter suffix, not the save member, so "name" finds the name while "id_name" would
// fall through to the null value at the end.
bc::Value field_of(const ItemStack& r, const std::string& field) {
    if (field == "id") return r.id;
    if (field == "name") return r.name;
    if (field == "image") return r.image;
    if (field == "quantity") return r.quantity;
    if (field == "description") return r.description;
    if (field == "warmth") return r.warmth;
    if (field == "waterproof") return r.waterproof;
    return {};
}

}  // namespace

void Inventory_root::bind(bc::ClassBuilder<Inventory_root>& b) {
    b.method("equip_tool", &Inventory_root::equip_tool)
        .method("equip_extra", &Inventory_root::equip_extra)
        .method("equip_chest", &Inventory_root::equip_chest)
        .method("equip_legs", &Inventory_root::equip_legs)
        .method("equip_feet", &Inventory_root::equip_feet)
        .method("clear_equipment", &Inventory_root::clear_equipment)
        .method("save", &Inventory_root::save)
        .method("visibility", &Inventory_root::visibility);
    // Registers the by-name calls from the tables: the tool slot gets five field getters, the last
    // being get_tool_description, and the chest slot six, ending with get_chest_warmth and
    // get_chest_waterproof. The lambdas capture slot and field by value because they are called
    // after the loop's variables are gone.
    for (const SlotRow& s : kSlots) {
        const Worn w = s.which;
        const std::string name = s.name;
        // A replace call takes no new item; it unequips the slot and returns null.
        b.method_list(("replace_" + name).c_str(), {}, [w](Inventory_root& r, const std::vector<bc::Value>&) {
            r.equipment.unequip(w);
            return bc::Value();
        });
        b.method_list(("get_" + name + "_Listsize").c_str(), {},
                      [w](Inventory_root& r, const std::vector<bc::Value>&) { return bc::Value(r.slot_size(w)); });
        for (const FieldRow& f : kFields) {
            if (!carries(s, f)) continue;
            const std::string field = f.getter;
            b.method_list(("get_" + name + "_" + field).c_str(), {bc::Kind::Int},
                          [w, field](Inventory_root& r, const std::vector<bc::Value>& a) {
                              return r.slot_field(w, field, int(a[0].as_int()));
                          });
        }
    }
    b.handler("_on_Bag_button_pressed", &Inventory_root::_on_Bag_button_pressed)
        .handler("_on_Waterskin_pressed", &Inventory_root::_on_Waterskin_pressed);
}

void Inventory_root::ready() {
    const Links& links = Links::of(*this);
    g_ = links.g;
    the_root_ = links.root;
    equip_view_ = require<Equipment_root>("Inventory/Equip");
    // Starting empty keeps a second ready() from listing the parts twice. Parts that are not found
    // are left out, so visibility() can walk the list without null checks.
    bag_parts_.clear();
    for (size_t i = 0; i < 4; ++i) {
        const std::string list = std::string("Inventory/") + kListNames[i];
        lists_[i] = require<ItemList>(list);
        if (auto* tab = require<bc::Node2D>(list + "/slot_list")) bag_parts_.push_back(tab);
    }
    equipment.link(g_, links.tool_stacks, links.clothes_stacks);
    equipment.on_change = [this](Worn w) { show_slot(w); };
    for (const char* part : {"Inventory/Equip", "Inventory/Caption", "Inventory/Background"})
        if (auto* n = require<bc::Node2D>(part)) bag_parts_.push_back(n);
    bag_button_ = require<bc::TextureButton>("Bag_button");
    waterskin_button_ = require<bc::TextureButton>("Waterskin");
    waterskin_label_ = require<bc::Label>("Waterskin/Label");
    drink_sound_ = require<bc::AudioPlayer>("Waterskin/drink_sound");
    bag_sound_ = require<bc::AudioPlayer>("bag_sound");
    place();
}

void Inventory_root::place() {
    // The positions depend on the logical width, so a resize has to compute them again; the button
    // pointers are null until ready() has filled them.
    const double width = tree()->logical_size().x;
    if (bag_button_) bag_button_->position = hud_slot_position(width, HudSlot::Bag);
    if (waterskin_button_) waterskin_button_->position = hud_slot_position(width, HudSlot::Waterskin);
}

void Inventory_root::notification(bc::Notification what) {
    if (what == bc::Notification::Resized) place();
}

ItemList* Inventory_root::list_for(Worn w) const { return lists_[body_part_of(w) ? kClothes : kTools]; }

// For Tool or Extra the work ends after the slot view and the tools list. Chest, Legs and Feet go
// on to the gear labels and the player's figure, because only garments carry warmth and
// waterproof.
void Inventory_root::show_slot(Worn w) {
    if (equip_view_)
        if (EquipSlot* v = equip_view_->view(w)) v->refresh();
    if (ItemList* l = list_for(w)) l->refresh_all();
    if (!body_part_of(w)) return;
    if (equip_view_) equip_view_->show_gear();
    dress_player();
}

void Inventory_root::dress_player() {
    if (!the_root_) return;
    // Optional: there is no player in the main menu, nor while an area is being switched.
    if (auto* clothes = the_root_->get_node_as<PlayerClothes>("SceneLoaded/World/MainPlayer/Clothes")) {
        clothes->getgear();
        clothes->setgear();
    }
}

void Inventory_root::equip_tool(int id, const std::string& name, const std::string& image, int quantity,
                                const std::string& description) {
    equipment.equip(Worn::Tool, ItemStack::described(id, name, image, quantity, description));
}

void Inventory_root::equip_extra(int id, const std::string& name, const std::string& image, int quantity,
                                 const std::string& description) {
    equipment.equip(Worn::Extra, ItemStack::described(id, name, image, quantity, description));
}

void Inventory_root::equip_chest(int id, const std::string& name, const std::string& image, int quantity, int warmth,
                                 int waterproof) {
    equipment.equip(Worn::Chest, ItemStack::garment(id, name, image, quantity, warmth, waterproof));
}

void Inventory_root::equip_legs(int id, const std::string& name, const std::string& image, int quantity, int warmth,
                                int waterproof) {
    equipment.equip(Worn::Legs, ItemStack::garment(id, name, image, quantity, warmth, waterproof));
}

void Inventory_root::equip_feet(int id, const std::string& name, const std::string& image, int quantity, int warmth,
                                int waterproof) {
    equipment.equip(Worn::Feet, ItemStack::garment(id, name, image, quantity, warmth, waterproof));
}

// Only index 0 can reach the record; another index answers as if the slot were empty. With legs
// worn, get_legs_name(1) is therefore null and get_legs_id(1) is 0, the same values an empty legs
// slot gives at index 0.
bc::Value Inventory_root::slot_field(Worn w, const std::string& field, int i) const {
    const ItemStack* r = i == 0 ? worn(w) : nullptr;
    if (r) return field_of(*r, field);
    const SlotRow& s = kSlots[size_t(w)];
    if (field == "name") return s.empty_name;
    if (field == "image") return s.empty_image;
    if (field == "quantity") return s.empty_quantity;
    return 0;
}

bc::Dict Inventory_root::save() const {
    bc::Dict d;
    for (Worn w : {Worn::Tool, Worn::Chest, Worn::Legs, Worn::Feet, Worn::Extra}) {
        const SlotRow& s = kSlots[size_t(w)];
        bc::Dict rec;
        // An empty slot is still written in full. For feet that means id 0, id_name and image
        // null, and quantity, warmth and waterproof 0.
        for (const FieldRow& f : kFields)
            if (carries(s, f)) rec.set(f.member, slot_field(w, f.getter, 0));
        d.set(s.save_key, bc::Value(std::move(rec)));
    }
    return d;
}

// ---- the bag and the waterskin

void Inventory_root::visibility() {
    if (!g_) return;
    const bool open = g_->inventoryvisibility == 1;
    for (bc::Node2D* part : bag_parts_) part->visible = open;
    if (bag_button_) bag_button_->self_modulate = open ? kOpen : kPlain;
}

void Inventory_root::process(double) {
    if (!g_) return;
    visibility();
    if (waterskin_button_ && g_->waterskin_purity == 0) waterskin_button_->self_modulate = kCleanWater;
    if (waterskin_label_) waterskin_label_->text = with_value("%s/10", g_->waterskin);
    const bool in_menu = the_root_ && the_root_->current_scene == 0;
    const bool screen_open = g_->inventoryvisibility == 1 || g_->journalvisibility == 1 || g_->craftvisibility == 1 ||
                             g_->mapvisibility == 1;
    // The first case wins over an open screen and hides both buttons. With a screen open only the
    // waterskin is hidden; the bag button keeps the state it had, so a visible one can still be
    // pressed to close the bag.
    if (g_->hide_menu_buttons == 1 || in_menu) {
        if (bag_button_) bag_button_->hide();
        if (waterskin_button_) waterskin_button_->hide();
    } else if (screen_open) {
        if (waterskin_button_) waterskin_button_->hide();
    } else {
        if (bag_button_) bag_button_->show();
        if (waterskin_button_) waterskin_button_->show();
    }
}

void Inventory_root::_on_Bag_button_pressed() {
    if (!g_) return;
    // Only 0 opens the bag; another value counts as open and closes it. The lists and gear labels
    // are redrawn before the flag is set, so the bag does not appear with old contents.
    if (g_->inventoryvisibility == 0) {
        for (ListIndex i : {kMaterials, kTools, kClothes, kFood})
            if (lists_[i]) lists_[i]->refresh_all();
        if (bag_sound_) bag_sound_->play();
        if (equip_view_) equip_view_->set_gear_stats();
        if (lists_[kMaterials]) lists_[kMaterials]->readd_all();
        g_->inventoryvisibility = 1;
    } else {
        g_->inventoryvisibility = 0;
    }
    // Runs in both cases, so the journal, craft and map flags end at 0 whether the bag was opened
    // or closed.
    g_->journalvisibility = g_->craftvisibility = g_->mapvisibility = 0;
}

void Inventory_root::_on_Waterskin_pressed() {
    // Drinking needs a charge and a purity of 0. With waterskin at 1, one press brings it to 0 and
    // adds 30 to Thirst; the next press returns here with nothing changed or played. The label
    // follows in process().
    if (!g_ || g_->waterskin <= 0 || g_->waterskin_purity != 0) return;
    --g_->waterskin;
    g_->Thirst += 30;
    if (drink_sound_) drink_sound_->play();
}

}  // namespace game
