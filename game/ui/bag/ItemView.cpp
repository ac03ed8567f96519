#include "game/ui/bag/ItemView.h"

#include <vector>

#include "engine/core/saturate.h"
#include "engine/scene/animation.h"
#include "engine/scene/audio_player.h"
#include "game/core/global.h"
#include "game/core/links.h"
#include "game/items/Item_data.h"
#include "game/ui/bag/Equipment.h"

namespace game {

namespace {

// What eating does beyond adding the stack's health, energy and body temperature.
enum class HungerGoesTo { Hunger, Thirst, Nowhere };
struct EatRule {
    std::vector<FoodId> foods;
    HungerGoesTo hunger;
    int extra_health;
    bool flask_back;
};
const EatRule& eat_rule(int food_id) {
    using enum FoodId;
    static const EatRule rules[] = {
        {{RosemaryTea, AmaranthTea, WaxCurrantTea, DandelionTea}, HungerGoesTo::Thirst, 0, true},             // teas
        {{AsparagusSoup, Jam, MushroomSoup, PurpleNettleSoup, ValerianSoup}, HungerGoesTo::Hunger, 0, true},  // soups
        {{AmericanBittersweet, CotoneasterBerry, HollyBerry}, HungerGoesTo::Nowhere, -30, false},  // harmful berries
        {{PoisonMushroom, DeathCap}, HungerGoesTo::Nowhere, -100, false},                          // deadly mushrooms
    };
    static const EatRule other_food{{}, HungerGoesTo::Hunger, 0, false};
    for (const EatRule& r : rules)
        for (FoodId f : r.foods)
            if (item_id(f) == food_id) return r;
    return other_food;
}

// The equipment slot a garment is worn in; none for an id of no garment.
std::optional<Worn> slot_for(int clothes_id) {
    const std::optional<BodyPart> part = worn_on(clothes_id);
    if (!part) return std::nullopt;
    return *part == BodyPart::Chest ? Worn::Chest : *part == BodyPart::Legs ? Worn::Legs : Worn::Feet;
}

}  // namespace

// ---- every panel

void ItemView::bind(bc::ClassBuilder<ItemView>& b) {
    b.handler("_on_exit_submenu_pressed", &ItemView::_on_exit_submenu_pressed)
        .handler("_on_Drop_pressed", &ItemView::_on_Drop_pressed);
}

void ItemView::ready() {
    const Links& links = Links::of(*this);
    g_ = links.g;
    inventory_root_ = links.inventory;
    list_ = require_ancestor<ItemList>(1);
    equip_view_ = require<Equipment_root>("../../Equip");
    hide();
}

void ItemView::close() {
    if (g_) g_->inventory_view = 0;
    hide();
    if (list_) list_->set_dimmed(false);
}

std::optional<int> ItemView::selected() const {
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
    ItemView::ready();
    tools_ = Links::of(*this).tools;
    eat_sound_ = require<bc::AudioPlayer>("eat_sound");
}

void ITEM_VIEW_FOOD::_on_Eat_pressed() {
    auto i = selected();
    auto* food = dynamic_cast<FoodAndDrink*>(list_);
    if (!i || !food || !g_) {
        close();
        return;
    }
    g_->eat = 1;
    g_->inventory_view = 0;
    const ItemStack bite = food->at(*i);
    const EatRule& rule = eat_rule(bite.id);
    // A stack's values come from the save file too: the sums stop at the ends of the range.
    g_->health = bc::saturated(static_cast<long long>(g_->health) + bite.health + rule.extra_health);
    if (rule.hunger == HungerGoesTo::Hunger) g_->hunger = bc::add_saturated(g_->hunger, bite.hunger);
    if (rule.hunger == HungerGoesTo::Thirst) g_->Thirst = bc::add_saturated(g_->Thirst, bite.hunger);
    if (rule.flask_back && tools_) tools_->stacks.add(catalogue_stack(ToolId::Flask, 1));
    g_->fatigue = bc::add_saturated(g_->fatigue, bite.energy);
    g_->bodytemperature = bc::add_saturated(g_->bodytemperature, bite.bodytemp);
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
    if (auto i = selected(); i && inventory_root_) {
        const ItemStack stack = list_->at(*i);
        list_->stacks.remove_at(*i);
        inventory_root_->equip(is_arrow(stack.id) ? Worn::Extra : Worn::Tool, stack);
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
    std::optional<Worn> slot = i ? slot_for(list_->at(*i).id) : std::nullopt;
    if (!slot || !inventory_root_ || !g_) return;
    const ItemStack garment = list_->at(*i);
    list_->stacks.remove_at(*i);
    g_->gear_warmth = bc::add_saturated(g_->gear_warmth, garment.warmth);
    g_->gear_waterproof = bc::add_saturated(g_->gear_waterproof, garment.waterproof);
    if (equip_view_) equip_view_->set_gear_stats();
    inventory_root_->equip(*slot, garment);
}

}  // namespace game
