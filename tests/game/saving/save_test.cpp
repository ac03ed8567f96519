// Saving and loading: the three files and their format, the round trip into a fresh process, the
// load poll's timing, damaged files, failed and interrupted writes, and when nothing is saved.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/scene/animation.h"
#include "engine/scene/camera_path.h"
#include "engine/scene/label.h"
#include "game/camp/Campfire.h"
#include "game/environment/weather.h"
#include "game/items/item_stacks.h"
#include "game/saving/node_loader.h"
#include "tests/support/saving_support.h"
#include "tests/support/write_steps.h"

namespace {

using game::GameHarness;
using game::item_id;
using game::Worn;
using enum game::FoodId;
using enum game::MaterialId;
using enum game::ToolId;
using enum game::ClothesId;
const char* const kFiles[] = {game::save::SAVE_PATH_SCENE, game::save::SAVE_PATH, game::save::SAVE_PATH_GLOBALS};
const std::string kSky = "SceneLoaded/World/Sky/Sky/";
const std::string kStructures = "SceneLoaded/World/MoveableWorld/Structures/";

// (id, quantity) of every stack, in order.
std::vector<std::pair<int, int>> shape(const game::StackHolder& l) {
    std::vector<std::pair<int, int>> s;
    for (const game::ItemStack& x : l.stacks) s.emplace_back(x.id, x.quantity);
    return s;
}

class Saving : public ::testing::Test {
protected:
    void TearDown() override { bc::set_write_fault_hook(nullptr); }

    game::save& saver() { return savetest::saver(h); }
    game::StackHolder& list(const std::string& name) { return savetest::list(h, name); }
    game::Equipment& equipment() { return savetest::equipment(h); }
    bc::Node2D& player() { return *h.node_as<bc::Node2D>("SceneLoaded/World/MainPlayer"); }
    bc::PathFollow2D& sun() { return *h.node_as<bc::PathFollow2D>(kSky + "SunPath/SunPathFollow"); }
    game::WeatherMachine& weather() { return *h.node_as<game::WeatherMachine>(kSky + "WeatherSystem"); }
    game::Campfire& campfire() { return *h.node_as<game::Campfire>(kStructures + "Campfire"); }
    bc::Node2D& structure(const std::string& name) { return *h.node_as<bc::Node2D>(kStructures + name); }
    std::string last_played(const std::string& player) { return h.node_as<bc::AnimationPlayer>(player)->last_played(); }

    std::string file(const char* name) { return bc::read_file(h.data_dir() / name).value_or(""); }
    void write(const char* name, const std::string& text) { std::ofstream(h.data_dir() / name) << text; }
    bc::Dict parsed(const char* name) { return bc::parse_json(file(name))->as_dict(); }

    void enter(int area) {
        h.enter_area(area);
        h.frames(1);  // the entry animation has placed the player
    }
    bool save_now() { return savetest::save_now(h); }
    // A new process in the same data folder, through the main menu's Load, until the poll has
    // applied the files to the new area.
    void load_in_new_process() {
        h.restart();
        savetest::load_from_menu(h);
    }

    GameHarness h;
};

TEST_F(Saving, RoundTripIntoAFreshProcessRestoresTheAreaThePlayerTheSkyTheCampTheBagAndTheEquipment) {
    enter(7);
    player().position = {512.5, 860};
    campfire().position = {1500, 860};
    campfire().set("campfirelit", 1);
    campfire().fuel = 3;
    structure("StickTent").position = {2000, 860};
    game::ItemStacks& food = list("FoodAndDrink").stacks;
    food.add(game::ItemStack::food(item_id(BlueBerry), "BlueBerry", "Assets/items/berries/icon_blueberry.png", 20, 2, 5,
                                   5, 5));
    food.add(game::ItemStack::food(item_id(BlueBerry), "BlueBerry", "Assets/items/berries/icon_blueberry.png", 5, 2, 5,
                                   5, 5));
    equipment().equip(Worn::Tool, game::ItemStack::described(item_id(StoneAxe), "Stone Axe",
                                                             "Assets/items/icon_StoneAxe.png", 1, "Level 1 Tool"));
    equipment().equip(Worn::Extra, game::ItemStack::described(item_id(WoodenArrow), "WoodenArrow",
                                                              "Assets/items/icon_WoodArrow.png", 12, "Level 1 Tool"));
    equipment().equip(Worn::Chest, game::ItemStack::garment(item_id(HideJacket), "HideJacket",
                                                            "Assets/items/icon_HideJacket.png", 1, 30, 20));
    h.g().craftingXP = 1500;
    h.g().energyskill = 2;
    h.g().carpunlocked = 1;
    sun().set("offset", 3210.5);  // night in the mountains
    weather().current = 3;
    ASSERT_TRUE(h.press("UI/Pause/Pause"));
    ASSERT_TRUE(h.press("UI/Pause/Panel/Save"));

    load_in_new_process();
    EXPECT_EQ(h.root().current_scene, 7);
    EXPECT_EQ(last_played("SceneLoaded/World/AnimationPlayer"), "");
    EXPECT_EQ(player().position, bc::Vec2(512.5, 860));
    EXPECT_EQ(sun().get("offset")->as_real(), 3210.5);
    EXPECT_EQ(last_played(kSky + "SunPath/Sky/AnimationPlayer"), "Night");  // the sky follows the offset
    EXPECT_EQ(weather().current, 3);
    EXPECT_EQ(last_played(kSky + "WeatherSystem/AnimationPlayer"), "Load_Medium");
    EXPECT_EQ(campfire().position, bc::Vec2(1500, 860));
    EXPECT_EQ(campfire().get("campfirelit")->as_int(), 1);
    EXPECT_EQ(campfire().fuel, 3);
    EXPECT_EQ(structure("StickTent").position, bc::Vec2(2000, 860));
    EXPECT_EQ(structure("HideTent").position.y, -3000);  // one not built stays out of reach
    EXPECT_EQ(shape(list("FoodAndDrink")),
              (std::vector<std::pair<int, int>>{{item_id(BlueBerry), 20}, {item_id(BlueBerry), 5}}));
    EXPECT_EQ(list("FoodAndDrink").stacks[1].health, 2);
    EXPECT_EQ(list("FoodAndDrink").stacks[1].image, "Assets/items/berries/icon_blueberry.png");
    ASSERT_TRUE(equipment().worn(Worn::Tool) && equipment().worn(Worn::Extra) && equipment().worn(Worn::Chest));
    EXPECT_EQ(equipment().worn(Worn::Tool)->name, "Stone Axe");
    EXPECT_EQ(equipment().worn(Worn::Extra)->quantity, 12);
    EXPECT_EQ(h.g().tool_equiped, "StoneAxe");
    EXPECT_EQ(h.g().extra_equiped, "WoodenArrow");
    EXPECT_EQ(h.g().wooden_arrows, 12);
    EXPECT_EQ(h.g().gear_warmth, 30);
    EXPECT_EQ(h.g().gear_waterproof, 20);
    EXPECT_TRUE(list("ToolsAndWeapons").stacks.empty() && list("Clothes").stacks.empty());
    EXPECT_EQ(h.g().craftingXP, 1500);
    EXPECT_EQ(h.g().carpunlocked, 1);
    EXPECT_EQ(h.g().fatiguemax, 200);  // rebuilt from the restored energy skill
    equipment().unequip(Worn::Chest);
    EXPECT_EQ(h.g().gear_warmth + h.g().gear_waterproof, 0);
    EXPECT_EQ(shape(list("Clothes")), (std::vector<std::pair<int, int>>{{item_id(HideJacket), 1}}));
}

TEST_F(Saving, EachFileIsOneLineKeyedByAbsolutePathsInTreeOrderAndASecondSaveReplacesTheFirst) {
    enter(2);
    player().position = {512.5, 860};
    ASSERT_TRUE(save_now());
    campfire().fuel = 3;
    h.g().health = 87;
    sun().set("offset", 2000.25);
    ASSERT_TRUE(save_now());
    for (const char* f : kFiles) {
        std::string text = file(f);
        EXPECT_EQ(text.find('\n'), text.size() - 1) << f;
    }
    EXPECT_EQ(file(game::save::SAVE_PATH_SCENE), "{\"/root/TheRoot\":{\"current_scene\":2}}\n");
    bc::Dict nodes = parsed(game::save::SAVE_PATH);
    std::vector<std::string> keys;
    for (const auto& [k, v] : nodes) keys.push_back(k);
    // The equipment, the four lists with their twenty slot views each, the sky, the fifteen
    // structures, the player.
    ASSERT_EQ(keys.size(), 1u + 4u * 21u + 2u + 15u + 1u);
    EXPECT_EQ(keys[0], "/root/TheRoot/UI/Inventory");
    EXPECT_EQ(keys[1], "/root/TheRoot/UI/Inventory/Inventory/FoodAndDrink");
    EXPECT_EQ(keys[2], "/root/TheRoot/UI/Inventory/Inventory/FoodAndDrink/slot_list/Item_Slot1");
    EXPECT_EQ(keys[22], "/root/TheRoot/UI/Inventory/Inventory/Materials");
    EXPECT_EQ(keys[85], "/root/TheRoot/SceneLoaded/World/Sky/Sky/SunPath/SunPathFollow");
    EXPECT_EQ(keys[87], "/root/TheRoot/SceneLoaded/World/MoveableWorld/Structures/Campfire");
    EXPECT_EQ(keys.back(), "/root/TheRoot/SceneLoaded/World/MainPlayer");
    std::string text = file(game::save::SAVE_PATH);
    for (const char* member : {"/World/MainPlayer\":{\"pos\":{\"x\":512.5,\"y\":860.0}}",
                               "/SunPathFollow\":{\"sun_offset\":2000.25}",
                               "/Structures/Campfire\":{\"pos\":{\"x\":400.0,\"y\":-3000.0},\"campfirelit\":0,\"fuel\":3,",
                               "/Item_Slot1\":{\"food_slot\":{\"data\":0}}"})
        EXPECT_NE(text.find(member), std::string::npos) << member;
    bc::Dict globals = parsed(game::save::SAVE_PATH_GLOBALS);
    ASSERT_EQ(globals.size(), 1u);
    EXPECT_EQ(globals.begin()->first, "scripts/global");
    EXPECT_EQ(globals.begin()->second.as_dict().size(), 120u);
    EXPECT_EQ(globals.begin()->second.as_dict().find("health")->as_int(), 87);
    for (const auto& e : std::filesystem::directory_iterator(h.data_dir()))
        EXPECT_EQ(e.path().extension(), ".json") << e.path();  // nothing is left beside the files
}

TEST_F(Saving, StacksPastTheTwentiethAreSavedAndComeBackAfterTheSlots) {
    enter(1);
    game::StackHolder& materials = list("Materials");
    for (int i = 0; i < 21; ++i)
        materials.stacks.add(game::ItemStack::described(
            item_id(Wood), "Wood", "Assets/Materials and items/icon_wood.png", 50, "Crafting material"));
    materials.stacks.add(game::ItemStack::described(item_id(Bark), "Bark", "Assets/Materials and items/icon_bark.png",
                                                    7, "Crafting material"));
    auto before = shape(materials);
    ASSERT_EQ(before.size(), 22u);
    ASSERT_TRUE(save_now());
    load_in_new_process();
    EXPECT_EQ(shape(list("Materials")), before);

    // A node file written before lists saved their extra stacks loads the first twenty as before.
    bc::Dict nodes = parsed(game::save::SAVE_PATH);
    bc::Dict old;
    for (const auto& [k, v] : nodes)
        if (k.find("/Inventory/Inventory/Materials") == std::string::npos || k.find("slot_list") != std::string::npos) old.set(k, v);
    write(game::save::SAVE_PATH, bc::to_json(bc::Value(old)) + "\n");
    load_in_new_process();
    EXPECT_EQ(list("Materials").stacks.size(), 20u);
}

TEST_F(Saving, AListOfMoreStacksThanAnyPlayHoldsLoadsOnlyTheMost) {
    enter(1);
    ASSERT_TRUE(save_now());
    bc::Dict nodes = parsed(game::save::SAVE_PATH);
    bc::Array past;
    for (int i = 0; i < 3000; ++i)
        past.push_back(bc::Dict{{"data", 1},
                                {"id", item_id(Wood)},
                                {"id_name", "Wood"},
                                {"image", ""},
                                {"quantity", 50},
                                {"description", ""}});
    nodes["/root/TheRoot/UI/Inventory/Inventory/Materials"] =
        bc::Dict{{"stacks_past_twenty", bc::Value(std::move(past))}};
    write(game::save::SAVE_PATH, bc::to_json(bc::Value(nodes)) + "\n");
    load_in_new_process();
    EXPECT_EQ(list("Materials").stacks.size(), game::saving::kMostStacksPastTwenty);
    EXPECT_EQ(list("Materials").stacks.at(999).quantity, 50);
}

TEST_F(Saving, TheLoadWaitsForTheNewAreaAndWithOnlyTheSceneFileKeepsTheRecord) {
    enter(5);
    h.g().hunger = 40;
    ASSERT_TRUE(save_now());
    std::filesystem::remove(h.data_dir() / game::save::SAVE_PATH);
    std::filesystem::remove(h.data_dir() / game::save::SAVE_PATH_GLOBALS);
    h.restart();
    h.frames(1);
    h.g().hunger = 77;
    ASSERT_TRUE(h.press("SceneLoaded/World/Buttons/Load"));
    EXPECT_EQ(h.root().current_scene, 5);
    h.frames(1);  // the menu is freed
    EXPECT_EQ(saver().loading, 1);
    h.frames(1);  // area 5 is built
    EXPECT_EQ(saver().loading, 1);
    h.frames(1);  // and found by the poll
    EXPECT_EQ(saver().loading, 0);
    EXPECT_EQ(h.root().scene_new, 5);
    EXPECT_EQ(h.g().hunger, 77);
    EXPECT_EQ(h.g().minus, 1);
}

TEST_F(Saving, DamagedFilesLeaveTheGameRunningAndTheMenuUsable) {
    enter(3);
    ASSERT_TRUE(save_now());
    const std::string good_scene = file(game::save::SAVE_PATH_SCENE);
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string bad_scenes[] = {
        "{\"/root/TheRoot\":{\"current_sc",     "not json at all",
        "{\"/root/TheRoot\":{\"current_scene\":99}}", "{\"/root/TheRoot\":{\"current_scene\":0}}",
        "{\"/root/TheRoot\":{\"current_scene\":\"7\"}}", "{\"/root/TheRoot\":{\"current_scene\":7.5}}",
        "{\"/root/Elsewhere\":{\"current_scene\":7}}", "{\"/root/global\":{\"current_scene\":7}}",
        "[7]", "", deep,
    };
    for (const std::string& bad : bad_scenes) {
        write(game::save::SAVE_PATH_SCENE, bad);
        h.restart();
        h.frames(1);
        EXPECT_TRUE(h.press("SceneLoaded/World/Buttons/Load")) << bad.substr(0, 60);
        h.frames(3);
        EXPECT_EQ(h.root().current_scene, 0) << bad.substr(0, 60);
        EXPECT_NE(h.node("SceneLoaded/World/Buttons/NewGame"), nullptr);  // still in the menu
        EXPECT_EQ(saver().loading, 0);
    }
    ASSERT_TRUE(h.press("SceneLoaded/World/Buttons/NewGame"));
    h.frames(2);
    EXPECT_EQ(h.root().current_scene, 1);

    // Damaged globals and node files are treated as missing: the area still loads, the load ends.
    write(game::save::SAVE_PATH_SCENE, good_scene);
    for (const char* f : {game::save::SAVE_PATH, game::save::SAVE_PATH_GLOBALS}) {
        for (const std::string& bad : {std::string("{\"/root/TheRoot/UI"), std::string("[1, 2]"), deep}) {
            write(f, bad);
            load_in_new_process();
            EXPECT_EQ(h.root().current_scene, 3);
            EXPECT_EQ(h.g().health, 100);
        }
    }
}

TEST_F(Saving, AFifoOrAnOversizedFileInPlaceOfASaveFileIsRefusedWithoutWaiting) {
    enter(3);
    h.g().hunger = 40;
    ASSERT_TRUE(save_now());
    for (const char* f : kFiles) {
        const std::string good = file(f);
        for (bool fifo : {true, false}) {
            std::filesystem::remove(h.data_dir() / f);
            if (fifo) {
                ASSERT_EQ(::mkfifo((h.data_dir() / f).c_str(), 0644), 0);
            } else {
                write(f, std::string(game::save::kMaxFileBytes, ' ') + good);  // valid JSON, but too large
            }
            h.restart();
            h.frames(1);
            EXPECT_TRUE(h.press("SceneLoaded/World/Buttons/Load"));
            h.frames(4);
            const bool scene_file = std::string(f) == game::save::SAVE_PATH_SCENE;
            EXPECT_EQ(h.root().current_scene, scene_file ? 0 : 3) << f;
            EXPECT_EQ(saver().loading, 0) << f;
            EXPECT_EQ(h.g().hunger, std::string(f) == game::save::SAVE_PATH_GLOBALS || scene_file ? 100 : 40) << f;
            std::filesystem::remove(h.data_dir() / f);
            write(f, good);
        }
    }
}

TEST_F(Saving, TheLoaderTakesOnlyWhatTheSaversOfferWithValuesOfTheRightKind) {
    enter(4);
    ASSERT_TRUE(save_now());
    const std::string slot = "/root/TheRoot/UI/Inventory/Inventory/";
    auto food_record = [](const std::string& members) {
        return "{\"food_slot\":{\"data\":1,\"id\":5,\"id_name\":\"BlueBerry\",\"image\":\"Assets/items/berries/icon_blueberry.png\"," +
               members + "}}";
    };
    const std::string stats = "\"health\":2,\"hunger\":5,\"energy\":5,\"bodytemp\":5";
    std::string nodes = "{";
    auto add = [&](const std::string& path, const std::string& value) {
        if (nodes.size() > 1) nodes += ",";
        nodes += "\"" + path + "\":" + value;
    };
    add(slot + "FoodAndDrink/slot_list/Item_Slot1", food_record("\"quantity\":1000000000000," + stats));  // cut to 20
    add(slot + "FoodAndDrink/slot_list/Item_Slot2", food_record("\"quantity\":0," + stats));              // no stack
    add(slot + "FoodAndDrink/slot_list/Item_Slot3", food_record("\"quantity\":3,\"health\":\"lots\",\"hunger\":5,\"energy\":5,\"bodytemp\":5"));
    add(slot + "FoodAndDrink/slot_list/Item_Slot4", food_record("\"quantity\":3"));                       // members missing
    add(slot + "FoodAndDrink/slot_list/Item_Slot5",
        "{\"food_slot\":{\"data\":1,\"id\":99,\"id_name\":\"X\",\"image\":\"\",\"quantity\":3," + stats + "}}");  // no such food
    add(slot + "FoodAndDrink/slot_list/Item_Slot6",
        "{\"food_slot\":{\"data\":1,\"id\":18,\"id_name\":\"Carp\",\"image\":\"../../../etc/passwd\",\"quantity\":2," + stats + "}}");
    add(slot + "FoodAndDrink/slot_list/Item_Slot7", "{\"material_slot\":{\"data\":1,\"id\":1,\"id_name\":\"Wood\",\"image\":\"\",\"quantity\":3,\"description\":\"\"}}");
    add(slot + "FoodAndDrink/slot_list/Item_Slot8", "{\"food_slot\":\"full\"}");
    add(slot + "Materials", "{\"stacks_past_twenty\":{\"id\":1}}");
    add(slot + "Clothes", "{\"stacks_past_twenty\":[{\"data\":1,\"id\":3,\"id_name\":\"LeafCoat\",\"image\":\"\",\"quantity\":2,\"warmth\":10,\"waterproof\":10},7]}");
    add("/root/TheRoot/UI/Inventory",
        "{\"tool_slot\":{\"id\":8,\"id_name\":\"WoodenArrow\",\"image\":\"\",\"quantity\":5,\"description\":\"\"},"
        "\"chest_slot\":{\"id\":5,\"id_name\":\"FurTrousers\",\"image\":\"\",\"quantity\":1,\"warmth\":30,\"waterproof\":20},"
        "\"legs_slot\":{\"id\":4,\"id_name\":\"HideTrousers\",\"image\":\"\",\"quantity\":1}}");  // stats missing: 0
    add("/root/TheRoot/" + kStructures + "Campfire", "{\"pos\":\"far away\",\"fuel\":4294967296,\"visible\":false,\"cookmenu_vis\":1,\"campfirelit\":5}");
    add("/root/TheRoot/" + kSky + "WeatherSystem", "{\"current\":99}");
    add("/root/TheRoot/" + kSky + "SunPath/SunPathFollow", "{\"sun_offset\":\"noon\"}");
    add("/root/TheRoot/SceneLoaded/World/MainPlayer", "{\"pos\":{\"x\":1,\"y\":2,\"z\":3}}");
    add("/root/TheRoot/SceneLoaded/World/NoSuchNode", "{\"fuel\":1}");
    add("/root/global", "{\"health\":5}");
    add("/root/TheRoot", "{\"current_scene\":9}");
    add("relative/path", "{}");
    write(game::save::SAVE_PATH, nodes + "}\n");
    write(game::save::SAVE_PATH_GLOBALS,
          "{\"anything\":{\"health\":\"full\",\"hunger\":50.5,\"Thirst\":40,\"fatigue\":1e12,\"dead\":1,\"minus\":5,"
          "\"tool_equiped\":\"Bow\",\"no_such_field\":3,\"craftingXP\":2000.0,\"skillpoints\":2147483647}}\n");

    load_in_new_process();
    auto food = shape(list("FoodAndDrink"));
    EXPECT_EQ(food, (std::vector<std::pair<int, int>>{{item_id(BlueBerry), 20}, {item_id(RawCarp), 2}}));
    EXPECT_EQ(list("FoodAndDrink").stacks[1].image, "");  // an icon outside the game's folders is dropped
    EXPECT_TRUE(list("Materials").stacks.empty());
    EXPECT_EQ(shape(list("Clothes")), (std::vector<std::pair<int, int>>{{item_id(LeafCoat), 2}}));
    EXPECT_FALSE(equipment().worn(Worn::Tool));   // arrows are no tool
    EXPECT_FALSE(equipment().worn(Worn::Chest));  // nor trousers a jacket
    ASSERT_TRUE(equipment().worn(Worn::Legs));
    EXPECT_EQ(equipment().worn(Worn::Legs)->warmth, 0);
    EXPECT_EQ(h.g().gear_warmth + h.g().gear_waterproof, 0);
    EXPECT_EQ(campfire().position, bc::Vec2(400, -3000));
    EXPECT_EQ(campfire().fuel, 2);
    EXPECT_EQ(campfire().campfirelit, 1);  // a flag: any other number lights it
    EXPECT_TRUE(campfire().visible);
    EXPECT_EQ(campfire().get("cookmenu_vis")->as_int(), 0);
    EXPECT_EQ(weather().current, 1);
    EXPECT_LT(sun().get("offset")->as_real(), 1901);  // where the carried clock put it, and one frame on
    EXPECT_EQ(player().position, bc::Vec2(300, 860));
    EXPECT_EQ(h.root().current_scene, 4);
    EXPECT_EQ(h.g().health, 100);
    EXPECT_EQ(h.g().hunger, 100);
    EXPECT_EQ(h.g().Thirst, 40);
    EXPECT_EQ(h.g().fatigue, game::kMostEnergy);  // brought into its range; the next frame caps it
    EXPECT_EQ(h.g().dead, 0);
    EXPECT_EQ(h.g().minus, 1);
    EXPECT_EQ(h.g().tool_equiped, "");
    EXPECT_EQ(h.g().craftingXP, 2000);
    EXPECT_EQ(h.g().skillpoints, game::kMostSkillPoints);
    h.frames(10);
    EXPECT_EQ(h.root().current_scene, 4);
}

// Holds every write step of the commits until released, as a disk that stalls; it must outlive
// the commits it holds (the test waits for them before it goes).
class StalledDisk {
public:
    StalledDisk() {
        bc::set_write_fault_hook([this](const std::string&) {
            std::unique_lock<std::mutex> lock(m_);
            cv_.wait(lock, [this] { return released_; });
            return true;
        });
    }
    ~StalledDisk() {
        release();
        if (releaser_.joinable()) releaser_.join();
        bc::set_write_fault_hook(nullptr);
    }
    void release() {
        std::lock_guard<std::mutex> lock(m_);
        released_ = true;
        cv_.notify_all();
    }
    // Releases the disk from another thread a little later, while this one waits for the commit.
    void release_soon() {
        releaser_ = std::thread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            release();
        });
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool released_ = false;
    std::thread releaser_;
};

TEST_F(Saving, FramesRunOnWhileTheDiskIsSlowAndLoadsAndTheEndOfTheRunWaitForTheLastSave) {
    enter(2);
    campfire().fuel = 1;
    ASSERT_TRUE(save_now());
    const std::string old_nodes = file(game::save::SAVE_PATH);
    {
        StalledDisk disk;
        campfire().fuel = 2;
        ASSERT_TRUE(saver().save_all());
        h.frames(30);  // the frame that saved and the next ones never wait for the disk
        EXPECT_EQ(file(game::save::SAVE_PATH), old_nodes);
        campfire().fuel = 3;
        ASSERT_TRUE(saver().save_all());  // comes while the first commits: it waits its turn
        disk.release_soon();
        h.g().health = 0;
        h.frames(1);
        ASSERT_TRUE(h.press("UI/gameover/LoadGame"));  // the load waits for both saves
        savetest::frames_until_built(h);
        h.frames(1);
        EXPECT_EQ(campfire().fuel, 3);
    }
    {
        StalledDisk disk;
        campfire().fuel = 4;
        ASSERT_TRUE(saver().save_all());
        h.frames(1);
        disk.release_soon();
        h.restart();  // the run ends only once the save is on the disk
    }
    savetest::load_from_menu(h);
    EXPECT_EQ(campfire().fuel, 4);
}

// The folder as one save left it: the three files and nothing beside them.
using SaveSet = std::vector<std::string>;

class Interrupted : public Saving {
protected:
    // Saves with campfire fuel 1 (the old save) and fuel 2 (the new one), noting the two sets
    // of files and the steps of a save, then puts the old save back in place.
    void SetUp() override {
        enter(6);
        campfire().fuel = 1;
        ASSERT_TRUE(save_now());
        old_save = folder();
        campfire().fuel = 2;
        steps = testsupport::steps_of([this] { EXPECT_TRUE(save_now()); });
        new_save = folder();
        ASSERT_NE(old_save, new_save);
        // The commit point is the record's rename, the first rename of a save.
        record_renamed = size_t(std::find(steps.begin(), steps.end(), "rename") - steps.begin());
        ASSERT_LT(record_renamed, steps.size());
        restore(old_save);
    }

    SaveSet folder() {
        SaveSet set;
        for (const char* f : kFiles) set.push_back(file(f));
        size_t entries = 0;
        for (const auto& e : std::filesystem::directory_iterator(h.data_dir())) (void)e, ++entries;
        if (entries != 3) set.push_back("and " + std::to_string(entries - 3) + " more");
        return set;
    }
    void restore(const SaveSet& set) {
        for (const auto& e : std::filesystem::directory_iterator(h.data_dir())) std::filesystem::remove(e.path());
        for (size_t i = 0; i < 3; ++i) write(kFiles[i], set[i]);
    }
    // Another game on the folder, as at the next start: what it finds, and what it loads.
    void expect_next_start_finds(const SaveSet& set, const std::string& what, bool and_loads = true) {
        GameHarness next(h.data_dir());
        EXPECT_EQ(folder(), set) << what;
        if (!and_loads) return;
        savetest::load_from_menu(next);
        EXPECT_EQ(next.root().current_scene, 6) << what;
        auto* fire = next.node_as<game::Campfire>(kStructures + "Campfire");
        ASSERT_NE(fire, nullptr) << what;
        EXPECT_EQ(fire->fuel, set == new_save ? 2 : 1) << what;
    }

    SaveSet old_save, new_save;
    std::vector<std::string> steps;
    size_t record_renamed = 0;
};

TEST_F(Interrupted, AFailedStepBeforeTheCommitLeavesThePreviousSaveAndAfterItTheNewOne) {
    // Failing the record's rename or the folder's sync after it is still before the commit.
    const size_t committed_from = record_renamed + 2;
    for (size_t failing = 0; failing < steps.size(); ++failing) {
        const std::string what = "step " + std::to_string(failing) + " (" + steps[failing] + ")";
        testsupport::failing_at(failing, [&] { EXPECT_EQ(save_now(), failing >= committed_from) << what; });
        if (failing < committed_from) {
            EXPECT_EQ(folder(), old_save) << what;  // nothing is left beside the files
        }
        expect_next_start_finds(failing < committed_from ? old_save : new_save, what, false);
        restore(old_save);
    }
    // A commit left unfinished in this run is finished by the next save, which then goes ahead.
    testsupport::failing_at(committed_from, [&] { EXPECT_TRUE(save_now()); });
    campfire().fuel = 3;
    ASSERT_TRUE(save_now());
    EXPECT_EQ(folder().size(), 3u);
    load_in_new_process();
    EXPECT_EQ(campfire().fuel, 3);
}

TEST_F(Interrupted, AWriterKilledAtAnyStepLeavesExactlyThePreviousSaveOrExactlyTheNewOne) {
    for (size_t killed = 0; killed < steps.size(); ++killed) {
        const std::string what = "step " + std::to_string(killed) + " (" + steps[killed] + ")";
        ASSERT_TRUE(testsupport::killed_at(killed, [this] { save_now(); })) << what;
        // Once the record is in place the new save stands.
        expect_next_start_finds(killed <= record_renamed ? old_save : new_save, what);
        restore(old_save);
    }
}

// Two saves that differ in every file: the old one in area 6 (campfire fuel 1, 100 crafting XP),
// the new one in area 2 (fuel 2, 300 XP). Each test saves the new one over the old one while
// its files can't all be put in place.
class Stuck : public Interrupted {
protected:
    struct Found {
        int area, fuel, xp;
        bool operator==(const Found&) const = default;
        friend std::ostream& operator<<(std::ostream& o, const Found& f) {
            return o << "area " << f.area << ", fuel " << f.fuel << ", " << f.xp << " XP";
        }
    };
    static constexpr Found kOld{6, 1, 100}, kNew{2, 2, 300};

    void SetUp() override {
        play(kOld);
        ASSERT_TRUE(save_now());
        old_save = folder();
        play(kNew);
        steps = testsupport::steps_of([this] { EXPECT_TRUE(save_now()); });
        new_save = folder();
        record_renamed = size_t(std::find(steps.begin(), steps.end(), "rename") - steps.begin());
        restore(old_save);
    }
    void play(const Found& f) {
        if (h.root().current_scene != f.area) enter(f.area);
        campfire().fuel = f.fuel;
        h.g().craftingXP = f.xp;
    }
    static Found found_by(GameHarness& g) {
        return {g.root().current_scene, g.node_as<game::Campfire>(kStructures + "Campfire")->fuel, g.g().craftingXP};
    }
    // What the main menu's Load of another process finds, and Load Game after a death in this one.
    Found loaded_by_a_new_process() {
        GameHarness next(h.data_dir());
        savetest::load_from_menu(next);
        return found_by(next);
    }
    Found loaded_after_a_death() {
        h.g().health = 0;
        h.frames(1);
        EXPECT_TRUE(h.press("UI/gameover/LoadGame"));
        savetest::frames_until_built(h);
        h.frames(1);
        return found_by(h);
    }
    // Saves what `f` plays; true when the save stands. `told` says whether the player was told
    // the game could not be saved.
    bool save_telling(const Found& f, bool& told) {
        play(f);
        auto* messages = h.node_as<bc::AnimationPlayer>("UI/messages/AnimationPlayer");
        messages->play("axe");
        const bool stands = save_now();
        h.frames(1);
        told = messages->last_played() == "not_saved" &&
               h.node_as<bc::Label>("UI/messages/healthbox/text")->text == "Saving failed";
        return stands;
    }
};

TEST_F(Stuck, AFolderWhereTheNodeFileGoesKeepsTheNewSaveWaitingAndEveryLoadFindsItWhole) {
    const std::filesystem::path in_the_way = h.data_dir() / game::save::SAVE_PATH;
    std::filesystem::remove(in_the_way);
    std::filesystem::create_directories(in_the_way / "inside");
    bool told = false;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(save_telling(kNew, told));  // committed: the new save stands
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(told);
    EXPECT_NE(log.find("the game was saved, but is put in place only at the next start, load or save: cannot replace"),
              std::string::npos)
        << log;
    EXPECT_EQ(loaded_by_a_new_process(), kNew);
    EXPECT_EQ(loaded_after_a_death(), kNew);
    // Every later save is refused while the folder stands, and the player is told each time.
    EXPECT_FALSE(save_telling({2, 3, 400}, told));
    EXPECT_TRUE(told);
    EXPECT_EQ(loaded_by_a_new_process(), kNew);

    // Once the folder is gone, the next start puts the new save in place, and saves work again.
    std::filesystem::remove_all(in_the_way);
    EXPECT_EQ(loaded_by_a_new_process(), kNew);
    EXPECT_EQ(folder(), new_save);
    EXPECT_TRUE(save_telling({2, 3, 400}, told));
    EXPECT_FALSE(told);
    EXPECT_EQ(loaded_by_a_new_process(), (Found{2, 3, 400}));
}

TEST_F(Stuck, StepsFailingFromAnyPointOnThroughTheNextLoadsLeaveEachLoadWhollyTheOldOrTheNewSave) {
    // As a failing disk: every step fails from the step `from` on, until the disk is mended.
    const size_t committed_from = record_renamed + 2;
    for (size_t from = 0; from < steps.size(); ++from) {
        const std::string what = "failing from step " + std::to_string(from) + " (" + steps[from] + ")";
        const Found expected = from >= committed_from ? kNew : kOld;
        size_t seen = 0;
        bc::set_write_fault_hook([&](const std::string&) { return seen++ < from; });
        bool told = false;
        EXPECT_EQ(save_telling(kNew, told), from >= committed_from) << what;
        EXPECT_TRUE(told) << what;
        EXPECT_EQ(loaded_by_a_new_process(), expected) << what;
        EXPECT_EQ(loaded_after_a_death(), expected) << what;
        bc::set_write_fault_hook(nullptr);
        EXPECT_EQ(loaded_by_a_new_process(), expected) << what << ", mended";
        EXPECT_EQ(folder(), expected == kNew ? new_save : old_save) << what << ", mended";
        restore(old_save);
    }
}

TEST_F(Saving, NothingIsWrittenWhileDeadWhileALoadIsPendingOrOutsideAnArea) {
    h.frames(1);
    EXPECT_FALSE(save_now());  // the main menu
    enter(2);
    ASSERT_TRUE(save_now());
    const std::string before = file(game::save::SAVE_PATH);
    campfire().fuel = 9;
    h.g().dead = 1;
    EXPECT_FALSE(save_now());
    h.g().dead = 0;
    h.g().health = 0;
    EXPECT_FALSE(save_now());
    h.g().health = 100;
    saver().loading = 1;
    EXPECT_FALSE(save_now());
    saver().loading = 0;
    h.root().switch_to(3);  // the old area goes, the new one is not built yet
    EXPECT_FALSE(save_now());
    EXPECT_EQ(file(game::save::SAVE_PATH), before);
    h.frames(2);
    EXPECT_TRUE(save_now());
}

}  // namespace
