/*
 * Reads and writes whole regular files, replaces a group of files as one unit, runs such
 * replacements on a background thread, and finds asset files under a list of roots. A group commit
 * writes the new contents beside the old files, then puts a record of their sizes and hashes in
 * place; once that record is synced, the commit counts. The new copies are then renamed over the
 * old files and the record is removed last. If this is cut short, a later settle reads the record
 * and either finishes the renames or discards the leftovers. The background worker passes file
 * sets and outcomes through members guarded by one mutex.
 */
#include "engine/io/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/io/json.h"

namespace bc {

namespace {
// Asked before a step with the step's name; returning false makes that step fail without running
// it. While it is empty, steps run normally.
std::function<bool(const std::string&)> g_fault_hook;

bool stage_ok(const char* stage) { return !g_fault_hook || g_fault_hook(stage); }

// A step refused by the hook sets no errno, so zero is reported as a general I/O error. Callers
// clear errno beforehand so that an old value isn't reported instead.
std::string errno_text() { return std::strerror(errno ? errno : EIO); }

// Opens `p` for writing from its start: a new file, or the regular file there emptied. Anything
// else is refused, and without waiting: a FIFO opened for writing without O_NONBLOCK waits for a
// reader, and O_TRUNC would apply before the kind is known.
int create(const fs::path& p, std::string* why) {
    errno = 0;
    int fd = stage_ok("open") ? ::open(p.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644) : -1;
    if (fd < 0) {
        if (why) *why = "cannot create " + p.string() + ": " + errno_text();
        return -1;
    }
    struct stat st {};
    // Checking the open descriptor rather than the path makes sure the kind tested is that of the
    // very file about to be emptied.
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!regular || ::ftruncate(fd, 0) != 0) {
        // The message is built before the close, which could overwrite errno.
        if (why) *why = "cannot create " + p.string() + ": " + (regular ? errno_text() : "not a regular file");
        ::close(fd);
        return -1;
    }
    return fd;
}

// One write may take only part of the data, so the loop goes on from `done` until the whole
// content is out. Empty content succeeds without a write.
bool write_all(int fd, const fs::path& p, const std::string& content, std::string* why) {
    size_t done = 0;
    while (done < content.size()) {
        errno = 0;
        ssize_t n = stage_ok("write") ? ::write(fd, content.data() + done, content.size() - done) : -1;
        if (n < 0 && errno == EINTR) continue;
        // A write of zero bytes counts as a failure too; otherwise the loop could spin without
        // progress.
        if (n <= 0) {
            if (why) *why = "cannot write " + p.string() + ": " + errno_text();
            return false;
        }
        done += size_t(n);
    }
    return true;
}

// Creates or empties `p`, writes `content`, syncs and closes it; on failure removes it.
bool write_synced(const fs::path& p, const std::string& content, std::string* why) {
    int fd = create(p, why);
    if (fd < 0) return false;
    // An empty reason keeps the message write_all has already stored. `why` is dereferenced
    // unchecked here, so callers of write_synced must pass a real string.
    auto abandon = [&](const std::string& reason) {
        ::close(fd);
        ::unlink(p.c_str());
        if (!reason.empty()) *why = reason;
        return false;
    };
    if (!write_all(fd, p, content, why)) return abandon("");
    // The contents must reach the disk before the record that vouches for them is put in place.
    if (!stage_ok("sync") || ::fsync(fd) != 0) return abandon("cannot sync " + p.string());
    // `abandon` doesn't fit here: it would close the same descriptor a second time.
    if (::close(fd) != 0) {
        ::unlink(p.c_str());
        *why = "cannot close " + p.string();
        return false;
    }
    return true;
}

// Renames and removals change the folder, not the file, so syncing the files alone would not make
// them last through a power loss. An empty path stands for the current folder.
bool sync_folder(const fs::path& dir) {
    if (!stage_ok("sync")) return false;
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return false;
    bool ok = ::fsync(dfd) == 0;
    ::close(dfd);
    return ok;
}
}  // namespace

void set_write_fault_hook(std::function<bool(const std::string& stage)> hook) { g_fault_hook = std::move(hook); }

// The first non-empty source wins; a variable set to "" counts as unset. The override and the
// folder's own variable are taken as they are, while the later choices add the folder's name: with
// only HOME=/home/u and the name "demo", the result is /home/u/.local/share/demo.
fs::path user_data_dir(const std::optional<std::string>& override_dir, const UserDataFolder& folder) {
    if (override_dir && !override_dir->empty()) return fs::path(*override_dir);
    if (const char* env = std::getenv(folder.env.c_str()); env && *env) return fs::path(env);
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / folder.name;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / folder.name;
    return fs::path(".") / (folder.name + "-data");
}

// Writes straight over `p` without staging or syncing: the old content is gone as soon as `create`
// succeeds. Files that must change together go through FileGroup::commit.
bool write_file(const fs::path& p, const std::string& content, std::string* error) {
    int fd = create(p, error);
    if (fd < 0) return false;
    bool ok = write_all(fd, p, content, error);
    // The close comes first in the condition so that it also runs after a failed write, whose
    // message is then kept.
    if (::close(fd) != 0 && ok) {
        if (error) *error = "cannot close " + p.string() + ": " + errno_text();
        ok = false;
    }
    return ok;
}

// Fails on anything but a regular file and on more than `max_bytes`; a file of exactly that size
// is accepted.
std::optional<std::string> read_file(const fs::path& p, std::string* error, size_t max_bytes) {
    auto fail = [&](const std::string& why) -> std::optional<std::string> {
        if (error) *error = why;
        return std::nullopt;
    };
    // Without O_NONBLOCK, opening a FIFO would wait for a writer that never comes.
    int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return fail("cannot open it: " + errno_text());
    // Closes the descriptor on each of the returns below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return fail("not a regular file");
    const std::string too_large = "larger than " + std::to_string(max_bytes) + " bytes";
    // Refusing by the reported size first avoids reserving memory for an oversized file.
    if (uint64_t(st.st_size) > max_bytes) return fail(too_large);
    std::string out;
    out.reserve(size_t(st.st_size));
    char buf[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("cannot read it: " + errno_text());
        }
        if (n == 0) break;
        // `out` never exceeds the limit, so the subtraction can't wrap around: with a limit of 100
        // and 90 bytes held, a read of 11 is refused.
        if (size_t(n) > max_bytes - out.size()) return fail(too_large);  // it grew while being read
        out.append(buf, size_t(n));
    }
    return out;
}

// ---- groups of files

namespace {

// FNV-1a: enough to tell a complete file from a cut or stale one.
std::string content_hash(const std::string& s) {
    uint64_t h = 14695981039346656037ull;
    // Unsigned bytes matter: a signed char above 127 would be sign-extended and change the hash.
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

// The staged copy lies in the same folder as its target, so a rename can replace the target in one
// step. `discard` in settle finds leftovers by this suffix.
std::string staged_name(const std::string& name) { return name + ".new"; }

// A missing, unreadable or oversized file simply counts as not holding the content.
bool holds(const fs::path& p, size_t max_bytes, int64_t size, const std::string& hash) {
    std::optional<std::string> text = read_file(p, nullptr, max_bytes);
    return text && int64_t(text->size()) == size && content_hash(*text) == hash;
}

}  // namespace

FileGroup::FileGroup(fs::path dir, std::string record, std::vector<std::string> names, size_t max_bytes)
    : dir_(std::move(dir)), record_(std::move(record)), names_(std::move(names)), max_bytes_(max_bytes) {}

// Failed is returned up to the point where the record is synced, Pending when a later step fails
// and the record is left for settle to finish, and Done when the files are in place and the record
// is gone.
FileGroup::Commit FileGroup::commit(const std::vector<File>& files, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return Commit::Failed;
    };
    // Checked before anything is written, because `waiting` rejects a whole record that names a
    // file outside the group.
    for (const File& f : files)
        if (std::find(names_.begin(), names_.end(), f.name) == names_.end())
            return fail(f.name + " is no file of the group");
    std::error_code ec;
    // An error here is not looked at: if the folder can't be made, creating the first staged file
    // fails and reports it.
    fs::create_directories(dir_, ec);
    std::string note;
    // An unfinished commit still needs its staged copies, and this one would write over them under
    // the same names.
    if (settle(&note) == Settled::Pending) return fail("an earlier commit can't be finished: " + note);

    const fs::path record = dir_ / record_;
    fs::path record_tmp = record;
    record_tmp += ".tmp";
    // Valid only before the commit point: the files at their own names are still untouched, so
    // dropping the staged copies and the record takes the new commit back.
    auto undo = [&](const std::string& why) {
        for (const File& f : files) ::unlink((dir_ / staged_name(f.name)).c_str());
        ::unlink(record.c_str());
        return fail(why);
    };
    std::string why;
    Dict entries;
    for (const File& f : files) {
        if (!write_synced(dir_ / staged_name(f.name), f.content, &why)) return undo(why);
        entries.set(f.name, Dict{{"size", int64_t(f.content.size())}, {"hash", content_hash(f.content)}});
    }
    if (!write_synced(record_tmp, to_json(Value(std::move(entries))) + "\n", &why)) return undo(why);
    // The record is written under a temporary name first, so a half-written one never appears
    // under the name that settle and committed_paths look for.
    if (!stage_ok("rename") || ::rename(record_tmp.c_str(), record.c_str()) != 0) {
        ::unlink(record_tmp.c_str());
        return undo("cannot put " + record.string() + " in place");
    }
    // The record must be on disk before the first old file is replaced; otherwise a crash could
    // leave new and old files mixed with nothing to tell them apart.
    if (!sync_folder(dir_)) return undo("cannot sync " + dir_.string());

    // Committed: from here on a settled folder holds the new files.
    std::vector<std::string> names;
    for (const File& f : files) names.push_back(f.name);
    if (put_in_place(names, why)) return Commit::Done;
    if (error) *error = why;
    return Commit::Pending;
}

bool FileGroup::put_in_place(const std::vector<std::string>& names, std::string& why) const {
    // A rename that fails leaves the rest waiting: while the record stands, readers take each file
    // from wherever the commit's copy is (committed_paths), so the folder never reads as a mix.
    for (const std::string& name : names) {
        const fs::path target = dir_ / name;
        errno = 0;
        if (!stage_ok("rename") || ::rename((dir_ / staged_name(name)).c_str(), target.c_str()) != 0) {
            why = "cannot replace " + target.string() + ": " + errno_text();
            return false;
        }
    }
    // The renames are made durable before the record goes, since the record is what lets an
    // interrupted run be completed.
    if (!sync_folder(dir_)) {
        why = "cannot sync " + dir_.string();
        return false;
    }
    const fs::path record = dir_ / record_;
    if (!stage_ok("remove") || ::unlink(record.c_str()) != 0) {
        why = "cannot remove " + record.string();
        return false;
    }
    return true;
}

// Lists the files whose staged copy still has to be renamed. If a commit of a and b stopped after
// a was renamed, a.new is gone but a matches its hash, while b.new matches too, so the result is
// {b}. An empty list is a valid answer meaning that only the record is left to remove; nullopt
// means the record can't be honoured, with the reason in `why`.
std::optional<std::vector<std::string>> FileGroup::waiting(const fs::path& record, std::string& why) const {
    // The record is outside input as much as the files: it may only name files of the group.
    std::optional<std::string> text = read_file(record, &why, 1 << 16);
    std::optional<Value> v = text ? parse_json(*text, &why) : std::nullopt;
    if (!v) return std::nullopt;
    if (v->kind() != Kind::Dict || v->as_dict().empty()) {
        why = "no list of files";
        return std::nullopt;
    }
    // Every file waiting beside its name must be one the record vouches for.
    for (const std::string& name : names_) {
        std::error_code ec;
        // symlink_status looks at the name itself, so even a link that leads nowhere counts as a
        // waiting file.
        if (!v->as_dict().contains(name) && fs::exists(fs::symlink_status(dir_ / staged_name(name), ec))) {
            why = staged_name(name) + " is not in the record";
            return std::nullopt;
        }
    }
    std::vector<std::string> out;
    for (const auto& [name, entry] : v->as_dict()) {
        // An entry that is no dictionary leaves both pointers null and ends up as a damaged entry
        // below.
        const Value* size = entry.kind() == Kind::Dict ? entry.as_dict().find("size") : nullptr;
        const Value* hash = entry.kind() == Kind::Dict ? entry.as_dict().find("hash") : nullptr;
        if (std::find(names_.begin(), names_.end(), name) == names_.end() || !size || size->kind() != Kind::Int ||
            !hash || hash->kind() != Kind::Text) {
            why = "a damaged entry";
            return std::nullopt;
        }
        if (holds(dir_ / staged_name(name), max_bytes_, size->as_int(), hash->as_text())) {
            out.push_back(name);
        } else if (!holds(dir_ / name, max_bytes_, size->as_int(), hash->as_text())) {
            why = "the new " + name + " is incomplete";
            return std::nullopt;
        }
    }
    return out;
}

// Brings the folder to one consistent set of files. Without a record, staged leftovers are
// dropped; with a usable one, the commit is completed; with an unusable one, record and leftovers
// are removed and the files at their names stand. `note` is written only for an unusable record or
// a Pending result.
FileGroup::Settled FileGroup::settle(std::string* note) {
    auto say = [&](const std::string& what) {
        if (note) *note = what;
    };
    std::error_code ec;
    const fs::path record = dir_ / record_;
    fs::path record_tmp = record;
    record_tmp += ".tmp";
    fs::remove(record_tmp, ec);  // a record never put in place
    // Removes whatever a commit left beside the files (also the temporary files of older
    // versions, "<name>.new.tmp.<pid>"); true when there was something.
    auto discard = [&] {
        // Paths are collected first and removed after the walk, so the folder doesn't change under
        // the iterator.
        std::vector<fs::path> found;
        for (const fs::directory_entry& e : fs::directory_iterator(dir_, ec)) {
            const std::string file = e.path().filename().string();
            for (const std::string& name : names_)
                if (file.rfind(staged_name(name), 0) == 0) found.push_back(e.path());
        }
        for (const fs::path& p : found) fs::remove(p, ec);
        return !found.empty();
    };
    if (!fs::exists(fs::symlink_status(record, ec))) return discard() ? Settled::Discarded : Settled::Clean;

    std::string why;
    std::optional<std::vector<std::string>> to_rename = waiting(record, why);
    if (!to_rename) {
        // With the record gone first, an interruption here leaves only staged files, which the
        // next settle discards.
        fs::remove(record, ec);
        discard();
        say(record.string() + ": " + why);
        return Settled::Discarded;
    }
    // Record and staged copies stay where they are, so a later settle can pick up the remaining
    // renames.
    if (!put_in_place(*to_rename, why)) {
        say(why);
        return Settled::Pending;
    }
    discard();
    return Settled::RolledForward;
}

// Gives one path per name, in the order of names_, and changes nothing on disk. With names a and b
// and only b still waiting, the result is a and b.new, both from the new commit.
std::vector<fs::path> FileGroup::committed_paths() const {
    std::vector<fs::path> out;
    for (const std::string& name : names_) out.push_back(dir_ / name);
    std::error_code ec;
    const fs::path record = dir_ / record_;
    if (!fs::exists(fs::symlink_status(record, ec))) return out;
    // A record that vouches for no whole commit is no commit: the files at their names stand.
    std::string why;
    std::optional<std::vector<std::string>> waits = waiting(record, why);
    if (!waits) return out;
    for (size_t i = 0; i < names_.size(); ++i)
        if (std::find(waits->begin(), waits->end(), names_[i]) != waits->end()) out[i] = dir_ / staged_name(names_[i]);
    return out;
}

// ---- commits off the calling thread

void CommitWorker::submit(std::vector<FileGroup::File> files) {
    std::lock_guard<std::mutex> lock(mutex_);
    // There is one waiting slot, so a newer set replaces one not yet started: if B and then C
    // arrive while A is being committed, B is never written.
    next_ = std::move(files);
    // The running thread looks at the slot again under this mutex before it stops, so it will pick
    // the new set up.
    if (running_) return;
    // The last run's thread has handed its outcome over and is ending, if it has not ended.
    if (thread_.joinable()) thread_.join();
    running_ = true;
    thread_ = std::thread(&CommitWorker::run, this);
}

void CommitWorker::run() {
    for (;;) {
        std::vector<FileGroup::File> files;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Finding the slot empty and clearing running_ happen under one lock, so a submit
            // can't slip in between and be left without a thread.
            if (!next_) {
                running_ = false;
                finished_.notify_all();
                return;
            }
            files = std::move(*next_);
            next_.reset();
        }
        Outcome done;
        // The commit runs unlocked, so submit, busy and take_outcomes don't wait for the disk.
        done.commit = group_.commit(files, &done.error);
        std::lock_guard<std::mutex> lock(mutex_);
        outcomes_.push_back(std::move(done));
    }
}

std::vector<CommitWorker::Outcome> CommitWorker::take_outcomes() {
    std::lock_guard<std::mutex> lock(mutex_);
    // The list is emptied in the same step, so each outcome is handed out once, in commit order.
    return std::exchange(outcomes_, {});
}

void CommitWorker::wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    // running_ turns false only when the slot is empty, so this also waits for a set submitted
    // behind the current one. With nothing running it returns at once.
    finished_.wait(lock, [this] { return !running_; });
    if (thread_.joinable()) thread_.join();
}

// Once this is false, the outcomes of finished commits are already stored for take_outcomes.
bool CommitWorker::busy() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return running_;
}

bool is_safe_asset_path(const std::string& path) {
    // A NUL byte is refused because system calls would take the path as ending there.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos || path.find('\0') != std::string::npos)
        return false;
    size_t start = 0;
    // `<=` lets the loop see the empty part after a trailing slash: for "a/", start reaches 2, the
    // size, and the path is refused, as "a//b" is.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}

// Roots are tried in order and the first acceptable match wins; a root that fails a check is
// skipped, not treated as an error.
std::optional<fs::path> AssetPaths::resolve(const std::string& path) const {
    if (!is_safe_asset_path(path)) return std::nullopt;
    for (const fs::path& root : roots_) {
        std::error_code ec;
        fs::path candidate = root / path;
        if (!fs::is_regular_file(candidate, ec)) continue;
        // Both paths are resolved through symbolic links before comparing. A link under /data that
        // leads to /etc/x gives "../etc/x" relative to the root and is passed over, though its own
        // name looked fine.
        fs::path real = fs::canonical(candidate, ec);
        if (ec) continue;
        fs::path real_root = fs::canonical(root, ec);
        if (ec) continue;
        auto rel = real.lexically_relative(real_root);
        if (rel.empty() || *rel.begin() == "..") continue;
        return real;
    }
    return std::nullopt;
}

}  // namespace bc
