#include "game/items/eating.h"

#include <vector>

#include "engine/core/saturate.h"
#include "game/core/global.h"
#include "game/items/Item_data.h"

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

}  // namespace

void eat(global& g, const ItemStack& bite, ItemStacks* tools) {
    g.eat = 1;
    const EatRule& rule = eat_rule(bite.id);
    // A stack's values come from the save file too: the sums stop at the ends of the range.
    g.health = bc::saturated(static_cast<long long>(g.health) + bite.health + rule.extra_health);
    if (rule.hunger == HungerGoesTo::Hunger) g.hunger = bc::add_saturated(g.hunger, bite.hunger);
    if (rule.hunger == HungerGoesTo::Thirst) g.Thirst = bc::add_saturated(g.Thirst, bite.hunger);
    if (rule.flask_back && tools) tools->add(catalogue_stack(ToolId::Flask, 1));
    g.fatigue = bc::add_saturated(g.fatigue, bite.energy);
    g.bodytemperature = bc::add_saturated(g.bodytemperature, bite.bodytemp);
}

}  // namespace game
