#include "game/environment/hours.h"

#include <utility>

#include "engine/core/scene_tree.h"
#include "game/core/global.h"
#include "game/core/links.h"
#include "game/environment/sun_path.h"

namespace game {

namespace {

// The air warms from a morning draw through the forenoon, takes a fresh draw at noon, holds
// through the afternoon and cools through the evening; the night keeps what the evening left.
const HourRule kRules[24] = {
    {HourRule::Keep, 0}, {HourRule::Keep, 0}, {HourRule::Keep, 0},  {HourRule::Keep, 0},   // 1-4
    {HourRule::Keep, 0}, {HourRule::Keep, 0}, {HourRule::Draw, -4}, {HourRule::Add, 1},    // 5-8
    {HourRule::Add, 1},  {HourRule::Add, 1},  {HourRule::Add, 1},   {HourRule::Draw, 0},   // 9-12
    {HourRule::Keep, 0}, {HourRule::Keep, 0}, {HourRule::Keep, 0},  {HourRule::Keep, 0},   // 13-16
    {HourRule::Keep, 0}, {HourRule::Add, -2}, {HourRule::Add, -1},  {HourRule::Add, -1},   // 17-20
    {HourRule::Add, -1}, {HourRule::Add, -1}, {HourRule::Add, -1},  {HourRule::Keep, 0}};  // 21-24

const HourRule kNoRule{HourRule::Keep, 0};

}  // namespace

const HourRule& hour_rule(int hour) { return hour >= 1 && hour <= 24 ? kRules[hour - 1] : kNoRule; }

namespace {
int hour_after(int hour) { return hour % 24 + 1; }
int hour_before(int hour) { return (hour + 22) % 24 + 1; }
}  // namespace

int day_temperature(int hour, int draw) {
    if (hour < 1 || hour > 24) return 0;
    int from = hour;
    while (hour_rule(from).kind != HourRule::Draw) from = hour_before(from);
    int t = draw + hour_rule(from).amount;
    for (int h = from; h != hour;) {
        h = hour_after(h);
        if (hour_rule(h).kind == HourRule::Add) t += hour_rule(h).amount;
    }
    return t;
}

template <int H>
void time::on_hour_marker(bc::Node* area) {
    if (is_sun(area)) pass_hour(H);
}

namespace {
template <int... I>
void bind_hours(bc::ClassBuilder<time>& b, std::integer_sequence<int, I...>) {
    static const std::string names[] = {("_on_" + std::to_string(I + 1) + "_area_entered")...};
    int i = 0;
    ((b.handler(names[i++].c_str(), &time::on_hour_marker<I + 1>)), ...);
}
}  // namespace

void time::bind(bc::ClassBuilder<time>& b) { bind_hours(b, std::make_integer_sequence<int, 24>{}); }

void time::ready() { g_ = Links::of(*this).g; }

int time::draw() { return int(tree()->rng().randi() % 7) + 1; }

void time::set_hour(int hour) {
    // The sky restores the clock as the area enters, before this node's own start-up has run.
    global* g = Links::of(*this).g;
    if (!g || hour < 1 || hour > 24) return;
    g->time = hour;
    // A rain spell keeps the air 2 colder (the draw that ends it gives the 2 back).
    g->temperature = day_temperature(hour, draw()) - (g->raining == 1 ? 2 : 0);
}

void time::pass_hour(int hour) {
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
            g_->temperature = draw() + rule.amount;
            break;
    }
}

}  // namespace game
