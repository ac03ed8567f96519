/*
 * Holds the constant rows for the hand's tools and the arrows, and finds them by linear search.
 * The text in `global` picks the row in `held_tool` and `held_arrows`, while `tool_for` goes by
 * id. A tool lookup that finds nothing gives the shared `kEmptyHand`, whose abilities are all off,
 * so callers can read a field without a null test; the arrow lookup gives a null pointer instead.
 */
#include "game/items/tools.h"

#include "game/core/global.h"

namespace game {

namespace {

// clang-format off
const HeldTool kTools[] = {
    {.id = ToolId::FishingRod, .name = "FishingRod", .fishes = true,
     .picture = "Assets/Player/tools/FishingRod.png"},
    {.id = ToolId::StoneKnife, .name = "StoneKnife", .barks = true, .hunts_small_game = true,
     .picture = "Assets/Player/tools/StoneKnife.png"},
    {.id = ToolId::StoneAxe, .name = "StoneAxe", .fells = 1, .picture = "Assets/Player/tools/StoneAxe.png"},
    {.id = ToolId::StonePickaxe, .name = "StonePickaxe", .mines = true,
     .picture = "Assets/Player/tools/StonePickaxe.png"},
    {.id = ToolId::WoodenBow, .name = "Bow", .shoots = true, .picture = "Assets/Player/tools/Bow.png"},
    {.id = ToolId::StoneSpade, .name = "StoneSpade", .digs = true, .picture = "Assets/Player/tools/StoneSpade.png"},
    {.id = ToolId::IronAxe, .name = "IronAxe", .fells = 2, .picture = "Assets/Player/tools/IronAxe.png"},
    {.id = ToolId::IronPickaxe, .name = "IronPickaxe", .picture = "Assets/Player/tools/IronPickaxe.png"},
    {.id = ToolId::IronKnife, .name = "IronKnife", .hunts_small_game = true,
     .picture = "Assets/Player/tools/IronKnife.png"},
    {.id = ToolId::SteelAxe, .name = "SteelAxe", .fells = 3, .picture = "Assets/Player/tools/SteelAxe.png"},
    {.id = ToolId::SteelPickaxe, .name = "SteelPickaxe", .picture = "Assets/Player/tools/SteelPickaxe.png"},
    {.id = ToolId::SteelKnife, .name = "SteelKnife", .hunts_small_game = true,
     .picture = "Assets/Player/tools/SteelKnife.png"},
    {.id = ToolId::Torch, .name = "Torch", .burns = true, .picture = "Assets/Player/tools/torch.png"},
    // The net is carried to the water, not drawn in the hand.
    {.id = ToolId::FishingNet, .name = "net", .nets = true},
};
// clang-format on

const HeldTool kEmptyHand{};

// `count` is a pointer to a member: the row names the counter, and the caller supplies the
// `global` it is read from.
const ArrowKind kArrows[] = {
    {.id = ToolId::WoodenArrow, .name = "WoodenArrow", .count = &global::wooden_arrows},
    {.id = ToolId::IronArrow, .name = "IronArrow", .count = &global::iron_arrows},
};

}  // namespace

std::span<const HeldTool> tool_table() { return kTools; }

const HeldTool& held_tool(const global& g) {
    if (g.tool_equiped.empty()) return kEmptyHand;
    // The match is exact, case included, against the row's own name, which can differ from the
    // enum's: the bow is "Bow", the net "net".
    for (const HeldTool& t : kTools)
        if (g.tool_equiped == t.name) return t;
    return kEmptyHand;
}

const HeldTool& tool_for(int tool_id) {
    for (const HeldTool& t : kTools)
        if (item_id(*t.id) == tool_id) return t;
    return kEmptyHand;
}

std::span<const ArrowKind> arrow_kinds() { return kArrows; }

const ArrowKind* held_arrows(const global& g) {
    for (const ArrowKind& a : kArrows)
        if (g.extra_equiped == a.name) return &a;
    return nullptr;
}

}  // namespace game
