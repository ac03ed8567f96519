/*
 * Keeps the game's shared record and drives most of its upkeep from one table of whole-number
 * fields. Each row ties a name to a member and says whether the field is saved and whether a game
 * over resets it; `bind()`, `save()`, `set_field()` and `reset_for_game_over()` all work from
 * those rows instead of naming the fields themselves. Adding a row is therefore enough to expose,
 * save and reset a new number. `fatiguemax` is the exception that needs a second step, because it
 * is derived from `energyskill` and has to be rebuilt after that changes.
 */
#include "game/scripts/global.h"

#include <unordered_map>

namespace game {

// One row per whole-number field. The saved rows come first, in the order of the save file.
const std::vector<global::Field>& global::fields() {
    // After the name, the member and a first number, a row holds the saved flag, the reset flag
    // and the reset value. The flags are independent: `waterskin` is saved and goes back to 10,
    // `camera_switch` is saved but survives a game over, `fatiguemax` is reset but not saved, and
    // `time` is neither. In rows that reset, the first number equals the last, such as 250 and 250
    // for `timebeforeminus`. In rows that don't, the last is 0 and is never applied, so `sunspeed`
    // is not set to 0 by a game over.
    static const std::vector<Field> table = {
        {"camera_switch", &global::camera_switch, 0, true, false, 0},
        {"firefly", &global::firefly, 0, true, false, 0},
        {"waterskin", &global::waterskin, 10, true, true, 10},
        {"waterskin_purity", &global::waterskin_purity, 0, true, true, 0},
        {"health", &global::health, 100, true, true, 100},
        {"hunger", &global::hunger, 100, true, true, 100},
        {"Thirst", &global::Thirst, 100, true, true, 100},
        {"fatigue", &global::fatigue, 100, true, true, 100},
        {"skillpoints", &global::skillpoints, 0, true, true, 0},
        {"strength", &global::strength, 0, true, true, 0},
        {"energyskill", &global::energyskill, 0, true, true, 0},
        {"foragingskill", &global::foragingskill, 0, true, true, 0},
        {"duribility", &global::duribility, 0, true, true, 0},
        {"rabbitunlocked", &global::rabbitunlocked, 0, true, true, 0},
        {"squirrelunlocked", &global::squirrelunlocked, 0, true, true, 0},
        {"foxunlocked", &global::foxunlocked, 0, true, true, 0},
        {"wolfunlocked", &global::wolfunlocked, 0, true, true, 0},
        {"deerunlocked", &global::deerunlocked, 0, true, true, 0},
        {"boarunlocked", &global::boarunlocked, 0, true, true, 0},
        {"bearunlocked", &global::bearunlocked, 0, true, true, 0},
        {"jaguarunlocked", &global::jaguarunlocked, 0, true, true, 0},
        {"craftingXP", &global::craftingXP, 0, true, true, 0},
        {"fishingXP", &global::fishingXP, 0, true, true, 0},
        {"woodcuttingXP", &global::woodcuttingXP, 0, true, true, 0},
        {"cookingXP", &global::cookingXP, 0, true, true, 0},
        {"huntingXP", &global::huntingXP, 0, true, true, 0},
        {"miningXP", &global::miningXP, 0, true, true, 0},
        {"foragingXP", &global::foragingXP, 0, true, true, 0},
        {"Whitebutton", &global::Whitebutton, 0, true, true, 0},
        {"FlyAgaric", &global::FlyAgaric, 0, true, true, 0},
        {"Browncap", &global::Browncap, 0, true, true, 0},
        {"Chanterelle", &global::Chanterelle, 0, true, true, 0},
        {"Giantpuffball", &global::Giantpuffball, 0, true, true, 0},
        {"Meadowmushroom", &global::Meadowmushroom, 0, true, true, 0},
        {"Deathcap", &global::Deathcap, 0, true, true, 0},
        {"Crimini", &global::Crimini, 0, true, true, 0},
        {"FalseParasol", &global::FalseParasol, 0, true, true, 0},
        {"LibertyCap", &global::LibertyCap, 0, true, true, 0},
        {"Porotobello", &global::Porotobello, 0, true, true, 0},
        {"Shiitake", &global::Shiitake, 0, true, true, 0},
        {"SulfurTuft", &global::SulfurTuft, 0, true, true, 0},
        {"Oystermushroom", &global::Oystermushroom, 0, true, true, 0},
        {"Enoki", &global::Enoki, 0, true, true, 0},
        {"KingTrumpet", &global::KingTrumpet, 0, true, true, 0},
        {"BlackTrumpet", &global::BlackTrumpet, 0, true, true, 0},
        {"Hedgehog", &global::Hedgehog, 0, true, true, 0},
        {"Morel", &global::Morel, 0, true, true, 0},
        {"Porchini", &global::Porchini, 0, true, true, 0},
        {"beech", &global::beech, 0, true, true, 0},
        {"americanbittersweet", &global::americanbittersweet, 0, true, true, 0},
        {"bogcranberry", &global::bogcranberry, 0, true, true, 0},
        {"cotoneasterberry", &global::cotoneasterberry, 0, true, true, 0},
        {"elderberry", &global::elderberry, 0, true, true, 0},
        {"hollyberry", &global::hollyberry, 0, true, true, 0},
        {"huckleberry", &global::huckleberry, 0, true, true, 0},
        {"blackcurrant", &global::blackcurrant, 0, true, true, 0},
        {"blueberry", &global::blueberry, 0, true, true, 0},
        {"rasberry", &global::rasberry, 0, true, true, 0},
        {"redcurrant", &global::redcurrant, 0, true, true, 0},
        {"miracleberry", &global::miracleberry, 0, true, true, 0},
        {"oregongrape", &global::oregongrape, 0, true, true, 0},
        {"salmonberry", &global::salmonberry, 0, true, true, 0},
        {"thimbleberry", &global::thimbleberry, 0, true, true, 0},
        {"blackcrappieunlocked", &global::blackcrappieunlocked, 0, true, true, 0},
        {"bluegillunlocked", &global::bluegillunlocked, 0, true, true, 0},
        {"carpunlocked", &global::carpunlocked, 0, true, true, 0},
        {"chanelcatfishunlocked", &global::chanelcatfishunlocked, 0, true, true, 0},
        {"cherrybarbunlocked", &global::cherrybarbunlocked, 0, true, true, 0},
        {"creekchubunlocked", &global::creekchubunlocked, 0, true, true, 0},
        {"eelunlocked", &global::eelunlocked, 0, true, true, 0},
        {"flatheadcatfishunlocked", &global::flatheadcatfishunlocked, 0, true, true, 0},
        {"freshwaterdrumunlocked", &global::freshwaterdrumunlocked, 0, true, true, 0},
        {"halibutunlocked", &global::halibutunlocked, 0, true, true, 0},
        {"minnowunlocked", &global::minnowunlocked, 0, true, true, 0},
        {"mollyunlocked", &global::mollyunlocked, 0, true, true, 0},
        {"pikeunlocked", &global::pikeunlocked, 0, true, true, 0},
        {"oscarunlocked", &global::oscarunlocked, 0, true, true, 0},
        {"plattyunlocked", &global::plattyunlocked, 0, true, true, 0},
        {"salmonunlocked", &global::salmonunlocked, 0, true, true, 0},
        {"sardineunlocked", &global::sardineunlocked, 0, true, true, 0},
        {"sealampreyunlocked", &global::sealampreyunlocked, 0, true, true, 0},
        {"soleunlocked", &global::soleunlocked, 0, true, true, 0},
        {"sterletunlocked", &global::sterletunlocked, 0, true, true, 0},
        {"sturgeonunlocked", &global::sturgeonunlocked, 0, true, true, 0},
        {"tenchunlocked", &global::tenchunlocked, 0, true, true, 0},
        {"troutunlocked", &global::troutunlocked, 0, true, true, 0},
        {"whitecrappieunlocked", &global::whitecrappieunlocked, 0, true, true, 0},
        {"whitebassunlocked", &global::whitebassunlocked, 0, true, true, 0},
        {"whitesturgeonunlocked", &global::whitesturgeonunlocked, 0, true, true, 0},
        {"yellowperchunlocked", &global::yellowperchunlocked, 0, true, true, 0},
        {"arcticgreylingunlocked", &global::arcticgreylingunlocked, 0, true, true, 0},
        {"arcticlampreyunlocked", &global::arcticlampreyunlocked, 0, true, true, 0},
        {"arcticcharunlocked", &global::arcticcharunlocked, 0, true, true, 0},
        {"collectsticks", &global::collectsticks, 0, true, false, 0},
        {"collectrock", &global::collectrock, 0, true, false, 0},
        {"craftsharprock", &global::craftsharprock, 0, true, false, 0},
        {"craftstoneknife", &global::craftstoneknife, 0, true, false, 0},
        {"cutoffbark", &global::cutoffbark, 0, true, false, 0},
        {"crafttinder", &global::crafttinder, 0, true, false, 0},
        {"buildcampfire", &global::buildcampfire, 0, true, false, 0},
        {"lightcampfire", &global::lightcampfire, 0, true, false, 0},
        {"craftfishingrod", &global::craftfishingrod, 0, true, false, 0},
        {"collectbait", &global::collectbait, 0, true, false, 0},
        {"catchafish", &global::catchafish, 0, true, false, 0},
        {"cookafish", &global::cookafish, 0, true, false, 0},
        {"eat", &global::eat, 0, true, false, 0},
        {"craftanaxe", &global::craftanaxe, 0, true, false, 0},
        {"cutdowntreequest", &global::cutdowntreequest, 0, true, false, 0},
        {"buildshelter", &global::buildshelter, 0, true, false, 0},
        {"cutdowntree", &global::cutdowntree, 0, true, false, 0},
        {"sleep", &global::sleep, 0, true, false, 0},
        {"craftaworkbench", &global::craftaworkbench, 0, true, false, 0},
        {"craftabow", &global::craftabow, 0, true, false, 0},
        {"craftarrows", &global::craftarrows, 0, true, false, 0},
        {"huntrabbit", &global::huntrabbit, 0, true, false, 0},
        {"craftshovel", &global::craftshovel, 0, true, false, 0},
        {"buildfurnace", &global::buildfurnace, 0, true, false, 0},
        {"craftstonepickaxe", &global::craftstonepickaxe, 0, true, false, 0},
        {"minestone", &global::minestone, 0, true, false, 0},
        {"craftironingots", &global::craftironingots, 0, true, false, 0},
        {"fatiguemax", &global::fatiguemax, 100, false, true, 100},
        {"bodytemperature", &global::bodytemperature, 100, false, true, 100},
        {"bodyheatmovement", &global::bodyheatmovement, -1, false, true, -1},
        {"warmthrating", &global::warmthrating, 1, false, true, 1},
        {"timebeforeminus", &global::timebeforeminus, 250, false, true, 250},
        {"minus", &global::minus, 0, false, true, 0},
        {"timebeforehealthminus", &global::timebeforehealthminus, 250, false, true, 250},
        {"dead", &global::dead, 0, false, true, 0},
        {"time", &global::time, 12, false, false, 0},
        {"temperature", &global::temperature, 0, false, true, 0},
        {"raining", &global::raining, 0, false, false, 0},
        {"sunspeed", &global::sunspeed, 3, false, false, 0},
        {"stopleft", &global::stopleft, 0, false, false, 0},
        {"stopright", &global::stopright, 0, false, false, 0},
        {"in_tent", &global::in_tent, 0, false, false, 0},
        {"by_fire", &global::by_fire, 0, false, false, 0},
        {"proformingaction", &global::proformingaction, 0, false, true, 0},
        {"pickup", &global::pickup, 0, false, true, 0},
        {"swamppickup", &global::swamppickup, 0, false, true, 0},
        {"sitting", &global::sitting, 0, false, true, 0},
        {"treecutting", &global::treecutting, 0, false, true, 0},
        {"mine", &global::mine, 0, false, true, 0},
        {"mineswing", &global::mineswing, 0, false, true, 0},
        {"swampwalking", &global::swampwalking, 0, false, true, 0},
        {"fishing", &global::fishing, 0, false, true, 0},
        {"fishingCast", &global::fishingCast, 0, false, true, 0},
        {"fishingHook", &global::fishingHook, 0, false, true, 0},
        {"net", &global::net, 0, false, true, 0},
        {"running", &global::running, 0, false, true, 0},
        {"inventoryvisibility", &global::inventoryvisibility, 0, false, true, 0},
        {"journalvisibility", &global::journalvisibility, 0, false, true, 0},
        {"craftvisibility", &global::craftvisibility, 0, false, true, 0},
        {"mapvisibility", &global::mapvisibility, 0, false, true, 0},
        {"hide_menu_buttons", &global::hide_menu_buttons, 0, false, true, 0},
        {"inventory_view", &global::inventory_view, 0, false, false, 0},
        {"wooden_arrows", &global::wooden_arrows, 0, false, false, 0},
        {"iron_arrows", &global::iron_arrows, 0, false, false, 0},
        {"gear_warmth", &global::gear_warmth, 0, false, true, 0},
        {"gear_waterproof", &global::gear_waterproof, 0, false, true, 0},
        {"material1", &global::material1, 0, false, true, 0},
        {"material2", &global::material2, 0, false, true, 0},
        {"material3", &global::material3, 0, false, true, 0},
        {"ingredient1", &global::ingredient1, 0, false, true, 0},
        {"ingredient2", &global::ingredient2, 0, false, true, 0},
        {"ingredient3", &global::ingredient3, 0, false, true, 0},
        {"ingredient4", &global::ingredient4, 0, false, true, 0},
        {"CookingPot", &global::CookingPot, 0, false, true, 0},
        {"Flask", &global::Flask, 0, false, true, 0},
        {"buildblueprint", &global::buildblueprint, 1, false, true, 1},
        {"campfirespawned", &global::campfirespawned, 0, false, true, 0},
        {"tentsspawned", &global::tentsspawned, 0, false, true, 0},
        {"hidetentspawned", &global::hidetentspawned, 0, false, true, 0},
        {"food_poisoning", &global::food_poisoning, 0, false, true, 0},
        {"headache", &global::headache, 0, false, true, 0},
        {"wound", &global::wound, 0, false, true, 0},
        {"infection", &global::infection, 0, false, true, 0},
        {"hypothermia", &global::hypothermia, 0, false, true, 0},
        {"awake_timer", &global::awake_timer, 0, false, true, 0},
        {"craftinglevel", &global::craftinglevel, 1, false, true, 1},
        {"craftinglevelXP_MAX", &global::craftinglevelXP_MAX, 1000, false, true, 1000},
        {"craftinglevelXP_MIN", &global::craftinglevelXP_MIN, 0, false, true, 0},
        {"fishinglevel", &global::fishinglevel, 1, false, true, 1},
        {"fishinglevelXP_MAX", &global::fishinglevelXP_MAX, 1000, false, true, 1000},
        {"fishinglevelXP_MIN", &global::fishinglevelXP_MIN, 0, false, true, 0},
        {"woodcuttinglevel", &global::woodcuttinglevel, 1, false, true, 1},
        {"woodcuttinglevelXP_MAX", &global::woodcuttinglevelXP_MAX, 1000, false, true, 1000},
        {"woodcuttinglevelXP_MIN", &global::woodcuttinglevelXP_MIN, 0, false, true, 0},
        {"cookinglevel", &global::cookinglevel, 1, false, true, 1},
        {"cookinglevelXP_MAX", &global::cookinglevelXP_MAX, 1000, false, true, 1000},
        {"cookinglevelXP_MIN", &global::cookinglevelXP_MIN, 0, false, true, 0},
        {"huntinglevel", &global::huntinglevel, 1, false, true, 1},
        {"huntinglevelXP_MAX", &global::huntinglevelXP_MAX, 1000, false, true, 1000},
        {"huntinglevelXP_MIN", &global::huntinglevelXP_MIN, 0, false, true, 0},
        {"mininglevel", &global::mininglevel, 1, false, true, 1},
        {"mininglevelXP_MAX", &global::mininglevelXP_MAX, 1000, false, true, 1000},
        {"mininglevelXP_MIN", &global::mininglevelXP_MIN, 0, false, true, 0},
        {"foraginglevel", &global::foraginglevel, 1, false, true, 1},
        {"foraginglevelXP_MAX", &global::foraginglevelXP_MAX, 1000, false, true, 1000},
        {"foraginglevelXP_MIN", &global::foraginglevelXP_MIN, 0, false, true, 0},
    };
    // Handed out by reference to a single table that lives until the program ends. `field_named()`
    // stores the addresses of its rows, so the vector must stay constant: growing it later could
    // move the rows and leave those pointers dangling.
    return table;
}

namespace {

// Looks a field up by its exact, case-sensitive name, so "Thirst" is found and "thirst" is not. An
// unknown name gives nullptr. The two equipment fields, `tool_equiped` and `extra_equiped`, have
// no row either, which is why `set_field()` has to allow them separately.
const global::Field* field_named(const std::string& name) {
    // The lambda runs once, on the first lookup, and later calls reuse the map. This replaces a
    // walk through the whole table with one hash lookup for each name. Building it inside the
    // function also means that `fields()` is called only when it is needed, so the order in which
    // source files initialise their statics doesn't matter.
    static const std::unordered_map<std::string, const global::Field*> index = [] {
        std::unordered_map<std::string, const global::Field*> m;
        // The loop variable must be a reference, since the address stored has to be that of the
        // table's row and not of a temporary copy. If two rows shared a name, the later one would
        // replace the earlier in the map, while `save()` and the reset would still visit both, so
        // names must be unique.
        for (const global::Field& f : global::fields()) m[f.name] = &f;
        return m;
    }();
    auto it = index.find(name);
    // The iterator is tested before it is used, as reading through `end()` is undefined.
    return it == index.end() ? nullptr : it->second;
}

}  // namespace

// Exposes the record under the names in the table, so a row's name serves both as the property
// name and as the key in the saved data. Renaming one therefore affects whoever uses the property
// by name, and data stored under the old name no longer matches: `set_field()` returns false for
// it.
void global::bind(bc::ClassBuilder<global>& b) {
    for (const Field& f : fields()) b.prop(f.name, f.member);
    // These two are registered by hand because the table covers whole-number fields only. For the
    // same reason neither `save()` nor the reset loop touches them.
    b.prop("tool_equiped", &global::tool_equiped).prop("extra_equiped", &global::extra_equiped);
    b.method("save", &global::save)
        .method("reset_for_game_over", &global::reset_for_game_over)
        .method("rebuild_fatiguemax", &global::rebuild_fatiguemax)
        .method("upgrade_skill", &global::upgrade_skill)
        .method("levelup", &global::levelup);
}

// Copies the saved fields into a dictionary keyed by name and changes nothing in the record.
// Derived values stay out: `craftingXP` is stored, but `craftinglevel` and its XP bounds are not,
// and `energyskill` is stored without `fatiguemax`. Whoever restores the data has to work those
// out again.
bc::Dict global::save() const {
    bc::Dict d;
    // Follows the table's order, so moving a saved row changes the order in which the keys are
    // set.
    for (const Field& f : fields())
        if (f.saved) d.set(f.name, bc::Value(this->*f.member));
    return d;
}

// The way to write one field by name when the name comes from data. It returns false without
// touching the record if the name is not a known field, so a caller can skip keys that no longer
// exist. For a known name the result is whatever `set()` reports.
bool global::set_field(const std::string& name, const bc::Value& v) {
    // Checks only that the field exists, not that it is marked as saved: "time" is accepted
    // although `save()` never writes it. A property that is neither in the table nor one of the
    // two equipment names is turned away here, before `set()` sees it.
    if (!field_named(name) && name != "tool_equiped" && name != "extra_equiped") return false;
    return set(name, v);
}

// Puts the fields marked for reset back to their starting values, for a new game as well as before
// a load, since `gameover::reset()` serves both. Health returns to 100, XP and skills to 0, and
// levels to 1 with bounds 0 and 1000. The objectives, from `collectsticks` to `craftironingots`,
// are not marked and keep their progress, as do `time`, `raining` and `sunspeed`. Item lists are
// outside the record, and the caller clears them itself.
void global::reset_for_game_over() {
    for (const Field& f : fields())
        if (f.reset) this->*f.member = f.reset_value;
    // Runs after the loop so that it sees the reset `energyskill`. With 0 it gives 100, the same
    // as the reset value in the `fatiguemax` row; the call keeps the two in step should the
    // starting skill ever change.
    rebuild_fatiguemax();
}

// Each point of `energyskill` adds 50 to a base of 100, so skill 0 gives 100, skill 1 gives 150
// and skill 3 gives 250. The result is a stored number, not one computed on reading, so assigning
// `energyskill` alone leaves the old maximum in place until this is called. It always recomputes
// from the base, which makes repeated calls harmless. Current `fatigue` is left as it was.
void global::rebuild_fatiguemax() { fatiguemax = 100 + 50 * energyskill; }

}  // namespace game
