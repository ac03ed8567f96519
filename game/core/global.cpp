/*
 * Expands the header's field list into one static table of names, member pointers, start values
 * and ranges, and drives binding, saving, setting by name and the game-over reset from it. The two
 * worn-item texts have no row, so bind and set_field name them separately.
 */
#include "game/core/global.h"

#include <climits>
#include <unordered_map>

namespace game {

const std::vector<global::Field>& global::fields() {
    // The list's rows say `keep` or `reset`; these constants turn the words into the table's bool
    // where the macros expand.
    constexpr bool keep = false, reset = true;
#define GAME_GLOBAL_SAVED_ROW(name, start, game_over, lowest, highest) \
    {#name, &global::name, start, true, game_over, lowest, highest},
// The full int range lets the range check in set_field also stop a value that its cast to int
// would cut.
#define GAME_GLOBAL_FIELD_ROW(name, start, game_over) {#name, &global::name, start, false, game_over, INT_MIN, INT_MAX},
    static const std::vector<Field> table = {GAME_GLOBAL_FIELDS(GAME_GLOBAL_SAVED_ROW, GAME_GLOBAL_FIELD_ROW)};
#undef GAME_GLOBAL_SAVED_ROW
#undef GAME_GLOBAL_FIELD_ROW
    return table;
}

namespace {

const global::Field* field_named(const std::string& name) {
    // Built on the first lookup; the pointers stay good because the table is static and const.
    static const std::unordered_map<std::string, const global::Field*> index = [] {
        std::unordered_map<std::string, const global::Field*> m;
        for (const global::Field& f : global::fields()) m[f.name] = &f;
        return m;
    }();
    auto it = index.find(name);
    return it == index.end() ? nullptr : it->second;
}

}  // namespace

void global::bind(bc::ClassBuilder<global>& b) {
    for (const Field& f : fields()) b.prop(f.name, f.member);
    b.prop("tool_equiped", &global::tool_equiped).prop("extra_equiped", &global::extra_equiped);
    b.method("save", &global::save)
        .method("reset_for_game_over", &global::reset_for_game_over)
        .method("rebuild_fatiguemax", &global::rebuild_fatiguemax)
        .method("upgrade_skill", &global::upgrade_skill)
        .method("levelup", &global::levelup);
}

bc::Dict global::save() const {
    bc::Dict d;
    for (const Field& f : fields())
        if (f.saved) d.set(f.name, bc::Value(this->*f.member));
    return d;
}

bool global::set_field(const std::string& name, const bc::Value& v) {
    const Field* f = field_named(name);
    if (!f) return (name == "tool_equiped" || name == "extra_equiped") && set(name, v);
    std::optional<bc::Value> whole = v.coerced(bc::Kind::Int);
    // A waterskin of 11 is refused here and the field keeps its old value.
    if (!whole || whole->as_int() < f->lowest || whole->as_int() > f->highest) return false;
    this->*f->member = int(whole->as_int());
    return true;
}

void global::reset_for_game_over() {
    for (const Field& f : fields())
        if (f.reset) this->*f.member = f.start;
    rebuild_fatiguemax();
}

// `50LL` makes the sum long long, so it cannot overflow before it is narrowed. Step 5 gives 350.
// Setting energyskill through set_field leaves fatiguemax as it was until this runs.
void global::rebuild_fatiguemax() { fatiguemax = bc::saturated(100 + 50LL * energyskill); }

void global::begin_action(std::initializer_list<int global::*> flags) {
    proformingaction = 1;
    for (int global::*f : flags) this->*f = 1;
}

void global::end_action(std::initializer_list<int global::*> flags) {
    proformingaction = 0;
    for (int global::*f : flags) this->*f = 0;
}

}  // namespace game
