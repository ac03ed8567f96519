/*
 * Shows what the player wears. A slot view takes over its worn stack's icon when `refresh` is
 * called, and a press on a filled slot brings up an unequip button that a countdown hides again.
 * The root reads the three clothes slots in each fixed step to dress the figure, and remembers the
 * gear values it last wrote so that `show_gear` can skip unchanged ones. Both read the worn stacks
 * through the shared `equipment` link.
 */
#include "game/ui/bag/Equipment.h"

#include <cmath>
#include <cstdio>

#include "engine/core/scene_tree.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "game/core/global.h"
#include "game/core/links.h"
#include "game/ui/bag/inventory_text.h"

namespace game {

namespace {

// The view node and the garment pictures (hide, fur, leaf) of each slot.
struct SlotLook {
    const char* view;
    const char* worn[3];
};
// Indexed by `Worn`, so the rows must keep that enum's order. The first two have no garments, and
// their `worn` entries are null.
const SlotLook kLooks[kWornSlots] = {
    {"Tool_Slot", {}},
    {"extra_Slot", {}},
    {"Chest_Slot", {"HideJacket.png", "FurJacket.png", "GrassJacket.png"}},
    {"Legs_Slot", {"HideTrousers.png", "FurTrousers.png", "GrassTrousers.png"}},
    {"Feet_Slot", {"HideFootWraps.png", "FurFootWraps.png", "GrassFootWraps.png"}},
};
// Entry i here belongs to entry i of `kClothesSlots`.
const char* const kWornPictureNodes[3] = {"chest_text", "legs_text", "feet_text"};
constexpr Worn kClothesSlots[3] = {Worn::Chest, Worn::Legs, Worn::Feet};

// The equipment view's picture of a worn garment, or "" for an id that is not worn there.
std::string worn_picture(Worn slot, int clothes_id) {
    const std::optional<BodyPart> part = body_part_of(slot);
    const int k = part ? garment_in_group(*part, clothes_id) : -1;
    // A negative `k` has to leave here, or it would index before the array. For the chest, a `k`
    // of 1 gives the path ending in "FurJacket.png".
    if (k < 0) return "";
    return std::string("Assets/UI/Inventory/Man_clothes/") + kLooks[size_t(slot)].worn[k];
}

}  // namespace

// ---- the slot views

void EquipSlot::bind(bc::ClassBuilder<EquipSlot>& b) {
    b.prop("unequip_shown_for", &EquipSlot::unequip_shown_for);
    b.method("refresh", &EquipSlot::refresh);
    b.handler("_on_Slot_button_pressed", &EquipSlot::_on_Slot_button_pressed)
        .handler("_on_Unequip_pressed", &EquipSlot::_on_Unequip_pressed);
}

void EquipSlot::ready() {
    equipment_ = Links::of(*this).equipment;
    picture_ = require<bc::Sprite>("picture");
    unequip_ = require<bc::Node2D>("Unequip");
    // Only the extra slot shows a quantity (its arrows).
    quantity_ = kind() == Worn::Extra ? require<bc::Label>("quanitity") : nullptr;
    set_unequip_shown(false);
}

void EquipSlot::refresh() {
    const ItemStack* rec = equipment_ ? equipment_->worn(kind()) : nullptr;
    if (picture_) picture_->texture = rec ? shown_icon(rec->image) : "";
    if (quantity_) quantity_->text = rec ? std::to_string(rec->quantity) : "";
}

void EquipSlot::_on_Slot_button_pressed() {
    if (!equipment_ || !equipment_->worn(kind())) return;
    set_unequip_shown(true);
    // Rounds the seconds to whole steps: with a step of 1/60 s, 1.5 gives 90. Another press starts
    // the count afresh, and a result of 0 leaves the button up until it is used.
    hide_countdown_ = int(std::lround(unequip_shown_for / bc::kFixedStep));
}

void EquipSlot::_on_Unequip_pressed() {
    if (equipment_) equipment_->unequip(kind());
    set_unequip_shown(false);
}

void EquipSlot::set_unequip_shown(bool shown) {
    if (unequip_) unequip_->visible = shown;
    // Keeps a running count tied to a button that is up.
    if (!shown) hide_countdown_ = 0;
}

void EquipSlot::physics_process(double) {
    if (hide_countdown_ > 0 && --hide_countdown_ == 0) set_unequip_shown(false);
}

// ---- the view

void Equipment_root::bind(bc::ClassBuilder<Equipment_root>& b) {
    b.method("set_gear_stats", &Equipment_root::set_gear_stats);
}

void Equipment_root::ready() {
    const Links& links = Links::of(*this);
    g_ = links.g;
    equipment_ = links.equipment;
    for (size_t i = 0; i < kWornSlots; ++i) views_[i] = require<EquipSlot>(kLooks[i].view);
    warmth_ = require<bc::Label>("warmth");
    waterproof_ = require<bc::Label>("waterproof");
    for (size_t i = 0; i < 3; ++i) worn_pictures_[i] = require<bc::Sprite>(kWornPictureNodes[i]);
}

void Equipment_root::set_gear_stats() {
    if (!g_) return;
    const std::string warmth = with_value("Warmth : %s", g_->gear_warmth);
    const std::string waterproof = with_value("Waterproof : %s", g_->gear_waterproof);
    if (warmth_) warmth_->text = warmth;
    if (waterproof_) waterproof_->text = waterproof;
    std::printf("%s\n%s\n", warmth.c_str(), waterproof.c_str());
    shown_ = Gear{g_->gear_warmth, g_->gear_waterproof};
}

void Equipment_root::show_gear() {
    // `shown_` is empty until the first write, so the first call goes through even when both
    // values are 0. After that, equal values return early, which also spares the console a repeat
    // of the two lines.
    if (!g_ || (shown_ && shown_->warmth == g_->gear_warmth && shown_->waterproof == g_->gear_waterproof)) return;
    set_gear_stats();
}

void Equipment_root::physics_process(double) {
    if (!equipment_) return;
    for (size_t i = 0; i < 3; ++i) {
        if (!worn_pictures_[i]) continue;
        const ItemStack* rec = equipment_->worn(kClothesSlots[i]);
        // Set in each step, so taking a garment off clears its picture without a call from
        // elsewhere.
        worn_pictures_[i]->texture = rec ? worn_picture(kClothesSlots[i], rec->id) : "";
    }
}

}  // namespace game
