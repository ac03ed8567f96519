// The equipment view `Equip` (class `Equipment_root`, under `UI/Inventory/Inventory`): five slot
// views, the two gear labels and the worn clothes drawn on a figure. The slots and their rules are
// the equipment's (game/items/equipment.h, held by `Inventory_root`); the views draw them and offer
// Unequip.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/scene/node2d.h"
#include "game/items/equipment.h"

namespace bc {
class Label;
class Sprite;
}  // namespace bc

namespace game {

class global;

// One equipment slot view: the record's icon, a button over it that offers Unequip for a while,
// and Unequip itself.
class EquipSlot : public bc::Node2D {
    BC_CLASS(EquipSlot, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<EquipSlot>& b);

    double unequip_shown_for = 3;  // seconds Unequip stays offered after a press on the slot

    virtual Worn kind() const { return Worn::Tool; }
    // Draws the slot's record.
    void refresh();
    void _on_Slot_button_pressed();
    void _on_Unequip_pressed();

    void ready() override;
    void physics_process(double dt) override;

private:
    void set_unequip_shown(bool shown);
    Equipment* equipment_ = nullptr;
    bc::Sprite* picture_ = nullptr;
    bc::Node2D* unequip_ = nullptr;
    bc::Label* quantity_ = nullptr;
    int hide_countdown_ = 0;  // fixed steps until Unequip hides again
};

class Tool_Slot : public EquipSlot {
    BC_CLASS(Tool_Slot, EquipSlot)
public:
    static void bind(bc::ClassBuilder<Tool_Slot>&) {}
    Worn kind() const override { return Worn::Tool; }
};

class Extra_Slot : public EquipSlot {
    BC_CLASS(Extra_Slot, EquipSlot)
public:
    static void bind(bc::ClassBuilder<Extra_Slot>&) {}
    Worn kind() const override { return Worn::Extra; }
};

class Chest_slot : public EquipSlot {
    BC_CLASS(Chest_slot, EquipSlot)
public:
    static void bind(bc::ClassBuilder<Chest_slot>&) {}
    Worn kind() const override { return Worn::Chest; }
};

class Legs_slot : public EquipSlot {
    BC_CLASS(Legs_slot, EquipSlot)
public:
    static void bind(bc::ClassBuilder<Legs_slot>&) {}
    Worn kind() const override { return Worn::Legs; }
};

class Feet_slot : public EquipSlot {
    BC_CLASS(Feet_slot, EquipSlot)
public:
    static void bind(bc::ClassBuilder<Feet_slot>&) {}
    Worn kind() const override { return Worn::Feet; }
};

class Equipment_root : public bc::Node2D {
    BC_CLASS(Equipment_root, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<Equipment_root>& b);

    // Rewrites "Warmth : %s" and "Waterproof : %s" from the gear sums and prints both lines.
    void set_gear_stats();
    // The same when the sums are not the ones the labels show.
    void show_gear();
    EquipSlot* view(Worn w) const { return views_[size_t(w)]; }

    void ready() override;
    // The figure wears what the three clothes slots hold.
    void physics_process(double dt) override;

private:
    global* g_ = nullptr;
    const Equipment* equipment_ = nullptr;
    std::array<EquipSlot*, kWornSlots> views_{};
    std::optional<Gear> shown_;  // the sums the labels show
    bc::Label* warmth_ = nullptr;
    bc::Label* waterproof_ = nullptr;
    std::array<bc::Sprite*, 3> worn_pictures_{};  // chest_text, legs_text, feet_text
};

}  // namespace game
