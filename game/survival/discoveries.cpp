/*
 * Ties each journal entry to the flag in the game record that tells whether its species has been
 * met. Four constant tables pair an entry name with a pointer to an int member of `global`, and
 * one function per table hands it out as a read-only span. The rows hold no discovery state
 * themselves: a caller needs a `global` object and reads or sets the flag through it, as in
 * `g.*row.flag`. The flag names double as keys of the globals save file, so renaming one affects
 * existing saves, while an entry name has to match its node on the page.
 */
#include "game/survival/discoveries.h"

#include "game/core/global.h"

namespace game {

namespace {

// Entry names and flag names are the game's own and differ in many rows.
constexpr SpeciesRow kAnimals[] = {
    {.entry = "rabbit", .flag = &global::rabbitunlocked}, {.entry = "squirrel", .flag = &global::squirrelunlocked},
    {.entry = "fox", .flag = &global::foxunlocked},       {.entry = "greywolf", .flag = &global::wolfunlocked},
    {.entry = "deer", .flag = &global::deerunlocked},     {.entry = "bear", .flag = &global::bearunlocked},
    {.entry = "wildboar", .flag = &global::boarunlocked}, {.entry = "Jaguar", .flag = &global::jaguarunlocked},
};

// The two names can't be derived from each other by adding "unlocked": northernpike goes with
// pikeunlocked, mollies with mollyunlocked, Platies with plattyunlocked and sea_lamprey with
// sealampreyunlocked. The two sturgeons have separate flags, greensturgeon using the plain
// sturgeonunlocked and whitesturgeon its own.
constexpr SpeciesRow kFish[] = {
    {.entry = "freshwaterdrum", .flag = &global::freshwaterdrumunlocked},
    {.entry = "chanelcatfish", .flag = &global::chanelcatfishunlocked},
    {.entry = "northernpike", .flag = &global::pikeunlocked},
    {.entry = "yellowperch", .flag = &global::yellowperchunlocked},
    {.entry = "carp", .flag = &global::carpunlocked},
    {.entry = "flatheadcatfish", .flag = &global::flatheadcatfishunlocked},
    {.entry = "salmon", .flag = &global::salmonunlocked},
    {.entry = "trout", .flag = &global::troutunlocked},
    {.entry = "whitebass", .flag = &global::whitebassunlocked},
    {.entry = "whitecrappie", .flag = &global::whitecrappieunlocked},
    {.entry = "bluegill", .flag = &global::bluegillunlocked},
    {.entry = "blackcrappie", .flag = &global::blackcrappieunlocked},
    {.entry = "cherrybarb", .flag = &global::cherrybarbunlocked},
    {.entry = "creekchub", .flag = &global::creekchubunlocked},
    {.entry = "eel", .flag = &global::eelunlocked},
    {.entry = "halibut", .flag = &global::halibutunlocked},
    {.entry = "minnow", .flag = &global::minnowunlocked},
    {.entry = "mollies", .flag = &global::mollyunlocked},
    {.entry = "oscar", .flag = &global::oscarunlocked},
    {.entry = "Platies", .flag = &global::plattyunlocked},
    {.entry = "sardine", .flag = &global::sardineunlocked},
    {.entry = "sea_lamprey", .flag = &global::sealampreyunlocked},
    {.entry = "sole", .flag = &global::soleunlocked},
    {.entry = "sterlet", .flag = &global::sterletunlocked},
    {.entry = "greensturgeon", .flag = &global::sturgeonunlocked},
    {.entry = "tench", .flag = &global::tenchunlocked},
    {.entry = "whitesturgeon", .flag = &global::whitesturgeonunlocked},
    {.entry = "arcticgreyling", .flag = &global::arcticgreylingunlocked},
    {.entry = "arcticlamprey", .flag = &global::arcticlampreyunlocked},
    {.entry = "arcticchar", .flag = &global::arcticcharunlocked},
};

// These flags carry no "unlocked" suffix, and several differ from their entry only in case, such
// as BrownCap and Browncap or Beech and beech. Portobello and Oyster differ in spelling too,
// pairing with Porotobello and Oystermushroom.
constexpr SpeciesRow kMushrooms[] = {
    {.entry = "Whitebutton", .flag = &global::Whitebutton},
    {.entry = "FlyAgaric", .flag = &global::FlyAgaric},
    {.entry = "BrownCap", .flag = &global::Browncap},
    {.entry = "Chanterelle", .flag = &global::Chanterelle},
    {.entry = "GiantPuffball", .flag = &global::Giantpuffball},
    {.entry = "MeadowMushroom", .flag = &global::Meadowmushroom},
    {.entry = "DeathCap", .flag = &global::Deathcap},
    {.entry = "Crimini", .flag = &global::Crimini},
    {.entry = "FalseParasol", .flag = &global::FalseParasol},
    {.entry = "LibertyCap", .flag = &global::LibertyCap},
    {.entry = "Portobello", .flag = &global::Porotobello},
    {.entry = "Shiitake", .flag = &global::Shiitake},
    {.entry = "SulfurTuft", .flag = &global::SulfurTuft},
    {.entry = "Oyster", .flag = &global::Oystermushroom},
    {.entry = "Enoki", .flag = &global::Enoki},
    {.entry = "KingTrumpet", .flag = &global::KingTrumpet},
    {.entry = "BlackTrumpet", .flag = &global::BlackTrumpet},
    {.entry = "Hedgehog", .flag = &global::Hedgehog},
    {.entry = "Morel", .flag = &global::Morel},
    {.entry = "Porchini", .flag = &global::Porchini},
    {.entry = "Beech", .flag = &global::beech},
};

// Spelling matters on both sides here: the entry holyberry belongs to the flag hollyberry, and
// Cotoneaster to cotoneasterberry, while rasberry is written the same way in both.
constexpr SpeciesRow kBerries[] = {
    {.entry = "AmericanBittersweet", .flag = &global::americanbittersweet},
    {.entry = "blackcurrant", .flag = &global::blackcurrant},
    {.entry = "blueberry", .flag = &global::blueberry},
    {.entry = "Bogcranberry", .flag = &global::bogcranberry},
    {.entry = "Cotoneaster", .flag = &global::cotoneasterberry},
    {.entry = "elderberry", .flag = &global::elderberry},
    {.entry = "holyberry", .flag = &global::hollyberry},
    {.entry = "huckleberry", .flag = &global::huckleberry},
    {.entry = "miracleberry", .flag = &global::miracleberry},
    {.entry = "oregongrape", .flag = &global::oregongrape},
    {.entry = "rasberry", .flag = &global::rasberry},
    {.entry = "redcurrant", .flag = &global::redcurrant},
    {.entry = "salmonberry", .flag = &global::salmonberry},
    {.entry = "thimbleberry", .flag = &global::thimbleberry},
};

}  // namespace

// Each span takes its length from its array, so a row added to a table reaches the callers without
// a count to update here. The arrays have static storage, so a span may be kept for the whole run.
std::span<const SpeciesRow> animal_species() { return kAnimals; }
std::span<const SpeciesRow> fish_species() { return kFish; }
std::span<const SpeciesRow> mushroom_species() { return kMushrooms; }
std::span<const SpeciesRow> berry_species() { return kBerries; }

}  // namespace game
