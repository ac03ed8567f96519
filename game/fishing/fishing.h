// What the swamps fish with and for: the six baits, the rod's species, the four swamp types with
// their catch tables, and the net's hauls. All of it is data; the swamp classes act on it.
#pragma once

#include <array>
#include <span>
#include <string>

#include "game/core/links.h"
#include "game/items/item_ids.h"

namespace game {

class global;
class ItemStacks;

// A bait: a stack of `id` in `Materials` or, for the two fish baits, in `FoodAndDrink`.
struct Bait {
    int n;              // the swamp's `bait` value, 1..6
    const char* name;   // for the player and the tests
    bool food = false;  // held in `FoodAndDrink` rather than `Materials`
    int id = 0;
    const char* picture = "";  // shown on the fishing menu's `Bait` button once chosen
};
std::span<const Bait> baits();
const Bait* find_bait(int n);
// The list a bait is held in.
ItemStacks* bait_list(const Links& links, const Bait& bait);
// The item lists' own stock check for one stack holding more than none, as the cast makes it.
bool bait_held(const Links& links, const Bait& bait);
// One of the bait from the first stack that holds it.
void spend_bait(const Links& links, const Bait& bait);

// A fish the rod can catch: what a catch adds to `FoodAndDrink` and shows.
struct Species {
    const char* key;  // the name the catch tables use
    FoodId id;
    const char* name;  // the stack name
    const char* icon;
    const char* animation;  // the swamp's own catch animation
    int global::*flag;      // discovery flag
    const char* pop_up;     // "Carp + 1"
};
std::span<const Species> species();
const Species* find_species(const std::string& key);

// What every fish caught adds when eaten.
struct FishValues {
    int health = 5, hunger = 15, energy = 10, bodytemp = 10;
};
inline constexpr FishValues kFishValues{};

// The net's haul of a swamp type: two small species, each 1..3, in half the casts.
struct NetFish {
    FoodId id;
    const char* name;
    const char* icon;
    int global::*flag;
    const char* pop_up;  // the line before the count: "Eel + "
};
struct NetCatch {
    NetFish first, second;            // added in this order
    bool second_shown_first = false;  // the pop-up's first line names the second species
};

// How one swamp type gives a species where it differs from the species table.
struct CatchChange {
    const char* species = nullptr;
    int xp = 0;                  // 0: the type's own points
    const char* name = nullptr;  // the stack name
    const char* icon = nullptr;
};

constexpr int kBaits = 6;
constexpr int kMaxRolls = 7;
using CatchTable = std::array<std::array<const char*, kMaxRolls>, kBaits>;  // species keys; nullptr a miss

struct SwampKind {
    int type;
    const char* level_text;        // on the level sign `Box`
    int gate = 0;                  // `Fish` and `Net` need `fishinglevel` above this
    int rolls = kMaxRolls;         // the catch roll runs 1..rolls
    CatchTable table{};            // by bait, then roll
    int xp = 0;                    // fishing XP per catch
    bool catchafish = false;       // a catch completes the first-catch objective
    bool logs_misses = true;       // a miss prints "fail"
    const char* pop_up = nullptr;  // one pop-up for every catch; nullptr: the species'
    std::array<CatchChange, 3> changes{};
    const NetCatch* net = nullptr;  // nullptr: no net here
};
std::span<const SwampKind> swamp_kinds();
const SwampKind* find_swamp_kind(int type);

// One catch as a swamp type gives it.
struct Catch {
    const Species* species = nullptr;
    std::string name, icon, pop_up;
    int xp = 0;
    std::string xp_pop_up;  // "FishingXP+200"
};
// The catch of (bait, roll) at a swamp type; no species for a miss.
Catch catch_at(const SwampKind& kind, int bait, int roll);

// The net's fishing points and their pop-up.
constexpr int kNetXP = 500;
inline constexpr const char* kNetXPPopUp = "FishingXP+500";

}  // namespace game
