// The world's buttons (every button drawn on the world canvas, not on a screen layer): drawn above
// everything else of the world, and kept apart on the screen. The buttons of one parent are one
// group that moves as a whole; a group that would come closer than `kWorldButtonGap` to another
// group shown at the same time, or would leave the screen's part set aside for world buttons
// (`SceneTree::world_button_margins`) or reach into a screen control standing within that part
// (`SceneTree::world_button_keep_out`), is moved to the nearest place that keeps it clear of all
// the others, upwards by preference. A group already standing keeps its place when another comes,
// and goes back home once home is free again. The move is each button's `layout_shift`.
#pragma once

namespace bc {

class SceneTree;

// Added to a world button's z, above any scenery's.
constexpr int kWorldButtonZ = 1000;
// Between two groups of world buttons shown at once.
constexpr double kWorldButtonGap = 16;

// Places the world's buttons for the frame; the tree runs it at the end of every frame.
void keep_world_buttons_apart(SceneTree& tree);

}  // namespace bc
