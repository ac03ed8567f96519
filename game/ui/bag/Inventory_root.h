// `Inventory_root` (`UI/Inventory`): the bag screen's controller. It owns the bag and waterskin
// buttons of the HUD, shows and hides the bag, and holds the five equipment slots (tool, extra,
// chest, legs, feet), each empty or holding one whole stack, with their save dictionary.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node2d.h"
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

enum class Worn { Tool, Extra, Chest, Legs, Feet };
constexpr size_t kWornSlots = 5;

class Inventory_root : public bc::Node2D {
    BC_CLASS(Inventory_root, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<Inventory_root>& b);

    // The slot's record, or nothing when it is empty.
    const ItemStack* worn(Worn w) const;
    // Puts a record into a slot, first giving the present one back to its list; redraws the slot
    // and the list, and for clothes the sums and the player's figure.
    void equip(Worn w, const ItemStack& record);
    // Gives the present record back to its list and empties the slot.
    void replace(Worn w);
    // The slot view's Unequip: the record goes back and the slot empties.
    void unequip(Worn w);
    // Empties all five slots (nothing goes back), zeroes the gear sums and redraws.
    void clear_equipment();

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
    // record at index 0; an empty slot answers as the save file has always written it.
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
    // Gives the slot's record back to its list and empties the slot, leaving the sums.
    void take_back(Worn w);
    // The gear sums from the three worn garments; rewrites the labels when they changed.
    void update_gear();
    void dress_player();
    void redraw_slot(Worn w);

    std::array<std::optional<ItemStack>, kWornSlots> slots_;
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
