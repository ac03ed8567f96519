// The user's data folder, whole-file reads and atomic writes, asset paths inside the game's folders.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bc {

namespace fs = std::filesystem;

// `--data-dir`, else BACKCOUNTRY_DATA_DIR, else $XDG_DATA_HOME/backcountry, else
// ~/.local/share/backcountry.
fs::path user_data_dir(const std::optional<std::string>& override_dir);

std::optional<std::string> read_file(const fs::path& p);

// Writes `content` to a temporary file beside `p`, flushes and syncs it, then renames it over
// `p`: a reader sees the old file or the new one, never a part. On failure the old file is left
// as it was, the temporary file is removed, and the reason is returned.
bool write_file_atomic(const fs::path& p, const std::string& content, std::string* error = nullptr);

// Renames `from` over `to` and syncs the folder, so the rename outlasts a power cut.
bool rename_durably(const fs::path& from, const fs::path& to);

// Test hook: called before each stage of an atomic write ("open", "write", "sync", "rename");
// returning false makes that stage fail as a real I/O error would.
void set_write_fault_hook(std::function<bool(const std::string& stage)> hook);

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
