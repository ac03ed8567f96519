/*
 * Runs a tree from the player's approach to its fall. The area handlers show and hide the buttons,
 * a press checks the conditions and sets a rate, and `physics_process` takes that rate off the
 * remaining work in each frame. Once the work drops below zero, `fell` or `bark` pays out the
 * yield and XP and charges the energy. A rate of 0 means that no work is under way, so no separate
 * flag is needed. A felled tree leaves a `FallingTree` behind to play the fall.
 */
#include "game/trees/Trees.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>

#include "engine/core/registry.h"
#include "engine/core/scene_tree.h"
#include "engine/platform/assets.h"
#include "engine/scene/animation.h"
#include "engine/scene/audio_player.h"
#include "engine/scene/base_button.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "game/core/TheRoot.h"
#include "game/core/global.h"
#include "game/items/item_stacks.h"
#include "game/items/tools.h"

namespace game {

namespace {

// clang-format off
const TreeKind kKinds[] = {
    {.cls = "DouglasFir", .unlock_level = 1, .xp = 200, .xp_pop_up = "Tree+200", .objectives = true},
    {.cls = "NorwaySpruce", .unlock_level = 2, .barking_list_limit = 19, .xp = 300, .xp_pop_up = "Tree+300",
     .objectives = true},
    {.cls = "PineTree5", .unlock_level = 5, .xp = 600, .xp_pop_up = "Tree+600"},
    {.cls = "Pine_tree", .unlock_level = 3, .xp = 400, .xp_pop_up = "Tree+400", .journal = true},
    {.cls = "Pine_tree2", .unlock_level = 4, .xp = 500, .xp_pop_up = "Tree+500"},
    {.cls = "RockyMountainTree1", .unlock_level = 5, .xp = 600, .xp_pop_up = "Tree+600"},
    {.cls = "RockyMountainTree2", .unlock_level = 6, .xp = 700, .xp_pop_up = "Tree+700"},
    {.cls = "RockyMountainTree3", .unlock_level = 5, .xp = 600, .xp_pop_up = "Tree+600"},
    {.cls = "RockyMountainTree4", .unlock_level = 5, .xp = 600, .xp_pop_up = "Tree+600"},
    {.cls = "RockyMountainTree5", .unlock_level = 6, .xp = 700, .xp_pop_up = "Tree+700"},
    {.cls = "Snow_tree3", .unlock_level = 5, .xp = 600, .xp_pop_up = "Tree+600"},
    {.cls = "WesternHemlock", .unlock_level = 2, .barking_list_limit = 0, .xp = 300, .xp_pop_up = "Tree+300",
     .objectives = true},
};
// clang-format on

constexpr int kMaxStrength = 5;

// The room limits in the header rest on these yields: 45 Wood + 5 and 30 Sticks + 20 both come to
// 50. A larger yield needs a lower limit.
constexpr int kWood = 5, kSticks = 20, kBark = 2, kBarkingXP = 10;

const char* const kFallSound = "Assets/Sounds/tree_fall.ogg";

const bc::Color kOpen{1, 1, 1, 1};
const bc::Color kLockedText{1, 0, 0, 1};

bool is_player(const bc::Node* n) { return n && n->is_in_group("player"); }

void set_shown(bc::Node2D* n, bool shown) {
    if (n) n->visible = shown;
}

}  // namespace

std::span<const TreeKind> tree_kinds() { return kKinds; }

// Strength only helps a tool that fells: with `fells` at 7, strength 3 gives 10, and strength 9
// counts as 5. A result of 0 tells `start_timer` that the held tool is no axe.
int Tree::felling_rate(const HeldTool& tool, int strength) {
    return tool.fells > 0 ? tool.fells + std::clamp(strength, 0, kMaxStrength) : 0;
}

// The + 1 keeps barking moving at strength 0, where the 500 units take 501 frames because the work
// must fall below zero. At strength 5 the rate is 6 and it takes 84.
int Tree::barking_rate(int strength) { return std::clamp(strength, 0, kMaxStrength) + 1; }

void register_tree_kinds(bc::ClassRegistry& r) {
    // Each kind's description lives as long as the program, like a compiled class's.
    static std::deque<bc::ClassInfo> infos;
    for (const TreeKind& kind : kKinds) {
        // A deque does not move its elements when one is added at the end, so the `info`
        // references captured below stay valid while later kinds are added. A vector could
        // reallocate and leave them dangling.
        bc::ClassInfo& info = infos.emplace_back(kind.cls, &Tree::static_class());
        r.add(info, [&kind, &info] { return std::make_unique<Tree>(kind, info); });
    }
}

const bc::ClassInfo& Tree::static_class() {
    static const bc::ClassInfo info = [] {
        bc::ClassInfo ci("Tree", &bc::StaticBody2D::static_class());
        bc::ClassBuilder<Tree> b(ci);
        bind(b);
        return ci;
    }();
    return info;
}

Tree::Tree(const TreeKind& kind, const bc::ClassInfo& info) : kind_(&kind), info_(&info) {}

void Tree::bind(bc::ClassBuilder<Tree>& b) {
    b.prop("TreeCuttingTimerNum", &Tree::TreeCuttingTimerNum)
        .prop("TreeCuttingTimerSum", &Tree::TreeCuttingTimerSum)
        .prop("CuttingBarkTimerNum", &Tree::CuttingBarkTimerNum)
        .prop("CuttingBarkTimerSum", &Tree::CuttingBarkTimerSum);
    b.method("start_timer", &Tree::start_timer)
        .method("timerdown", &Tree::timerdown)
        .method("ontimerdown", &Tree::ontimerdown);
    b.handler("_on_Area_body_entered", &Tree::_on_Area_body_entered)
        .handler("_on_Area_body_exited", &Tree::_on_Area_body_exited)
        .handler("_on_Options_pressed", &Tree::_on_Options_pressed)
        .handler("_on_Options1_pressed", &Tree::_on_Options1_pressed);
}

void Tree::ready() {
    links_ = Links::of(*this);
    picture_ = require<bc::Sprite>("Picture");
    plate_ = require<bc::Node2D>("NamePlate");
    plate_text_ = require<bc::Label>("NamePlate/Name");
    locked_ = require<bc::Node2D>("locked");
    options_ = require<bc::BaseButton>("Options");
    options1_ = require<bc::BaseButton>("Options1");
    count_ = require<bc::Label>("Options/Count");
    count1_ = require<bc::Label>("Options1/Count");
    sound_ = require<bc::AudioPlayer>("Sound");
}

bool Tree::open_for_player() const {
    return links_.g && (kind_->unlock_level <= 1 || links_.g->woodcuttinglevel >= kind_->unlock_level);
}

void Tree::_on_Area_body_entered(bc::Node* body) {
    if (!is_player(body)) return;
    const bool open = open_for_player();
    set_shown(plate_, true);
    set_shown(options_, open);
    set_shown(options1_, open);
    set_shown(locked_, !open);
    if (plate_text_) plate_text_->font_color = open ? kOpen : kLockedText;
}

void Tree::_on_Area_body_exited(bc::Node* body) {
    if (!is_player(body)) return;
    for (bc::Node2D* n : {plate_, static_cast<bc::Node2D*>(options_), static_cast<bc::Node2D*>(options1_), locked_})
        set_shown(n, false);
}

bool Tree::room_to_fell() const {
    const ItemStacks* m = links_.material_stacks;
    if (!m) return false;
    if (int(m->size()) < kFellingListLimit) return true;
    // From 19 stacks on, both yields must find a stack with room; one of the two is not enough.
    return m->has_room_below(item_id(MaterialId::Wood), kWoodBelow, kFellingListLimit) &&
           m->has_room_below(item_id(MaterialId::Stick), kSticksBelow, kFellingListLimit);
}

void Tree::_on_Options_pressed() {
    // Room is checked here because `start_timer`, which is also bound as a method of its own, does
    // not check it.
    if (room_to_fell())
        start_timer();
    else
        links_.message("InventorySpace");
}

void Tree::start_timer() {
    global* g = links_.g;
    if (!g) return;
    if (g->fatigue < kFellingEnergy) {
        links_.message("no_energy");
        return;
    }
    const int rate = felling_rate(held_tool(*g), g->strength);
    if (rate == 0) {
        links_.message("axe");
        return;
    }
    // Sets only the rate. The work left is not reset, so a second press during a felling does not
    // start it over.
    TreeCuttingTimerSum = rate;
    g->begin_action({&global::treecutting});
    set_shown(count_, true);
    if (sound_) sound_->play();
}

void Tree::_on_Options1_pressed() {
    global* g = links_.g;
    if (!g) return;
    if (g->fatigue < kBarkingEnergy) {
        links_.message("no_energy");
        return;
    }
    if (!held_tool(*g).barks) {
        links_.message("knife");
        return;
    }
    const int limit = kind_->barking_list_limit;
    // A limit of 20 lets a barking start with 19 stacks and refuses it with 20. A limit of 0 skips
    // the test, and with it the need for `material_stacks`.
    if (limit > 0 && (!links_.material_stacks || int(links_.material_stacks->size()) >= limit)) {
        links_.message("InventorySpace");
        return;
    }
    g->begin_action({&global::pickup});
    set_shown(count1_, true);
    CuttingBarkTimerSum = barking_rate(g->strength);
}

void Tree::physics_process(double) {
    if (count_) count_->text = std::to_string(TreeCuttingTimerNum);
    if (count1_) count1_->text = std::to_string(CuttingBarkTimerNum);
    timerdown();
    ontimerdown();
}

void Tree::timerdown() {
    TreeCuttingTimerNum -= TreeCuttingTimerSum;
    CuttingBarkTimerNum -= CuttingBarkTimerSum;
}

void Tree::ontimerdown() {
    // Strictly below zero: at a rate of 10 the 3000 units reach 0 on frame 300, and the tree is
    // felled on frame 301.
    if (TreeCuttingTimerNum < 0) fell();
    if (CuttingBarkTimerNum < 0) bark();
}

void Tree::fell() {
    global* g = links_.g;
    // The work left stays below zero after a felling, so another frame before the deletion would
    // come here again. The second test keeps the yield from being paid twice.
    if (!g || is_queued_for_deletion()) return;
    if (kind_->objectives) g->cutdowntreequest = 1;
    g->woodcuttingXP += kind_->xp;
    links_.xp_pop_up(kind_->xp_pop_up);
    if (kind_->journal && links_.journal) links_.journal->play("CutDownTree");
    links_.add_material(MaterialId::Wood, kWood);
    links_.add_material(MaterialId::Stick, kSticks);
    links_.pop_up({"Wood + " + std::to_string(kWood), "Sticks + " + std::to_string(kSticks)});
    g->end_action({&global::treecutting});
    g->fatigue -= kFellingEnergy;
    fall();
    queue_free();
}

void Tree::bark() {
    global* g = links_.g;
    if (!g) return;
    if (kind_->objectives) g->cutoffbark = 1;
    set_shown(count1_, false);
    g->foragingXP += kBarkingXP;
    g->end_action({&global::pickup});
    g->fatigue -= kBarkingEnergy;
    links_.pop_up({"Bark + " + std::to_string(kBark)});
    // Stops the work and refills it for the next barking. With the count still below zero,
    // `ontimerdown` would pay out again in each frame.
    CuttingBarkTimerSum = 0;
    CuttingBarkTimerNum = kBarkingWork;
    links_.add_material(MaterialId::Bark, kBark);
}

void Tree::fall() {
    bc::Node* holder = parent();
    if (!holder || !picture_) return;
    auto falling = std::make_unique<FallingTree>();
    falling->set_name(name() + "Falling");
    falling->position = falling->foot = position;
    falling->z_index = z_index;
    // Without assets the outline stays empty, `sink` returns 0 and the picture simply turns about
    // its foot.
    if (tree()->assets) {
        const bc::Vec2 size = picture_->picture_size();
        // The picture's top left corner, measured from the foot. A centred picture of 100 by 200
        // at position (0, 0) with offset (0, -100) has its corner at (-50, -200), so the lower
        // edge of row 199 lies at 0, on the ground line. Solid pixels 10 to 19 of a row then span
        // x from -40 to -30.
        const bc::Vec2 corner = picture_->position + picture_->offset - (picture_->centered ? size * 0.5 : bc::Vec2{});
        const auto& rows = tree()->assets->solid_rows(picture_->texture, FallingTree::kSolidAlpha);
        for (size_t y = 0; y < rows.size(); ++y) {
            if (rows[y].first > rows[y].last) continue;
            const double bottom = corner.y + double(y) + 1;
            falling->outline.push_back({corner.x + rows[y].first, bottom});
            falling->outline.push_back({corner.x + rows[y].last + 1, bottom});
        }
    }
    // Away from the player, who stands on one side of the trunk. Optional: without one it falls right.
    if (links_.root)
        if (auto* player = links_.root->get_node_as<bc::Node2D>("SceneLoaded/World/MainPlayer"))
            falling->direction = player->global_position().x > global_position().x ? -1 : 1;
    auto picture = std::make_unique<bc::Sprite>();
    picture->set_name("Picture");
    picture->texture = picture_->texture;
    picture->centered = picture_->centered;
    picture->offset = picture_->offset;
    picture->position = picture_->position;
    falling->add(std::move(picture));
    auto crash = std::make_unique<bc::AudioPlayer>();
    crash->set_name("Sound");
    crash->stream = kFallSound;
    crash->autoplay = true;
    falling->add(std::move(crash));
    // Goes to the tree's parent and not to the tree, whose deletion would take the fall with it.
    holder->add_child(std::move(falling));
}

double FallingTree::sink(double degrees) const {
    const double r = degrees * M_PI / 180.0, cs = std::cos(r), sn = std::sin(r);
    // Standing, the trunk's foot may reach a little into the ground: no lower than that.
    double standing = 0, lowest = 0;
    for (const bc::Vec2& p : outline) {
        standing = std::max(standing, p.y);
        // The point's height after the turn, with y growing downwards. A branch tip at (30, -100)
        // turned by 90 degrees gives 30 * 1 + -100 * 0 = 30, so it would end 30 below the ground
        // line. If the foot already reached 4 below while standing, the result is 26.
        lowest = std::max(lowest, p.x * sn + p.y * cs);
    }
    return std::max(0.0, lowest - standing);
}

void FallingTree::physics_process(double) {
    ++frame_;
    if (frame_ <= kFallFrames) {
        // Slow to start, quicker as it goes, as a trunk tips over.
        const double t = double(frame_) / kFallFrames;
        // Squaring `t` gives 22.5 degrees at frame 30 and the full 90 at frame 60. The position
        // below is worked out from `foot` each time, so the lift does not add up from frame to
        // frame.
        rotation = direction * 90.0 * t * t;
        position = {foot.x, foot.y - sink(rotation)};
    } else if (frame_ <= kFallFrames + kFadeFrames) {
        // Frame 70 gives an alpha of 0.5 and frame 80 gives 0; the node is queued for deletion on
        // frame 81.
        modulate.a = float(1.0 - double(frame_ - kFallFrames) / kFadeFrames);
    } else if (!is_queued_for_deletion()) {
        queue_free();
    }
}

}  // namespace game
