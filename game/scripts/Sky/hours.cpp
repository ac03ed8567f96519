/*
 * Turns sun markers into the game clock: when the sun's area enters one of 24 markers, the
 * matching handler passes its hour to pass_hour, which stores it in the shared global and applies
 * that hour's temperature rule. ready() fetches the global; without it an hour is ignored.
 */
#include "game/scripts/Sky/hours.h"

#include <utility>

#include "engine/core/scene_tree.h"
#include "game/scripts/Sky/sun_path.h"
#include "game/scripts/global.h"
#include "game/scripts/links.h"

namespace game {

namespace {

// The air warms from a morning draw through the forenoon, takes a fresh draw at noon, holds
// through the afternoon and cools through the evening; the night keeps what the evening left.
const HourRule kRules[24] = {
    {HourRule::Keep, 0},  {HourRule::Keep, 0}, {HourRule::Keep, 0}, {HourRule::Keep, 0},   // 1-4
    {HourRule::Keep, 0},  {HourRule::Keep, 0}, {HourRule::Draw, -4}, {HourRule::Add, 1},   // 5-8
    {HourRule::Add, 1},   {HourRule::Add, 1},  {HourRule::Add, 1},   {HourRule::Draw, 0},   // 9-12
    {HourRule::Keep, 0},  {HourRule::Keep, 0}, {HourRule::Keep, 0},  {HourRule::Keep, 0},   // 13-16
    {HourRule::Keep, 0},  {HourRule::Add, -2}, {HourRule::Add, -1},  {HourRule::Add, -1},   // 17-20
    {HourRule::Add, -1},  {HourRule::Add, -1}, {HourRule::Add, -1},  {HourRule::Keep, 0}};  // 21-24

const HourRule kNoRule{HourRule::Keep, 0};

}  // namespace

const HourRule& hour_rule(int hour) { return hour >= 1 && hour <= 24 ? kRules[hour - 1] : kNoRule; }

template <int H>
void time::on_hour_marker(bc::Node* area) {
    if (is_sun(area)) pass_hour(H);
}

namespace {
template <int... I>
void bind_hours(bc::ClassBuilder<time>& b, std::integer_sequence<int, I...>) {
    // Static, so the c_str() pointers handed to the builder stay valid after binding.
    static const std::string names[] = {("_on_" + std::to_string(I + 1) + "_area_entered")...};
    int i = 0;
    ((b.handler(names[i++].c_str(), &time::on_hour_marker<I + 1>)), ...);
}
}  // namespace

void time::bind(bc::ClassBuilder<time>& b) {
    bind_hours(b, std::make_integer_sequence<int, 24>{});
}

void time::ready() { g_ = Links::of(*this).g; }

void time::pass_hour(int hour) {
    // Entering the marker of the current hour again changes nothing, so an Add rule isn't applied
    // twice in a row.
    if (!g_ || g_->time == hour) return;
    g_->time = hour;
    const HourRule& rule = hour_rule(hour);
    switch (rule.kind) {
        case HourRule::Keep:
            break;
        case HourRule::Add:
            g_->temperature += rule.amount;
            break;
        case HourRule::Draw:
            // Replaces the temperature instead of shifting it: a remainder of 3 gives 3 + 1 - 4 =
            // 0 at hour 7, but 4 at hour 12, whose amount is 0.
            g_->temperature = int(tree()->rng().randi() % 7) + 1 + rule.amount;
            break;
    }
}

}  // namespace game
