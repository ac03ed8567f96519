// A game in area 1 with the survival clock held, and pick-ups of any kind stood in the area.
#pragma once

#include <string>

#include "game/foraging/PickUp.h"
#include "tests/support/area_fixture.h"

namespace forage_test {

using testsupport::kGround;
using testsupport::kWorld;

// The scene each kind stands in the areas by: its group's folder and the class name's last part.
inline std::string scene_of(const game::PickUpKind& k) {
    std::string folder = k.folder, cls = k.cls;
    const std::string sub = folder.rfind("vegatation", 0) == 0 ? "Vegetation" + folder.substr(10) : folder;
    return "MoveableWorldScenes/" + sub + "/" + cls.substr(cls.rfind('/') + 1);
}

class Forage : public testsupport::AreaFixture {
protected:
    void SetUp() override {
        AreaFixture::SetUp();
        hold_vitals();
    }

    game::ItemStacks& list_of(const game::PickUpKind& k) { return k.food() ? *food : *materials; }
    bc::Node* container(const std::string& name) { return h.node(kWorld + "MoveableWorld/" + name); }

    // Stands a pick-up of that kind in its area container at x, from its own scene.
    game::PickUp* spawn(const game::PickUpKind& k, int type = 0, double x = 4600) {
        const bool resource = std::string(k.folder) == "resources";
        return place<game::PickUp>(scene_of(k), resource ? "MoveableWorld/Resources" : "MoveableWorld/Vegetation", x,
                                   "", [&](game::PickUp& p) {
                                       if (!k.types.empty()) {
                                           EXPECT_TRUE(p.set("type", bc::Value(type)));
                                       }
                                   });
    }

    bool refused() { return messages->is_playing() && messages->current_animation() == "InventorySpace"; }
    bool busy() { return g().pickup == 1 && g().proformingaction == 1; }
};

}  // namespace forage_test
