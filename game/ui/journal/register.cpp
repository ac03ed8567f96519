/*
 * Adds the journal's classes to the class registry. SpeciesPage itself is absent because its
 * constructor needs a table; the four pages derived from it supply one.
 */
#include "engine/core/registry.h"
#include "game/ui/journal/Journal.h"
#include "game/ui/journal/LevelUp.h"
#include "game/ui/journal/Levels_and_xp.h"
#include "game/ui/journal/Objectives.h"
#include "game/ui/journal/Skills.h"
#include "game/ui/journal/species.h"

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
    r.add<LevelUp>();
}

}  // namespace game
