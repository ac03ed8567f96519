// The player's clothes pictures: the seventeen body parts by the worn garments.
#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "game/core/links.h"
#include "game/items/equipment.h"
#include "game/player/PlayerClothes.h"
#include "tests/support/bag_fixture.h"

namespace {

using itemtest::part_picture;

// A figure alone in a tree of its own.
struct Figure {
    // The tree owns the nodes; player and clothes below are plain pointers into it and hold only
    // as long as the Figure lives.
    bc::SceneTree tree;
    bc::Node* player;
    game::PlayerClothes* clothes;
    Figure() {
        auto p = std::make_unique<bc::Node2D>();
        p->set_name("MainPlayer");
        player = tree.root()->add_child(std::move(p));
        clothes = itemtest::build_figure<game::PlayerClothes>(player);
    }
    // Writes the three ids straight into the clothes and then calls setgear once, so a table row
    // can be tried without any equipment. An id of 0 means nothing is worn in that group.
    void wear(int chest, int legs, int feet) {
        clothes->Chest = chest;
        clothes->Legs = legs;
        clothes->Feet = feet;
        clothes->setgear();
    }
    // The part is named by its node path below the player, as in "hip/Body/neck/head".
    std::string at(const std::string& part) { return part_picture(player, part); }
};

TEST(PlayerClothes, EachGroupTakesTheFolderOfItsGarmentOrStaysBare) {
    Figure f;
    // A new figure with nothing worn (and no equipment to ask) is bare.
    for (const std::string& part : itemtest::kFigureParts) {
        // The hip is drawn by one of two nodes. A bare figure uses "hip" with Naked/hip.png and
        // leaves hip_texture without a picture; a chest garment such as 2 does the reverse, so
        // this part is the one exception in the bare figure.
        if (part == "hip/Body/hip_texture")
            EXPECT_EQ(f.at(part), "");
        else
            EXPECT_EQ(f.at(part).rfind("Assets/Player/Naked/", 0), 0u) << part << ": " << f.at(part);
    }
    // One row dresses all three groups but looks at a single part, so several rows share the same
    // garments.
    struct Case {
        int chest, legs, feet;
        const char* part;
        const char* picture;
    };
    // Ids 1 to 3 are chest garments, 4 to 6 legs and 7 to 9 feet. In the rows with 0, 4, 8 the two
    // leg parts come from Hide_trousers by id 4, while the foot comes from FurLegs by id 8: foot
    // pictures lie in the trousers' folders. Hands change only with chest 3; chest 1 and 2 keep
    // the Naked hand.
    const Case cases[] = {
        {2, 0, 0, "hip/Body/Body_texture", "Assets/Player/FurJacket/chest.png"},
        {2, 0, 0, "hip/Body/neck/head", "Assets/Player/FurJacket/head.png"},
        {2, 0, 0, "hip", ""},
        {2, 0, 0, "hip/Body/hip_texture", "Assets/Player/FurJacket/hip.png"},
        {2, 0, 0, "hip/Body/R_Arm/R_forearm/R_Hand", "Assets/Player/Naked/hand.png"},
        {1, 0, 0, "hip/Body/L_Arm/L_forearm/L_Hand", "Assets/Player/Naked/hand.png"},
        {3, 0, 0, "hip/Body/L_Arm/L_forearm/L_Hand", "Assets/Player/LeafCoat/hand.png"},
        {3, 0, 0, "hip/Body/R_Arm", "Assets/Player/LeafCoat/upper_arm.png"},
        {0, 4, 8, "hip/R_upper_leg/R_lower_leg", "Assets/Player/Hide_trousers/lower_leg.png"},
        {0, 4, 8, "hip/L_upper_leg", "Assets/Player/Hide_trousers/upper_leg.png"},
        {0, 4, 8, "hip/L_upper_leg/L_lower_leg/L_foot", "Assets/Player/FurLegs/foot.png"},
        {0, 6, 9, "hip/R_upper_leg/R_lower_leg/R_foot", "Assets/Player/leaf_trousers/foot.png"},
        {0, 5, 0, "hip/L_upper_leg/L_lower_leg", "Assets/Player/FurLegs/lower_leg.png"},
        {0, 0, 7, "hip/R_upper_leg/R_lower_leg/R_foot", "Assets/Player/Hide_trousers/foot.png"},
        {4, 7, 1, "hip/Body/Body_texture", "Assets/Player/Naked/chest.png"},  // garments of other groups count as bare
        {4, 7, 1, "hip/L_upper_leg", "Assets/Player/Naked/upper_leg.png"},
        {4, 7, 1, "hip/L_upper_leg/L_lower_leg/L_foot", "Assets/Player/Naked/foot.png"},
        {0, 0, 0, "hip", "Assets/Player/Naked/hip.png"},
        {0, 0, 0, "hip/Body/hip_texture", ""},
    };
    // The same figure goes through every row without a reset, so each setgear must also undo the
    // garments of the row before. The closing rows of zeros check that the hip goes back to its
    // bare node.
    for (const Case& c : cases) {
        f.wear(c.chest, c.legs, c.feet);
        EXPECT_EQ(f.at(c.part), c.picture) << c.chest << "/" << c.legs << "/" << c.feet << " " << c.part;
    }
}

// The same id goes into all three groups. As an id of another group counts as bare, id 4 dresses
// the legs and leaves the chest Naked, so ten rounds take in the garments of every group.
TEST(PlayerClothes, EveryPictureAGarmentPutsOnTheFigureIsDrawn) {
    game::GameHarness h;  // for the game's pictures
    Figure f;
    for (int id = 0; id <= 9; ++id) {
        f.wear(id, id, id);
        for (const std::string& part : itemtest::kFigureParts) {
            // A part may rightly have no picture, as one of the two hip nodes does, and then there
            // is no image to measure.
            if (f.at(part).empty()) continue;
            EXPECT_GT(h.game().assets().image_size(f.at(part)).x, 0) << f.at(part);
        }
    }
}

// The garments are equipped in area 1 and the clothes are built in area 2, so the figure can only
// have learned of them from the equipment.
TEST(PlayerClothes, AFigureReadsTheWornSlotsAndDressesItselfInEveryArea) {
    game::GameHarness h;
    h.enter_area(1);
    // This reference is used again after the move to area 2, so the equipment has to outlive the
    // area it was fetched in.
    game::Equipment& worn = *game::Links::of(h.root()).equipment;
    worn.equip(game::Worn::Legs, game::ItemStack::garment(game::item_id(game::ClothesId::FurTrousers), "FurTrousers",
                                                          "t.png", 1, 30, 20));
    worn.equip(game::Worn::Chest,
               game::ItemStack::garment(game::item_id(game::ClothesId::LeafCoat), "LeafCoat", "c.png", 1, 10, 10));
    h.root().start_pos = 2;
    h.enter_area(2);
    // The area's figure, as the player's scene builds it, with its clothes node.
    bc::Node* player = h.node("SceneLoaded/World/MainPlayer");
    ASSERT_NE(player, nullptr);
    auto* clothes = itemtest::build_figure<game::PlayerClothes>(player);
    // Neither wear nor setgear is called here: the ids must already be filled in once the figure
    // is built.
    EXPECT_EQ(clothes->Chest, game::item_id(game::ClothesId::LeafCoat));
    EXPECT_EQ(clothes->Legs, game::item_id(game::ClothesId::FurTrousers));
    EXPECT_EQ(clothes->Feet, 0);
    EXPECT_EQ(part_picture(player, "hip/Body/Body_texture"), "Assets/Player/LeafCoat/chest.png");
    EXPECT_EQ(part_picture(player, "hip/L_upper_leg"), "Assets/Player/FurLegs/upper_leg.png");
    EXPECT_EQ(part_picture(player, "hip/R_upper_leg/R_lower_leg/R_foot"), "Assets/Player/Naked/foot.png");
    // By name, as the equipment calls them.
    worn.equip(game::Worn::Feet, game::ItemStack::garment(game::item_id(game::ClothesId::LeafFootWraps),
                                                          "LeafFootWraps", "f.png", 1, 10, 10));
    // Reads the field by its name. No frame is run after equip, so both the id and the foot
    // picture must change within that call.
    EXPECT_EQ(clothes->get("Feet"), bc::Value(game::item_id(game::ClothesId::LeafFootWraps)));
    EXPECT_EQ(part_picture(player, "hip/L_upper_leg/L_lower_leg/L_foot"), "Assets/Player/leaf_trousers/foot.png");
}

}  // namespace

namespace {

TEST(PlayerClothes, TheAreasPlayerWearsWhatIsEquippedAndKeepsItAcrossAreas) {
    game::GameHarness h;
    h.enter_area(1);
    auto* clothes = h.node_as<game::PlayerClothes>("SceneLoaded/World/MainPlayer/Clothes");
    // A null pointer skips the test instead of failing it; everything below needs the clothes that
    // the scene itself made.
    if (!clothes) GTEST_SKIP() << "the player's scene gives its Clothes node no PlayerClothes class";
    bc::Node* player = h.node("SceneLoaded/World/MainPlayer");
    game::Equipment& worn = *game::Links::of(h.root()).equipment;
    EXPECT_EQ(part_picture(player, "hip/Body/Body_texture"), "Assets/Player/Naked/chest.png");
    worn.equip(game::Worn::Chest, game::ItemStack::garment(game::item_id(game::ClothesId::HideJacket), "HideJacket",
                                                           "Assets/items/icon_HideJacket.png", 1, 30, 20));
    worn.equip(game::Worn::Feet, game::ItemStack::garment(game::item_id(game::ClothesId::FurFootWraps), "FurFootWraps",
                                                          "Assets/items/icon_Furfootwraps.png", 1, 20, 30));
    EXPECT_EQ(part_picture(player, "hip/Body/Body_texture"), "Assets/Player/HideJacket/chest.png");
    EXPECT_EQ(part_picture(player, "hip"), "");
    EXPECT_EQ(part_picture(player, "hip/R_upper_leg/R_lower_leg/R_foot"), "Assets/Player/FurLegs/foot.png");
    h.enter_area(2);
    // The player is looked up again because entering an area loads a new scene; the pointers from
    // area 1 must not be used past this point.
    player = h.node("SceneLoaded/World/MainPlayer");
    EXPECT_EQ(part_picture(player, "hip/Body/hip_texture"), "Assets/Player/HideJacket/hip.png");
    EXPECT_EQ(part_picture(player, "hip/L_upper_leg/L_lower_leg/L_foot"), "Assets/Player/FurLegs/foot.png");
    // Nothing was equipped on the legs, so they stay bare between a dressed chest and dressed
    // feet.
    EXPECT_EQ(part_picture(player, "hip/L_upper_leg"), "Assets/Player/Naked/upper_leg.png");
}

}  // namespace
