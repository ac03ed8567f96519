/*
 * Takes a recipe from the press on Craft to the finished item. The press looks up the row for
 * `craft_root_->craftselected`; a blueprint goes straight to the build spot, while other recipes
 * are checked for room and materials and then start a countdown. `physics_process()` ticks that
 * countdown, and its end calls `crafttimerdown()`, which checks the materials again, takes them
 * and makes the result. `ready()` must have run first, since it finds the menu and the item lists
 * that the other methods rely on.
 */
#include "game/scripts/UI/craftmenu/CraftMenu_rightside.h"

#include "engine/scene/animation.h"
#include "engine/scene/visuals.h"
#include "game/PlayerScenes/BuildSpot.h"
#include "game/scripts/Items/Item_data.h"
#include "game/scripts/TheRoot.h"
#include "game/scripts/UI/Inventory/ItemList.h"
#include "game/scripts/UI/craftmenu/CraftMenu.h"
#include "game/scripts/UI/craftmenu/recipes.h"
#include "game/scripts/global.h"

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
    for (const Recipe& r : recipes()) {
        // Material rows hold no icon, and building a std::string from a null pointer is undefined,
        // hence the test. Their picture comes from the catalogue: Sharp Stone has result 6, so
        // entry 6 supplies it.
        std::string icon = r.icon ? r.icon : "";
        if (r.list == ResultList::Materials) icon = Item_data::material_database[size_t(r.result)].image;
        add_preview(*preview_, r.preview, "Result", {icon, r.title, needs_text(r.needs)});
    }
    preview_->play(recipes().front().preview);
}

bool CraftMenu_rightside::has_room(const Recipe& r) const {
    // Blueprints would fall through to the clothes list here, so the caller must deal with them
    // first.
    const ItemList* list = r.list == ResultList::Materials ? static_cast<const ItemList*>(links_.materials)
                           : r.list == ResultList::Tools   ? static_cast<const ItemList*>(links_.tools)
                                                           : static_cast<const ItemList*>(links_.clothes);
    // A missing list counts as full, so the press ends in the "InventorySpace" message.
    if (!list) return false;
    // Only a material result may join a stack of its kind in a full list.
    return r.list == ResultList::Materials ? list->has_room_below(r.result, r.scan_limit) : list->get_Listsize() < 20;
}

void CraftMenu_rightside::refuse(const char* animation) {
    if (preview_) preview_->play(animation);
}

void CraftMenu_rightside::_on_Craft_pressed() {
    const Recipe* r = craft_root_ ? recipe(craft_root_->craftselected) : nullptr;
    if (!r || !links_.g) return;
    if (r->list == ResultList::Blueprint) {
        if (!needs_held(links_, r->needs)) return refuse("NoMats");
        // Only the number is handed on here; this branch takes no materials and grants no XP.
        links_.g->buildblueprint = r->result;
        if (auto* spot = root_ ? root_->require<BuildSpot>("SceneLoaded/World/MainPlayer/pos_root/BuildSpot") : nullptr)
            spot->buildspot();
        links_.g->craftvisibility = 0;
        return;
    }
    // Room is tested before materials, so a full list is reported even when the materials are
    // short too.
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
    // The two counters go in the opposite order to `start_countdown()`.
    if (tick_countdown(crafttimer, craftminus, countdown_)) crafttimerdown();
}

void CraftMenu_rightside::make_result(const Recipe& r) {
    switch (r.list) {
        case ResultList::Materials:
            links_.add_material(MaterialId(r.result), r.amount);
            break;
        case ResultList::Tools:
            if (links_.tools) links_.tools->add_item(r.result, r.name, r.icon, r.amount, r.description);
            break;
        case ResultList::Clothes:
            if (links_.clothes) links_.clothes->add_item(r.result, r.name, r.icon, r.amount, r.warmth, r.waterproof);
            break;
        case ResultList::Blueprint:
            break;
    }
}

void CraftMenu_rightside::crafttimerdown() {
    // Cleared before the early returns, so a craft that makes nothing doesn't leave the menu
    // marked as busy.
    if (craft_root_) craft_root_->currently_crafting = 0;
    const Recipe* r = craft_root_ ? recipe(craft_root_->craftselected) : nullptr;
    if (!r || r->list == ResultList::Blueprint || !links_.g) return;
    // A result is never had without its cost: materials spent during the countdown make nothing.
    if (!needs_held(links_, r->needs)) return refuse("NoMats");
    take_needs(links_, r->needs);
    make_result(*r);
    links_.g->craftingXP += r->xp;
    // `on_done` is a pointer to a member of `global`, null where finishing sets no objective; the
    // Stone Spade's sets `craftshovel`.
    if (r->on_done) links_.g->*(r->on_done) = 1;
}

}  // namespace game
