/*
 * Fills the journal's level page from a table that pairs each discipline's node names with
 * pointers to its fields in the shared record. The nodes are looked up once in ready, in table
 * order, and set_data later walks nodes and rows by the same index. Nothing is cached between
 * calls, so the page shows the values of the last set_data call.
 */
#include "game/ui/journal/Levels_and_xp.h"

#include <string>

#include "engine/scene/label.h"
#include "engine/scene/progress_bar.h"
#include "game/core/global.h"

namespace game {

namespace {

// Within a row the XP label and the bar can differ only in case, as "fishingxp" and "fishingXP"
// do, so the spelling must match the scene exactly.
constexpr LevelRow kRows[] = {
    {.level_label = "fishinglevel",
     .xp_label = "fishingxp",
     .bar = "fishingXP",
     .text = "Fishing level : %s",
     .level = &global::fishinglevel,
     .xp = &global::fishingXP,
     .xp_min = &global::fishinglevelXP_MIN,
     .xp_max = &global::fishinglevelXP_MAX},
    {.level_label = "woodcuttinglevel",
     .xp_label = "woodcuttingxp",
     .bar = "woodcuttingXP",
     .text = "wood cutting level : %s",
     .level = &global::woodcuttinglevel,
     .xp = &global::woodcuttingXP,
     .xp_min = &global::woodcuttinglevelXP_MIN,
     .xp_max = &global::woodcuttinglevelXP_MAX},
    {.level_label = "craftinglevel",
     .xp_label = "craftingxp",
     .bar = "craftingXP",
     .text = "crafting level : %s",
     .level = &global::craftinglevel,
     .xp = &global::craftingXP,
     .xp_min = &global::craftinglevelXP_MIN,
     .xp_max = &global::craftinglevelXP_MAX},
    {.level_label = "cookinglevel",
     .xp_label = "cookingxp",
     .bar = "cookingXP",
     .text = "cooking level : %s",
     .level = &global::cookinglevel,
     .xp = &global::cookingXP,
     .xp_min = &global::cookinglevelXP_MIN,
     .xp_max = &global::cookinglevelXP_MAX},
    {.level_label = "huntinglevel",
     .xp_label = "huntingxp",
     .bar = "huntingXP",
     .text = "hunting level : %s",
     .level = &global::huntinglevel,
     .xp = &global::huntingXP,
     .xp_min = &global::huntinglevelXP_MIN,
     .xp_max = &global::huntinglevelXP_MAX},
    {.level_label = "mininglevel",
     .xp_label = "miningxp",
     .bar = "miningXP",
     .text = "mining level : %s",
     .level = &global::mininglevel,
     .xp = &global::miningXP,
     .xp_min = &global::mininglevelXP_MIN,
     .xp_max = &global::mininglevelXP_MAX},
    {.level_label = "foraginglevel",
     .xp_label = "foragingxp",
     .bar = "foragingXP",
     .text = "foraging level : %s",
     .level = &global::foraginglevel,
     .xp = &global::foragingXP,
     .xp_min = &global::foraginglevelXP_MIN,
     .xp_max = &global::foraginglevelXP_MAX},
};
// The loops run over the seven entries of `nodes_` and index this table, so a shorter table would
// be read past its end and an extra row would never be shown.
static_assert(std::size(kRows) == 7);

constexpr int kTopLevel = 10;

// Replaces the first "%s": "Fishing level : %s" with 4 gives "Fishing level : 4". The text must
// contain "%s", because replace throws when find comes back empty-handed.
std::string with_number(const char* text, int n) {
    std::string s = text;
    s.replace(s.find("%s"), 2, std::to_string(n));
    return s;
}

}  // namespace

void Levels_and_xp::bind(bc::ClassBuilder<Levels_and_xp>& b) { b.method("set_data", &Levels_and_xp::set_data); }

std::span<const LevelRow> Levels_and_xp::rows() { return kRows; }

void Levels_and_xp::ready() {
    links_ = Links::of(*this);
    for (size_t i = 0; i < nodes_.size(); ++i) {
        // The XP label and the bar are children of the level label, which gives paths such as
        // "fishinglevel/fishingxp".
        const std::string level = kRows[i].level_label;
        nodes_[i] = {require<bc::Label>(level), require<bc::Label>(level + "/" + kRows[i].xp_label),
                     require<bc::ProgressBar>(level + "/" + kRows[i].bar)};
    }
}

void Levels_and_xp::set_data() {
    const global* g = links_.g;
    if (!g) return;
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const LevelRow& r = kRows[i];
        const Nodes& n = nodes_[i];
        // XP is a running total, so the band's lower bound is taken off. With 150 XP in a band
        // from 100 to 300, gained is 50 and band is 200: the text reads "XP: 50/200" and the bar
        // stands at 25.
        const int gained = g->*r.xp - g->*r.xp_min;
        const int band = g->*r.xp_max - g->*r.xp_min;
        // The top level has no next band to measure against (its band can even read 0 or less).
        const bool top = g->*r.level >= kTopLevel || band <= 0;
        if (n.level) n.level->text = with_number(r.text, g->*r.level);
        if (n.xp) n.xp->text = top ? "Max" : "XP: " + std::to_string(gained) + "/" + std::to_string(band);
        // The division is done in double, as whole numbers would give 0 for any part of a band. A
        // band of 0 never gets here, since `top` covers it.
        if (n.bar) n.bar->value = top ? 100.0 : double(gained) / double(band) * 100.0;
    }
}

}  // namespace game
