#include "game/scripts/saving/save_game.h"

namespace game {

void save::bind(bc::ClassBuilder<save>& b) {
    b.prop("loading", &save::loading);
    b.method("load_scene", &save::load_scene);
}

bool save::load_scene() { return false; }

}  // namespace game
