// The tents and the tanning rack: sitting, sleeping with the sun running fast, waking as a save
// point, packing up the hide tent, and the position every structure saves.
#include "game/camp/Tents.h"

#include "engine/scene/canvas.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "game/core/global.h"
#include "tests/support/camp_fixture.h"

namespace {

using camp_test::Camp;

class TentTest : public Camp {
protected:
    bool panel(game::Tent* t, const std::string& button) { return press(t, "Layer/Panel/" + button); }
    std::string sleep_anim(game::Tent* t) { return last(t, "Layer/Sleep/AnimationPlayer"); }
};

TEST_F(TentTest, ASleepInTheStickTentRunsTheSunRestsThePlayerAndSaves) {
    auto* tent = place_structure<game::StickTent>("StickTent");
    EXPECT_TRUE(shown(tent, "Use") && shown(tent, "selected"));
    ASSERT_TRUE(press(tent, "Use"));
    EXPECT_EQ(g().in_tent + g().sitting + g().proformingaction + g().hide_menu_buttons, 4);
    // Seated, the tent draws in front of the player (and of its limbs, drawn one lower).
    EXPECT_GT(tent->get_node_as<bc::Sprite>("Tent")->z_index, player->z_index);
    EXPECT_TRUE(shown(tent, "Layer/Panel"));
    g().minus = 0;  // the survival clock stands still: only the sleep moves the values
    g().hunger = 15;
    g().Thirst = 70;
    g().fatigue = 50;
    const double sun_before = sun_offset();
    ASSERT_TRUE(panel(tent, "Sleep"));
    EXPECT_EQ(g().sleep, 1);
    EXPECT_EQ(g().sunspeed, 100);
    EXPECT_EQ(sleep_anim(tent), "sleep_start");
    h.frames(20);
    EXPECT_EQ(sleep_anim(tent), "sleeping");
    h.frames(579);
    EXPECT_EQ(g().sunspeed, 100);  // 100 units a second for ten seconds: the sun runs 1000 units
    EXPECT_FALSE(saved());
    h.frames(1);
    EXPECT_EQ(g().sunspeed, 3);
    EXPECT_EQ(g().Thirst, 50);
    EXPECT_EQ(sleep_anim(tent), "sleep_end");
    EXPECT_TRUE(saved());  // waking is a save point
    EXPECT_NEAR(sun_offset() - sun_before, 1000, 0.2);  // 600 frames at 100 units a second
    h.frames(1);
    EXPECT_EQ(g().hunger, 0);  // the record's limits hold: 15 - 20 is 0, 50 + 100 is the maximum
    EXPECT_EQ(g().fatigue, g().fatiguemax);
    EXPECT_EQ(tent->wakeup + tent->timersleep, 0);
    EXPECT_EQ(g().sitting, 1);  // still seated until Exit

    ASSERT_TRUE(panel(tent, "Exit"));
    EXPECT_EQ(g().in_tent + g().sitting + g().proformingaction + g().hide_menu_buttons, 0);
    EXPECT_EQ(tent->get_node_as<bc::Sprite>("Tent")->z_index, 0);
    EXPECT_TRUE(shown(tent, "Use"));
}

TEST_F(TentTest, ASleepRunsItsCountIfThePlayerStandsUpOrSleepsAgain) {
    auto* tent = place_structure<game::StickTent>("StickTent1");
    ASSERT_TRUE(press(tent, "Use"));
    ASSERT_TRUE(panel(tent, "Sleep"));
    h.frames(300);
    ASSERT_TRUE(panel(tent, "Sleep"));  // replays the start, does not restart the count
    EXPECT_EQ(sleep_anim(tent), "sleep_start");
    ASSERT_TRUE(panel(tent, "Exit"));
    EXPECT_EQ(g().in_tent, 0);
    h.frames(300);
    EXPECT_EQ(g().sunspeed, 3);
    EXPECT_TRUE(saved());
}

TEST_F(TentTest, TheHideTentSleepsWithoutShelterOrObjectiveAndPacksUp) {
    auto* tent = place_structure<game::HideTent>("HideTent2");
    EXPECT_TRUE(shown(tent, "PackUp"));
    ASSERT_TRUE(press(tent, "Use"));
    EXPECT_EQ(g().in_tent, 0);
    g().minus = 0;
    g().hunger = 100;
    ASSERT_TRUE(panel(tent, "Sleep"));
    h.frames(600);
    EXPECT_EQ(g().hunger, 80);
    EXPECT_EQ(g().sleep, 0);
    EXPECT_TRUE(saved());

    // Packing up with the materials list full still gives everything back.
    clear_lists();
    game::ItemStack filler;
    filler.id = 99;
    filler.quantity = 1;
    for (int i = 0; i < 20; ++i) materials->place(filler);
    ASSERT_TRUE(press(tent, "PackUp"));
    EXPECT_EQ(count(*materials, game::MaterialId::AnimalHide), 5);
    EXPECT_EQ(count(*materials, game::MaterialId::String), 10);
    EXPECT_EQ(count(*materials, game::MaterialId::Stick), 10);
    EXPECT_EQ((*materials)[20].name, "Animal Hide");
    const std::string lines = "UI/Labels/items/content/lines/line";
    for (auto [n, text] : {std::pair{1, "Animal Hide + 5"}, {2, "String + 10"}, {3, "Sticks + 10"}})
        EXPECT_EQ(h.node_as<bc::Label>(lines + std::to_string(n))->text, text);
    EXPECT_EQ(h.node_as<bc::AnimationPlayer>("UI/Labels/items")->last_played(), "3");
    EXPECT_EQ(tent->position, bc::Vec2(2000, -1000));
    h.frames(1);
    EXPECT_FALSE(shown(tent, "PackUp"));  // the player is no longer beside it ...
    EXPECT_EQ(g().sitting, 1);            // ... but still seated, with the panel, until Exit
    EXPECT_TRUE(shown(tent, "Layer/Panel"));
}

// Seated, the player sits in the tent's doorway, whichever side it came from: over the tent's
// dark inside and behind its frame.
TEST_F(TentTest, TheSeatedPlayerSitsInTheDoorwayBetweenTheInsideAndTheFrame) {
    for (auto [name, dx] : {std::pair{"StickTent", 120.0}, {"HideTent", -130.0}}) {
        SCOPED_TRACE(name);
        player->position = {camp_test::kPlayerX, camp_test::kGround};
        auto* tent = place_structure<game::Tent>(name, dx);
        ASSERT_TRUE(press(tent, "Use"));
        h.frames(2);
        EXPECT_DOUBLE_EQ(player->global_position().x, tent->global_position().x);
        const std::vector<bc::DrawItem> items = bc::collect_draw_items(h.tree());
        auto at = [&](const bc::Node* n) {
            for (size_t i = 0; i < items.size(); ++i)
                if (items[i].node == n) return i;
            return items.size();
        };
        const size_t inside = at(tent->get_node("Inside")), frame = at(tent->get_node("Tent"));
        ASSERT_LT(frame, items.size());
        const bc::Rect tent_at = bc::drawn_on_screen(h.tree(), *tent->get_node_as<bc::Node2D>("Tent"));
        for (size_t i = 0; i < items.size(); ++i) {
            bc::Node* n = items[i].node;
            bool of_player = false;
            for (bc::Node* up = n; up && !of_player; up = up->parent()) of_player = up == player;
            if (!of_player) continue;
            const bc::Rect r = bc::drawn_rect(h.tree(), *items[i].node, items[i].xf);
            if (r.w <= 0) continue;
            EXPECT_GT(i, inside) << n->path();
            EXPECT_LT(i, frame) << n->path();
            EXPECT_GE(r.x, tent_at.x) << n->path();
            EXPECT_LE(r.x + r.w, tent_at.x + tent_at.w) << n->path();
        }
        ASSERT_TRUE(panel(tent, "Exit"));
        tent->position = {2000, -1000};
        h.frames(1);
    }
}

TEST_F(TentTest, EveryStructureSavesWhereItStands) {
    for (const char* name : {"Campfire3", "StickTent2", "HideTent3", "TanningRack", "WorkBench", "Furnace"}) {
        SCOPED_TRACE(name);
        bc::Node* s = structure(name);
        ASSERT_TRUE(s && s->is_in_group("persistent"));
        ASSERT_TRUE(s->set("position", bc::Value(bc::Vec2{512.5, 600})));
        std::optional<bc::Value> saved = s->call("save");
        ASSERT_TRUE(saved && saved->kind() == bc::Kind::Dict);
        const bc::Dict& pos = saved->as_dict().find("pos")->as_dict();
        EXPECT_EQ(pos.find("x")->as_real(), 512.5);
        EXPECT_EQ(pos.find("y")->as_real(), 600);
    }
}

}  // namespace
