// A game in area 1 with the journal at hand: its book, panel, tabs and pages.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/animation.h"
#include "engine/scene/audio_player.h"
#include "engine/scene/label.h"
#include "game/core/global.h"
#include "game/ui/journal/Journal.h"
#include "tests/support/game_harness.h"

namespace journal_test {

// White leaves a picture's own colours as they are; red marks the chosen tab and the button of the
// open book.
inline const bc::Color kWhite{1, 1, 1, 1};
inline const bc::Color kRed{1, 0, 0, 1};

// GoogleTest builds a new fixture for each test, so flags, points and tints never carry over. The
// panel pointers are looked up once in SetUp, while at() searches the tree anew on every call.
class JournalGame : public ::testing::Test {
protected:
    game::GameHarness h;
    game::Journal* journal = nullptr;
    bc::Node2D* panel = nullptr;

    void SetUp() override {
        h.enter_area(1);
        h.frames(1);
        journal = h.node_as<game::Journal>("UI/Journal");
        panel = h.node_as<bc::Node2D>("UI/Journal/Journal");
        ASSERT_NE(journal, nullptr);
        ASSERT_NE(panel, nullptr);
    }

    game::global& g() { return h.g(); }
    bool press(const std::string& below_panel) { return h.press("UI/Journal/Journal/" + below_panel); }
    bool press_book() { return h.press("UI/Journal/BOOK"); }
    // Opens the book if it is closed, and lets the panel show.
    void open() {
        // BOOK toggles, so pressing it while the book is open would close it. The flag changes
        // with the press, but the panel follows it a frame later.
        if (g().journalvisibility == 0) {
            ASSERT_TRUE(press_book());
        }
        h.frames(1);
    }
    template <class T = bc::Node2D>
    T* at(const std::string& below_panel) {
        return h.node_as<T>("UI/Journal/Journal/" + below_panel);
    }
    bc::Label* label(const std::string& below_panel) { return at<bc::Label>(below_panel); }
    bc::AudioPlayer* sound() { return h.node_as<bc::AudioPlayer>("UI/Journal/OpenSound"); }
};

}  // namespace journal_test
