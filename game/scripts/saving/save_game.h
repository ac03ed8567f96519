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

    int loading = 0;  // 1 from a load request until the saved data has been applied

    // The three steps of a save, called in this order by every save point. Each writes its file
    // beside the old one; the last puts all three in place together, so a failed write leaves
    // the previous save whole. Each returns whether its step succeeded. Nothing is written while
    // the player is dead, while a load is pending, or while no area is in place.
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
    bool stage(const char* file, const bc::Dict& content);
    bool commit();
    void abandon(const std::string& why);
    std::optional<bc::Dict> read(const char* file) const;
    void load_globals();
    void load_nodes();
    TheRoot* root();

    global* g_ = nullptr;
    bc::Handle<TheRoot> root_;
    std::vector<std::string> staged_;  // files of the save in progress, written beside their names
    bool abandoned_ = false;           // a step of the save in progress failed or was refused
};

}  // namespace game
