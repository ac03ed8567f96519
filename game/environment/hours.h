// The clock hour and the air temperature: 24 hour markers along the sun path, each setting the
// hour when the sun passes it and moving the air temperature by the rule of that hour.
#pragma once

#include "engine/core/node.h"

namespace game {

class global;

// What passing an hour does to the air temperature.
struct HourRule {
    enum Kind { Keep, Add, Draw } kind;
    int amount;  // Add: the step; Draw: taken from the draw of 1..7
};
// The rule of hour 1..24.
const HourRule& hour_rule(int hour);
// The air temperature at `hour` on a day without weather whose last draw (at 7:00 or 12:00, the
// one at or before `hour`, round the clock) came up `draw` (1..7).
int day_temperature(int hour, int draw);

// The scene files name this class `time`.
class time : public bc::Node {
    BC_CLASS(time, bc::Node)
public:
    static void bind(bc::ClassBuilder<time>& b);

    // The sun entered the marker of `hour`.
    void pass_hour(int hour);
    // The sun was put past the marker of `hour` (by a load or a restore): the hour is set, and
    // the air temperature to what that hour has on a day without weather (a fresh draw behind
    // it), 2 colder while it rains, as though the sun had come all the way to it.
    void set_hour(int hour);

    template <int H>
    void on_hour_marker(bc::Node* area);

    void ready() override;

private:
    // A draw of 1..7 from the shared generator.
    int draw();
    global* g_ = nullptr;
};

}  // namespace game
