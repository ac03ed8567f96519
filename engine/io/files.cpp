#include "engine/io/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace bc {

namespace {
std::function<bool(const std::string&)> g_fault_hook;

bool stage_ok(const char* stage) { return !g_fault_hook || g_fault_hook(stage); }
}  // namespace

void set_write_fault_hook(std::function<bool(const std::string& stage)> hook) { g_fault_hook = std::move(hook); }

fs::path user_data_dir(const std::optional<std::string>& override_dir) {
    if (override_dir && !override_dir->empty()) return fs::path(*override_dir);
    if (const char* env = std::getenv("BACKCOUNTRY_DATA_DIR"); env && *env) return fs::path(env);
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "backcountry";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "backcountry";
    return fs::path(".") / "backcountry-data";
}

std::optional<std::string> read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

bool write_file_atomic(const fs::path& p, const std::string& content, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    std::error_code ec;
    fs::path dir = p.parent_path();
    if (!dir.empty()) fs::create_directories(dir, ec);
    fs::path tmp = p;
    tmp += ".tmp." + std::to_string(::getpid());
    int fd = stage_ok("open") ? ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
    if (fd < 0) return fail("cannot create " + tmp.string() + ": " + std::strerror(errno ? errno : EIO));
    auto abandon = [&](const std::string& why) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail(why);
    };
    size_t done = 0;
    while (done < content.size()) {
        if (!stage_ok("write")) return abandon("cannot write " + tmp.string());
        ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon("cannot write " + tmp.string() + ": " + std::strerror(errno));
        }
        done += size_t(n);
    }
    if (!stage_ok("sync") || ::fsync(fd) != 0) return abandon("cannot sync " + tmp.string());
    if (::close(fd) != 0) {
        ::unlink(tmp.c_str());
        return fail("cannot close " + tmp.string());
    }
    if (!stage_ok("rename") || !rename_durably(tmp, p)) {
        ::unlink(tmp.c_str());
        return fail("cannot replace " + p.string());
    }
    return true;
}

bool rename_durably(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return false;
    // Make the rename itself durable.
    fs::path dir = to.parent_path();
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool is_safe_asset_path(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos || path.find('\0') != std::string::npos)
        return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<fs::path> AssetPaths::resolve(const std::string& path) const {
    if (!is_safe_asset_path(path)) return std::nullopt;
    for (const fs::path& root : roots_) {
        std::error_code ec;
        fs::path candidate = root / path;
        if (!fs::is_regular_file(candidate, ec)) continue;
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
