/*
 * Turns a recipe's plain data into checks, removals, records and texts for the camp menus. A craft
 * passes through here in order: `needs_held` tests the stacks, `start_countdown` sets the step to
 * 1, `tick_countdown` runs once a frame until it returns true, and `take_needs` and `made_stack`
 * serve the exchange. No state is kept here; the timer, step and labels belong to the caller. Null
 * labels and stacks are tolerated throughout.
 */
#include "game/camp/camp_kit.h"

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "engine/platform/assets.h"
#include "engine/scene/animation.h"
#include "engine/scene/label.h"
#include "game/items/Item_data.h"
#include "game/items/item_stacks.h"

namespace game {

// A need of 2 asks for more than 1 in a stack. Slots with id 0 pass, so an all-empty `Needs` is
// held by any list, but a null list holds nothing.
bool needs_held(const ItemStacks* stacks, const Needs& needs) {
    if (!stacks) return false;
    return std::all_of(needs.begin(), needs.end(),
                       [&](const Need& n) { return n.id == 0 || stacks->holds_more_than(n.id, threshold_of(n)); });
}

// Makes no check and reports nothing, so the caller asks `needs_held` first.
void take_needs(ItemStacks* stacks, const Needs& needs) {
    if (!stacks) return;
    for (const Need& n : needs) stacks->remove_from_one_stack(n.id, n.amount);
}

bool needs_held(const Links& c, const Needs& needs) { return needs_held(c.material_stacks, needs); }

void take_needs(const Links& c, const Needs& needs) { take_needs(c.material_stacks, needs); }

std::string needs_text(const Needs& needs) {
    std::string out;
    for (const Need& n : needs) {
        // Only the id is stored, so a food need would be printed under a material's name; pass
        // material needs only.
        if (n.id <= 0 || size_t(n.id) >= Item_data::material_database.size()) continue;
        if (!out.empty()) out += "\n";
        out += Item_data::row(MaterialId(n.id)).name + " x" + std::to_string(n.amount);
    }
    return out;
}

ItemStack made_stack(const Made& m, int amount, const ItemChanges& changes) {
    switch (m.list) {
        case ResultList::Materials:
            return catalogue_stack(MaterialId(m.id), amount);
        case ResultList::Tools:
            return catalogue_stack(ToolId(m.id), amount, changes);
        case ResultList::Clothes:
            return catalogue_stack(ClothesId(m.id), amount);
        case ResultList::Blueprint:
        case ResultList::Nothing:
            break;
    }
    // Blueprints and `Nothing` leave the switch to end here, since no item list receives them.
    return {};
}

bool tick_countdown(int& timer, int& minus, bc::Label* text, CountdownText when) {
    if (when == CountdownText::BeforeStep && text && minus != 0) text->text = std::to_string(timer);
    timer -= minus;
    // The test is for exactly 0, so the step must divide the timer. From 200 by 1 the 200th call
    // ends it; at rest the step is 0 and the timer stays at 200.
    if (timer == 0) {
        minus = 0;
        timer = kCraftFrames;
        if (text) text->hide();
        return true;
    }
    if (when == CountdownText::AfterStep && text && minus != 0) text->text = std::to_string(timer);
    return false;
}

void start_countdown(int& minus, int timer, bc::Label* text) {
    minus = 1;
    if (!text) return;
    text->text = std::to_string(timer);
    text->show();
}

// `level_text` may be null only when `open` is true, because a locked name is assigned from it.
void write_gate(bc::Label* name, bool open, const char* title, const char* level_text) {
    if (!name) return;
    name->text = open ? title : level_text;
    name->font_color = open ? kWhite : kLocked;
}

// An index outside the tabs, such as -1, hides every group.
void show_only(std::span<MenuTab> tabs, int index) {
    for (size_t i = 0; i < tabs.size(); ++i) {
        bool shown = int(i) == index;
        if (tabs[i].caption) tabs[i].caption->font_color = shown ? kRed : kWhite;
        if (tabs[i].group) tabs[i].group->visible = shown;
    }
}

double ScreenMenu::place() const {
    if (!panel || !face || !panel->tree()) return 1;
    return fit_panel(*panel, *face, below_hud_row(panel->tree()->logical_size()), align);
}

void ScreenMenu::follow(bc::Notification what) const {
    if (what == bc::Notification::Resized) place();
}

void add_preview(bc::AnimationPlayer& player, const std::string& name, const std::string& box, const Preview& p) {
    auto track = [&](const char* node, const char* prop, bc::Value v) {
        bc::AnimationTrack t;
        t.path = box.empty() ? std::string(node) : box + "/" + node;
        t.property = prop;
        t.linear = false;
        t.keys.emplace_back(0.0, std::move(v));
        return t;
    };
    // A structure's picture is larger than an item's icon: it is shrunk into the icon's slot.
    constexpr double kSlot = 104;
    bc::Vec2 size = player.tree() && player.tree()->assets ? player.tree()->assets->image_size(p.icon) : bc::Vec2{};
    // A picture 208 wide and 104 high gets 104 / 208 = 0.5, while one of 52 stays at 1. The floor
    // of 1.0 keeps an unknown size of zero from dividing by zero.
    double fit = std::min(1.0, kSlot / std::max({size.x, size.y, 1.0}));
    bc::Animation a;
    a.length = 0;
    a.tracks = {track("Icon", "texture", p.icon), track("Icon", "scale", bc::Vec2{fit, fit}),
                track("Title", "text", p.title), track("Needs", "text", p.needs), track("Refusal", "visible", false)};
    player.animations[name] = std::move(a);
}

}  // namespace game
