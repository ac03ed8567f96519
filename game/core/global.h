// `global`: the one record of game state. Every class reads and writes its fields directly by
// name; the field names are also the keys of the globals save file, spelling included.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/core/node.h"
#include "engine/core/saturate.h"

namespace game {

// Limits of what a save file may hold, with room beyond what play reaches: the vitals stay within
// 0..100 but for the moment between a meal and the next fixed step; energy has no lower bound (digging
// spends it at any level); level-ups award 324 skill points in all; XP grows with play, and ten
// million is far past the top level and leaves room for the sums and percentages made of it.
inline constexpr int kWaterskinFull = 10;
inline constexpr int kMostVital = 1000;
inline constexpr int kMostEnergy = 1000000;
inline constexpr int kMostSkillPoints = 1000;
inline constexpr int kTopSkillStep = 5;
inline constexpr int kMostXP = 10000000;

// Every whole-number field of the record, once: its name (also its key in the globals save file,
// spelling included), its start value, and whether the game-over reset puts the start value back
// (`reset`) or leaves the field (`keep`). SAVED rows are the keys of the globals save file, in the
// file's order, with the lowest and highest value a load accepts; FIELD rows are not saved.
// Declarations, the save dictionary, the reset and set-by-name all expand this one list.
#define GAME_GLOBAL_FIELDS(SAVED, FIELD)                                             \
    /* saved: places, the waterskin, survival values and skills */                   \
    SAVED(camera_switch, 0, keep, 0, 1)                                              \
    SAVED(firefly, 0, keep, 0, 1)                                                    \
    SAVED(waterskin, 10, reset, 0, kWaterskinFull)                                   \
    SAVED(waterskin_purity, 0, reset, 0, 1)                                          \
    SAVED(health, 100, reset, 0, kMostVital)                                         \
    SAVED(hunger, 100, reset, 0, kMostVital)                                         \
    SAVED(Thirst, 100, reset, 0, kMostVital)                                         \
    SAVED(fatigue, 100, reset, -kMostEnergy, kMostEnergy)                            \
    SAVED(skillpoints, 0, reset, 0, kMostSkillPoints)                                \
    SAVED(strength, 0, reset, 0, kTopSkillStep)                                      \
    SAVED(energyskill, 0, reset, 0, kTopSkillStep)                                   \
    SAVED(foragingskill, 0, reset, 0, kTopSkillStep)                                 \
    SAVED(duribility, 0, reset, 0, kTopSkillStep)                                    \
    /* saved: discovery flags of the animals */                                      \
    SAVED(rabbitunlocked, 0, reset, 0, 1)                                            \
    SAVED(squirrelunlocked, 0, reset, 0, 1)                                          \
    SAVED(foxunlocked, 0, reset, 0, 1)                                               \
    SAVED(wolfunlocked, 0, reset, 0, 1)                                              \
    SAVED(deerunlocked, 0, reset, 0, 1)                                              \
    SAVED(boarunlocked, 0, reset, 0, 1)                                              \
    SAVED(bearunlocked, 0, reset, 0, 1)                                              \
    SAVED(jaguarunlocked, 0, reset, 0, 1)                                            \
    /* saved: the XP totals */                                                       \
    SAVED(craftingXP, 0, reset, 0, kMostXP)                                          \
    SAVED(fishingXP, 0, reset, 0, kMostXP)                                           \
    SAVED(woodcuttingXP, 0, reset, 0, kMostXP)                                       \
    SAVED(cookingXP, 0, reset, 0, kMostXP)                                           \
    SAVED(huntingXP, 0, reset, 0, kMostXP)                                           \
    SAVED(miningXP, 0, reset, 0, kMostXP)                                            \
    SAVED(foragingXP, 0, reset, 0, kMostXP)                                          \
    /* saved: discovery flags of the mushrooms, berries and fish */                  \
    SAVED(Whitebutton, 0, reset, 0, 1)                                               \
    SAVED(FlyAgaric, 0, reset, 0, 1)                                                 \
    SAVED(Browncap, 0, reset, 0, 1)                                                  \
    SAVED(Chanterelle, 0, reset, 0, 1)                                               \
    SAVED(Giantpuffball, 0, reset, 0, 1)                                             \
    SAVED(Meadowmushroom, 0, reset, 0, 1)                                            \
    SAVED(Deathcap, 0, reset, 0, 1)                                                  \
    SAVED(Crimini, 0, reset, 0, 1)                                                   \
    SAVED(FalseParasol, 0, reset, 0, 1)                                              \
    SAVED(LibertyCap, 0, reset, 0, 1)                                                \
    SAVED(Porotobello, 0, reset, 0, 1)                                               \
    SAVED(Shiitake, 0, reset, 0, 1)                                                  \
    SAVED(SulfurTuft, 0, reset, 0, 1)                                                \
    SAVED(Oystermushroom, 0, reset, 0, 1)                                            \
    SAVED(Enoki, 0, reset, 0, 1)                                                     \
    SAVED(KingTrumpet, 0, reset, 0, 1)                                               \
    SAVED(BlackTrumpet, 0, reset, 0, 1)                                              \
    SAVED(Hedgehog, 0, reset, 0, 1)                                                  \
    SAVED(Morel, 0, reset, 0, 1)                                                     \
    SAVED(Porchini, 0, reset, 0, 1)                                                  \
    SAVED(beech, 0, reset, 0, 1)                                                     \
    SAVED(americanbittersweet, 0, reset, 0, 1)                                       \
    SAVED(bogcranberry, 0, reset, 0, 1)                                              \
    SAVED(cotoneasterberry, 0, reset, 0, 1)                                          \
    SAVED(elderberry, 0, reset, 0, 1)                                                \
    SAVED(hollyberry, 0, reset, 0, 1)                                                \
    SAVED(huckleberry, 0, reset, 0, 1)                                               \
    SAVED(blackcurrant, 0, reset, 0, 1)                                              \
    SAVED(blueberry, 0, reset, 0, 1)                                                 \
    SAVED(rasberry, 0, reset, 0, 1)                                                  \
    SAVED(redcurrant, 0, reset, 0, 1)                                                \
    SAVED(miracleberry, 0, reset, 0, 1)                                              \
    SAVED(oregongrape, 0, reset, 0, 1)                                               \
    SAVED(salmonberry, 0, reset, 0, 1)                                               \
    SAVED(thimbleberry, 0, reset, 0, 1)                                              \
    SAVED(blackcrappieunlocked, 0, reset, 0, 1)                                      \
    SAVED(bluegillunlocked, 0, reset, 0, 1)                                          \
    SAVED(carpunlocked, 0, reset, 0, 1)                                              \
    SAVED(chanelcatfishunlocked, 0, reset, 0, 1)                                     \
    SAVED(cherrybarbunlocked, 0, reset, 0, 1)                                        \
    SAVED(creekchubunlocked, 0, reset, 0, 1)                                         \
    SAVED(eelunlocked, 0, reset, 0, 1)                                               \
    SAVED(flatheadcatfishunlocked, 0, reset, 0, 1)                                   \
    SAVED(freshwaterdrumunlocked, 0, reset, 0, 1)                                    \
    SAVED(halibutunlocked, 0, reset, 0, 1)                                           \
    SAVED(minnowunlocked, 0, reset, 0, 1)                                            \
    SAVED(mollyunlocked, 0, reset, 0, 1)                                             \
    SAVED(pikeunlocked, 0, reset, 0, 1)                                              \
    SAVED(oscarunlocked, 0, reset, 0, 1)                                             \
    SAVED(plattyunlocked, 0, reset, 0, 1)                                            \
    SAVED(salmonunlocked, 0, reset, 0, 1)                                            \
    SAVED(sardineunlocked, 0, reset, 0, 1)                                           \
    SAVED(sealampreyunlocked, 0, reset, 0, 1)                                        \
    SAVED(soleunlocked, 0, reset, 0, 1)                                              \
    SAVED(sterletunlocked, 0, reset, 0, 1)                                           \
    SAVED(sturgeonunlocked, 0, reset, 0, 1)                                          \
    SAVED(tenchunlocked, 0, reset, 0, 1)                                             \
    SAVED(troutunlocked, 0, reset, 0, 1)                                             \
    SAVED(whitecrappieunlocked, 0, reset, 0, 1)                                      \
    SAVED(whitebassunlocked, 0, reset, 0, 1)                                         \
    SAVED(whitesturgeonunlocked, 0, reset, 0, 1)                                     \
    SAVED(yellowperchunlocked, 0, reset, 0, 1)                                       \
    SAVED(arcticgreylingunlocked, 0, reset, 0, 1)                                    \
    SAVED(arcticlampreyunlocked, 0, reset, 0, 1)                                     \
    SAVED(arcticcharunlocked, 0, reset, 0, 1)                                        \
    /* saved: objective flags, in the order of the objectives checklist */           \
    SAVED(collectsticks, 0, keep, 0, 1)                                              \
    SAVED(collectrock, 0, keep, 0, 1)                                                \
    SAVED(craftsharprock, 0, keep, 0, 1)                                             \
    SAVED(craftstoneknife, 0, keep, 0, 1)                                            \
    SAVED(cutoffbark, 0, keep, 0, 1)                                                 \
    SAVED(crafttinder, 0, keep, 0, 1)                                                \
    SAVED(buildcampfire, 0, keep, 0, 1)                                              \
    SAVED(lightcampfire, 0, keep, 0, 1)                                              \
    SAVED(craftfishingrod, 0, keep, 0, 1)                                            \
    SAVED(collectbait, 0, keep, 0, 1)                                                \
    SAVED(catchafish, 0, keep, 0, 1)                                                 \
    SAVED(cookafish, 0, keep, 0, 1)                                                  \
    SAVED(eat, 0, keep, 0, 1)                                                        \
    SAVED(craftanaxe, 0, keep, 0, 1)                                                 \
    SAVED(cutdowntreequest, 0, keep, 0, 1)                                           \
    SAVED(buildshelter, 0, keep, 0, 1)                                               \
    SAVED(cutdowntree, 0, keep, 0, 1)                                                \
    SAVED(sleep, 0, keep, 0, 1)                                                      \
    SAVED(craftaworkbench, 0, keep, 0, 1)                                            \
    SAVED(craftabow, 0, keep, 0, 1)                                                  \
    SAVED(craftarrows, 0, keep, 0, 1)                                                \
    SAVED(huntrabbit, 0, keep, 0, 1)                                                 \
    SAVED(craftshovel, 0, keep, 0, 1)                                                \
    SAVED(buildfurnace, 0, keep, 0, 1)                                               \
    SAVED(craftstonepickaxe, 0, keep, 0, 1)                                          \
    SAVED(minestone, 0, keep, 0, 1)                                                  \
    SAVED(craftironingots, 0, keep, 0, 1)                                            \
    /* survival values and clocks */                                                 \
    FIELD(fatiguemax, 100, reset)                                                    \
    FIELD(bodytemperature, 100, reset)                                               \
    FIELD(bodyheatmovement, -1, reset)                                               \
    FIELD(warmthrating, 1, reset)                                                    \
    FIELD(timebeforeminus, 250, reset)                                               \
    FIELD(minus, 0, reset)                                                           \
    FIELD(timebeforehealthminus, 250, reset)                                         \
    FIELD(dead, 0, reset)                                                            \
    /* environment inputs */                                                         \
    FIELD(time, 12, keep)                                                            \
    FIELD(temperature, 0, reset)                                                     \
    FIELD(raining, 0, keep)                                                          \
    FIELD(sunspeed, 3, keep)                                                         \
    FIELD(stopleft, 0, keep)                                                         \
    FIELD(stopright, 0, keep)                                                        \
    FIELD(in_tent, 0, keep)                                                          \
    FIELD(by_fire, 0, keep)                                                          \
    /* busy flag and animation flags */                                              \
    FIELD(proformingaction, 0, reset)                                                \
    FIELD(pickup, 0, reset)                                                          \
    FIELD(swamppickup, 0, reset)                                                     \
    FIELD(sitting, 0, reset)                                                         \
    FIELD(treecutting, 0, reset)                                                     \
    FIELD(mine, 0, reset)                                                            \
    FIELD(mineswing, 0, reset)                                                       \
    FIELD(swampwalking, 0, reset)                                                    \
    FIELD(fishing, 0, reset)                                                         \
    FIELD(fishingCast, 0, reset)                                                     \
    FIELD(fishingHook, 0, reset)                                                     \
    FIELD(net, 0, reset)                                                             \
    FIELD(running, 0, reset)                                                         \
    /* screen flags */                                                               \
    FIELD(inventoryvisibility, 0, reset)                                             \
    FIELD(journalvisibility, 0, reset)                                               \
    FIELD(craftvisibility, 0, reset)                                                 \
    FIELD(mapvisibility, 0, reset)                                                   \
    FIELD(hide_menu_buttons, 0, reset)                                               \
    FIELD(inventory_view, 0, keep)                                                   \
    /* equipment and gear (the names of what is worn are the two texts) */           \
    FIELD(wooden_arrows, 0, keep)                                                    \
    FIELD(iron_arrows, 0, keep)                                                      \
    FIELD(gear_warmth, 0, reset)                                                     \
    FIELD(gear_waterproof, 0, reset)                                                 \
    /* answers of the inventory checks, cooking tools, building */                   \
    FIELD(material1, 0, reset)                                                       \
    FIELD(material2, 0, reset)                                                       \
    FIELD(material3, 0, reset)                                                       \
    FIELD(ingredient1, 0, reset)                                                     \
    FIELD(ingredient2, 0, reset)                                                     \
    FIELD(ingredient3, 0, reset)                                                     \
    FIELD(ingredient4, 0, reset)                                                     \
    FIELD(CookingPot, 0, reset)                                                      \
    FIELD(Flask, 0, reset)                                                           \
    FIELD(buildblueprint, 1, reset)                                                  \
    FIELD(campfirespawned, 0, reset)                                                 \
    FIELD(tentsspawned, 0, reset)                                                    \
    FIELD(hidetentspawned, 0, reset)                                                 \
    /* ailments: held and reset, set by nothing in the game */                       \
    FIELD(food_poisoning, 0, reset)                                                  \
    FIELD(headache, 0, reset)                                                        \
    FIELD(wound, 0, reset)                                                           \
    FIELD(infection, 0, reset)                                                       \
    FIELD(hypothermia, 0, reset)                                                     \
    FIELD(awake_timer, 0, reset)                                                     \
    /* disciplines: level and the XP band of the level, derived from the XP total */ \
    FIELD(craftinglevel, 1, reset)                                                   \
    FIELD(craftinglevelXP_MAX, 1000, reset)                                          \
    FIELD(craftinglevelXP_MIN, 0, reset)                                             \
    FIELD(fishinglevel, 1, reset)                                                    \
    FIELD(fishinglevelXP_MAX, 1000, reset)                                           \
    FIELD(fishinglevelXP_MIN, 0, reset)                                              \
    FIELD(woodcuttinglevel, 1, reset)                                                \
    FIELD(woodcuttinglevelXP_MAX, 1000, reset)                                       \
    FIELD(woodcuttinglevelXP_MIN, 0, reset)                                          \
    FIELD(cookinglevel, 1, reset)                                                    \
    FIELD(cookinglevelXP_MAX, 1000, reset)                                           \
    FIELD(cookinglevelXP_MIN, 0, reset)                                              \
    FIELD(huntinglevel, 1, reset)                                                    \
    FIELD(huntinglevelXP_MAX, 1000, reset)                                           \
    FIELD(huntinglevelXP_MIN, 0, reset)                                              \
    FIELD(mininglevel, 1, reset)                                                     \
    FIELD(mininglevelXP_MAX, 1000, reset)                                            \
    FIELD(mininglevelXP_MIN, 0, reset)                                               \
    FIELD(foraginglevel, 1, reset)                                                   \
    FIELD(foraginglevelXP_MAX, 1000, reset)                                          \
    FIELD(foraginglevelXP_MIN, 0, reset)

class global : public bc::Node {
    BC_CLASS(global, bc::Node)
public:
    static void bind(bc::ClassBuilder<global>& b);

#define GAME_GLOBAL_DECLARE(name, start, ...) int name = start;
    GAME_GLOBAL_FIELDS(GAME_GLOBAL_DECLARE, GAME_GLOBAL_DECLARE)
#undef GAME_GLOBAL_DECLARE

    // The names of the worn tool and of the arrows in the extra slot ("" for none); not saved.
    std::string tool_equiped, extra_equiped;

    // The globals save dictionary: the saved fields, in their fixed order.
    bc::Dict save() const;
    // Sets a field by its name, as the loader does; false for a name that is no field, a value of
    // the wrong kind, or a value of a saved field outside the range a save may hold.
    bool set_field(const std::string& name, const bc::Value& v);
    // Puts back the start value of every field that a new game or a load after death resets.
    void reset_for_game_over();
    // The energy maximum follows the energy skill: 100 + 50 per step.
    void rebuild_fatiguemax();

    // An action holds the player while it lasts (a timed action, a seat or a menu at a structure,
    // death): `begin_action` raises the busy flag `proformingaction`, which stops the walk, and
    // the action's own flags (its pose, `hide_menu_buttons` where it hides the HUD's buttons);
    // `end_action` lowers the busy flag and the flags it names. The busy flag is one for every
    // action, so the first to end frees the player whatever else still runs.
    //
    //     g->begin_action({&global::treecutting});  ...  g->end_action({&global::treecutting});
    void begin_action(std::initializer_list<int global::*> flags);
    void end_action(std::initializer_list<int global::*> flags);

    // The purchase by a skill's field name (`strength`, `energyskill`, `duribility`,
    // `foragingskill`; game/survival/skills.h): 1 when a step was bought, 0 with too few points,
    // at the top step or for a name that is no skill.
    int upgrade_skill(const std::string& skill);

    // The level rule: each discipline's level and XP band from its XP (never lowering a level).
    // Runs every frame; the level-up pop-up also runs it to take in a load or a reset at once.
    void levelup();

    // The caps of the vitals: hunger and thirst within 0..100, which the rules apply every fixed
    // step, and energy at most its maximum, every frame. A change that is saved at once (waking)
    // applies them first, so the save holds what the next frame would.
    void cap_hunger_and_thirst();
    void cap_energy();

    // The record's own rules (global_rules.cpp): level bands and the energy cap every frame;
    // warmth, the survival tick, the health counter, body heat and death every fixed-rate frame.
    void process(double dt) override;
    void physics_process(double dt) override;

    // Fixed-rate frames between two survival ticks for a durability step.
    static int tick_length(int duribility_step) { return bc::saturated(250 + 50LL * duribility_step); }
    // The body-heat step for an air temperature, warmth rating and shelter; `previous` where the
    // air is warm enough to leave it alone.
    static int body_heat_movement(int air, int rating, bool sheltered, int previous);

    // The rows of GAME_GLOBAL_FIELDS, in its order (saved fields first).
    struct Field {
        const char* name;
        int global::*member;
        int start;
        bool saved;
        bool reset;           // the game-over reset puts the start value back
        int lowest, highest;  // what a load accepts; the whole int range for fields not saved
    };
    static const std::vector<Field>& fields();
};

}  // namespace game
