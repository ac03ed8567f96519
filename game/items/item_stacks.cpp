/*
 * Keeps a list's stacks in one vector and changes them by topping up, appending and erasing, with
 * the stack limit and the record's extra members taken from its `ListKind`. Except for `place`,
 * additions run through `add_all`, which fills open stacks, leaves the overflow to `append_stacks`
 * and then calls `on_add`; a removal alone doesn't call it. Checks and removals weigh each stack
 * by itself and never sum an id over several. Erasing shifts later stacks down, so an index holds
 * only until the next removal.
 */
#include "game/items/item_stacks.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <unordered_map>

#include "engine/core/scene_tree.h"

namespace game {

namespace {

ItemStack basic(int id, const std::string& name, const std::string& image, int quantity) {
    ItemStack s;
    s.id = id;
    s.name = name;
    s.image = image;
    s.quantity = quantity;
    return s;
}

// Each row sets one of the two member pointers and leaves the other null; `record` takes the text
// one when it is set and the number otherwise.
const RecordMember kFoodMembers[] = {
    {"health", &ItemStack::health, nullptr},
    {"hunger", &ItemStack::hunger, nullptr},
    {"energy", &ItemStack::energy, nullptr},
    {"bodytemp", &ItemStack::bodytemp, nullptr},
};
const RecordMember kDescribedMembers[] = {{"description", nullptr, &ItemStack::description}};
const RecordMember kGarmentMembers[] = {
    {"warmth", &ItemStack::warmth, nullptr},
    {"waterproof", &ItemStack::waterproof, nullptr},
};

}  // namespace

ItemStack ItemStack::food(int id, const std::string& name, const std::string& image, int quantity, int health,
                          int hunger, int energy, int bodytemp) {
    ItemStack s = basic(id, name, image, quantity);
    s.health = health;
    s.hunger = hunger;
    s.energy = energy;
    s.bodytemp = bodytemp;
    return s;
}

ItemStack ItemStack::described(int id, const std::string& name, const std::string& image, int quantity,
                               const std::string& description) {
    ItemStack s = basic(id, name, image, quantity);
    s.description = description;
    return s;
}

ItemStack ItemStack::garment(int id, const std::string& name, const std::string& image, int quantity, int warmth,
                             int waterproof) {
    ItemStack s = basic(id, name, image, quantity);
    s.warmth = warmth;
    s.waterproof = waterproof;
    return s;
}

const ListKind* list_kind(std::string_view name) {
    for (const ListKind* k : {&kFoodList, &kMaterialList, &kToolList, &kClothesList})
        if (name == k->name) return k;
    return nullptr;
}

std::span<const RecordMember> record_members(StackFields fields) {
    switch (fields) {
        case StackFields::Food:
            return kFoodMembers;
        case StackFields::Garment:
            return kGarmentMembers;
        case StackFields::Described:
            break;
    }
    return kDescribedMembers;
}

const ItemStack& ItemStacks::at(int i) const {
    // Static because the function returns a reference, which must outlive the call.
    static const ItemStack none;
    return (i >= 0 && size_t(i) < stacks_.size()) ? stacks_[size_t(i)] : none;
}

void ItemStacks::add(const ItemStack& s) {
    // Returns before `add_all`, so a quantity below 1 doesn't call `on_add` either.
    if (s.quantity < 1) return;
    add_all({&s, 1});
}

// `pattern` is taken by value because `add_all` may pass an element of `stacks_`, and the growth
// below can move that element.
std::optional<size_t> ItemStacks::append_stacks(ItemStack pattern, int64_t remaining) {
    const int limit = this->limit();
    // With a limit of 20, 45 items give `full` 2 and `rest` 5: stacks of 20, 20 and 5.
    int64_t full = remaining / limit, rest = remaining % limit;
    const int64_t room = std::max<int64_t>(0, kMostStacks - int64_t(stacks_.size()));
    // A partial stack needs a place too. With room for 3 stacks and 65 items at limit 20, 3 + 1 is
    // over, so three full stacks go in and 5 items are logged as left out.
    if (full + (rest > 0 ? 1 : 0) > room) {
        full = room;
        rest = 0;
        bc::log_line(std::string(kind_->name) + ": " + std::to_string(remaining - full * limit) + " of item " +
                     std::to_string(pattern.id) + " not added: a list holds at most " + std::to_string(kMostStacks) +
                     " stacks");
    }
    stacks_.reserve(stacks_.size() + size_t(full) + (rest > 0 ? 1 : 0));
    pattern.quantity = limit;
    stacks_.insert(stacks_.end(), size_t(full), pattern);
    if (rest == 0) return std::nullopt;
    pattern.quantity = int(rest);
    stacks_.push_back(std::move(pattern));
    return stacks_.size() - 1;
}

void ItemStacks::add_all(std::span<const ItemStack> all) {
    const int limit = this->limit();
    // Per id, the positions of its stacks that are not full, in order, and the first of them that
    // may still be open: adds only fill stacks and append new ones, so each is passed once. The
    // sums are wide, so a merge near the integer limit can't overflow; what spills over carries
    // the record of the stack it was cut from.
    struct Open {
        std::vector<size_t> at;
        size_t next = 0;
    };
    std::unordered_map<int, Open> open;
    for (size_t i = 0; i < stacks_.size(); ++i)
        if (stacks_[i].quantity != limit) open[stacks_[i].id].at.push_back(i);
    for (const ItemStack& s : all) {
        if (s.quantity < 1) continue;
        Open& o = open[s.id];
        int64_t remaining = s.quantity;
        std::optional<size_t> last_topped;
        while (o.next < o.at.size() && remaining > 0) {
            ItemStack& x = stacks_[o.at[o.next]];
            // A stack over the limit, which `place` can make, is cut back here: 25 plus 3 at limit
            // 20 leaves 20 in it and sends 8 on.
            const int64_t total = int64_t(x.quantity) + remaining;
            x.quantity = int(std::min<int64_t>(total, limit));
            remaining = std::max<int64_t>(0, total - limit);
            last_topped = o.at[o.next];
            if (x.quantity == limit) ++o.next;
        }
        if (remaining == 0) continue;
        // The loop above ended with no open stack left, so the new partial one becomes the next to
        // fill for later items of this id.
        if (std::optional<size_t> partial = append_stacks(last_topped ? stacks_[*last_topped] : s, remaining))
            o.at.push_back(*partial);
    }
    if (on_add) on_add();
}

bool ItemStacks::has_room(int id, int amount, int threshold) const {
    // A stack of 15 can take 5 more at limit 20: the scan limit is 20 - 5 + 1 = 16, and 15 is
    // below it.
    return has_room_below(id, limit() - amount + 1, threshold);
}

bool ItemStacks::has_room_below(int id, int scan_limit, int threshold) const {
    // Stacks of every id count here; an open stack of `id` matters only once the list has reached
    // the threshold.
    if (int(stacks_.size()) < threshold) return true;
    return std::any_of(stacks_.begin(), stacks_.end(),
                       [&](const ItemStack& x) { return x.id == id && x.quantity < scan_limit; });
}

// The comparison is strict, so a caller that needs 2 asks with threshold 1. Two stacks of 3 don't
// pass a threshold of 4.
bool ItemStacks::holds_more_than(int id, int threshold) const {
    return std::any_of(stacks_.begin(), stacks_.end(),
                       [&](const ItemStack& x) { return x.id == id && x.quantity > threshold; });
}

bool ItemStacks::any_holds_more_than(std::span<const ItemPair> pairs) const {
    for (const ItemStack& s : stacks_)
        for (const ItemPair& p : pairs)
            if (s.id == p.first && s.quantity > p.second) return true;
    return false;
}

void ItemStacks::remove_from_one_stack(int id, int amount) {
    for (size_t i = 0; i < stacks_.size(); ++i) {
        if (stacks_[i].id != id) continue;
        // A stack that is too small is passed over: taking 5 from stacks of 3 and 8 leaves 3 and
        // 3.
        if (stacks_[i].quantity > amount) {
            stacks_[i].quantity -= amount;
            return;
        }
        if (stacks_[i].quantity == amount) {
            stacks_.erase(stacks_.begin() + long(i));
            return;
        }
    }
}

void ItemStacks::remove_each(std::span<const ItemPair> pairs) {
    for (const ItemPair& p : pairs) remove_from_one_stack(p.first, p.second);
}

void ItemStacks::remove_from_first_of(std::span<const ItemPair> pairs) {
    // Stack order decides, not pair order, and at most one pair is paid. With 2 of id 4 ahead of 9
    // of id 7, the pairs (7, 3), (4, 2) use up the id 4 stack.
    for (size_t i = 0; i < stacks_.size(); ++i) {
        auto pair =
            std::find_if(pairs.begin(), pairs.end(), [&](const ItemPair& p) { return p.first == stacks_[i].id; });
        if (pair == pairs.end()) continue;
        std::printf("checking\n");
        if (stacks_[i].quantity > pair->second) {
            stacks_[i].quantity -= pair->second;
            return;
        }
        if (stacks_[i].quantity == pair->second) {
            stacks_.erase(stacks_.begin() + long(i));
            std::printf("removing\n");
            return;
        }
    }
}

void ItemStacks::take_one(int i) {
    if (i < 0 || size_t(i) >= stacks_.size()) return;
    if (stacks_[size_t(i)].quantity > 1)
        --stacks_[size_t(i)].quantity;
    else
        remove_at(i);
}

void ItemStacks::take_one_of(int id) {
    auto it = std::find_if(stacks_.begin(), stacks_.end(), [&](const ItemStack& s) { return s.id == id; });
    if (it != stacks_.end()) take_one(int(it - stacks_.begin()));
}

void ItemStacks::remove_at(int i) {
    if (i >= 0 && size_t(i) < stacks_.size()) stacks_.erase(stacks_.begin() + i);
}

void ItemStacks::readd(int i) {
    if (i < 0 || size_t(i) >= stacks_.size()) return;
    // Copied before the removal, since erasing destroys the element that `add` still has to read.
    ItemStack s = stacks_[size_t(i)];
    remove_at(i);
    add(s);
}

void ItemStacks::readd_all() {
    // Fixed before the loop, because pouring changes the size. Each pass takes index 0, as the
    // removal brings the next stack to the front: at limit 20, stacks of 5, 20 and 7 of one id
    // become 20 and 12.
    const size_t passes = std::min<size_t>(stacks_.size(), kSlotViews);
    for (size_t i = 0; i < passes; ++i) readd(0);
}

bc::Dict ItemStacks::record(int i) const {
    if (i < 0 || size_t(i) >= stacks_.size()) return bc::Dict{{"data", 0}};
    const ItemStack& s = stacks_[size_t(i)];
    bc::Dict d{{"data", 1}, {"id", s.id}, {"id_name", s.name}, {"image", s.image}, {"quantity", s.quantity}};
    for (const RecordMember& m : record_members(kind_->fields))
        d.set(m.key, m.text ? bc::Value(s.*m.text) : bc::Value(s.*m.number));
    return d;
}

bc::Array ItemStacks::past_twenty() const {
    bc::Array past;
    // Starts at index 20, the twenty-first stack, so a list of twenty or fewer gives an empty
    // array.
    for (size_t i = kSlotViews; i < stacks_.size(); ++i) past.push_back(bc::Value(record(int(i))));
    return past;
}

}  // namespace game
