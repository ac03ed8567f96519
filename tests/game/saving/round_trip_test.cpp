// Saves made by play, each loaded by a fresh process: the record's saved fields, every list with
// its slot views and the equipment come back exactly as the save found them, whichever save
// point made it. A save made on waking holds the vitals as the record's caps leave them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "game/camp/Tents.h"
#include "tests/support/camp_fixture.h"
#include "tests/support/saving_support.h"

namespace {

using camp_test::Camp;
using game::GameHarness;

// What a save holds of the record, the lists, their slot views and the equipment, as JSON text:
// each saved field, and each saver's own save dictionary under `UI`, keyed by its path.
using Held = std::map<std::string, std::string>;
Held held(GameHarness& h) {
    Held out;
    for (const auto& [field, value] : h.g().save()) out["global." + field] = bc::to_json(value);
    for (bc::Node* n : h.tree().nodes_in_group("persistent"))
        if (n->path().rfind("/root/TheRoot/UI/", 0) == 0) out[n->path()] = bc::to_json(*n->call("save", {}));
    return out;
}

// "key: saved A, loaded B" for every key whose value differs.
std::vector<std::string> differences(const Held& saved, const Held& loaded) {
    std::vector<std::string> out;
    for (const auto& [key, value] : saved) {
        auto it = loaded.find(key);
        const std::string other = it == loaded.end() ? "nothing" : it->second;
        if (other != value) out.push_back(key + ": saved " + value + ", loaded " + other);
    }
    if (loaded.size() != saved.size()) out.push_back("another number of savers");
    return out;
}

class RoundTrip : public Camp {
protected:
    // What another process finds through the main menu's Load, before any rule has run on it.
    Held loaded_elsewhere() {
        EXPECT_TRUE(savetest::saver(h).finish_saving());
        GameHarness next(h.data_dir());
        savetest::load_from_menu(next);
        return held(next);
    }
    // Seats the player in a tent of the area beside it and sleeps until the wake-up's save.
    void sleep_in(const std::string& tent_name) {
        auto* tent = structure_as<game::Tent>(tent_name);
        ASSERT_NE(tent, nullptr);
        // The fixture's player belongs to the first area; this one stands in the area in place.
        const auto* walker = h.node_as<bc::Node2D>("SceneLoaded/World/MainPlayer");
        ASSERT_NE(walker, nullptr);
        tent->position = {walker->position.x + 100, camp_test::kGround};
        h.frames(1);
        ASSERT_TRUE(press(tent, "Use"));
        ASSERT_TRUE(press(tent, "Layer/Panel/Sleep"));
        h.frames(game::Tent::kSleepFrames);
        ASSERT_EQ(g().sunspeed, 3);  // awake: the save is under way
    }
    void pause_and_save() {
        ASSERT_TRUE(h.press("UI/Pause/Pause"));
        ASSERT_TRUE(h.press("UI/Pause/Panel/Save"));
    }
};

TEST_F(RoundTrip, PlayThatSleepsEatsCraftsAndTravelsLoadsBackFromEverySaveInAFreshProcess) {
    using enum game::MaterialId;
    // Crafting: a sharp stone from the craft menu, with its XP.
    give(Stone, 4);
    ASSERT_TRUE(h.press("UI/CraftMenu/CraftMenu"));
    h.frames(1);
    ASSERT_TRUE(h.press("UI/CraftMenu/Holder/CraftMenu/CraftMenu/Craft"));
    h.frames(200);
    ASSERT_TRUE(h.press("UI/CraftMenu/CraftMenu"));
    ASSERT_EQ(g().craftingXP, 100);
    // Eating: one of three blueberries from the bag.
    give(game::FoodId::BlueBerry, 3);
    g().hunger = 40;
    ASSERT_TRUE(h.press("UI/Inventory/Bag_button"));
    h.frames(1);
    ASSERT_TRUE(h.press("UI/Inventory/Inventory/FoodAndDrink/slot_list/Item_Slot1/Icon"));
    ASSERT_TRUE(h.press("UI/Inventory/Inventory/FoodAndDrink/ItemView/Eat"));
    ASSERT_TRUE(h.press("UI/Inventory/Bag_button"));
    h.frames(1);

    pause_and_save();
    const Held paused = held(h);
    EXPECT_EQ(differences(paused, loaded_elsewhere()), std::vector<std::string>{}) << "the pause panel's save";

    // Travel by the map, then a sleep that starves and parches the player, saved on waking.
    ASSERT_TRUE(h.press("UI/TravelMap/Map"));
    ASSERT_TRUE(h.press("UI/TravelMap/Holder/Map/Forest3"));
    ASSERT_TRUE(h.press("UI/TravelMap/Holder/Travel/yes"));
    h.frames(3);
    ASSERT_EQ(h.root().current_scene, 3);
    g().hunger = 15;
    g().Thirst = 12;
    sleep_in("StickTent");
    const Held woken = held(h);
    EXPECT_EQ(differences(woken, loaded_elsewhere()), std::vector<std::string>{}) << "the wake-up's save";

    // Dressed and armed, saved from the pause panel again.
    game::Equipment& bag = savetest::equipment(h);
    bag.equip(game::Worn::Chest, game::ItemStack::garment(game::item_id(game::ClothesId::HideJacket), "HideJacket",
                                                          "Assets/items/icon_HideJacket.png", 1, 30, 20));
    bag.equip(game::Worn::Tool, game::ItemStack::described(game::item_id(game::ToolId::StoneAxe), "Stone Axe",
                                                           "Assets/items/icon_StoneAxe.png", 1, "Level 1 Tool"));
    h.frames(1);
    pause_and_save();
    const Held dressed = held(h);
    EXPECT_EQ(differences(dressed, loaded_elsewhere()), std::vector<std::string>{}) << "the second pause save";
}

TEST_F(RoundTrip, ASaveMadeOnWakingHoldsHungerAndThirstAtZeroAndEnergyAtItsMaximum) {
    g().hunger = 15;
    g().Thirst = 12;
    g().fatigue = 90;
    sleep_in("HideTent");
    ASSERT_TRUE(savetest::saver(h).finish_saving());
    const bc::Dict file = bc::parse_json(*bc::read_file(h.data_dir() / game::save::SAVE_PATH_GLOBALS))->as_dict();
    const bc::Dict& saved = file.find("scripts/global")->as_dict();
    EXPECT_EQ(saved.find("hunger")->as_int(), 0);
    EXPECT_EQ(saved.find("Thirst")->as_int(), 0);
    EXPECT_EQ(saved.find("fatigue")->as_int(), 100);

    GameHarness next(h.data_dir());
    savetest::load_from_menu(next);
    EXPECT_EQ(next.g().hunger, 0);  // not full bars
    EXPECT_EQ(next.g().Thirst, 0);
    EXPECT_EQ(next.g().fatigue, 100);
}

}  // namespace
