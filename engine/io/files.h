// The user's data folder, whole-file reads, groups of files replaced together, asset paths inside
// the game's folders.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace bc {

namespace fs = std::filesystem;

// Where a program keeps its user's files: the folder `name`, and the environment variable that
// names another folder in its place.
struct UserDataFolder {
    std::string name;
    std::string env;
};

// `override_dir`, else the folder that `folder.env` names, else $XDG_DATA_HOME/<name>, else
// ~/.local/share/<name>, else ./<name>-data.
fs::path user_data_dir(const std::optional<std::string>& override_dir, const UserDataFolder& folder);

// Reads a whole regular file of at most `max_bytes`. Anything else (a FIFO, a device, a folder)
// is refused without waiting on it, and so is a larger file; `error` then says why.
std::optional<std::string> read_file(const fs::path& p, std::string* error = nullptr, size_t max_bytes = SIZE_MAX);

// Creates `p`, or empties the regular file there, and writes `content`, reporting any failure of
// the writing itself (a full disk); a failed write may leave part of the file. Anything but a
// regular file in its place (a FIFO, a device, a folder) is refused without waiting on it.
bool write_file(const fs::path& p, const std::string& content, std::string* error = nullptr);

// Test hook: called before each stage of a file write, a group's commit or a settle ("open",
// "write", "sync", "rename", "remove"), on the thread that runs it; returning false makes that
// stage fail as an I/O error would. Set it only while no commit is under way.
void set_write_fault_hook(std::function<bool(const std::string& stage)> hook);

// A group of files in one folder that are replaced together: after `settle()`, a reader finds all
// of the last committed files, never some of one commit and some of another, whatever moment a
// kill or a power cut struck. A commit:
//   1. writes each file's new content to "<name>.new" and syncs it;
//   2. writes the commit record (each file's name, size and hash) to a temporary file, syncs it,
//      renames it to `record` and syncs the folder: the commit point;
//   3. renames each "<name>.new" over "<name>", syncs the folder once and removes the record.
// `settle()` finishes a commit whose record is in place and whose files are each complete beside
// their names or already in place; it discards ".new" files without a record, and a record that
// is damaged, names a file outside the group or leaves out a file waiting beside its name.
class FileGroup {
public:
    FileGroup(fs::path dir, std::string record, std::vector<std::string> names, size_t max_bytes);

    struct File {
        std::string name;  // one of the group's names
        std::string content;
    };
    enum class Commit {
        Failed,   // nothing was replaced; `error` says why
        Done,     // the files are in place
        Pending,  // committed, but a later step failed: the next settle() puts the files in place
    };
    // Settles the folder first; refuses (Failed) while an earlier commit can't be finished.
    Commit commit(const std::vector<File>& files, std::string* error);

    enum class Settled {
        Clean,          // nothing was left
        RolledForward,  // an interrupted commit was finished
        Discarded,      // an unfinished commit's files were removed
        Pending,        // a commit is in place but can't be finished now (`note` says why)
    };
    Settled settle(std::string* note = nullptr);

    // Where each of the group's files (in the group's order) stands in the last commit: beside its
    // name while a whole commit record that could not be put in place vouches for the copy waiting
    // there, else at its name. Reading each file from here never mixes two commits.
    std::vector<fs::path> committed_paths() const;

private:
    // The files a commit record vouches for that still wait beside their names; nothing (and
    // `why`) for a record that is damaged, names a file outside the group, vouches for a cut file
    // or leaves out one that waits.
    std::optional<std::vector<std::string>> waiting(const fs::path& record, std::string& why) const;
    // Step 3 of a commit for `names`, whose ".new" files wait beside them.
    bool put_in_place(const std::vector<std::string>& names, std::string& why) const;

    fs::path dir_;
    std::string record_;
    std::vector<std::string> names_;
    size_t max_bytes_;
};

// Commits of one group made off the calling thread, one at a time, by a worker that runs while
// there is work. The caller builds the files' content and hands it over; the worker only writes,
// syncs and renames (FileGroup::commit, the same protocol). A commit handed over while another is
// under way waits its turn, and replaces one that is still waiting: each holds every file of its
// save, so the newer one says all the older would have. One thread hands over, takes the outcomes
// and waits.
class CommitWorker {
public:
    explicit CommitWorker(FileGroup group) : group_(std::move(group)) {}
    ~CommitWorker() { wait(); }
    CommitWorker(const CommitWorker&) = delete;
    CommitWorker& operator=(const CommitWorker&) = delete;

    void submit(std::vector<FileGroup::File> files);

    struct Outcome {
        FileGroup::Commit commit;
        std::string error;  // why it failed or is pending
    };
    // The outcomes of the commits finished since the last call, oldest first; never waits on the
    // disk (the worker holds the lock only to hand a commit or an outcome over).
    std::vector<Outcome> take_outcomes();
    // Waits until every commit handed over is finished.
    void wait();
    bool busy() const;

private:
    void run();

    FileGroup group_;  // used by the worker alone
    mutable std::mutex mutex_;
    std::condition_variable finished_;
    std::optional<std::vector<FileGroup::File>> next_;  // the commit waiting its turn
    std::vector<Outcome> outcomes_;
    bool running_ = false;
    // Started for each run of work and joined before the next, so that no thread outlives the
    // work (a process forked while idle has nothing to miss).
    std::thread thread_;
};

// Asset paths are relative paths inside the game's asset folders: no absolute path, no "..",
// no backslash, no empty part.
bool is_safe_asset_path(const std::string& path);

class AssetPaths {
public:
    AssetPaths() = default;
    explicit AssetPaths(std::vector<fs::path> roots) : roots_(std::move(roots)) {}
    void add_root(const fs::path& root) { roots_.push_back(root); }
    const std::vector<fs::path>& roots() const { return roots_; }
    // The file an asset path names, found in the first root that holds it and inside that
    // root (links included); nothing for an unsafe path or a missing file.
    std::optional<fs::path> resolve(const std::string& path) const;

private:
    std::vector<fs::path> roots_;
};

}  // namespace bc
