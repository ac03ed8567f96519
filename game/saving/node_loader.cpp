#include "game/saving/node_loader.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/io/files.h"
#include "game/core/links.h"
#include "game/environment/sun_path.h"
#include "game/items/Item_data.h"
#include "game/items/item_stacks.h"

namespace game::saving {

namespace {

// The equipment slots of `Inventory_root`: the key it saves, the operation that puts a record
// back, the list whose items the slot holds, and which of them fit it.
struct EquipSlot {
    const char* key;
    const char* method;
    const char* list;
    bool (*holds)(int id);
    bool worn;  // a garment: a missing warmth or waterproofness counts as 0
};
const EquipSlot kEquipSlots[] = {
    {"tool_slot", "equip_tool", "ToolsAndWeapons", [](int id) { return !is_arrow(id); }, false},
    {"extra_slot", "equip_extra", "ToolsAndWeapons", [](int id) { return is_arrow(id); }, false},
    {"chest_slot", "equip_chest", "Clothes", [](int id) { return worn_on(id) == BodyPart::Chest; }, true},
    {"legs_slot", "equip_legs", "Clothes", [](int id) { return worn_on(id) == BodyPart::Legs; }, true},
    {"feet_slot", "equip_feet", "Clothes", [](int id) { return worn_on(id) == BodyPart::Feet; }, true},
};

const EquipSlot* equip_slot(const std::string& key) {
    for (const EquipSlot& e : kEquipSlots)
        if (key == e.key) return &e;
    return nullptr;
}

constexpr const char* kPastTwentyKey = "stacks_past_twenty";

// The number a whole-number value holds: an int, or a real without a fraction.
std::optional<double> whole_number(const bc::Value& v) {
    if (v.kind() == bc::Kind::Int) return double(v.as_int());
    if (v.kind() == bc::Kind::Real && std::floor(v.as_real()) == v.as_real()) return v.as_real();
    return std::nullopt;
}

// A quantity of any size that is a whole number of at least 1, cut to the stack limit.
std::optional<int> quantity_of(const bc::Value& v, int limit) {
    std::optional<double> q = whole_number(v);
    if (!q || !std::isfinite(*q) || *q < 1) return std::nullopt;
    return *q > limit ? limit : int(*q);
}

const bc::Value* member(const bc::Value& record, const char* key) {
    return record.kind() == bc::Kind::Dict ? record.as_dict().find(key) : nullptr;
}

// The stacks of the item list node `list`, through the shared links.
ItemStacks* stacks_of(const bc::Node& list) {
    const Links& links = Links::of(list);
    for (ItemStacks* s : {links.food_stacks, links.material_stacks, links.tool_stacks, links.clothes_stacks})
        if (s && list.name() == s->kind().name) return s;
    return nullptr;
}

// The stack that a list's `add_item` arguments (from `item_arguments`) describe.
ItemStack stack_of(const ListKind& kind, const std::vector<bc::Value>& args) {
    ItemStack s;
    s.id = int(args[0].as_int());
    s.name = args[1].as_text();
    s.image = args[2].as_text();
    s.quantity = int(args[3].as_int());
    size_t i = 4;
    for (const RecordMember& m : record_members(kind.fields)) {
        if (m.text)
            s.*m.text = args[i].as_text();
        else
            s.*m.number = int(args[i].as_int());
        ++i;
    }
    return s;
}

}  // namespace

// Whole numbers from a file stay within a billion either way, so the game's own sums on them
// (health plus a meal, XP plus a catch) can't overflow.
std::optional<int> whole(const bc::Value& v) {
    constexpr double lo = -1e9, hi = 1e9;
    std::optional<double> d = whole_number(v);
    if (!d || !(*d >= lo && *d <= hi)) return std::nullopt;
    return int(*d);
}

std::optional<int> nearest_within(const bc::Value& v, int lowest, int highest) {
    std::optional<double> d = whole_number(v);
    if (!d) return std::nullopt;
    return int(std::clamp(*d, double(lowest), double(highest)));
}

std::optional<bc::Value> fitting_value(const bc::Node& node, const std::string& key, const bc::Value& v) {
    const bc::PropertyInfo* p = node.class_info().property(key);
    if (!p || !p->set) return std::nullopt;
    if (p->kind == bc::Kind::Int) {
        std::optional<int> w = whole(v);
        if (!w) return std::nullopt;
        return bc::Value(*w);
    }
    return v.coerced(p->kind);
}

void NodeLoader::apply(const bc::Dict& file) {
    past_twenty_.clear();
    for (const auto& [path, values] : file) {
        bc::Node* saver = path.rfind("/root/", 0) == 0 ? tree_.get_node(path) : nullptr;
        // Only savers take part: a path naming any other node counts as naming none.
        if (!saver || !saver->is_in_group("persistent") || values.kind() != bc::Kind::Dict) {
            bc::log_line(std::string("save.json: skipped ") + path + ": no saver there");
            continue;
        }
        apply_member(*saver, values.as_dict());
    }
    for (const PastTwenty& p : past_twenty_) p.stacks->add_all(p.records);
    past_twenty_.clear();
}

void NodeLoader::apply_member(bc::Node& saver, const bc::Dict& values) {
    std::optional<bc::Value> own = saver.call("save", {});
    if (!own || own->kind() != bc::Kind::Dict) return;
    const bc::Dict& offered = own->as_dict();
    for (const auto& [key, v] : values) {
        if (offered.contains(key) && apply_key(saver, key, v)) continue;
        bc::log_line("save.json: skipped " + key + " of " + saver.path());
    }
}

bool NodeLoader::apply_key(bc::Node& saver, const std::string& key, const bc::Value& v) {
    if (key == "pos") {
        std::optional<bc::Value> p = fitting_value(saver, "position", v);
        return p && saver.set("position", *p);
    }
    if (key == "sun_offset") {
        std::optional<bc::Value> o = fitting_value(saver, "offset", v);
        if (!o || !saver.set("offset", *o)) return false;
        if (auto* path = dynamic_cast<SunPathBase*>(saver.parent())) path->restore_after_load();
        return true;
    }
    if (key == "current") {
        std::optional<int> state = whole(v);
        if (!state || *state < 1 || *state > 5 || !saver.set("current", *state)) return false;
        saver.call("load_weather", {});
        return true;
    }
    if (key == kPastTwentyKey) return queue_past_twenty(saver, v);
    if (equip_slot(key)) return equip(saver, key, v);
    // A slot view's record goes to its list, the view's parent's parent.
    bc::Node* list = saver.ancestor(2);
    if (const ListKind* kind = list ? list_kind(list->name()) : nullptr; kind && key == kind->slot_key)
        return add_slot_record(*list, v);
    std::optional<bc::Value> f = fitting_value(saver, key, v);
    return f && saver.set(key, *f);
}

bool NodeLoader::add_slot_record(bc::Node& list, const bc::Value& v) {
    const bc::Value* data = member(v, "data");
    if (!data) return false;
    if (whole(*data) == 0) return true;  // an empty slot
    if (whole(*data) != 1) return false;
    std::optional<std::vector<bc::Value>> args = item_arguments(list.name(), v, false);
    return args && list.call("add_item", *args);
}

bool NodeLoader::queue_past_twenty(bc::Node& list, const bc::Value& v) {
    const ListKind* kind = list_kind(list.name());
    ItemStacks* stacks = kind ? stacks_of(list) : nullptr;
    if (v.kind() != bc::Kind::Array || !stacks) return false;
    const bc::Array& records = v.as_array();
    PastTwenty past{stacks, {}};
    bool all = records.size() <= kMostStacksPastTwenty;
    for (size_t i = 0; i < records.size() && i < kMostStacksPastTwenty; ++i) {
        std::optional<std::vector<bc::Value>> args = item_arguments(list.name(), records[i], false);
        if (args)
            past.records.push_back(stack_of(*kind, *args));
        else
            all = false;
    }
    past_twenty_.push_back(std::move(past));
    return all;
}

bool NodeLoader::equip(bc::Node& inventory, const std::string& key, const bc::Value& v) {
    const EquipSlot& slot = *equip_slot(key);
    const bc::Value* id = member(v, "id");
    if (!id) return false;
    if (whole(*id) == 0) return true;  // an empty slot
    std::optional<std::vector<bc::Value>> args = item_arguments(slot.list, v, slot.worn);
    // The equipment keeps the gear sums at the totals of the worn garments itself.
    return args && slot.holds(int((*args)[0].as_int())) && inventory.call(slot.method, *args);
}

std::optional<std::vector<bc::Value>> NodeLoader::item_arguments(const std::string& list, const bc::Value& record,
                                                                 bool stats_default_zero) const {
    const ListKind* kind = list_kind(list);
    const bc::Value* id = member(record, "id");
    const bc::Value* name = member(record, "id_name");
    const bc::Value* image = member(record, "image");
    const bc::Value* quantity = member(record, "quantity");
    if (!kind || !id || !name || !image || !quantity) return std::nullopt;
    std::optional<int> item = whole(*id);
    std::optional<int> amount = quantity_of(*quantity, catalogue_.stack_limit(list));
    if (!item || !catalogue_.known_item(list, *item) || !amount || name->kind() != bc::Kind::Text ||
        image->kind() != bc::Kind::Text)
        return std::nullopt;
    // An icon path that could leave the game's folders is dropped: the stack shows no picture.
    std::string icon = bc::is_safe_asset_path(image->as_text()) ? image->as_text() : "";
    std::vector<bc::Value> args{*item, name->as_text(), icon, *amount};
    for (const RecordMember& m : record_members(kind->fields)) {
        const bc::Value* stat = member(record, m.key);
        if (m.text) {
            if (!stat || stat->kind() != bc::Kind::Text) return std::nullopt;
            args.emplace_back(stat->as_text());
            continue;
        }
        std::optional<int> n = stat ? whole(*stat) : std::nullopt;
        if (n && (*n < 0 || *n > kMostItemStat)) return std::nullopt;
        if (!n && !(stats_default_zero && !stat)) return std::nullopt;
        args.emplace_back(n.value_or(0));
    }
    return args;
}

}  // namespace game::saving
