// Adding many stacks at once (how a load re-adds a list's stacks past the twentieth): the same
// stacks, records and redraw as adding them one by one, in one pass.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "game/items/item_stacks.h"

namespace {

using game::ItemStack;
using game::ItemStacks;

// The tag ends up in the name, so a merged or overflow stack shows whose record it kept: stack(1,
// 45, "x") is named "item 1x", while the held stack it pours into may be "item 1a".
ItemStack stack(int id, int quantity, const std::string& tag = "") {
    ItemStack s;
    s.id = id;
    s.name = "item " + std::to_string(id) + tag;
    s.quantity = quantity;
    return s;
}

std::vector<std::tuple<int, int, std::string>> contents(const ItemStacks& l) {
    std::vector<std::tuple<int, int, std::string>> out;
    for (const ItemStack& s : l) out.emplace_back(s.id, s.quantity, s.name);
    return out;
}

TEST(AddAll, GivesTheStacksAndRecordsOfAddingOneByOneAndRedrawsOnce) {
    struct Case {
        const char* what;
        std::vector<ItemStack> held, added;
    };
    // In the second case 45 of item 1 meet stacks of 10 and 49 with a limit of 50: 40 fill the
    // first, 1 fills the second, and the last 4 open a new stack. The next 10 must then find that
    // new stack and make it 14, so one pass has to see the stacks it has just made.
    const Case cases[] = {
        {"into an empty list", {}, {stack(1, 50), stack(1, 50), stack(2, 7), stack(1, 30)}},
        {"topping open stacks in order",
         {stack(1, 10, "a"), stack(2, 50), stack(1, 49, "b"), stack(3, 1)},
         {stack(1, 45, "x"), stack(1, 10, "y"), stack(3, 120, "z")}},
        {"an overflow cut from the last stack topped", {stack(1, 40, "a")}, {stack(1, 75, "x"), stack(1, 5, "y")}},
        {"nothing of nothing", {stack(1, 3)}, {stack(1, 0), stack(2, -4)}},
        {"more than a stack holds at once", {stack(4, 49)}, {stack(4, 1000), stack(4, 26)}},
    };
    for (const Case& c : cases) {
        ItemStacks one{game::kMaterialList}, all{game::kMaterialList};
        for (const ItemStack& s : c.held) {
            one.place(s);
            all.place(s);
        }
        int redraws = 0;
        // Hooked up after the held stacks are placed, so the count covers add_all alone.
        all.on_add = [&] { ++redraws; };
        for (const ItemStack& s : c.added) one.add(s);
        all.add_all(c.added);
        EXPECT_EQ(contents(all), contents(one)) << c.what;
        // Holds for the case with quantities 0 and -4 too: a call that adds nothing still reports
        // once.
        EXPECT_EQ(redraws, 1) << c.what;
    }
}

}  // namespace
