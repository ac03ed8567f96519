/*
 * Adds the journal and its pages to the class registry, along with the species lists.
 */
#include "engine/core/registry.h"
#include "game/scripts/UI/Journal/Journal.h"
#include "game/scripts/UI/Journal/Levels_and_xp.h"
#include "game/scripts/UI/Journal/Objectives.h"
#include "game/scripts/UI/Journal/Skills.h"
#include "game/scripts/UI/Journal/species.h"
#include "game/scripts/UI/LevelUp.h"

namespace game {

void register_journal(bc::ClassRegistry& r) {
    r.add<Journal>();
    r.add<Levels_and_xp>();
    r.add<Objectives>();
    r.add<Skills>();
    r.add<Animals>();
    r.add<JournalFish>();
    r.add<JournalMushrooms>();
    r.add<berries>();
    // Registered with the journal although its header sits one folder up, in UI.
    r.add<LevelUp>();
}

}  // namespace game
