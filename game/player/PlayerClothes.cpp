/*
 * Turns the worn chest, legs and feet ids into picture paths for the sprites of the player's
 * figure. `getgear` copies the ids from the equipment into the three fields, and `setgear` works
 * from those fields alone, so a change of gear shows only after both have run in that order. For
 * each group `setgear` finds which garment is worn, then reads that garment's column of the part
 * tables, or the last column when the group is bare.
 */
#include "game/player/PlayerClothes.h"

#include <iterator>
#include <string>

#include "engine/scene/sprite.h"
#include "game/core/links.h"
#include "game/items/equipment.h"

namespace game {

namespace {

// The figure's parts, by their paths below the player, in three groups; a cell names the file
// in the garment's folder, an "Assets/..." path in full, or "" for no picture.
struct Part {
    const char* path;
    const char* garment[4];  // garment 1, 2, 3 of the group, then bare
};

const Part kChestParts[] = {
    {"hip/Body/neck", {"neck.png", "neck.png", "neck.png", "neck.png"}},
    {"hip/Body/neck/head", {"head.png", "head.png", "head.png", "head.png"}},
    {"hip/Body/Body_texture", {"chest.png", "chest.png", "chest.png", "chest.png"}},
    // A jacket covers the hip, so its picture moves from the hip to the jacket's hip part.
    {"hip", {"", "", "", "hip.png"}},
    {"hip/Body/hip_texture", {"hip.png", "hip.png", "hip.png", ""}},
    {"hip/Body/R_Arm", {"upper_arm.png", "upper_arm.png", "upper_arm.png", "upper_arm.png"}},
    {"hip/Body/R_Arm/R_forearm", {"lower_arm.png", "lower_arm.png", "lower_arm.png", "lower_arm.png"}},
    {"hip/Body/R_Arm/R_forearm/R_Hand",
     {"Assets/Player/Naked/hand.png", "Assets/Player/Naked/hand.png", "hand.png", "hand.png"}},
    {"hip/Body/L_Arm", {"upper_arm.png", "upper_arm.png", "upper_arm.png", "upper_arm.png"}},
    {"hip/Body/L_Arm/L_forearm", {"lower_arm.png", "lower_arm.png", "lower_arm.png", "lower_arm.png"}},
    {"hip/Body/L_Arm/L_forearm/L_Hand",
     {"Assets/Player/Naked/hand.png", "Assets/Player/Naked/hand.png", "hand.png", "hand.png"}},
};
const Part kLegsParts[] = {
    {"hip/L_upper_leg", {"upper_leg.png", "upper_leg.png", "upper_leg.png", "upper_leg.png"}},
    {"hip/L_upper_leg/L_lower_leg", {"lower_leg.png", "lower_leg.png", "lower_leg.png", "lower_leg.png"}},
    {"hip/R_upper_leg", {"upper_leg.png", "upper_leg.png", "upper_leg.png", "upper_leg.png"}},
    {"hip/R_upper_leg/R_lower_leg", {"lower_leg.png", "lower_leg.png", "lower_leg.png", "lower_leg.png"}},
};
const Part kFeetParts[] = {
    {"hip/L_upper_leg/L_lower_leg/L_foot", {"foot.png", "foot.png", "foot.png", "foot.png"}},
    {"hip/R_upper_leg/R_lower_leg/R_foot", {"foot.png", "foot.png", "foot.png", "foot.png"}},
};

// The garment's index picks both the folder here and the column in `parts`, so the two orders must
// agree.
struct Group {
    BodyPart part;           // where the group's three garments are worn
    const char* folders[3];  // their folders under "Assets/Player/"
    const Part* parts;
    size_t count;
};
// The rows stand in the order of `worn` in `setgear`, which pairs them by index. Feet use the
// trousers' folders, since the foot pictures lie there.
const Group kGroups[] = {
    {BodyPart::Chest, {"HideJacket", "FurJacket", "LeafCoat"}, kChestParts, std::size(kChestParts)},
    {BodyPart::Legs, {"Hide_trousers", "FurLegs", "leaf_trousers"}, kLegsParts, std::size(kLegsParts)},
    {BodyPart::Feet, {"Hide_trousers", "FurLegs", "leaf_trousers"}, kFeetParts, std::size(kFeetParts)},
};

// For "FurJacket", "head.png" becomes "Assets/Player/FurJacket/head.png", while the full path of
// the naked hand is kept. An empty cell stays empty; with a folder put before it, it would no
// longer mean no picture.
std::string picture(const char* folder, const std::string& cell) {
    if (cell.empty() || cell.rfind("Assets/", 0) == 0) return cell;
    return std::string("Assets/Player/") + folder + "/" + cell;
}

}  // namespace

void PlayerClothes::bind(bc::ClassBuilder<PlayerClothes>& b) {
    b.prop("Chest", &PlayerClothes::Chest).prop("Legs", &PlayerClothes::Legs).prop("Feet", &PlayerClothes::Feet);
    b.method("getgear", &PlayerClothes::getgear).method("setgear", &PlayerClothes::setgear);
}

void PlayerClothes::ready() {
    getgear();
    setgear();
}

void PlayerClothes::getgear() {
    const Equipment* equipment = Links::of(*this).equipment;
    // Gives 0 both when there is no equipment and when the slot holds no record.
    auto id_in = [&](Worn w) {
        const ItemStack* r = equipment ? equipment->worn(w) : nullptr;
        return r ? r->id : 0;
    };
    Chest = id_in(Worn::Chest);
    Legs = id_in(Worn::Legs);
    Feet = id_in(Worn::Feet);
}

void PlayerClothes::setgear() {
    const int worn[3] = {Chest, Legs, Feet};
    for (size_t g = 0; g < std::size(kGroups); ++g) {
        const Group& group = kGroups[g];
        // A negative result means no garment of this group is worn; 0 to 2 index its folders and
        // columns.
        const int k = garment_in_group(group.part, worn[g]);
        const bool dressed = k >= 0;
        const char* folder = dressed ? group.folders[k] : "Naked";
        // Every part is written each time, bare or dressed, so nothing of the previous garment
        // remains. Taking off a jacket, for example, gives "hip" its naked picture again and
        // empties "hip/Body/hip_texture".
        for (size_t p = 0; p < group.count; ++p) {
            const Part& part = group.parts[p];
            // The parts hang from the player, this node's parent.
            if (auto* sprite = require<bc::Sprite>(std::string("../") + part.path))
                sprite->texture = picture(folder, part.garment[dressed ? k : 3]);
        }
    }
}

}  // namespace game
