// `save`: writes the game to the three save files and reads it back.
//
// A save writes the scene file (the area number), the node file (every node of the group
// "persistent", keyed by its absolute path) and the globals file, each one line of JSON. The
// frame that saves builds the three files' text and hands it to a worker (bc::CommitWorker),
// which writes, syncs and puts them in place together, so no frame waits on the disk. A load
// first waits for that worker, then reads the last committed save whole, applies the scene file
// at once and the other two in the first frame that finds the requested area in place. Save files
// are outside input: the loader takes only what the savers themselves offer, with values of the
// right kind, and nothing in a file can crash the game.
#pragma once

#include <array>
#include <memory>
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

    ~save() override;

    // The three steps of a save, called in this order by every save point. Each takes its file's
    // content; the last hands the three over to be committed together, so a load finds either the
    // previous save or this one, whole, whatever moment a failure or a kill strikes. Each returns
    // whether its step succeeded (the last: whether the save was handed over). Nothing is written
    // while the player is dead, while a load is pending, or while no area is in place. A save's
    // outcome is logged, and one that fails or can't be put in place is told on screen, in the
    // first frame after the worker has finished it (or at once by `finish_saving`).
    bool save_scene();
    bool save_game();
    bool save_globals();
    // A save point (the pause panel's Save, waking in a tent): the three steps in order.
    bool save_all();
    // Waits for the saves handed over and takes their outcomes in; returns whether the last one
    // stands (put in place, or committed and waiting to be). Loads, the end of the run and the
    // tests wait here; a frame never needs to.
    bool finish_saving();

    // Applies the scene file of the last committed save now (the area number of TheRoot), and
    // keeps that save's other two files for the load poll. Returns whether it named an area
    // 1..14; a missing, unreadable or damaged file names none and changes nothing.
    bool load_scene();

    void ready() override;
    void process(double dt) override;

private:
    // A file of the committed save as a load found it.
    struct SaveFile {
        std::filesystem::path from;       // where it stands: at its name, or waiting beside it
        bool present = false;             // something stands there
        std::optional<std::string> text;  // nothing when it could not be read (`why`)
        std::string why;
    };
    enum Part { kScene, kNodes, kGlobals };
    using SaveSet = std::array<SaveFile, 3>;

    bool may_save();
    void stage(const char* file, const bc::Dict& content);
    // Logs each outcome the worker has handed back and, when `tell` holds, shows the player a
    // save that failed or could not be put in place.
    void take_outcomes(bool tell);
    // Finishes or discards what an interrupted save left (at start-up and before a load).
    void settle();
    bc::FileGroup files() const;
    // The last committed save, once every save handed over is finished.
    SaveSet read_committed();
    static std::optional<bc::Dict> parse(const SaveFile& file);
    void load_globals(const SaveFile& file);
    void load_nodes(const SaveFile& file);
    TheRoot* root();

    global* g_ = nullptr;
    bc::Handle<TheRoot> root_;
    std::vector<bc::FileGroup::File> staged_;  // the files of the save in progress
    bool abandoned_ = false;                   // a step of the save in progress was refused
    std::unique_ptr<bc::CommitWorker> worker_;
    bool last_saved_ = false;          // the outcome of the last save the worker finished
    std::optional<SaveSet> to_apply_;  // the save a load asked for, kept from load_scene for the poll
};

}  // namespace game
