/*
 * Turns the recipe chosen in CraftMenu into a result when Craft is pressed. A blueprint goes to
 * the build spot at once; other recipes pass a room check and a materials check, then startcraft
 * locks the menu through currently_crafting and starts the countdown. physics_process ticks it and
 * calls crafttimerdown at its end, which unlocks the menu, checks the materials again, takes them
 * and makes the result. The recipe is not stored meanwhile but looked up from craftselected both
 * times.
 */
#include "game/ui/craft/CraftMenu_rightside.h"

#include "engine/scene/animation.h"
#include "engine/scene/audio_player.h"
#include "engine/scene/label.h"
#include "game/camp/BuildSpot.h"
#include "game/camp/recipes.h"
#include "game/core/TheRoot.h"
#include "game/core/global.h"
#include "game/items/item_stacks.h"
#include "game/ui/craft/CraftMenu.h"

namespace game {

void CraftMenu_rightside::bind(bc::ClassBuilder<CraftMenu_rightside>& b) {
    b.prop("crafttimer", &CraftMenu_rightside::crafttimer).prop("craftminus", &CraftMenu_rightside::craftminus);
    b.method("startcraft", &CraftMenu_rightside::startcraft)
        .method("crafttimerdown", &CraftMenu_rightside::crafttimerdown);
    b.handler("_on_Craft_pressed", &CraftMenu_rightside::_on_Craft_pressed);
}

void CraftMenu_rightside::ready() {
    links_ = Links::of(*this);
    root_ = links_.root;
    // CraftMenu (this side), the panel, Holder: the menu is three steps up.
    craft_root_ = require_ancestor<CraftMenu>(3);
    preview_ = require<bc::AnimationPlayer>("AnimationPlayer");
    sound_ = require<bc::AudioPlayer>("CraftSound");
    countdown_ = require<bc::Label>("Result/countdown");
    if (!preview_) return;
    // CraftMenu's preview_ is this same player, so the names added here are the ones its
    // play_preview plays.
    for (const Recipe& r : recipes())
        add_preview(*preview_, r.preview, "Result", {r.picture(), r.title, needs_text(r.needs)});
    preview_->play(recipes().front().preview);
}

bool CraftMenu_rightside::has_room(const Recipe& r) const {
    // Whatever is neither Materials nor Tools is measured against the clothes list;
    // _on_Craft_pressed handles blueprints before it asks for room.
    const ItemStacks* list = r.makes.list == ResultList::Materials ? links_.material_stacks
                             : r.makes.list == ResultList::Tools   ? links_.tool_stacks
                                                                   : links_.clothes_stacks;
    // A missing list counts as full, so nothing is crafted that could not be stored.
    if (!list) return false;
    // Only a material result may join a stack of its kind in a full list.
    return r.makes.list == ResultList::Materials ? list->has_room_below(r.makes.id, r.scan_limit)
                                                 : list->size() < size_t(kSlotViews);
}

void CraftMenu_rightside::refuse(const char* animation) {
    // Uses the player of the recipe previews, so the refusal takes over from the recipe's preview.
    if (preview_) preview_->play(animation);
}

void CraftMenu_rightside::_on_Craft_pressed() {
    const Recipe* r = craft_root_ ? recipe(craft_root_->craftselected) : nullptr;
    if (!r || !links_.g) return;
    if (r->makes.list == ResultList::Blueprint) {
        // This branch checks the materials but does not take them.
        if (!needs_held(links_, r->needs)) return refuse("NoMats");
        // Set before buildspot() runs, because that call takes no argument that would tell it the
        // structure.
        links_.g->buildblueprint = r->makes.id;
        if (auto* spot = root_ ? root_->require<BuildSpot>("SceneLoaded/World/MainPlayer/pos_root/BuildSpot") : nullptr)
            spot->buildspot();
        links_.g->craftvisibility = 0;
        return;
    }
    // Room is tested first: with a full list and too few materials the player gets the
    // InventorySpace message, not NoMats.
    if (!has_room(*r)) return links_.message("InventorySpace");
    if (needs_held(links_, r->needs))
        startcraft();
    else
        refuse("NoMats");
}

void CraftMenu_rightside::startcraft() {
    if (sound_) sound_->play();
    if (craft_root_) craft_root_->currently_crafting = 1;
    start_countdown(craftminus, crafttimer, countdown_);
}

void CraftMenu_rightside::physics_process(double) {
    if (tick_countdown(crafttimer, craftminus, countdown_)) crafttimerdown();
}

void CraftMenu_rightside::make_result(const Recipe& r) {
    switch (r.makes.list) {
        case ResultList::Materials:
            links_.add_material(MaterialId(r.makes.id), r.amount);
            break;
        case ResultList::Tools:
            if (links_.tool_stacks) links_.tool_stacks->add(r.stack());
            break;
        case ResultList::Clothes:
            if (links_.clothes_stacks) links_.clothes_stacks->add(r.stack());
            break;
        case ResultList::Blueprint:
        // Adds no item, but crafttimerdown still grants the XP and sets the on_done flag for such
        // a recipe.
        case ResultList::Nothing:
            break;
    }
}

void CraftMenu_rightside::crafttimerdown() {
    // Cleared ahead of the returns below, so a craft that makes nothing still unlocks the menu.
    if (craft_root_) craft_root_->currently_crafting = 0;
    const Recipe* r = craft_root_ ? recipe(craft_root_->craftselected) : nullptr;
    if (!r || r->makes.list == ResultList::Blueprint || !links_.g) return;
    // A result is never had without its cost: materials spent during the countdown make nothing.
    if (!needs_held(links_, r->needs)) return refuse("NoMats");
    take_needs(links_, r->needs);
    make_result(*r);
    links_.g->craftingXP += r->xp;
    // on_done points to a member of global; null means that finishing the recipe sets no flag.
    if (r->on_done) links_.g->*(r->on_done) = 1;
}

}  // namespace game
