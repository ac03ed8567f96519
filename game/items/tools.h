// The tools the hand can hold, each with what it can do, and the arrows. The equipment's tool slot names the held
// one in `tool_equiped` (the text the record and the driver know it by); every rule asks the held
// tool's row instead of comparing names:
//
//     if (!held_tool(*links_.g).digs) return links_.message("Shovel");
#pragma once

#include <optional>
#include <span>

#include "game/items/item_ids.h"

namespace game {

class global;

struct HeldTool {
    std::optional<ToolId> id;  // nothing for the empty hand
    const char* name = "";     // `tool_equiped` while it is held
    int fells = 0;             // the felling rate before strength; 0 for a tool that fells nothing
    bool barks = false;
    bool digs = false;
    bool mines = false;
    bool hunts_small_game = false;  // the knife's hunts (rabbits, squirrels)
    bool shoots = false;            // the bow's hunts, with arrows in the extra slot
    bool fishes = false;            // the rod
    bool nets = false;
    bool burns = false;        // the torch: its flame, and the player's torch poses
    const char* picture = "";  // in the player's hand; "" for none
};

// Every tool the hand holds, in id order.
std::span<const HeldTool> tool_table();
// What the hand holds now, by `tool_equiped`: the empty hand for "" or a name of no tool.
const HeldTool& held_tool(const global& g);
// The row of tool `tool_id` as the tool slot holds it: the empty hand for a tool the hand does not
// hold (the pot, the flask, the arrows).
const HeldTool& tool_for(int tool_id);

// The two kinds of arrow the extra slot holds: the name `extra_equiped` gives them while they are
// there, and the field that keeps their count.
struct ArrowKind {
    ToolId id;
    const char* name;
    int global::*count;
};
std::span<const ArrowKind> arrow_kinds();
// The arrows in the extra slot now, by `extra_equiped`; nullptr for none.
const ArrowKind* held_arrows(const global& g);

}  // namespace game
