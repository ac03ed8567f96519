/*
 * Shows one to four lines of text with an animation and keeps the message nodes in place when the
 * screen is resized. The methods one to four pass their values to show, which turns them into
 * text; show_lines then writes the labels and plays the animation for that count. messages only
 * positions its healthbox.
 */
#include "game/ui/hud/Labels.h"

#include "engine/core/scene_tree.h"
#include "engine/scene/animation.h"
#include "engine/scene/label.h"

namespace game {

namespace {
// Entry i is the path of lines_[i], so the table needs an entry for each element of lines_.
const char* const kLinePaths[] = {"items/content/lines/line1", "items/content/lines/line2", "items/content/lines/line3",
                                  "items/content/lines/line4"};
// Animation names, indexed by the number of lines minus 1.
const char* const kCounts[] = {"1", "2", "3", "4"};
}  // namespace

void Labels::bind(bc::ClassBuilder<Labels>& b) {
    b.method("one", &Labels::one)
        .method("two", &Labels::two)
        .method("three", &Labels::three)
        .method("four", &Labels::four);
}

void Labels::ready() {
    items_ = require<bc::AnimationPlayer>("items");
    for (size_t i = 0; i < lines_.size(); ++i) lines_[i] = require<bc::Label>(kLinePaths[i]);
    holders_ = {require<bc::Node2D>("items/content"), require<bc::Node2D>("XP/content")};
    place();
}

void Labels::place() {
    const bc::Vec2 centre = tree()->logical_size() * 0.5;
    for (bc::Node2D* n : holders_)
        if (n) n->position = centre;
}

void Labels::notification(bc::Notification what) {
    if (what == bc::Notification::Resized) place();
}

void Labels::show_lines(const std::vector<std::string>& lines) {
    // The empty case must stop here, as lines.size() - 1 would wrap round to a huge index into
    // kCounts.
    if (lines.empty() || lines.size() > lines_.size()) return;
    // Three lines fill lines_[0] to lines_[2] and play "3"; a fourth label keeps its old text.
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines_[i]) lines_[i]->text = lines[i];
    if (items_) items_->play(kCounts[lines.size() - 1]);
}

// Takes pointers because an initializer_list cannot hold references. They are used only during the
// call, so the values need not outlive it.
void Labels::show(std::initializer_list<const bc::Value*> lines) {
    std::vector<std::string> texts;
    for (const bc::Value* v : lines) texts.push_back(v->to_display());
    show_lines(texts);
}

void Labels::one(const bc::Value& a) { show({&a}); }
void Labels::two(const bc::Value& a, const bc::Value& b) { show({&a, &b}); }
void Labels::three(const bc::Value& a, const bc::Value& b, const bc::Value& c) { show({&a, &b, &c}); }
void Labels::four(const bc::Value& a, const bc::Value& b, const bc::Value& c, const bc::Value& d) {
    show({&a, &b, &c, &d});
}

void messages::bind(bc::ClassBuilder<messages>&) {}

void messages::ready() {
    box_ = require<bc::Node2D>("healthbox");
    place();
}

void messages::place() {
    const bc::Vec2 screen = tree()->logical_size();
    // Half way across and a third of the way down: a 1200 by 900 screen gives (600, 300).
    if (box_) box_->position = {screen.x / 2, screen.y / 3};
}

void messages::notification(bc::Notification what) {
    if (what == bc::Notification::Resized) place();
}

}  // namespace game
