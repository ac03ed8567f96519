// `Labels`: the item pop-up (one to four lines of what was gained, "Sticks + 10") on its player
// `items`, and the XP pop-up player `XP` whose animations callers start by name. The game's rules
// show the item pop-up through the links (`ItemPopUp`, game/core/screens.h).
#pragma once

#include <array>

#include "game/core/screens.h"

namespace bc {
class AnimationPlayer;
class Label;
}  // namespace bc

namespace game {

class Labels : public ItemPopUp {
    BC_CLASS(Labels, ItemPopUp)
public:
    static void bind(bc::ClassBuilder<Labels>& b);

    void show_lines(const std::vector<std::string>& lines) override;

    // Each writes its lines (a text as it is, a number as its digits) and plays "1" .. "4";
    // the lines it leaves alone keep their text.
    void one(const bc::Value& a);
    void two(const bc::Value& a, const bc::Value& b);
    void three(const bc::Value& a, const bc::Value& b, const bc::Value& c);
    void four(const bc::Value& a, const bc::Value& b, const bc::Value& c, const bc::Value& d);

    void ready() override;
    void notification(bc::Notification what) override;

private:
    // Both pop-ups stand in the middle of the screen.
    void place();
    void show(std::initializer_list<const bc::Value*> lines);
    bc::AnimationPlayer* items_ = nullptr;
    std::array<bc::Label*, 4> lines_{};
    std::array<bc::Node2D*, 2> holders_{};
};

// `messages`: the box that the twelve refusal messages show, played by name on its
// `AnimationPlayer`.
class messages : public bc::Node2D {
    BC_CLASS(messages, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<messages>& b);
    void ready() override;
    void notification(bc::Notification what) override;

private:
    // The box stands in the middle, a third of the way down the screen.
    void place();
    bc::Node2D* box_ = nullptr;
};

}  // namespace game
