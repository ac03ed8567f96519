// JSON text to and from Values. Objects keep their member order.
#pragma once

#include <optional>
#include <string>

#include "engine/core/value.h"

namespace bc {

// Parses JSON text; on failure returns nothing and, if given, a one-line reason. Documents nested
// deeper than `kMaxJsonDepth` arrays and objects are refused.
constexpr int kMaxJsonDepth = 256;
std::optional<Value> parse_json(const std::string& text, std::string* error = nullptr);
// One line of JSON. A Vec2 is written as [x, y], a Color as its eight-digit hex text; whole
// numbers without a fraction, reals always with one.
std::string to_json(const Value& v);

}  // namespace bc
