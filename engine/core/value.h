// Dynamic values: what properties, method arguments, save dictionaries and scene files carry.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace bc {

struct Vec2 {
    double x = 0;
    double y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(double x_, double y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(double s) const { return {x * s, y * s}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    double length() const;
};

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    bool intersects(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
    bool operator==(const Rect&) const = default;
};

// Colours are kept as 0..1 floats. Texts of six hex digits are RGB, eight are alpha first.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static std::optional<Color> from_hex(const std::string& hex);
    std::string to_hex() const;  // always eight digits, alpha first
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

enum class Kind { Nil, Bool, Int, Real, Text, Vec2, Color, Array, Dict };
const char* kind_name(Kind k);

class Value;
using Array = std::vector<Value>;

// An ordered dictionary: save files keep their members in the order they were written. Keys are
// found by a scan while the dictionary is small and by an index beside the order once it grows,
// so building one of any size stays linear. (Iterating must leave the keys as they are.)
class Dict {
public:
    using Entry = std::pair<std::string, Value>;
    Dict() = default;
    Dict(std::initializer_list<Entry> init);
    Dict(const Dict& o);
    Dict& operator=(const Dict& o);
    Dict(Dict&&) noexcept = default;
    Dict& operator=(Dict&&) noexcept = default;
    Value* find(const std::string& key);
    const Value* find(const std::string& key) const;
    bool contains(const std::string& key) const { return find(key) != nullptr; }
    void set(const std::string& key, Value v);  // replaces in place, else appends
    Value& operator[](const std::string& key);
    // Defined below `Value`: a member that touches an entry needs the complete type.
    using iterator = std::vector<Entry>::iterator;
    using const_iterator = std::vector<Entry>::const_iterator;
    size_t size() const;
    bool empty() const;
    const_iterator begin() const;
    const_iterator end() const;
    iterator begin();
    iterator end();
    bool operator==(const Dict&) const;

private:
    static constexpr size_t kScanned = 16;  // entries found by a scan, before an index is kept
    Value& append(const std::string& key, Value v);
    void build_index();

    std::vector<Entry> entries_;
    // Key to position, once past kScanned; held apart so that every Value stays as small as it was.
    std::unique_ptr<std::unordered_map<std::string, size_t>> index_;
};

class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : v_(b) {}
    Value(int i) : v_(int64_t{i}) {}
    Value(long i) : v_(int64_t{i}) {}
    Value(long long i) : v_(int64_t{i}) {}
    Value(double d) : v_(d) {}
    Value(float d) : v_(double{d}) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(Vec2 p) : v_(p) {}
    Value(Color c) : v_(c) {}
    Value(Array a) : v_(std::move(a)) {}
    Value(Dict d) : v_(std::move(d)) {}

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool is_nil() const { return kind() == Kind::Nil; }
    bool is_number() const { return kind() == Kind::Int || kind() == Kind::Real; }

    bool as_bool() const { return std::get<bool>(v_); }
    int64_t as_int() const { return std::get<int64_t>(v_); }
    double as_real() const { return std::get<double>(v_); }
    const std::string& as_text() const { return std::get<std::string>(v_); }
    Vec2 as_vec2() const { return std::get<Vec2>(v_); }
    Color as_color() const { return std::get<Color>(v_); }
    const Array& as_array() const { return std::get<Array>(v_); }
    Array& as_array() { return std::get<Array>(v_); }
    const Dict& as_dict() const { return std::get<Dict>(v_); }
    Dict& as_dict() { return std::get<Dict>(v_); }

    // A number of either kind as a real (ints widen).
    double number() const { return kind() == Kind::Int ? double(as_int()) : as_real(); }

    // Conversions a property or argument of kind `want` accepts: the same kind, an int for a
    // real, an integral real for an int, [x, y] for a Vec2, hex text for a Color. Anything else
    // is a value of the wrong kind and yields nothing.
    std::optional<Value> coerced(Kind want) const;

    // The plain text form used by the game's formats ("%s"): whole numbers without a fraction.
    std::string to_display() const;

    bool operator==(const Value& o) const { return v_ == o.v_; }

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Vec2, Color, Array, Dict> v_;
};

inline size_t Dict::size() const { return entries_.size(); }
inline bool Dict::empty() const { return entries_.empty(); }
inline Dict::const_iterator Dict::begin() const { return entries_.begin(); }
inline Dict::const_iterator Dict::end() const { return entries_.end(); }
inline Dict::iterator Dict::begin() { return entries_.begin(); }
inline Dict::iterator Dict::end() { return entries_.end(); }

}  // namespace bc
