// Texts and pictures the bag screen shows from item records.
#pragma once

#include <string>

#include "engine/core/value.h"

namespace game {

// The game's one-value formats ("Health + %s", "%s/10"): the value in its plain text form in
// place of "%s".
std::string with_value(const std::string& format, const bc::Value& v);

// The icon an item record names, if it is an asset path inside the game's folders; else none,
// so a record can't make the screen read files elsewhere.
std::string shown_icon(const std::string& path);

}  // namespace game
