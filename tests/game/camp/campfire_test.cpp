// The campfire: the road of a camp from the first materials to a cooked fish, sitting, lighting,
// fuel burning down, rain, and a fire that a load restores burning.
#include "game/camp/Campfire.h"

#include "engine/scene/audio_player.h"
#include "engine/scene/sprite.h"
#include "game/camp/CookingMenu.h"
#include "game/core/global.h"
#include "tests/support/camp_fixture.h"

namespace {

using camp_test::Camp;
using camp_test::kPlayerX;
using game::Campfire;

using enum game::MaterialId;
using game::FoodId;

// Drives the fire through its own buttons and reads the result twice: from its fields, and from
// the Logs sprite, the flames and the sound. A fire whose state changes without its look following
// therefore fails. SetUp places the fire before each test, but the tests press Use themselves.
class CampfireTest : public Camp {
protected:
    Campfire* fire = nullptr;
    void SetUp() override {
        Camp::SetUp();
        fire = place_structure<Campfire>("Campfire");
    }
    bool menu(const std::string& button) { return press(fire, "Layer/CampfireMenu/" + button); }
    std::string logs() { return fire->get_node_as<bc::Sprite>("Logs")->texture; }
    bool flames() { return fire->get_node_as<bc::Node2D>("Logs/Fire")->visible; }
    bool sound() { return fire->get_node_as<bc::AudioPlayer>("FireSound")->is_playing(); }
    // Light is a toggle, so call this only while the fire is out; on a burning fire the press
    // would put it out and the second assertion would fail. A failed ASSERT leaves only this
    // helper, and the calling test runs on.
    void light() {
        give(Tinder, 1);
        ASSERT_TRUE(menu("Light"));
        ASSERT_EQ(fire->campfirelit, 1);
    }
};

TEST_F(CampfireTest, TheRoadOfACamp) {
    clear_lists();
    // Moved far off first, so that the position checked after Build can only come from building.
    fire->position = {100, -3000};
    h.frames(1);
    // Just enough for the whole road: 2 stones make the sharp stone, which with the stick makes
    // the knife; 3 bark make the tinder. Of the 3 wood, 2 go into the campfire and 1 is left as
    // fuel.
    for (auto [id, n] : {std::pair{Stone, 2}, {Stick, 1}, {Bark, 3}, {Wood, 3}}) give(id, n);
    give(FoodId::RawCarp, 1);
    ASSERT_TRUE(h.press("UI/CraftMenu/CraftMenu"));
    h.frames(1);
    bc::Node* panel = h.node("UI/CraftMenu/Holder/CraftMenu");
    // The order matters: the knife uses up the sharp stone that the first recipe makes.
    for (const char* recipe :
         {"Materials/Materials/SharpRock", "Tools/Tools/StoneKnife", "Materials/Materials/Tinder"}) {
        SCOPED_TRACE(recipe);
        // The part before the first slash names the tab, so "Tools/Tools/StoneKnife" opens
        // "Tools/Tools_button".
        std::string tab = std::string(recipe).substr(0, std::string(recipe).find('/'));
        ASSERT_TRUE(press(panel, tab + "/" + tab + "_button"));
        ASSERT_TRUE(press(panel, recipe));
        ASSERT_TRUE(press(panel, "CraftMenu/Craft"));
        h.frames(200);
    }
    EXPECT_EQ(count(*tools, game::ToolId::StoneKnife), 1);
    EXPECT_EQ(count(*materials, Tinder), 1);
    EXPECT_EQ(count(*materials, SharpStone) + count(*materials, Stone) + count(*materials, Bark), 0);
    // 100 for the sharp stone, 200 for the knife and 100 for the tinder; the campfire's 200 makes
    // it 600 further down.
    EXPECT_EQ(g().craftingXP, 400);
    EXPECT_EQ(g().craftsharprock + g().craftstoneknife + g().crafttinder, 3);

    ASSERT_TRUE(press(panel, "Shelter/Shelter_button"));
    ASSERT_TRUE(press(panel, "Shelter/Shelter/CampFire"));
    ASSERT_TRUE(press(panel, "CraftMenu/Craft"));
    h.frames(1);
    EXPECT_FALSE(shown(panel, "."));
    ASSERT_TRUE(press(pos_root, "BuildSpot/Holder/build"));
    // Build moves the existing node to the spot, so the fixture's pointer still refers to the
    // built fire.
    EXPECT_EQ(fire->position, bc::Vec2(kPlayerX + 120, camp_test::kGround));
    EXPECT_EQ(g().craftingXP, 600);
    EXPECT_EQ(g().buildcampfire, 1);
    EXPECT_EQ(count(*materials, Wood), 1);

    h.frames(1);
    EXPECT_TRUE(shown(fire, "Use"));
    EXPECT_TRUE(shown(fire, "selected"));
    ASSERT_TRUE(press(fire, "Use"));
    EXPECT_EQ(g().by_fire + g().sitting + g().proformingaction + g().hide_menu_buttons, 4);
    EXPECT_FALSE(shown(fire, "Use"));
    ASSERT_TRUE(menu("Light"));
    EXPECT_EQ(fire->campfirelit, 1);
    EXPECT_EQ(g().lightcampfire, 1);
    EXPECT_EQ(count(*materials, Tinder), 0);
    EXPECT_EQ(logs(), Campfire::kLogsLit);
    EXPECT_TRUE(flames() && sound());
    ASSERT_TRUE(menu("Fuel"));
    // A new fire holds 2 units, and the one wood left adds the third.
    EXPECT_EQ(fire->fuel, 3);
    EXPECT_EQ(count(*materials, Wood), 0);

    ASSERT_TRUE(menu("Cook"));
    bc::Node* cook = fire->get_node("Layer/CookingMenu");
    EXPECT_TRUE(shown(cook, "."));
    ASSERT_TRUE(press(cook, "UI/Soup/Soup/Fish"));
    ASSERT_TRUE(press(cook, "UI/Cook"));
    // The dish arrives on frame 200 exactly: 199 frames must give nothing, and one more must give
    // it.
    h.frames(199);
    EXPECT_EQ(count(*food, FoodId::CookedCarp), 0);
    h.frames(1);
    EXPECT_EQ(count(*food, FoodId::CookedCarp), 1);
    EXPECT_EQ(g().cookafish, 1);
    EXPECT_EQ(count(*food, FoodId::RawCarp), 0);
    EXPECT_EQ(g().cookingXP, 200);

    // Leaving the fire has to clear the four flags that Use set and close the cooking menu, which
    // is still open here.
    ASSERT_TRUE(menu("Exit"));
    EXPECT_EQ(g().by_fire + g().sitting + g().proformingaction + g().hide_menu_buttons, 0);
    EXPECT_FALSE(shown(cook, "."));
    EXPECT_EQ(fire->cookmenu_vis, 0);
    EXPECT_TRUE(shown(fire, "Use"));
}

TEST_F(CampfireTest, ANewFireBurnsTwoFuelUnitsThenLiesInAsh) {
    ASSERT_TRUE(press(fire, "Use"));
    light();
    // One unit lasts 5000 frames, so each unit is checked one frame before its end and then at its
    // end.
    h.frames(4999);
    EXPECT_EQ(fire->fuel, 2);
    h.frames(1);
    EXPECT_EQ(fire->fuel, 1);
    // The timer is refilled on the same frame that takes the unit, so the second unit also lasts
    // its full 5000 frames.
    EXPECT_EQ(fire->fueltimer, Campfire::kFuelFrames);
    h.frames(4999);
    EXPECT_EQ(fire->campfirelit, 1);
    h.frames(1);
    EXPECT_EQ(fire->campfirelit, 0);
    EXPECT_EQ(logs(), Campfire::kLogsAsh);
    EXPECT_FALSE(flames() || sound());

    // Wood on the ashes leaves them ash until lit; lit with no fuel it goes out at once.
    give(Wood, 1);
    ASSERT_TRUE(menu("Fuel"));
    // Gives the fire an update in which it could wrongly change its look now that it has fuel
    // again.
    h.frames(1);
    EXPECT_EQ(logs(), Campfire::kLogsAsh);
    EXPECT_EQ(count(*materials, Wood), 0);
    // Takes away the unit just added. The light still succeeds and costs the tinder; the missing
    // fuel puts the fire out on the next frame.
    fire->fuel = 0;
    light();
    h.frames(1);
    EXPECT_EQ(fire->campfirelit, 0);
    EXPECT_EQ(count(*materials, Tinder), 0);
}

TEST_F(CampfireTest, PuttingOutKeepsTheFuelUnitWhereItWas) {
    ASSERT_TRUE(press(fire, "Use"));
    light();
    h.frames(3800);
    ASSERT_TRUE(menu("Light"));  // puts it out; nothing is given back
    EXPECT_EQ(fire->campfirelit, 0);
    // Plain logs, not ash, because fuel is left.
    EXPECT_EQ(logs(), Campfire::kLogs);
    // 5000 - 3800 = 1200 frames of the unit remain, and the 500 cold frames below must not use
    // them.
    EXPECT_EQ(fire->fueltimer, 1200);
    h.frames(500);
    EXPECT_EQ(fire->fueltimer, 1200);
    light();
    // Finishes the interrupted unit: 3800 + 1200 = 5000. Had relighting refilled the timer, fuel
    // would still be 2.
    h.frames(1200);
    EXPECT_EQ(fire->fuel, 1);
}

TEST_F(CampfireTest, WithoutTinderOrWoodNothingHappens) {
    clear_lists();
    ASSERT_TRUE(press(fire, "Use"));
    // The press itself succeeds even though the fire refuses; the refusal shows in the state and
    // the message checked below.
    ASSERT_TRUE(menu("Light"));
    EXPECT_EQ(fire->campfirelit, 0);
    EXPECT_EQ(g().lightcampfire, 0);
    EXPECT_EQ(messages->last_played(), "tinder");
    ASSERT_TRUE(menu("Fuel"));
    EXPECT_EQ(fire->fuel, 2);
}

TEST_F(CampfireTest, RainPutsEveryFireOutAndDimsLight) {
    ASSERT_TRUE(press(fire, "Use"));
    light();
    auto* other = place_structure<Campfire>("Campfire1", 600);
    // An unlit fire with no fuel shows what rain does to the logs: plain while it rains, ash again
    // once it stops.
    other->fuel = 0;
    g().raining = 1;
    h.frames(1);
    auto* light_button = fire->get_node_as<bc::Node2D>("Layer/CampfireMenu/Light");
    EXPECT_EQ(fire->campfirelit, 0);
    EXPECT_FALSE(flames() || sound());
    EXPECT_FLOAT_EQ(light_button->modulate.a, 105.0f / 255.0f);
    EXPECT_EQ(other->get_node_as<bc::Sprite>("Logs")->texture, Campfire::kLogs);
    give(Tinder, 1);
    ASSERT_TRUE(menu("Light"));  // no light in the rain, and no word about it
    EXPECT_EQ(fire->campfirelit, 0);
    EXPECT_EQ(count(*materials, Tinder), 1);
    give(Wood, 1);
    ASSERT_TRUE(menu("Fuel"));  // wood goes on all the same
    EXPECT_EQ(fire->fuel, 3);

    g().raining = 0;
    h.frames(1);
    EXPECT_EQ(fire->campfirelit, 0);  // it stays out until lit again
    EXPECT_EQ(light_button->modulate.a, 1.0f);
    EXPECT_EQ(other->get_node_as<bc::Sprite>("Logs")->texture, Campfire::kLogsAsh);
}

TEST_F(CampfireTest, ItSavesItsFireAndALoadedBurningFireShowsIt) {
    ASSERT_TRUE(press(fire, "Use"));
    light();
    h.frames(10);
    // The save is called by name and may give no value, so its presence and kind are checked
    // before it is read as a dictionary.
    std::optional<bc::Value> result = fire->call("save");
    ASSERT_TRUE(result && result->kind() == bc::Kind::Dict);
    const bc::Dict saved = result->as_dict();
    EXPECT_EQ(saved.find("campfirelit")->as_int(), 1);
    EXPECT_EQ(saved.find("fuel")->as_int(), 2);
    // 10 of the 5000 frames have burned.
    EXPECT_EQ(saved.find("fueltimer")->as_int(), 4990);
    EXPECT_EQ(saved.find("pos")->as_dict().find("x")->as_real(), kPlayerX + 100);

    // What the loader does in a fresh area: the position, then each other key as a field.
    auto* restored = structure_as<Campfire>("Campfire2");
    for (const auto& [key, value] : saved) {
        if (key != "pos") {
            // Each saved key must be a field that can be set by name; a key that is not would be
            // lost on loading.
            EXPECT_TRUE(restored->set(key, value)) << key;
        }
    }
    // No frame has run since the fields were set, so setting them must itself bring up the lit
    // logs, the flames and the sound.
    EXPECT_EQ(restored->get_node_as<bc::Sprite>("Logs")->texture, Campfire::kLogsLit);
    EXPECT_TRUE(restored->get_node_as<bc::Node2D>("Logs/Fire")->visible);
    EXPECT_TRUE(restored->get_node_as<bc::AudioPlayer>("FireSound")->is_playing());
    h.frames(1);
    // One frame less than the saved 4990: the fire burns on from where it was saved, not from a
    // full unit.
    EXPECT_EQ(restored->fueltimer, 4989);
}

}  // namespace
