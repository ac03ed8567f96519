// The five equipment slots (the tool in the hand, the arrows, and the clothes on the chest, legs
// and feet), each empty or holding one whole stack, and what they mean for the record: the held
// tool's name, the arrows held and their count, and the gear sums of the worn clothes. A plain
// class like the lists' stacks: the bag (game/ui/bag/Inventory_root.h) owns it and redraws after
// every change; everything else reaches it through the links.
//
//     links_.equipment->equip(slot_for_tool(stack.id), stack);
//     if (const ItemStack* jacket = links_.equipment->worn(Worn::Chest)) ...
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "game/items/item_ids.h"
#include "game/items/item_stacks.h"

namespace game {

class global;

enum class Worn { Tool, Extra, Chest, Legs, Feet };
inline constexpr size_t kWornSlots = 5;

// Where a garment slot is on the body; nothing for the tool and extra slots.
constexpr std::optional<BodyPart> body_part_of(Worn w) {
    if (w == Worn::Chest) return BodyPart::Chest;
    if (w == Worn::Legs) return BodyPart::Legs;
    if (w == Worn::Feet) return BodyPart::Feet;
    return std::nullopt;
}
// The slot a tool goes to: the arrows to the extra slot, every other tool to the hand.
constexpr Worn slot_for_tool(int tool_id) { return is_arrow(tool_id) ? Worn::Extra : Worn::Tool; }
// The slot a garment is worn in; nothing for an id of no garment.
constexpr std::optional<Worn> slot_for_garment(int clothes_id) {
    const std::optional<BodyPart> part = worn_on(clothes_id);
    if (!part) return std::nullopt;
    return *part == BodyPart::Chest ? Worn::Chest : *part == BodyPart::Legs ? Worn::Legs : Worn::Feet;
}

// The sums of the worn garments' warmth and waterproofness.
struct Gear {
    int warmth = 0, waterproof = 0;
};

class Equipment {
public:
    // The record the slots write and the lists a record goes back to (tools and arrows to the
    // tools list, garments to the clothes list); a slot changed before they are given writes
    // nothing and gives nothing back.
    void link(global* g, ItemStacks* tools, ItemStacks* clothes);

    // The slot's record, or nothing when it is empty.
    const ItemStack* worn(Worn w) const;
    // Puts `record` into slot `w`, first giving the present one back to its list.
    void equip(Worn w, const ItemStack& record);
    // Gives the present record back to its list and empties the slot.
    void unequip(Worn w);
    // Empties every slot; nothing goes back.
    void clear();
    Gear gear() const;

    // Called after each change of a slot, once the record follows it: the tool slot writes
    // `tool_equiped`, the extra slot `extra_equiped` and the count of its arrows (which stays when
    // the slot empties), the garment slots `gear_warmth` and `gear_waterproof`.
    std::function<void(Worn)> on_change;

private:
    void give_back(Worn w);
    void changed(Worn w);

    std::array<std::optional<ItemStack>, kWornSlots> slots_;
    global* g_ = nullptr;
    ItemStacks* tools_ = nullptr;
    ItemStacks* clothes_ = nullptr;
};

}  // namespace game
