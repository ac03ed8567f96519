// A game in area 1 in a window of a given shape, for the tests that look at the screens as a player
// sees them on every shape of screen.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/core/node.h"
#include "engine/scene/node2d.h"
#include "game/core/global.h"
#include "tests/support/game_harness.h"

namespace screens_test {

struct Window {
    int w, h;
};
inline void PrintTo(const Window& w, std::ostream* os) { *os << w.w << "x" << w.h; }
// A test's name for a window ("800x600").
inline std::string window_name(const ::testing::TestParamInfo<Window>& info) {
    return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
}

inline std::string where(const bc::Rect& r) {
    return "(" + std::to_string(int(r.x)) + ", " + std::to_string(int(r.y)) + ") " + std::to_string(int(r.w)) + "x" +
           std::to_string(int(r.h));
}

inline bool under(const bc::Node* n, const bc::Node* root) {
    for (; n; n = n->parent())
        if (n == root) return true;
    return false;
}

class WindowGame : public ::testing::TestWithParam<Window> {
protected:
    std::unique_ptr<game::GameHarness> h;
    void SetUp() override {
        h = std::make_unique<game::GameHarness>(GetParam().w, GetParam().h);
        h->enter_area(1);
        h->frames(2);
    }
    // Presses as a player would and lets the screen answer.
    bool press(const std::string& path) {
        const bool pressed = h->press(path);
        h->frames(2);
        return pressed;
    }
    bc::Node* node(const std::string& path) { return h->node(path); }
    // The object of the area at `path` (below `MoveableWorld`) with the player standing at it, `tool`
    // in hand.
    bc::Node2D* stand_at(const std::string& path, const char* tool) {
        h->g().tool_equiped = tool;
        auto* player = h->node_as<bc::Node2D>("SceneLoaded/World/MainPlayer");
        auto* object = h->node_as<bc::Node2D>("SceneLoaded/World/MoveableWorld/" + path);
        if (!player || !object) return nullptr;
        player->position.x = object->position.x;
        h->frames(2);
        return object;
    }
};

}  // namespace screens_test
