// The bag screen: opening and closing, the HUD buttons' rule, the waterskin, the layout.
#include <gtest/gtest.h>

#include "engine/scene/audio_player.h"
#include "engine/scene/canvas.h"
#include "engine/scene/label.h"
#include "engine/scene/texture_button.h"
#include "game/core/hud_layout.h"
#include "game/ui/bag/Inventory.h"
#include "tests/game/ui/bag/bag_fixture.h"

namespace {

using game::GameHarness;
using itemtest::kBag;

// True only when the node and its whole chain of parents are visible, unlike the node's own
// visible flag. The lookup isn't checked, so the path has to name an existing node of that type.
bool shown(GameHarness& h, const std::string& path) { return h.node_as<bc::Node2D>(path)->is_visible_in_tree(); }

TEST(BagScreen, TheBagButtonOpensAndClosesTheScreenAndRegroupsMaterials) {
    GameHarness h;
    h.enter_area(1);
    game::global& g = h.g();
    auto& materials = *h.node_as<game::Materials>(kBag + "Materials");
    materials.add_item(game::item_id(game::MaterialId::Wood), "Wood", "w.png", 10, "Crafting material");
    materials.add_item(game::item_id(game::MaterialId::Stick), "Stick", "s.png", 5, "Crafting material");
    // Places the wood again as a separate stack where add_item could have topped up the first, so
    // the list reads Wood 10, Stick 5, Wood 10 and the opening has something to merge.
    materials.stacks.place(materials.stacks[0]);
    EXPECT_FALSE(shown(h, kBag + "Equip"));
    auto* sound = h.node_as<bc::AudioPlayer>("UI/Inventory/bag_sound");
    h.frames(1);
    g.mapvisibility = 1;  // another screen closes as the bag opens
    // Opening prints the two gear sums, and nothing is worn here, so both lines say 0.
    testing::internal::CaptureStdout();
    ASSERT_TRUE(h.press("UI/Inventory/Bag_button"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Warmth : 0\nWaterproof : 0\n");
    EXPECT_EQ(g.inventoryvisibility, 1);
    EXPECT_EQ(g.mapvisibility, 0);
    EXPECT_EQ(sound->play_count(), 1);
    EXPECT_EQ(materials.get_Listsize(), 2);  // the two wood stacks poured together
    // The wood sits at index 1 because re-adding the front stack takes it out and pours it into
    // the later one: Stick 5, then Wood 10 + 10 = 20.
    EXPECT_EQ(materials.get_item_quantity(1), 20);
    // The flags change with the press itself, but what is shown is checked a frame later, when the
    // nodes have caught up with them.
    h.frames(1);
    for (const char* part : {"Equip", "Caption", "Background", "FoodAndDrink/slot_list", "Clothes/slot_list"})
        EXPECT_TRUE(shown(h, kBag + part)) << part;
    EXPECT_TRUE(shown(h, kBag + "FoodAndDrink/slot_list/Item_Slot1"));  // the bag opens on the food
    EXPECT_FALSE(shown(h, kBag + "Materials/slot_list/Item_Slot1"));
    // The button's own tint tells the state: red while the bag is open, white once it is closed.
    EXPECT_EQ(h.node_as<bc::Node2D>("UI/Inventory/Bag_button")->self_modulate, bc::Color(1, 0, 0, 1));
    EXPECT_TRUE(shown(h, "UI/Inventory/Bag_button"));
    EXPECT_FALSE(shown(h, "UI/Inventory/Waterskin"));  // no drinking while a screen is open

    g.craftvisibility = 1;  // closing clears every screen flag
    // The same button closes the bag, so it has to stay visible and pressable while the screen is
    // open.
    ASSERT_TRUE(h.press("UI/Inventory/Bag_button"));
    EXPECT_EQ(g.inventoryvisibility + g.craftvisibility, 0);
    // Still one play: the sound belongs to opening, and closing adds none.
    EXPECT_EQ(sound->play_count(), 1);
    h.frames(1);
    EXPECT_FALSE(shown(h, kBag + "Equip"));
    EXPECT_FALSE(shown(h, kBag + "FoodAndDrink/slot_list"));
    EXPECT_EQ(h.node_as<bc::Node2D>("UI/Inventory/Bag_button")->self_modulate, bc::Color(1, 1, 1, 1));
}

TEST(BagScreen, TheOpenBagTakesTheTapsThatLandOnIt) {
    GameHarness h;
    h.enter_area(1);
    // Half of 1920 by 1080, in screen coordinates.
    const bc::Vec2 middle{960, 540};
    // A button of the world under the middle of the screen, as a pick-up's would be.
    auto behind = std::make_unique<bc::TextureButton>();
    behind->set_name("behind");
    behind->size = {40, 40};
    // The button lives in the world, so the screen point is moved by the view's origin. Taking off
    // half of the 40 by 40 size centres it under the tap.
    behind->position = h.tree().view_origin() + middle - bc::Vec2(20, 20);
    // Ownership moves to the world here and the unique_ptr is left empty, so the returned pointer
    // is the one to compare with later.
    bc::Node* world_button = h.world()->add_child(std::move(behind));
    // With the bag closed the tap reaches the world button. This shows that the button really lies
    // under the point, without which the check on the open bag would prove nothing.
    EXPECT_EQ(h.tree().pointer_down(middle, 1), world_button);
    // Pointer 1 is lifted before it is used again, so the next press starts fresh.
    h.tree().pointer_up(1);
    ASSERT_TRUE(h.press("UI/Inventory/Bag_button"));
    h.frames(1);
    // The same point now belongs to the bag's background, and the world button behind it gets
    // nothing.
    EXPECT_EQ(h.tree().pointer_down(middle, 1), h.node(kBag + "Background"));
    h.tree().pointer_up(1);
}

TEST(BagScreen, ClosingTheBagLeavesAnOpenPanelWorking) {
    GameHarness h;
    h.enter_area(1);
    h.node_as<game::FoodAndDrink>(kBag + "FoodAndDrink")
        ->add_item(game::item_id(game::FoodId::BlueBerry), "BlueBerry", "b.png", 3, 2, 5, 5, 5);
    ASSERT_TRUE(h.press("UI/Inventory/Bag_button"));
    h.frames(1);
    // Opens the detail panel on the berries, which also sets inventory_view to 1.
    ASSERT_TRUE(h.press(kBag + "FoodAndDrink/slot_list/Item_Slot1/Icon"));
    // Closes the bag while the panel is still open.
    ASSERT_TRUE(h.press("UI/Inventory/Bag_button"));
    h.frames(1);
    // The panel doesn't go away with the grid: it stays visible and inventory_view stays 1 until
    // one of the panel's own buttons closes it.
    EXPECT_TRUE(shown(h, kBag + "FoodAndDrink/ItemView"));
    EXPECT_EQ(h.g().inventory_view, 1);
    ASSERT_TRUE(h.press(kBag + "FoodAndDrink/ItemView/Eat"));
    EXPECT_EQ(h.g().inventory_view, 0);
    // One of the three berries was eaten, so the panel still acted on its stack with the bag
    // closed.
    EXPECT_EQ(h.node_as<game::FoodAndDrink>(kBag + "FoodAndDrink")->get_item_quantity(0), 2);
}

TEST(BagScreen, TheHudButtonsHideInTheMenuWhileSeatedAndForOtherScreens) {
    GameHarness h;
    // No area has been entered yet, so these frames run in the main menu.
    h.frames(2);
    EXPECT_FALSE(shown(h, "UI/Inventory/Bag_button"));  // the main menu
    EXPECT_FALSE(shown(h, "UI/Inventory/Waterskin"));
    h.enter_area(1);
    h.frames(1);
    game::global& g = h.g();
    EXPECT_TRUE(shown(h, "UI/Inventory/Bag_button"));
    EXPECT_TRUE(shown(h, "UI/Inventory/Waterskin"));
    g.hide_menu_buttons = 1;
    h.frames(1);
    EXPECT_FALSE(shown(h, "UI/Inventory/Bag_button"));
    // A hidden button can't be pressed: press reports false, which is why other tests assert its
    // result.
    EXPECT_FALSE(h.press("UI/Inventory/Bag_button"));
    EXPECT_FALSE(shown(h, "UI/Inventory/Waterskin"));
    g.journalvisibility = 1;  // standing up with the journal open: the bag button stays away
    g.hide_menu_buttons = 0;
    h.frames(1);
    EXPECT_FALSE(shown(h, "UI/Inventory/Bag_button"));
    EXPECT_FALSE(shown(h, "UI/Inventory/Waterskin"));
    // With both flags at 0 again the two buttons come back on the next frame.
    g.journalvisibility = 0;
    h.frames(1);
    EXPECT_TRUE(shown(h, "UI/Inventory/Bag_button"));
    EXPECT_TRUE(shown(h, "UI/Inventory/Waterskin"));
}

TEST(BagScreen, TheWaterskinGivesTenDrinksOfCleanWater) {
    GameHarness h;
    h.enter_area(1);
    h.frames(1);
    game::global& g = h.g();
    auto* sound = h.node_as<bc::AudioPlayer>("UI/Inventory/Waterskin/drink_sound");
    // A new game starts with a full skin of clean water, and this is the tint that goes with it.
    EXPECT_EQ(h.node_as<bc::Node2D>("UI/Inventory/Waterskin")->self_modulate, *bc::Color::from_hex("00edff"));
    EXPECT_EQ(h.node_as<bc::Label>("UI/Inventory/Waterskin/Label")->text, "10/10");
    g.Thirst = 95;
    ASSERT_TRUE(h.press("UI/Inventory/Waterskin"));
    // One drink adds 30: 95 + 30 = 125.
    EXPECT_EQ(g.Thirst, 125);
    EXPECT_EQ(g.waterskin, 9);
    // Nine drinks are left for twelve presses, so the last three find the skin empty. They still
    // return true, because press tells that the button took the tap, not that anything was drunk.
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(h.press("UI/Inventory/Waterskin"));
    EXPECT_EQ(g.waterskin, 0);
    // One play for the first drink and nine in the loop; the presses on the empty skin are silent.
    EXPECT_EQ(sound->play_count(), 10);
    h.frames(1);
    EXPECT_EQ(h.node_as<bc::Label>("UI/Inventory/Waterskin/Label")->text, "0/10");
    g.waterskin = 7;
    g.waterskin_purity = 1;  // not clean: no drink
    // Kept as read, so the next check doesn't depend on where the ten drinks left the value.
    const int thirst = g.Thirst;
    ASSERT_TRUE(h.press("UI/Inventory/Waterskin"));
    EXPECT_EQ(g.Thirst, thirst);
    h.frames(1);
    // The refused drink uses up no water either: the label still reads 7.
    EXPECT_EQ(h.node_as<bc::Label>("UI/Inventory/Waterskin/Label")->text, "7/10");
}

// The bag keeps its 1920-wide size where it fits, shrinks on a narrower screen or to stay below the
// survival bars, never grows past it, and stands below the row of HUD buttons clear of the bars, in
// the middle of the screen where there is room beside them, again after a resize.
TEST(BagScreen, TheScreenFitsBelowTheButtonRowInTheMiddle) {
    // The scale applies to a bag 1920 wide: 0.9375 draws it 1800 wide, 0.75 draws it 1440 wide.
    // The last two windows differ in pixels but share the 4:3 shape, so they expect the same
    // scale. The two wide ones reach 1.0 and stop there.
    const struct {
        int w, h;
        double scale;
        bool middle;
    } sizes[] = {{1920, 1080, 0.9375, true},
                 {2340, 1080, 1.0, false},
                 {2560, 1080, 1.0, false},
                 {1600, 1200, 0.75, true},
                 {800, 600, 0.75, true}};
    for (auto s : sizes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        // Each case starts at 1920 by 1080 and is then resized, so the layout has to follow the
        // window and not only its starting size.
        GameHarness h(1920, 1080);
        h.tree().set_window_size(s.w, s.h);
        h.frames(1);
        // kBag ends with a slash for joining child paths; without it the path names the bag node
        // itself.
        auto* bag = h.node_as<game::Inventory>(kBag.substr(0, kBag.size() - 1));
        const bc::Vec2 screen = h.tree().logical_size();
        EXPECT_DOUBLE_EQ(bag->scale_factor, s.scale);
        EXPECT_EQ(bag->scale, bc::Vec2(s.scale, s.scale));
        // The background stands for the bag's whole extent, measured as drawn, after scaling.
        const bc::Rect drawn = bc::drawn_on_screen(h.tree(), *h.node_as<bc::Node2D>(kBag + "Background"));
        const bc::Rect room = game::below_hud_row(screen);
        if (s.middle) {
            EXPECT_NEAR(drawn.x + drawn.w / 2, screen.x / 2, 1e-6);
        }
        EXPECT_FALSE(drawn.intersects(game::kSurvivalBars));
        EXPECT_GE(drawn.x, room.x);
        // The top and bottom bounds allow 1e-6, so an edge that lands exactly on the limit doesn't
        // fail through rounding.
        EXPECT_GE(drawn.y, room.y - 1e-6);
        EXPECT_LE(drawn.x + drawn.w, room.x + room.w);
        EXPECT_LE(drawn.y + drawn.h, room.y + room.h + 1e-6);
    }
}

}  // namespace
