/*
 * Keeps one scene under `SceneLoaded` and replaces it in two stages. `switch_to` queues the old
 * scene for freeing and records the wanted area and path; `process` runs each frame, sees that
 * `scene_new` differs from `current_scene`, and loads once the old scene is gone. `process` also
 * copies the time and temperature from the globals to the HUD. The shared links are resolved once
 * and must be in place before `process` reads them.
 */
#include "game/core/TheRoot.h"

#include "engine/core/scene_tree.h"
#include "engine/io/scene_loader.h"
#include "engine/scene/animation.h"
#include "engine/scene/label.h"
#include "game/core/global.h"
#include "game/saving/save_game.h"

namespace game {

namespace {
// The index is the area number, with one extra slot for the menu at 0. `save` stores only that
// number, so reordering the rows would send existing saves to other areas.
const char* const kAreaScenes[kAreaCount + 1] = {"Main_menu/Main_menu",
                                                 "AreaScenes/Forest_one",
                                                 "AreaScenes/Forest_two",
                                                 "AreaScenes/Forest_three",
                                                 "AreaScenes/Forest_four",
                                                 "AreaScenes/Forest_five",
                                                 "AreaScenes/Mountains_one",
                                                 "AreaScenes/Mountains_two",
                                                 "AreaScenes/Mountains_three",
                                                 "AreaScenes/Mountains_four",
                                                 "AreaScenes/RockyMountains",
                                                 "AreaScenes/RockyMountains_two",
                                                 "AreaScenes/RockyMountains_three",
                                                 "AreaScenes/RockyMountains_four",
                                                 "AreaScenes/RockyMountains_five"};
}  // namespace

const char* scene_for_area(int number) {
    if (number < 0 || number > kAreaCount) return nullptr;
    return kAreaScenes[number];
}

const Links& TheRoot::links() {
    if (!links_resolved_) {
        // Set before resolving, so a call to `links()` made during `resolve` returns the links as
        // they stand instead of recursing.
        links_resolved_ = true;
        links_ = Links::resolve(*this);
    }
    return links_;
}

void TheRoot::bind(bc::ClassBuilder<TheRoot>& b) {
    b.prop("current_scene", &TheRoot::current_scene)
        .prop("scene_path", &TheRoot::scene_path)
        .prop("scene_new", &TheRoot::scene_new)
        .prop("start_pos", &TheRoot::start_pos);
    b.method("clearScene", &TheRoot::clearScene)
        .method("load_last_scene", &TheRoot::load_last_scene)
        .method("save", &TheRoot::save)
        .method("switch_to", &TheRoot::switch_to);
}

void TheRoot::ready() {
    links();  // every class of the UI has asked already; this resolves it when none has
    scene_loaded_ = require<bc::Node>("SceneLoaded");
    time_label_ = require<bc::Label>("UI/time");
    temperature_label_ = require<bc::Label>("UI/temperature");
}

bc::Node* TheRoot::loaded_scene() const {
    if (!scene_loaded_) return nullptr;
    // A freed scene stays a child until the end of the frame, so one already queued is passed
    // over.
    for (size_t i = 0; i < scene_loaded_->child_count(); ++i)
        if (!scene_loaded_->child(i)->is_queued_for_deletion()) return scene_loaded_->child(i);
    return nullptr;
}

void TheRoot::clearScene() {
    if (!scene_loaded_) return;
    for (size_t i = 0; i < scene_loaded_->child_count(); ++i) scene_loaded_->child(i)->queue_free();
    // Nothing of the area being left can end a seat or a timed action any more. The reset runs
    // once the area is gone (deferred calls follow the frees), so the old area's last updates
    // can't raise the flags again.
    tree()->call_deferred([this] { end_area_state(); });
}

void TheRoot::end_area_state() {
    global* g = links_.g;
    if (!g) return;
    g->end_action({&global::pickup, &global::swamppickup, &global::sitting, &global::treecutting, &global::mine,
                   &global::mineswing, &global::fishing, &global::fishingCast, &global::fishingHook, &global::net,
                   &global::swampwalking, &global::in_tent, &global::by_fire, &global::stopleft, &global::stopright,
                   &global::camera_switch});
    g->sunspeed = 3;
}

// A save holds the number but not the path, so the path is derived again here. A number outside
// the table leaves the path as it was.
void TheRoot::load_last_scene() {
    if (const char* scene = scene_for_area(current_scene)) scene_path = scene;
}

bc::Dict TheRoot::save() const { return bc::Dict{{"current_scene", current_scene}}; }

void TheRoot::switch_to(int number) {
    const char* scene = scene_for_area(number);
    // Leaves before `clearScene`, so an unknown number keeps the present scene running.
    if (!scene) return;
    clearScene();
    current_scene = number;
    scene_path = scene;
    scene_new = kNoScene;  // built anew once the scene in place is gone, even when it is this area
}

void TheRoot::process(double) {
    if (const global* g = links_.g) {
        if (time_label_) time_label_->text = std::to_string(g->time) + ":00";
        if (temperature_label_) temperature_label_->text = std::to_string(g->temperature);
    }
    // Waiting for zero children keeps two scenes from being in place together. At the start
    // `scene_new` is 99 and `current_scene` is 0, so the first frame with an empty `SceneLoaded`
    // loads the menu.
    if (scene_new != current_scene && scene_loaded_ && scene_loaded_->child_count() == 0) load_wanted_scene();
}

void TheRoot::load_wanted_scene() {
    // Marked as done before the attempt, so a scene that fails to load is logged once and not
    // tried again every frame; the next `switch_to` starts a new attempt.
    scene_new = current_scene;
    if (!tree()->scenes) return;
    std::string error;
    std::unique_ptr<bc::Node> scene = tree()->scenes->load(scene_path, &error);
    if (!scene) {
        bc::log_line("cannot load " + scene_path + ": " + error);
        return;
    }
    bc::Node* world = scene_loaded_->add_child(std::move(scene));
    if (!links_.g) return;
    if (current_scene != 0) {
        links_.g->minus = 1;
        const bool loading = links_.saver && links_.saver->loading == 1;
        // With `start_pos` at its default of 2 both players get "left"; a value other than 1 or 2
        // plays nothing, and neither does an area entered while the saver's `loading` is 1.
        const char* entry = start_pos == 1 ? "right" : start_pos == 2 ? "left" : nullptr;
        if (!loading && entry) {
            for (const char* path : {"AnimationPlayer", "Sky/Sky/Background/Move"})
                if (auto* p = world->require<bc::AnimationPlayer>(path)) p->play(entry);
        }
    } else {
        links_.g->minus = 0;
    }
}

}  // namespace game
