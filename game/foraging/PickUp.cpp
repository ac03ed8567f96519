/*
 * Runs a gathering from button press to yield, for any kind in the table. A press checks room and
 * starts a countdown that `physics_process` lowers; `process` calls `collect`, which acts once the
 * count is below 0. The yield goes into one list, chosen by `target`, and the object then frees
 * itself or stays bare.
 */
#include "game/foraging/PickUp.h"

#include <algorithm>
#include <deque>

#include "engine/core/registry.h"
#include "engine/scene/audio_player.h"
#include "engine/scene/base_button.h"
#include "engine/scene/sprite.h"
#include "game/core/global.h"
#include "game/items/Item_data.h"
#include "game/items/item_stacks.h"

namespace game {

ItemStack ForageItem::food_stack(int tier, int quantity) const {
    ItemChanges c = changes;
    if (tier > 0 && name_past_tier0) c.name = name_past_tier0;
    return catalogue_stack(food, quantity, c);
}

// The first item alone decides, so a kind must not mix foods and materials. An empty kind counts
// as food.
bool PickUpKind::food() const {
    const std::vector<ForageItem>& list = items.empty() ? types : items;
    return list.empty() || !list.front().is_material();
}

// ---- the description and the registry

const bc::ClassInfo& PickUp::static_class() {
    static const bc::ClassInfo info = [] {
        bc::ClassInfo ci("PickUp", &bc::Node2D::static_class());
        bc::ClassBuilder<PickUp> b(ci);
        bind(b);
        return ci;
    }();
    return info;
}

void PickUp::bind(bc::ClassBuilder<PickUp>& b) {
    b.prop("collecttimer", &PickUp::collecttimer).prop("minus", &PickUp::minus);
    b.method("starttimer", &PickUp::starttimer).method("collect", &PickUp::collect);
    b.handler("_on_Area_body_entered", &PickUp::_on_Area_body_entered)
        .handler("_on_Area_body_exited", &PickUp::_on_Area_body_exited)
        .handler("_on_PickUp_pressed", &PickUp::_on_PickUp_pressed);
}

void register_pickups(bc::ClassRegistry& r) {
    // Each kind's description lives as long as the program, like a compiled class's.
    static std::deque<bc::ClassInfo> infos;
    for (const PickUpKind& kind : pickup_kinds()) {
        // A deque keeps its elements in place as it grows, and the factory below and each `PickUp`
        // hold on to this address; in a growing vector it would dangle.
        bc::ClassInfo& info = infos.emplace_back(kind.cls, &PickUp::static_class());
        bc::ClassBuilder<PickUp> b(info);
        if (!kind.types.empty()) b.prop_range("type", &PickUp::type, 0, int(kind.types.size()) - 1);
        if (!kind.bare.empty()) b.prop("collected", &PickUp::collected);
        r.add(info, [&kind, &info] { return std::make_unique<PickUp>(kind, info); });
    }
}

// ---- the object

PickUp::PickUp(const PickUpKind& kind, const bc::ClassInfo& info) : kind_(&kind), info_(&info) {}

void PickUp::ready() {
    links_ = Links::of(*this);
    button_ = require<bc::BaseButton>("PickUp");
    picture_ = require<bc::Sprite>("Picture");
    sound_ = get_node_as<bc::AudioPlayer>("Sound");
}

int PickUp::tier() const {
    // The skill tree keeps the skill within 0..5; a value from elsewhere picks the nearest tier.
    return links_.g ? std::clamp(links_.g->foragingskill, 0, 5) : 0;
}

ItemStacks* PickUp::target() const { return kind_->food() ? links_.food_stacks : links_.material_stacks; }

std::vector<const ForageItem*> PickUp::yield_items() const {
    std::vector<const ForageItem*> out;
    if (!kind_->types.empty()) {
        // A `type` out of range yields nothing: no pop-up, yet the object still ends its
        // gathering.
        if (type >= 0 && size_t(type) < kind_->types.size()) out.push_back(&kind_->types[size_t(type)]);
        return out;
    }
    for (const ForageItem& item : kind_->items) out.push_back(&item);
    return out;
}

int PickUp::amount(const ForageItem& item, int tier) const {
    // With base 2 and tier 3 this gives 2 + 5 = 7; a kind without tiers stays at 2.
    return kind_->tiers ? item.base + kTierBonus[std::clamp(tier, 0, 5)] : item.base;
}

bool PickUp::has_room(int tier) const {
    const ItemStacks* list = target();
    if (!list) return false;
    if (int(list->size()) < kind_->limit) return true;
    if (kind_->search == StackSearch::None) return false;
    // Every item needs a stack of its own id below its threshold.
    for (const ForageItem* item : yield_items()) {
        // "Below the threshold" means quantity + amount fits the stack limit. With a limit of 20
        // and an amount of 4 the threshold is 17, so a stack of 16 passes and one of 17 does not.
        // `Strict` past tier 0 lowers it to 16.
        int threshold = list->limit() + 1 - amount(*item, tier);
        if (kind_->search == StackSearch::Strict && tier > 0) threshold -= 1;
        const int id = item->is_material() ? item_id(item->material) : item_id(item->food);
        if (std::none_of(list->begin(), list->end(),
                         [&](const ItemStack& s) { return s.id == id && s.quantity < threshold; }))
            return false;
    }
    return true;
}

void PickUp::show_button(bool shown) {
    if (button_) button_->visible = shown;
}

void PickUp::_on_Area_body_entered(bc::Node* body) {
    if (collected == 0 && body && body->is_in_group("player")) show_button(true);
}

void PickUp::_on_Area_body_exited(bc::Node* body) {
    if (collected == 0 && body && body->is_in_group("player")) show_button(false);
}

void PickUp::_on_PickUp_pressed() {
    if (has_room(tier()))
        starttimer();
    else
        links_.message("InventorySpace");
}

void PickUp::starttimer() {
    if (links_.g) links_.g->begin_action({&global::pickup});
    // Set rather than added, so a second call neither speeds up nor restarts the countdown.
    minus = 1;
    if (sound_) sound_->play();
}

void PickUp::physics_process(double) { collecttimer -= minus; }

void PickUp::process(double) { collect(); }

void PickUp::collect() {
    // Tested as below 0, not as an exact value, because several fixed steps may pass between two
    // calls. From 100, the 101st step reaches -1.
    if (collecttimer >= 0) return;
    global* g = links_.g;
    if (g && kind_->flag) g->*kind_->flag = 1;
    // The tier is read again here, so the amounts follow the skill at the yield, not at the press.
    // Room is not checked a second time.
    const int t = tier();
    std::vector<std::string> lines;
    for (const ForageItem* item : yield_items()) {
        const int n = amount(*item, t);
        if (item->is_material()) {
            links_.add_material(item->material, n);
        } else if (links_.food_stacks) {
            links_.food_stacks->add(item->food_stack(t, n));
        }
        lines.push_back(std::string(item->label) + " + " + std::to_string(n));
    }
    if (!lines.empty()) links_.pop_up(lines);
    // Both resets are needed for a bush that stays: a count left below 0 would yield again at
    // every `process`.
    minus = 0;
    collecttimer = 100;
    if (g) g->end_action({&global::pickup});
    if (!kind_->bare.empty()) {
        // Set before anything else can show the button; the area handlers ignore the player from
        // now on.
        collected = 1;
        show_button(false);
        if (picture_) picture_->texture = kind_->bare;
    } else {
        queue_free();
    }
}

}  // namespace game
