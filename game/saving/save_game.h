// `save`: writes the game to the three save files and reads it back.
//
// A save writes the scene file (the area number), the node file (every node of the group
// "persistent", keyed by its absolute path) and the globals file, each one line of JSON. A load
// applies the scene file at once and the other two in the first frame that finds the requested
// area in place. Save files are outside input: the loader takes only what the savers themselves
// offer, with values of the right kind, and nothing in a file can crash the game.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/io/files.h"

namespace game {

class global;
class TheRoot;

class save : public bc::Node {
    BC_CLASS(save, bc::Node)
public:
    static void bind(bc::ClassBuilder<save>& b);

    static constexpr const char* SAVE_PATH = "save.json";
    static constexpr const char* SAVE_PATH_SCENE = "save_scene.json";
    static constexpr const char* SAVE_PATH_GLOBALS = "save_globals.json";
    // The commit record that puts the three files in place together (see bc::FileGroup).
    static constexpr const char* SAVE_COMMIT = "save.commit";
    // A real save is a few kilobytes; anything much larger is no save of this game.
    static constexpr size_t kMaxFileBytes = 4u << 20;

    int loading = 0;  // 1 from a load request until the saved data has been applied

    // The three steps of a save, called in this order by every save point. Each takes its file's
    // content; the last commits all three together, so a load finds either the previous save or
    // this one, whole, whatever moment a failure or a kill strikes. Each returns whether its
    // step succeeded (the last: whether the save was committed). Nothing is written while the
    // player is dead, while a load is pending, or while no area is in place.
    bool save_scene();
    bool save_game();
    bool save_globals();
    // A save point (the pause panel's Save, waking in a tent): the three steps in order.
    bool save_all();

    // Applies the scene file now (the area number of TheRoot). Returns whether it named an area
    // 1..14; a missing, unreadable or damaged file names none and changes nothing.
    bool load_scene();

    void ready() override;
    void process(double dt) override;

private:
    bool may_save();
    void stage(const char* file, const bc::Dict& content);
    bool commit();
    // Finishes or discards what an interrupted save left (at start-up and before a load).
    void settle();
    bc::FileGroup files() const;
    std::optional<bc::Dict> read(const char* file) const;
    void load_globals();
    void load_nodes();
    TheRoot* root();

    global* g_ = nullptr;
    bc::Handle<TheRoot> root_;
    std::vector<bc::FileGroup::File> staged_;  // the files of the save in progress
    bool abandoned_ = false;                   // a step of the save in progress was refused
};

}  // namespace game
