/*
 * Keeps whole stacks in slots and mirrors them into the linked record. `equip` and `unequip` both
 * empty the slot through `give_back` and end in `changed`, which works out the record's fields
 * afresh from the slots, then notifies the listener.
 */
#include "game/items/equipment.h"

#include "engine/core/saturate.h"
#include "game/core/global.h"
#include "game/items/tools.h"

namespace game {

void Equipment::link(global* g, ItemStacks* tools, ItemStacks* clothes) {
    g_ = g;
    tools_ = tools;
    clothes_ = clothes;
}

const ItemStack* Equipment::worn(Worn w) const {
    const auto& slot = slots_[size_t(w)];
    return slot ? &*slot : nullptr;
}

void Equipment::give_back(Worn w) {
    auto& slot = slots_[size_t(w)];
    if (!slot) return;
    // Copied first, because the reset destroys the slot's stack; the list then receives it with
    // the slot already empty.
    ItemStack back = *slot;
    slot.reset();
    if (ItemStacks* list = body_part_of(w) ? clothes_ : tools_) list->add(back);
}

void Equipment::equip(Worn w, const ItemStack& record) {
    // The record follows once the new stack is in, so a swap never shows a passing value.
    give_back(w);
    // `record` must not refer to this slot's own stack, which `give_back` has just destroyed.
    slots_[size_t(w)] = record;
    changed(w);
}

void Equipment::unequip(Worn w) {
    give_back(w);
    changed(w);
}

void Equipment::clear() {
    // All slots empty before the first notification, so no listener sees a half-cleared set.
    for (auto& slot : slots_) slot.reset();
    for (Worn w : {Worn::Tool, Worn::Extra, Worn::Chest, Worn::Legs, Worn::Feet}) changed(w);
}

Gear Equipment::gear() const {
    // Summed wide and capped once at the end: two garments of 2,000,000,000 make 4,000,000,000,
    // beyond a 32-bit int.
    long long warmth = 0, waterproof = 0;
    for (Worn w : {Worn::Chest, Worn::Legs, Worn::Feet})
        if (const ItemStack* r = worn(w)) {
            warmth += r->warmth;
            waterproof += r->waterproof;
        }
    return {bc::saturated(warmth), bc::saturated(waterproof)};
}

void Equipment::changed(Worn w) {
    if (g_) {
        const ItemStack* r = worn(w);
        if (w == Worn::Tool) {
            g_->tool_equiped = r ? tool_for(r->id).name : "";
        } else if (w == Worn::Extra) {
            g_->extra_equiped = "";
            for (const ArrowKind& a : arrow_kinds())
                if (r && r->id == item_id(a.id)) {
                    g_->extra_equiped = a.name;
                    g_->*a.count = r->quantity;
                }
        } else {
            const Gear sums = gear();
            g_->gear_warmth = sums.warmth;
            g_->gear_waterproof = sums.waterproof;
        }
    }
    // Runs even without a linked record, and after unequipping an empty slot.
    if (on_change) on_change(w);
}

}  // namespace game
