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

// The scene-file class is `time`, as the game has always named it.
class time : public bc::Node {
    BC_CLASS(time, bc::Node)
public:
    static void bind(bc::ClassBuilder<time>& b);

    // The sun entered the marker of `hour`.
    void pass_hour(int hour);

    template <int H>
    void on_hour_marker(bc::Node* area);

    void ready() override;

private:
    global* g_ = nullptr;
};

}  // namespace game
