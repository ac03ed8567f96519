/*
 * Turns fields of item records into display text and icon paths.
 */
#include "game/ui/bag/inventory_text.h"

#include "engine/io/files.h"

namespace game {

std::string with_value(const std::string& format, const bc::Value& v) {
    std::string out = format;
    size_t at = out.find("%s");
    // Only the first "%s" is replaced; a format without one comes back unchanged.
    if (at != std::string::npos) out.replace(at, 2, v.to_display());
    return out;
}

std::string shown_icon(const std::string& path) { return bc::is_safe_asset_path(path) ? path : ""; }

}  // namespace game
