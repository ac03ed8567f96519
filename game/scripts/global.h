// `global`: the one record of game state. Every class reads and writes its fields directly by
// name; the field names are also the keys of the globals save file, spelling included.
#pragma once

#include <string>

#include "engine/core/node.h"

namespace game {

class global : public bc::Node {
    BC_CLASS(global, bc::Node)
public:
    static void bind(bc::ClassBuilder<global>& b);

    // Survival values and clocks.
    int health = 100, hunger = 100, Thirst = 100, fatigue = 100, fatiguemax = 100, bodytemperature = 100;
    int bodyheatmovement = -1, warmthrating = 1, timebeforeminus = 250, minus = 0, timebeforehealthminus = 250;
    int dead = 0;

    // Environment inputs.
    int time = 12, temperature = 0, raining = 0, sunspeed = 3, firefly = 0, camera_switch = 0;
    int stopleft = 0, stopright = 0, in_tent = 0, by_fire = 0;

    // Busy flag and animation flags.
    int proformingaction = 0, pickup = 0, swamppickup = 0, sitting = 0, treecutting = 0, mine = 0;
    int mineswing = 0, swampwalking = 0, fishing = 0, fishingCast = 0, fishingHook = 0, net = 0;
    int running = 0;

    // Screen flags.
    int inventoryvisibility = 0, journalvisibility = 0, craftvisibility = 0, mapvisibility = 0;
    int hide_menu_buttons = 0, inventory_view = 0;

    // Equipment and gear.
    std::string tool_equiped, extra_equiped;
    int wooden_arrows = 0, iron_arrows = 0, gear_warmth = 0, gear_waterproof = 0;

    // Answers of the inventory checks, cooking tools, the waterskin, building.
    int material1 = 0, material2 = 0, material3 = 0;
    int ingredient1 = 0, ingredient2 = 0, ingredient3 = 0, ingredient4 = 0;
    int CookingPot = 0, Flask = 0, waterskin = 10, waterskin_purity = 0;
    int buildblueprint = 1, campfirespawned = 0, tentsspawned = 0, hidetentspawned = 0;

    // Ailments: held and reset, set by nothing in the game.
    int food_poisoning = 0, headache = 0, wound = 0, infection = 0, hypothermia = 0, awake_timer = 0;

    // Discovery flags: animals, mushrooms, berries, fish.
    int rabbitunlocked = 0, squirrelunlocked = 0, foxunlocked = 0, wolfunlocked = 0;
    int deerunlocked = 0, boarunlocked = 0, bearunlocked = 0, jaguarunlocked = 0;
    int Whitebutton = 0, FlyAgaric = 0, Browncap = 0, Chanterelle = 0, Giantpuffball = 0, Meadowmushroom = 0;
    int Deathcap = 0, Crimini = 0, FalseParasol = 0, LibertyCap = 0, Porotobello = 0, Shiitake = 0;
    int SulfurTuft = 0, Oystermushroom = 0, Enoki = 0, KingTrumpet = 0, BlackTrumpet = 0, Hedgehog = 0;
    int Morel = 0, Porchini = 0, beech = 0;
    int americanbittersweet = 0, bogcranberry = 0, cotoneasterberry = 0, elderberry = 0, hollyberry = 0;
    int huckleberry = 0, blackcurrant = 0, blueberry = 0, rasberry = 0, redcurrant = 0;
    int miracleberry = 0, oregongrape = 0, salmonberry = 0, thimbleberry = 0;
    int blackcrappieunlocked = 0, bluegillunlocked = 0, carpunlocked = 0;
    int chanelcatfishunlocked = 0, cherrybarbunlocked = 0, creekchubunlocked = 0;
    int eelunlocked = 0, flatheadcatfishunlocked = 0, freshwaterdrumunlocked = 0;
    int halibutunlocked = 0, minnowunlocked = 0, mollyunlocked = 0;
    int pikeunlocked = 0, oscarunlocked = 0, plattyunlocked = 0;
    int salmonunlocked = 0, sardineunlocked = 0, sealampreyunlocked = 0;
    int soleunlocked = 0, sterletunlocked = 0, sturgeonunlocked = 0;
    int tenchunlocked = 0, troutunlocked = 0, whitecrappieunlocked = 0;
    int whitebassunlocked = 0, whitesturgeonunlocked = 0, yellowperchunlocked = 0;
    int arcticgreylingunlocked = 0, arcticlampreyunlocked = 0, arcticcharunlocked = 0;

    // Objective flags, in the order of the objectives checklist.
    int collectsticks = 0, collectrock = 0, craftsharprock = 0, craftstoneknife = 0, cutoffbark = 0;
    int crafttinder = 0, buildcampfire = 0, lightcampfire = 0, craftfishingrod = 0, collectbait = 0;
    int catchafish = 0, cookafish = 0, eat = 0, craftanaxe = 0, cutdowntreequest = 0;
    int buildshelter = 0, cutdowntree = 0, sleep = 0, craftaworkbench = 0, craftabow = 0;
    int craftarrows = 0, huntrabbit = 0, craftshovel = 0, buildfurnace = 0, craftstonepickaxe = 0;
    int minestone = 0, craftironingots = 0;

    // Disciplines: level, XP total and the XP band of the level.
    int craftinglevel = 1, craftingXP = 0, craftinglevelXP_MAX = 1000, craftinglevelXP_MIN = 0;
    int fishinglevel = 1, fishingXP = 0, fishinglevelXP_MAX = 1000, fishinglevelXP_MIN = 0;
    int woodcuttinglevel = 1, woodcuttingXP = 0, woodcuttinglevelXP_MAX = 1000, woodcuttinglevelXP_MIN = 0;
    int cookinglevel = 1, cookingXP = 0, cookinglevelXP_MAX = 1000, cookinglevelXP_MIN = 0;
    int huntinglevel = 1, huntingXP = 0, huntinglevelXP_MAX = 1000, huntinglevelXP_MIN = 0;
    int mininglevel = 1, miningXP = 0, mininglevelXP_MAX = 1000, mininglevelXP_MIN = 0;
    int foraginglevel = 1, foragingXP = 0, foraginglevelXP_MAX = 1000, foraginglevelXP_MIN = 0;

    // Skills.
    int skillpoints = 0, strength = 0, energyskill = 0, foragingskill = 0, duribility = 0;

    // The globals save dictionary: the saved fields, in their fixed order.
    bc::Dict save() const;
    // Sets a field by its name, as the loader does; false for a name that is no field or a
    // value of the wrong kind.
    bool set_field(const std::string& name, const bc::Value& v);
    // Puts back the start value of every field that a new game or a load after death resets.
    void reset_for_game_over();
    // The energy maximum follows the energy skill: 100 + 50 per step.
    void rebuild_fatiguemax();

    // The skill page's purchase: one more step of `strength`, `energyskill`, `duribility` or
    // `foragingskill` for as many skill points as the new step's number. Returns 1 when bought,
    // 0 with too few points, at the top step or for a name that is no skill.
    int upgrade_skill(const std::string& skill);

    // The level rule: each discipline's level and XP band from its XP (never lowering a level).
    // Runs every frame; the level-up pop-up also runs it to take in a load or a reset at once.
    void levelup();

    // The record's own rules (global_rules.cpp): level bands and the energy cap every frame;
    // warmth, the survival tick, the health counter, body heat and death every fixed-rate frame.
    void process(double dt) override;
    void physics_process(double dt) override;

    // Fixed-rate frames between two survival ticks for a durability step.
    static int tick_length(int duribility_step) { return 250 + 50 * duribility_step; }
    // The body-heat step for an air temperature, warmth rating and shelter; `previous` where the
    // air is warm enough to leave it alone.
    static int body_heat_movement(int air, int rating, bool sheltered, int previous);

    // Which fields exist, with their start and game-over values (for tests and tools).
    struct Field {
        const char* name;
        int global::*member;
        int start;
        bool saved;
        bool reset;      // the game-over reset sets it ...
        int reset_value;  // ... to this
    };
    static const std::vector<Field>& fields();
};

}  // namespace game
