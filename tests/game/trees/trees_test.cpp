// The trees: the twelve kinds' gates, XP and objectives; felling and barking at their rates; the
// refusals by room, tool and energy; and the first fir of area 1 felled and barked as a player does.
#include "game/trees/Trees.h"

#include "engine/core/registry.h"
#include "engine/platform/assets.h"
#include "engine/scene/sprite.h"
#include "game/core/global.h"
#include "tests/support/area_fixture.h"

namespace {

using testsupport::kClear;
using testsupport::kLevelXP;
using testsupport::kWorld;

class Trees : public testsupport::AreaFixture {
protected:
    void SetUp() override {
        AreaFixture::SetUp();
        hold_vitals();
    }

    // A fresh tree of `cls` with the player at it.
    game::Tree* at_tree(const std::string& cls) {
        auto* t = place<game::Tree>("MoveableWorldScenes/Trees/" + cls, "MoveableWorld/Trees", kClear, cls + "Test");
        stand_at(kClear);
        return t;
    }
    void gone(game::Tree* t) {
        if (t && !t->is_queued_for_deletion()) t->queue_free();
        walk_away();
    }
    // The level with the XP it begins at, which the record's level rule then keeps.
    void set_level(int level) {
        g().woodcuttingXP = kLevelXP[level];
        g().woodcuttinglevel = level;
        h.frames(1);
    }
    // Runs the tree's own fixed-rate updates alone (nothing else needs the frames).
    static void work(game::Tree* t, int frames) {
        for (int i = 0; i < frames && !t->is_queued_for_deletion(); ++i) t->physics_process(bc::kFixedStep);
    }
    bool open(game::Tree* t) { return shown(t, "Options") && shown(t, "Options1") && !shown(t, "locked"); }
    bool locked(game::Tree* t) { return shown(t, "locked") && !shown(t, "Options") && !shown(t, "Options1"); }
    bc::Color plate_colour(game::Tree* t) { return t->get_node_as<bc::Label>("NamePlate/Name")->font_color; }
};

const bc::Color kWhite{1, 1, 1, 1};
const bc::Color kRed{1, 0, 0, 1};

// The twelve kinds as the game must have them, written out here on its own: the woodcutting level
// that opens each, the stacks below which it barks (0: always), the XP and pop-up of a felling,
// whether it sets the two tree objectives and whether it plays the journal's flourish. Where the
// design left it open, the pine of level 4 or 5 opens at 5 for its panel and its deeds alike, and
// the two pines of levels 3 and 4 give 400 and 500 with a pop-up that names them.
TEST(TreeTable, EachKindsGateYieldsAndObjectives) {
    struct Want {
        const char* cls;
        int unlock_level, barking_list_limit, xp;
        const char* xp_pop_up;
        bool objectives, journal;
    };
    // clang-format off
    const Want want[] = {
        {"DouglasFir", 1, 20, 200, "Tree+200", true, false},
        {"NorwaySpruce", 2, 19, 300, "Tree+300", true, false},
        {"PineTree5", 5, 20, 600, "Tree+600", false, false},
        {"Pine_tree", 3, 20, 400, "Tree+400", false, true},
        {"Pine_tree2", 4, 20, 500, "Tree+500", false, false},
        {"RockyMountainTree1", 5, 20, 600, "Tree+600", false, false},
        {"RockyMountainTree2", 6, 20, 700, "Tree+700", false, false},
        {"RockyMountainTree3", 5, 20, 600, "Tree+600", false, false},
        {"RockyMountainTree4", 5, 20, 600, "Tree+600", false, false},
        {"RockyMountainTree5", 6, 20, 700, "Tree+700", false, false},
        {"Snow_tree3", 5, 20, 600, "Tree+600", false, false},
        {"WesternHemlock", 2, 0, 300, "Tree+300", true, false},
    };
    // clang-format on
    const auto kinds = game::tree_kinds();
    ASSERT_EQ(kinds.size(), std::size(want));
    for (size_t i = 0; i < kinds.size(); ++i) {
        const game::TreeKind& k = kinds[i];
        const Want& w = want[i];
        SCOPED_TRACE(w.cls);
        EXPECT_STREQ(k.cls, w.cls);
        EXPECT_EQ((std::vector{k.unlock_level, k.barking_list_limit, k.xp}),
                  (std::vector{w.unlock_level, w.barking_list_limit, w.xp}));
        EXPECT_STREQ(k.xp_pop_up, w.xp_pop_up);
        EXPECT_EQ(k.objectives, w.objectives);
        EXPECT_EQ(k.journal, w.journal);
    }
}

TEST_F(Trees, EveryKindOpensFromItsLevelAndGivesItsYieldsXPAndObjectives) {
    auto* journal_player = h.node_as<bc::AnimationPlayer>("UI/Journal/AnimationPlayer");
    ASSERT_NE(journal_player, nullptr);
    ASSERT_TRUE(journal_player->has_animation("CutDownTree"));
    for (const game::TreeKind& kind : game::tree_kinds()) {
        SCOPED_TRACE(kind.cls);
        ASSERT_NE(bc::ClassRegistry::instance().find(kind.cls), nullptr);
        g().strength = 5;
        g().fatigue = 100;
        materials->clear();
        if (kind.unlock_level > 1) {
            set_level(kind.unlock_level - 1);
            game::Tree* t = at_tree(kind.cls);
            ASSERT_EQ(&t->kind(), &kind);
            EXPECT_TRUE(shown(t, "NamePlate") && locked(t));
            EXPECT_EQ(plate_colour(t), kRed);
            gone(t);
            h.frames(1);
        }
        set_level(kind.unlock_level);
        game::Tree* t = at_tree(kind.cls);
        EXPECT_TRUE(shown(t, "NamePlate") && open(t));
        EXPECT_EQ(plate_colour(t), kWhite);

        g().cutoffbark = g().cutdowntreequest = 0;
        const int foraging = g().foragingXP;
        g().tool_equiped = "StoneKnife";
        ASSERT_TRUE(press(t, "Options1"));
        work(t, 84);  // 500 at 6 a frame
        EXPECT_EQ(count(*materials, game::MaterialId::Bark), 2);
        EXPECT_EQ(g().foragingXP - foraging, 10);
        EXPECT_EQ(g().cutoffbark, kind.objectives ? 1 : 0);

        probe();
        journal_player->animations["probe"] = bc::Animation{};
        journal_player->play("probe");
        const int woodcutting = g().woodcuttingXP;
        g().tool_equiped = "SteelAxe";
        ASSERT_TRUE(press(t, "Options"));
        work(t, 376);  // 3000 at 8 a frame
        ASSERT_TRUE(t->is_queued_for_deletion());
        const int gained = g().woodcuttingXP - woodcutting;
        EXPECT_EQ(gained, kind.xp);
        // The pop-up names the XP the felling added, and the HUD has it.
        EXPECT_EQ(xp_pop_up(), "Tree+" + std::to_string(gained));
        EXPECT_TRUE(xp->has_animation(xp_pop_up()));
        EXPECT_EQ(count(*materials, game::MaterialId::Wood), 5);
        EXPECT_EQ(count(*materials, game::MaterialId::Stick), 20);
        EXPECT_EQ(g().cutdowntreequest, kind.objectives ? 1 : 0);
        EXPECT_EQ(journal_player->last_played() == "CutDownTree", kind.journal);
        walk_away();
    }
}

TEST_F(Trees, FellingAndBarkingEndInTheFrameAfterTheirWorkOverTheRate) {
    struct Axe {
        const char* tool;
        int rate;  // without strength
    };
    g().woodcuttingXP = 0;
    for (const Axe& axe : {Axe{"StoneAxe", 1}, Axe{"IronAxe", 2}, Axe{"SteelAxe", 3}}) {
        for (int strength = 0; strength <= 5; ++strength) {
            SCOPED_TRACE(std::string(axe.tool) + " at strength " + std::to_string(strength));
            g().tool_equiped = axe.tool;
            g().strength = strength;
            g().fatigue = 100;
            game::Tree* t = at_tree("DouglasFir");
            ASSERT_TRUE(press(t, "Options"));
            const int frames = 3000 / (axe.rate + strength) + 1;
            work(t, 1);
            EXPECT_EQ(t->get_node_as<bc::Label>("Options/Count")->text, "3000");  // the work left before the step
            work(t, frames - 2);
            EXPECT_FALSE(t->is_queued_for_deletion());
            work(t, 1);
            EXPECT_TRUE(t->is_queued_for_deletion());
            gone(t);
        }
    }
    g().tool_equiped = "StoneKnife";
    for (int strength = 0; strength <= 5; ++strength) {
        SCOPED_TRACE("barking at strength " + std::to_string(strength));
        g().strength = strength;
        g().fatigue = 100;
        game::Tree* t = at_tree("DouglasFir");
        ASSERT_TRUE(press(t, "Options1"));
        work(t, 500 / (strength + 1));
        EXPECT_EQ(g().pickup, 1);
        work(t, 1);
        EXPECT_EQ(g().pickup + g().proformingaction, 0);
        EXPECT_EQ(t->CuttingBarkTimerNum, 500);  // ready to be barked again
        gone(t);
    }
}

TEST_F(Trees, APressIsRefusedByRoomToolOrEnergyWithOneMessage) {
    enum Deed { Fell, Bark };
    struct Case {
        const char* what;
        const char* kind;
        Deed deed;
        const char* tool;
        int fatigue;
        int stacks;           // in Materials, padded with items trees never add
        int wood, sticks;     // stacks of these among them (0: none)
        const char* refusal;  // nullptr: it starts
    };
    const Case cases[] = {
        {"energy 20 fells", "DouglasFir", Fell, "StoneAxe", 20, 0, 0, 0, nullptr},
        {"energy 19 is too little", "DouglasFir", Fell, "StoneAxe", 19, 0, 0, 0, "no_energy"},
        {"a knife is no axe", "DouglasFir", Fell, "StoneKnife", 100, 0, 0, 0, "axe"},
        {"tired and without an axe", "DouglasFir", Fell, "", 19, 0, 0, 0, "no_energy"},
        {"18 stacks leave room for two more", "DouglasFir", Fell, "IronAxe", 100, 18, 0, 0, nullptr},
        {"19 stacks and both yields join stacks", "DouglasFir", Fell, "IronAxe", 100, 19, 45, 30, nullptr},
        {"19 stacks and the Wood stack too full", "DouglasFir", Fell, "IronAxe", 100, 19, 46, 30, "InventorySpace"},
        {"19 stacks and no Sticks stack", "DouglasFir", Fell, "IronAxe", 100, 19, 45, 0, "InventorySpace"},
        {"a full list comes before the axe", "DouglasFir", Fell, "", 100, 20, 0, 0, "InventorySpace"},
        {"the spruce fells below 19 stacks too", "NorwaySpruce", Fell, "SteelAxe", 100, 19, 0, 0, "InventorySpace"},
        {"energy 2 barks", "DouglasFir", Bark, "StoneKnife", 2, 0, 0, 0, nullptr},
        {"energy 1 is too little", "DouglasFir", Bark, "StoneKnife", 1, 0, 0, 0, "no_energy"},
        {"an iron knife does not bark", "DouglasFir", Bark, "IronKnife", 100, 0, 0, 0, "knife"},
        {"a steel knife does not bark", "DouglasFir", Bark, "SteelKnife", 100, 0, 0, 0, "knife"},
        {"the fir barks at 19 stacks", "DouglasFir", Bark, "StoneKnife", 100, 19, 0, 0, nullptr},
        {"the fir's list is full at 20", "DouglasFir", Bark, "StoneKnife", 100, 20, 0, 0, "InventorySpace"},
        {"the spruce's list is full at 19", "NorwaySpruce", Bark, "StoneKnife", 100, 19, 0, 0, "InventorySpace"},
        {"the hemlock barks with a full list", "WesternHemlock", Bark, "StoneKnife", 100, 25, 0, 0, nullptr},
        {"the hemlock still needs the knife", "WesternHemlock", Bark, "StoneAxe", 100, 25, 0, 0, "knife"},
    };
    set_level(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        materials->clear();
        if (c.wood) give(game::MaterialId::Wood, c.wood);
        if (c.sticks) give(game::MaterialId::Stick, c.sticks);
        fill(*materials, c.stacks, game::item_id(game::MaterialId::Coal));
        g().tool_equiped = c.tool;
        g().fatigue = c.fatigue;
        g().proformingaction = g().treecutting = g().pickup = 0;
        game::Tree* t = at_tree(c.kind);
        probe();
        ASSERT_TRUE(press(t, c.deed == Fell ? "Options" : "Options1"));
        const bool started = c.deed == Fell ? t->TreeCuttingTimerSum > 0 : t->CuttingBarkTimerSum > 0;
        EXPECT_EQ(message(), c.refusal ? c.refusal : "");
        EXPECT_EQ(started, c.refusal == nullptr);
        EXPECT_EQ(g().proformingaction, started ? 1 : 0);
        EXPECT_EQ(c.deed == Fell ? g().treecutting : g().pickup, started ? 1 : 0);
        EXPECT_EQ(shown(t, c.deed == Fell ? "Options/Count" : "Options1/Count"), started);
        gone(t);
    }
}

TEST_F(Trees, EnergyGoesAtTheEndAndATreeBarksAgainAndAgain) {
    g().tool_equiped = "StoneKnife";
    g().strength = 5;
    g().fatigue = 20;
    game::Tree* t = at_tree("DouglasFir");
    for (int round = 1; round <= 2; ++round) {
        ASSERT_TRUE(press(t, "Options1"));
        EXPECT_TRUE(shown(t, "Options1/Count"));
        EXPECT_EQ(g().fatigue, 22 - 2 * round);  // nothing is taken at the start
        work(t, 84);
        EXPECT_FALSE(shown(t, "Options1/Count"));
        EXPECT_EQ(pop_up_line(1), "Bark + 2");
    }
    EXPECT_EQ(count(*materials, game::MaterialId::Bark), 4);
    EXPECT_EQ(g().foragingXP, 20);
    EXPECT_EQ(g().fatigue, 16);
    EXPECT_FALSE(t->is_queued_for_deletion());

    g().fatigue = 20;
    g().tool_equiped = "SteelAxe";
    ASSERT_TRUE(press(t, "Options"));
    work(t, 376);
    EXPECT_EQ(g().fatigue, 0);
}

TEST_F(Trees, ALockedTreeOpensOnlyWhenThePlayerComesBack) {
    game::Tree* t = at_tree("NorwaySpruce");
    EXPECT_TRUE(locked(t));
    set_level(2);  // reached while standing at the tree
    EXPECT_TRUE(locked(t));
    walk_away();
    EXPECT_FALSE(shown(t, "locked") || shown(t, "NamePlate"));
    stand_at(kClear);
    EXPECT_TRUE(open(t));
    EXPECT_EQ(plate_colour(t), kWhite);
    walk_away();
    EXPECT_FALSE(shown(t, "Options") || shown(t, "Options1") || shown(t, "NamePlate"));
}

// The first fir of area 1, with the area's own player and frames: a stone axe fells it in the
// frame after the 3000th, and a barking started meanwhile ends first and frees the player.
TEST_F(Trees, TheFirstFirOfAreaOneFallsToAStoneAxeAndGivesBark) {
    const std::string fir = kWorld + "MoveableWorld/Trees/DouglasFir";
    auto* t = h.node_as<game::Tree>(fir);
    ASSERT_NE(t, nullptr);
    ASSERT_STREQ(t->kind().cls, "DouglasFir");
    const double t_x = t->position.x;
    bc::Handle<game::Tree> standing(t);
    stand_at(t->position.x - 60);
    ASSERT_TRUE(shown(t, "NamePlate") && open(t));
    g().tool_equiped = "StoneAxe";
    ASSERT_TRUE(press(t, "Options"));
    h.frames(1);
    EXPECT_EQ(t->get_node_as<bc::Label>("Options/Count")->text, "3000");
    EXPECT_EQ(player->animation, "TreeCutting");

    g().tool_equiped = "StoneKnife";  // the felling goes on at the rate it started with
    ASSERT_TRUE(press(t, "Options1"));
    h.frames(501);
    EXPECT_EQ(count(*materials, game::MaterialId::Bark), 2);
    EXPECT_EQ(g().cutoffbark, 1);
    EXPECT_EQ(g().foragingXP, 10);
    EXPECT_EQ(g().proformingaction, 0);  // the barking's end frees the player while the felling runs
    EXPECT_EQ(g().treecutting, 1);

    h.frames(3000 - 502);
    EXPECT_TRUE(standing);
    EXPECT_EQ(count(*materials, game::MaterialId::Wood), 0);
    probe();
    h.frames(1);
    EXPECT_EQ(count(*materials, game::MaterialId::Wood), 5);
    EXPECT_EQ(count(*materials, game::MaterialId::Stick), 20);
    EXPECT_EQ(g().woodcuttingXP, 200);
    EXPECT_EQ(xp_pop_up(), "Tree+200");
    EXPECT_EQ(pop_up_line(1), "Wood + 5");
    EXPECT_EQ(pop_up_line(2), "Sticks + 20");
    EXPECT_EQ(g().cutdowntreequest, 1);
    EXPECT_EQ(g().treecutting + g().proformingaction, 0);
    EXPECT_EQ(g().fatigue, 100 - 2 - 20);
    EXPECT_FALSE(standing);  // gone at the end of the frame
    // It tips over about its foot, away from the player, in about a second, nothing solid of it
    // sinking into the ground at any moment; then it goes too.
    auto* falling = h.node_as<game::FallingTree>(fir + "Falling");
    ASSERT_NE(falling, nullptr);
    EXPECT_EQ(falling->direction, 1);
    auto* picture = falling->get_node_as<bc::Sprite>("Picture");
    const auto& rows = h.tree().assets->solid_rows(picture->texture, game::FallingTree::kSolidAlpha);
    ASSERT_GT(rows.size(), 100u);
    auto lowest_solid = [&] {
        const bc::Transform2D xf = picture->global_transform();
        const bc::Vec2 corner = picture->offset;  // drawn uncentred
        double lowest = -1e9;
        for (size_t y = 0; y < rows.size(); ++y)
            if (rows[y].first <= rows[y].last)
                for (double x : {double(rows[y].first), double(rows[y].last + 1)})
                    lowest = std::max(lowest, xf.apply(corner + bc::Vec2(x, double(y) + 1)).y);
        return lowest;
    };
    // Standing, the trunk's foot reaches a few units into the ground; nothing goes deeper.
    const double floor = std::max(testsupport::kGround, lowest_solid());
    ASSERT_LT(floor, testsupport::kGround + 10);
    for (int f = 1; f <= game::FallingTree::kFallFrames; ++f) {
        h.frames(1);
        ASSERT_LE(lowest_solid(), floor + 0.5) << "frame " << f;
        if (f == 10) {
            EXPECT_NEAR(falling->position.y, testsupport::kGround, 3);  // still on its foot as it starts to tip
        }
    }
    EXPECT_DOUBLE_EQ(falling->rotation, 90);
    EXPECT_NEAR(lowest_solid(), floor, 1);  // lying on its branches
    EXPECT_EQ(falling->position.x, t_x);
    h.frames(game::FallingTree::kFadeFrames + 1);
    EXPECT_EQ(h.node(fir + "Falling"), nullptr);

    h.enter_area(2);
    h.enter_area(1);
    EXPECT_NE(h.node(fir), nullptr);  // back on the next visit
}

}  // namespace
