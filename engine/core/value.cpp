/*
 * Converts colours to and from hex text, looks up and adds entries in ordered dictionaries, and
 * turns dynamic values into another kind or into plain text. A dictionary's entries stay in a
 * vector in insertion order; past a set size a map from key to position stands beside it, and the
 * two must agree because lookups then trust the map alone. New keys go in through one private
 * function that updates both. Coercion builds on the dictionary lookup and the hex parser, and
 * reports a mismatch as an empty optional, not as an error.
 */
#include "engine/core/value.h"

#include <cmath>
#include <cstdio>

namespace bc {

double Vec2::length() const { return std::sqrt(x * x + y * y); }

static int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A leading '#' is dropped, then each pair of digits becomes one channel: "#ff8000" gives 255, 128
// and 0, so about 1, 0.502 and 0 with alpha 1. One bad digit refuses the whole text.
std::optional<Color> Color::from_hex(const std::string& text) {
    std::string hex = (!text.empty() && text[0] == '#') ? text.substr(1) : text;
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    float parts[4];
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        int hi = hex_digit(hex[2 * i]), lo = hex_digit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        parts[i] = float(hi * 16 + lo) / 255.0f;
    }
    if (hex.size() == 6) return Color(parts[0], parts[1], parts[2], 1.0f);
    // Eight digits start with alpha, so parts[0] goes last in the constructor: "80ff0000" is red
    // at alpha 128/255.
    return Color(parts[1], parts[2], parts[3], parts[0]);
}

std::string Color::to_hex() const {
    auto byte = [](float f) {
        // Clamping first keeps each channel within two hex digits, which the nine-byte buffer
        // below counts on. 0.5 becomes 127.5, rounded to 128 and written "80".
        long v = std::lround(std::fmax(0.0f, std::fmin(1.0f, f)) * 255.0f);
        return int(v);
    };
    char buf[9];
    std::snprintf(buf, sizeof buf, "%02x%02x%02x%02x", byte(a), byte(r), byte(g), byte(b));
    return buf;
}

const char* kind_name(Kind k) {
    switch (k) {
        case Kind::Nil: return "nil";
        case Kind::Bool: return "bool";
        case Kind::Int: return "int";
        case Kind::Real: return "real";
        case Kind::Text: return "text";
        case Kind::Vec2: return "Vec2";
        case Kind::Color: return "Color";
        case Kind::Array: return "array";
        case Kind::Dict: return "dictionary";
    }
    return "?";
}

Dict::Dict(std::initializer_list<Entry> init) {
    for (const auto& e : init) set(e.first, e.second);
}

// The index can't be copied through its unique_ptr, so it is rebuilt; positions come out the same
// because the order does.
Dict::Dict(const Dict& o) : entries_(o.entries_) {
    if (o.index_) build_index();
}

Dict& Dict::operator=(const Dict& o) {
    if (this != &o) {
        entries_ = o.entries_;
        // The old index holds positions in the replaced entries, so it must go even when `o` has
        // none.
        index_.reset();
        if (o.index_) build_index();
    }
    return *this;
}

void Dict::build_index() {
    index_ = std::make_unique<std::unordered_map<std::string, size_t>>();
    index_->reserve(entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i) index_->emplace(entries_[i].first, i);
}

Value* Dict::find(const std::string& key) { return const_cast<Value*>(std::as_const(*this).find(key)); }

const Value* Dict::find(const std::string& key) const {
    if (index_) {
        auto it = index_->find(key);
        return it == index_->end() ? nullptr : &entries_[it->second].second;
    }
    for (const auto& e : entries_)
        if (e.first == key) return &e.second;
    return nullptr;
}

// The caller must have found the key absent, or the dictionary would hold it twice. The 17th entry
// is the first to exceed kScanned, and build_index then takes in the whole vector, this entry
// included. The returned reference lasts only until a later append makes the vector grow.
Value& Dict::append(const std::string& key, Value v) {
    entries_.emplace_back(key, std::move(v));
    if (index_)
        index_->emplace(key, entries_.size() - 1);
    else if (entries_.size() > kScanned)
        build_index();
    return entries_.back().second;
}

void Dict::set(const std::string& key, Value v) {
    if (Value* existing = find(key)) {
        *existing = std::move(v);
    } else {
        append(key, std::move(v));
    }
}

// A missing key is added with a nil value, so reading through this operator can change the
// dictionary; `find` looks without adding.
Value& Dict::operator[](const std::string& key) {
    if (Value* existing = find(key)) return *existing;
    return append(key, Value());
}

// Order counts: the same keys and values inserted in another order compare unequal. The index
// takes no part.
bool Dict::operator==(const Dict& o) const { return entries_ == o.entries_; }

std::optional<Value> Value::coerced(Kind want) const {
    Kind have = kind();
    if (have == want) return *this;
    switch (want) {
        case Kind::Real:
            if (have == Kind::Int) return Value(double(as_int()));
            break;
        case Kind::Int:
            // 3.0 becomes 3, while 3.5, infinities and NaN yield nothing. The limit lies just
            // under 2^53, up to which a double holds whole numbers exactly, so the cast neither
            // rounds nor overflows.
            if (have == Kind::Real && std::isfinite(as_real()) && std::floor(as_real()) == as_real() &&
                std::fabs(as_real()) < 9.0e15)
                return Value(int64_t(as_real()));
            break;
        case Kind::Vec2:
            if (have == Kind::Array && as_array().size() == 2 && as_array()[0].is_number() &&
                as_array()[1].is_number())
                return Value(Vec2(as_array()[0].number(), as_array()[1].number()));
            if (have == Kind::Dict) {
                const Value* x = as_dict().find("x");
                const Value* y = as_dict().find("y");
                // The size test refuses a dictionary with further keys, so {x, y, z} is not
                // quietly cut down to a Vec2.
                if (x && y && x->is_number() && y->is_number() && as_dict().size() == 2)
                    return Value(Vec2(x->number(), y->number()));
            }
            break;
        case Kind::Color:
            if (have == Kind::Text) {
                if (auto c = Color::from_hex(as_text())) return Value(*c);
            }
            break;
        default: break;
    }
    return std::nullopt;
}

std::string Value::to_display() const {
    switch (kind()) {
        case Kind::Nil: return "";
        case Kind::Bool: return as_bool() ? "true" : "false";
        case Kind::Int: return std::to_string(as_int());
        case Kind::Real: {
            double d = as_real();
            // 2.0 prints as "2" and 2.5 as "2.5". The bound keeps the cast within int64_t; larger
            // numbers fall through to %g, which keeps six significant digits, so 1e15 prints as
            // "1e+15".
            if (std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 1e15)
                return std::to_string(int64_t(d));
            char buf[32];
            std::snprintf(buf, sizeof buf, "%g", d);
            return buf;
        }
        case Kind::Text: return as_text();
        case Kind::Vec2: {
            // Appended piece by piece: g++ 12 at -O2 warns falsely (-Wrestrict) on "(" + a temporary.
            std::string s = "(";
            // Going through Value gives coordinates the same whole-number rule: (1, 2.5) rather
            // than (1.000000, 2.500000).
            s += Value(as_vec2().x).to_display();
            s += ", ";
            s += Value(as_vec2().y).to_display();
            return s + ")";
        }
        case Kind::Color: return as_color().to_hex();
        case Kind::Array: return "[array]";
        case Kind::Dict: return "{dictionary}";
    }
    return "";
}

}  // namespace bc
