// Steps shared by the saving and panel tests: a save point's three steps and its commit, waiting
// for the area a load asked for, and the bag's lists and equipment a save holds.
#pragma once

#include <string>

#include "game/core/links.h"
#include "game/core/screens.h"
#include "game/items/equipment.h"
#include "game/saving/save_game.h"
#include "tests/support/game_harness.h"

namespace savetest {

inline game::save& saver(game::GameHarness& h) { return *h.node_as<game::save>("/root/save"); }

// The bag's item list of that name ("FoodAndDrink", "Materials", "ToolsAndWeapons", "Clothes"),
// and the equipment, in the game the harness runs now.
inline game::StackHolder& list(game::GameHarness& h, const std::string& name) {
    return *h.node_as<game::StackHolder>("UI/Inventory/Inventory/" + name);
}
inline game::Equipment& equipment(game::GameHarness& h) { return *game::Links::of(h.root()).equipment; }

// The three steps of a save point, then the wait for its commit; true when the save stands.
inline bool save_now(game::GameHarness& h) {
    game::save& s = saver(h);
    bool scene = s.save_scene(), nodes = s.save_game(), globals = s.save_globals();
    bool stands = s.finish_saving();
    return scene && nodes && globals && stands;
}

// Steps frames until the area TheRoot was asked for is built (at most a few).
inline void frames_until_built(game::GameHarness& h) {
    for (int i = 0; i < 5 && !(h.root().scene_new == h.root().current_scene && h.root().loaded_scene()); ++i)
        h.frames(1);
}

// From a freshly booted game: the main menu's Load, until the poll has applied the files.
inline void load_from_menu(game::GameHarness& h) {
    h.frames(1);
    EXPECT_TRUE(h.press("SceneLoaded/World/Buttons/Load"));
    frames_until_built(h);
    EXPECT_EQ(saver(h).loading, 1);
    h.frames(1);
    EXPECT_EQ(saver(h).loading, 0);
}

}  // namespace savetest
