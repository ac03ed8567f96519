#include "engine/io/json.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace bc {

using json = nlohmann::ordered_json;

namespace {

Value from_json(const json& j) {
    switch (j.type()) {
        case json::value_t::null: return Value();
        case json::value_t::boolean: return Value(j.get<bool>());
        case json::value_t::number_integer: return Value(int64_t(j.get<int64_t>()));
        case json::value_t::number_unsigned: {
            uint64_t u = j.get<uint64_t>();
            if (u <= uint64_t(std::numeric_limits<int64_t>::max())) return Value(int64_t(u));
            return Value(double(u));
        }
        case json::value_t::number_float: return Value(j.get<double>());
        case json::value_t::string: return Value(j.get<std::string>());
        case json::value_t::array: {
            Array a;
            a.reserve(j.size());
            for (const json& e : j) a.push_back(from_json(e));
            return Value(std::move(a));
        }
        case json::value_t::object: {
            Dict d;
            for (auto it = j.begin(); it != j.end(); ++it) d.set(it.key(), from_json(it.value()));
            return Value(std::move(d));
        }
        default: return Value();
    }
}

json to_json_value(const Value& v) {
    switch (v.kind()) {
        case Kind::Nil: return nullptr;
        case Kind::Bool: return v.as_bool();
        case Kind::Int: return v.as_int();
        case Kind::Real: {
            double d = v.as_real();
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
    // Values are built and freed recursively, so a document nested deeper than any file of the
    // game would need is refused rather than allowed to exhaust the stack.
    bool too_deep = false;
    json::parser_callback_t check_depth = [&too_deep](int depth, json::parse_event_t, json&) {
        if (depth >= kMaxJsonDepth) too_deep = true;  // depth counts from 0 at the top
        return !too_deep;
    };
    json j = json::parse(text, check_depth, false);
    if (too_deep) {
        if (error) *error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return std::nullopt;
    }
    if (j.is_discarded()) {
        if (error) *error = "not valid JSON";
        return std::nullopt;
    }
    return from_json(j);
}

std::string to_json(const Value& v) {
    return to_json_value(v).dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace bc
