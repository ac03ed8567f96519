/*
 * Reads JSON text into Values and writes Values back as JSON, both through nlohmann's library.
 * Reading is driven by parser events: a builder keeps a stack of the arrays and objects still open
 * and hands each finished value to the innermost one, or to `result` when none is open. An event
 * that returns false ends the parse. Writing copies the Value tree recursively into an ordered
 * document and dumps it.
 */
#include "engine/io/json.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace bc {

using json = nlohmann::ordered_json;

namespace {

// Builds Values straight from the parser's events: no document of nlohmann's own in between,
// whose ordered objects would make reading a large object quadratic.
class ValueBuilder {
public:
    using number_integer_t = nlohmann::json::number_integer_t;
    using number_unsigned_t = nlohmann::json::number_unsigned_t;
    using number_float_t = nlohmann::json::number_float_t;
    using string_t = nlohmann::json::string_t;
    using binary_t = nlohmann::json::binary_t;

    bool null() { return put(Value()); }
    bool boolean(bool b) { return put(Value(b)); }
    bool number_integer(number_integer_t i) { return put(Value(int64_t(i))); }
    // 9223372036854775807 still fits an int64_t and stays whole; 9223372036854775808 would wrap to
    // a negative number, so it becomes a double, rounded to 53 bits of precision.
    bool number_unsigned(number_unsigned_t u) {
        if (u <= uint64_t(std::numeric_limits<int64_t>::max())) return put(Value(int64_t(u)));
        return put(Value(double(u)));
    }
    bool number_float(number_float_t d, const string_t&) { return put(Value(double(d))); }
    bool string(string_t& s) { return put(Value(std::move(s))); }
    bool binary(binary_t&) { return false; }
    bool start_object(size_t) { return open(Value(Dict{})); }
    bool key(string_t& k) {
        open_.back().key = std::move(k);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(size_t) { return open(Value(Array{})); }
    bool end_array() { return close(); }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    bool too_deep = false;
    std::optional<Value> result;

private:
    // Each level keeps its own key: in {"a": {"b": 1}} the outer "a" is still here when the inner
    // object closes and is put under it.
    struct Open {
        Value container;
        std::string key;  // the member being read, in an object
    };
    // Values are built and freed recursively, so a document nested deeper than any file of the
    // game would need is refused rather than allowed to exhaust the stack.
    bool open(Value container) {
        // Checked before the push, so 256 containers may be open at once and the 257th is refused.
        if (open_.size() >= size_t(kMaxJsonDepth)) {
            too_deep = true;
            return false;
        }
        open_.push_back({std::move(container), {}});
        return true;
    }
    bool close() {
        // The container is popped before put() runs, so that put() sees its parent on top, or an
        // empty stack for the document itself.
        Value done = std::move(open_.back().container);
        open_.pop_back();
        return put(std::move(done));
    }
    bool put(Value v) {
        if (open_.empty()) {
            result = std::move(v);
        } else if (open_.back().container.kind() == Kind::Array) {
            open_.back().container.as_array().push_back(std::move(v));
        } else {
            open_.back().container.as_dict().set(open_.back().key, std::move(v));
        }
        return true;
    }
    std::vector<Open> open_;
};

json to_json_value(const Value& v) {
    switch (v.kind()) {
        case Kind::Nil: return nullptr;
        case Kind::Bool: return v.as_bool();
        case Kind::Int: return v.as_int();
        case Kind::Real: {
            double d = v.as_real();
            // JSON has no text for NaN or infinity, so they are written as null and read back as
            // Nil.
            if (!std::isfinite(d)) return nullptr;
            return d;
        }
        case Kind::Text: return v.as_text();
        case Kind::Vec2: {
            json a = json::array();
            a.push_back(v.as_vec2().x);
            a.push_back(v.as_vec2().y);
            return a;
        }
        case Kind::Color: return v.as_color().to_hex();
        case Kind::Array: {
            json a = json::array();
            for (const Value& e : v.as_array()) a.push_back(to_json_value(e));
            return a;
        }
        case Kind::Dict: {
            json o = json::object();
            for (const auto& [k, e] : v.as_dict()) o[k] = to_json_value(e);
            return o;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<Value> parse_json(const std::string& text, std::string* error) {
    ValueBuilder builder;
    // The parser is strict by default: text after the document's one value is an error too.
    if (json::sax_parse(text, &builder) && builder.result) return std::move(builder.result);
    if (error) {
        *error =
            builder.too_deep ? "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels" : "not valid JSON";
    }
    return std::nullopt;
}

std::string to_json(const Value& v) {
    // Bytes that are not valid UTF-8 come out as U+FFFD; the default handler would throw on them.
    return to_json_value(v).dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace bc
