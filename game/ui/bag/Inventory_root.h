// `Inventory_root` (`UI/Inventory`): the bag screen's controller. It owns the bag and waterskin
// buttons of the HUD, shows and hides the bag, and holds the equipment (`EquipmentHolder`, whose
// slots and rules are game/items/equipment.h): it redraws what shows a slot after every change and
// offers the slots' operations by name and their save dictionary.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/core/screens.h"
#include "game/ui/bag/ItemList.h"

namespace bc {
class AudioPlayer;
class Label;
class TextureButton;
}  // namespace bc

namespace game {

class global;
class Equipment_root;
class TheRoot;

class Inventory_root : public EquipmentHolder {
    BC_CLASS(Inventory_root, EquipmentHolder)
public:
    static void bind(bc::ClassBuilder<Inventory_root>& b);

    // The equipment's operations, as the bag offers them.
    const ItemStack* worn(Worn w) const { return equipment.worn(w); }
    void clear_equipment() { equipment.clear(); }

    void equip_tool(int id, const std::string& name, const std::string& image, int quantity,
                    const std::string& description);
    void equip_extra(int id, const std::string& name, const std::string& image, int quantity,
                     const std::string& description);
    void equip_chest(int id, const std::string& name, const std::string& image, int quantity, int warmth,
                     int waterproof);
    void equip_legs(int id, const std::string& name, const std::string& image, int quantity, int warmth,
                    int waterproof);
    void equip_feet(int id, const std::string& name, const std::string& image, int quantity, int warmth,
                    int waterproof);

    // The getters by name (`get_chest_id(0)`, `get_legs_Listsize()`, ...): a field of the slot's
    // record at index 0; an empty slot answers with its own empty values, as its save writes them.
    bc::Value slot_field(Worn w, const std::string& field, int i) const;
    int slot_size(Worn w) const { return worn(w) ? 1 : 0; }

    // "tool_slot", "chest_slot", "legs_slot", "feet_slot" and "extra_slot".
    bc::Dict save() const;

    // Shows or hides the bag, tints its button and the waterskin, and applies the HUD rule.
    void visibility();
    void _on_Bag_button_pressed();
    void _on_Waterskin_pressed();

    void ready() override;
    void process(double dt) override;
    void notification(bc::Notification what) override;

private:
    // The bag and waterskin buttons in their places of the HUD row.
    void place();
    ItemList* list_for(Worn w) const;
    // After slot `w` changed: its view and its list, and for a garment the gear labels and the
    // player's figure.
    void show_slot(Worn w);
    void dress_player();

    global* g_ = nullptr;
    TheRoot* the_root_ = nullptr;
    Equipment_root* equip_view_ = nullptr;
    std::array<ItemList*, 4> lists_{};    // FoodAndDrink, Materials, ToolsAndWeapons, Clothes
    std::vector<bc::Node2D*> bag_parts_;  // shown only while the bag is open
    bc::TextureButton* bag_button_ = nullptr;
    bc::TextureButton* waterskin_button_ = nullptr;
    bc::Label* waterskin_label_ = nullptr;
    bc::AudioPlayer* bag_sound_ = nullptr;
    bc::AudioPlayer* drink_sound_ = nullptr;
};

}  // namespace game
