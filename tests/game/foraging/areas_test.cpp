// The pick-ups as the areas place them: every kind stands somewhere on the ground line where a player
// walks, clear of the other triggers, and a player from a new game standing at any of them sees its
// hand and starts picking; area 1's blueberry bush, sticks and rocks are picked as a player would.
#include <algorithm>
#include <functional>
#include <set>

#include "engine/scene/animation.h"
#include "engine/scene/audio_player.h"
#include "engine/scene/base_button.h"
#include "engine/scene/physics.h"
#include "engine/scene/sprite.h"
#include "game/core/TheRoot.h"
#include "game/core/global.h"
#include "game/environment/furniture.h"
#include "game/player/MainPlayer.h"
#include "tests/support/forage_fixture.h"

namespace {

using forage_test::Forage;
using game::PickUp;

const std::string kWorld = "SceneLoaded/World/MoveableWorld/";

void each_node(bc::Node* n, const std::function<void(bc::Node*)>& f) {
    f(n);
    for (const auto& c : n->children()) each_node(c.get(), f);
}

using PlacedPickUps = Forage;

TEST_F(PlacedPickUps, EveryKindStandsWhereAPlayerWalksClearOfEveryOtherTrigger) {
    std::set<std::string> placed, kinds;
    for (const game::PickUpKind& k : game::pickup_kinds()) kinds.insert(k.cls);
    std::set<int> spot_types;
    for (int area = 1; area <= game::kAreaCount; ++area) {
        SCOPED_TRACE("area " + std::to_string(area));
        if (area > 1) h.enter_area(area);  // the fixture starts in area 1
        std::vector<bc::Area2D*> triggers;
        std::vector<PickUp*> pickups;
        each_node(h.node("SceneLoaded/World/MoveableWorld"), [&](bc::Node* n) {
            // A camera switch shows nothing to press: a cave's spans its whole chamber.
            if (auto* a = dynamic_cast<bc::Area2D*>(n); a && !dynamic_cast<game::Camera_switch*>(a))
                triggers.push_back(a);
            if (auto* p = dynamic_cast<PickUp*>(n)) pickups.push_back(p);
        });
        // The open ground between the travel points, and a cave's chamber between its stoppers.
        std::vector<std::pair<double, double>> walks = {{550, 7130}};
        if (auto* left = h.node_as<bc::Area2D>(kWorld + "CaveStopLeft")) {
            auto* right = h.node_as<bc::Area2D>(kWorld + "CaveStopRight");
            ASSERT_NE(right, nullptr);
            walks.emplace_back(left->global_rect().x + left->global_rect().w, right->global_rect().x);
        }
        for (PickUp* p : pickups) {
            SCOPED_TRACE(p->path());
            placed.insert(p->class_info().name());
            if (!p->kind().types.empty()) spot_types.insert(p->type);
            const std::string container = p->parent()->name();
            EXPECT_EQ(container, std::string(p->kind().folder) == "resources" ? "Resources" : "Vegetation");
            EXPECT_EQ(p->global_position().y, forage_test::kGround);
            const std::string picture = p->get_node_as<bc::Sprite>("Picture")->texture;
            EXPECT_TRUE(h.game().assets().paths().resolve(picture)) << picture;
            auto* own = p->get_node_as<bc::Area2D>("Area");
            ASSERT_NE(own, nullptr);
            const bc::Rect r = own->global_rect();
            EXPECT_TRUE(std::any_of(walks.begin(), walks.end(),
                                    [&](auto w) { return w.first <= r.x && r.x + r.w <= w.second; }))
                << r.x << " .. " << r.x + r.w;
            for (bc::Area2D* other : triggers) {
                if (other == own) continue;
                const bc::Rect o = other->global_rect();
                const bool meet = r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h && o.y < r.y + r.h;
                EXPECT_FALSE(meet) << "meets " << other->path();
            }
        }
        EXPECT_EQ(h.tree().missing_links(), 0);
    }
    EXPECT_EQ(placed, kinds);
    EXPECT_EQ(spot_types, (std::set<int>{1, 4, 5}));
}

// With the bag a new game starts with, every placed pick-up can be picked: its hand shows to a
// player standing at it and a tap starts the countdown.
TEST_F(PlacedPickUps, AtEachOneAPlayerFromANewGameSeesTheHandAndStartsPicking) {
    // A cave's chamber lies beyond the area's end, from x 8400: a player gets there, and back,
    // only through the cave, which takes the view along.
    auto go_to = [&](double x) {
        constexpr double kChamber = 8400;
        bc::Node* cave = h.node(kWorld + "Cave");
        const bool inside = player->position.x >= kChamber;
        if (cave && inside != (x >= kChamber)) {
            stand_at(inside ? 9000 : 5400);
            EXPECT_TRUE(press(cave, inside ? "exit" : "enter"));
            h.frames(1);
        }
        stand_at(x);
    };
    for (int area = 1; area <= game::kAreaCount; ++area) {
        SCOPED_TRACE("area " + std::to_string(area));
        if (area > 1) enter(area);
        std::vector<PickUp*> pickups;
        each_node(h.node("SceneLoaded/World/MoveableWorld"), [&](bc::Node* n) {
            if (auto* p = dynamic_cast<PickUp*>(n)) pickups.push_back(p);
        });
        for (PickUp* p : pickups) {
            SCOPED_TRACE(p->path());
            go_to(p->global_position().x);
            EXPECT_TRUE(shown(p, "PickUp"));
            EXPECT_TRUE(press(p, "PickUp"));
            EXPECT_TRUE(busy() && p->minus == 1);
            EXPECT_FALSE(refused());
            p->minus = 0;  // stands at rest again, so the walk goes on
            g().pickup = g().proformingaction = 0;
        }
    }
}

class AreaOne : public Forage {
protected:
    PickUp* object(const std::string& path) { return h.node_as<PickUp>(kWorld + path); }
    bool button_shown(PickUp* p) { return p && p->get_node_as<bc::Node2D>("PickUp")->is_visible_in_tree(); }
    // Stands the player at x and walks right until the object's button shows.
    bool walk_up_to(PickUp* p, double from_x) {
        stand_at(from_x);
        h.tree().input().press_action("walk_right", "test");
        for (int i = 0; i < 240 && !button_shown(p); ++i) h.frames(1);
        h.tree().input().release_action("walk_right", "test");
        h.frames(10);  // the player comes to rest
        return button_shown(p);
    }
    bool press(PickUp* p) { return p && Forage::press(p, "PickUp"); }
    std::string body_animation() {
        return h.node_as<bc::AnimationPlayer>("SceneLoaded/World/MainPlayer/AnimationPlayer")->current_animation();
    }
};

TEST_F(AreaOne, TheBlueberryBushIsPickedBareForTheVisit) {
    const std::string path = "Vegetation/blueberry";
    PickUp* bush = object(path);
    ASSERT_NE(bush, nullptr);
    const std::string full = bush->get_node_as<bc::Sprite>("Picture")->texture;
    EXPECT_FALSE(button_shown(bush));
    ASSERT_TRUE(walk_up_to(bush, 2450));

    // A food list of 17 stacks without blueberries: no room, nothing starts.
    put(*food, 98, 1, 17);
    ASSERT_TRUE(press(bush));
    EXPECT_TRUE(refused());
    EXPECT_EQ(g().pickup + g().proformingaction + bush->minus, 0);
    food->clear();

    ASSERT_TRUE(press(bush));
    EXPECT_TRUE(busy());
    h.frames(2);  // the player takes up the flag's animation at the next fixed-rate frame
    EXPECT_EQ(body_animation(), "PickUp");
    EXPECT_EQ(bush->get_node_as<bc::AudioPlayer>("Sound")->play_count(), 1);
    h.frames(98);
    EXPECT_EQ(count(*food, 5), 0);
    h.frames(1);
    EXPECT_EQ(count(*food, 5), 5);
    EXPECT_EQ(pop_up_line(1), "Blueberries + 5");
    EXPECT_EQ(g().blueberry, 1);
    EXPECT_EQ(g().pickup + g().proformingaction, 0);
    EXPECT_NE(bush->get_node_as<bc::Sprite>("Picture")->texture, full);
    EXPECT_FALSE(button_shown(bush));

    // Walking away and back leaves it bare ...
    stand_at(2000);
    h.frames(1);
    ASSERT_FALSE(walk_up_to(bush, 2450));
    EXPECT_EQ(bush->collected, 1);

    // ... until the area is entered again.
    h.root().switch_to(2);
    h.frames(3);
    enter(1);
    h.frames(4);  // the entry animation stands the player at the area's edge
    bush = object(path);
    ASSERT_NE(bush, nullptr);
    EXPECT_EQ(bush->get_node_as<bc::Sprite>("Picture")->texture, full);
    ASSERT_TRUE(walk_up_to(bush, 2450));
    ASSERT_TRUE(press(bush));
    h.frames(101);
    EXPECT_EQ(count(*food, 5), 10);
}

TEST_F(AreaOne, SticksAndARockMarkTheFirstTwoObjectives) {
    for (auto [path, from, id, amount, text] : {std::tuple{"Resources/sticks", 380.0, 3, 5, "Sticks + 5"},
                                                std::tuple{"Resources/Rock", 760.0, 5, 1, "Stone + 1"}}) {
        SCOPED_TRACE(path);
        PickUp* p = object(path);
        const bc::NodeHandle handle = p->handle();
        ASSERT_TRUE(walk_up_to(p, from));
        ASSERT_TRUE(press(p));
        h.frames(101);
        EXPECT_EQ(count(*materials, id), amount);
        EXPECT_EQ(pop_up_line(1), text);
        EXPECT_FALSE(handle);
    }
    EXPECT_EQ(g().collectsticks, 1);
    EXPECT_EQ(g().collectrock, 1);
}

}  // namespace
