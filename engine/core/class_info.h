// Class descriptions: every node kind and game class lists its properties, its registered
// methods and its signal handlers by name. Scene files, animation tracks, the save loader and the
// headless driver reach nodes only through these tables.
#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/value.h"

namespace bc {

class Node;

struct PropertyInfo {
    std::string name;
    Kind kind;
    std::function<Value(const Node&)> get;
    std::function<void(Node&, const Value&)> set;  // receives a value already coerced to `kind`
    // A whole number allowed only within lo..hi: anything outside is refused like a wrong kind.
    // Every `int` property is ranged, at the least to the 32 bits it holds, so nothing wraps.
    bool ranged = false;
    int64_t lo = 0, hi = 0;
    bool accepts(const Value& coerced) const { return !ranged || (coerced.as_int() >= lo && coerced.as_int() <= hi); }
};

// What a signal delivers to its handler: the other node (body or area) or a text (an animation name).
struct SignalArgs {
    Node* node = nullptr;
    std::string text;
};

struct MethodInfo {
    std::string name;
    std::vector<Kind> arg_kinds;  // Kind::Nil accepts any value
    std::function<Value(Node&, const std::vector<Value>&)> call;  // arguments already coerced
    // Beside arg_kinds: an `int` argument, which takes only the whole numbers its 32 bits hold.
    std::vector<bool> int_args;
    bool accepts(size_t i, const Value& coerced) const {
        return i >= int_args.size() || !int_args[i] || (coerced.as_int() >= INT_MIN && coerced.as_int() <= INT_MAX);
    }
};

struct HandlerInfo {
    std::string name;
    std::function<void(Node&, const SignalArgs&)> call;
};

class ClassInfo {
public:
    ClassInfo(std::string name, const ClassInfo* parent) : name_(std::move(name)), parent_(parent) {}

    const std::string& name() const { return name_; }
    const ClassInfo* parent() const { return parent_; }
    bool is_a(const ClassInfo& other) const;

    const PropertyInfo* property(const std::string& name) const;
    const MethodInfo* method(const std::string& name) const;
    const HandlerInfo* handler(const std::string& name) const;
    // Every property, base classes' first, each in registration order.
    std::vector<const PropertyInfo*> all_properties() const;

    void add_property(PropertyInfo p);
    void add_method(MethodInfo m);
    void add_handler(HandlerInfo h);

private:
    std::string name_;
    const ClassInfo* parent_;
    std::vector<PropertyInfo> properties_;
    std::unordered_map<std::string, size_t> property_index_;
    std::unordered_map<std::string, MethodInfo> methods_;
    std::unordered_map<std::string, HandlerInfo> handlers_;
};

// ---- conversions between C++ types and Values -------------------------------------------------

template <class T>
struct ValueTraits;

template <>
struct ValueTraits<bool> {
    static constexpr Kind kind = Kind::Bool;
    static bool from(const Value& v) { return v.as_bool(); }
    static Value to(bool b) { return Value(b); }
};
template <>
struct ValueTraits<int> {
    static constexpr Kind kind = Kind::Int;
    static int from(const Value& v) { return int(v.as_int()); }
    static Value to(int i) { return Value(i); }
};
template <>
struct ValueTraits<int64_t> {
    static constexpr Kind kind = Kind::Int;
    static int64_t from(const Value& v) { return v.as_int(); }
    static Value to(int64_t i) { return Value(i); }
};
template <>
struct ValueTraits<double> {
    static constexpr Kind kind = Kind::Real;
    static double from(const Value& v) { return v.as_real(); }
    static Value to(double d) { return Value(d); }
};
template <>
struct ValueTraits<float> {
    static constexpr Kind kind = Kind::Real;
    static float from(const Value& v) { return float(v.as_real()); }
    static Value to(float d) { return Value(double(d)); }
};
template <>
struct ValueTraits<std::string> {
    static constexpr Kind kind = Kind::Text;
    static std::string from(const Value& v) { return v.as_text(); }
    static Value to(const std::string& s) { return Value(s); }
};
template <>
struct ValueTraits<Vec2> {
    static constexpr Kind kind = Kind::Vec2;
    static Vec2 from(const Value& v) { return v.as_vec2(); }
    static Value to(Vec2 p) { return Value(p); }
};
template <>
struct ValueTraits<Color> {
    static constexpr Kind kind = Kind::Color;
    static Color from(const Value& v) { return v.as_color(); }
    static Value to(Color c) { return Value(c); }
};
template <>
struct ValueTraits<Array> {
    static constexpr Kind kind = Kind::Array;
    static Array from(const Value& v) { return v.as_array(); }
    static Value to(Array a) { return Value(std::move(a)); }
};
template <>
struct ValueTraits<Dict> {
    static constexpr Kind kind = Kind::Dict;
    static Dict from(const Value& v) { return v.as_dict(); }
    static Value to(Dict d) { return Value(std::move(d)); }
};
template <>
struct ValueTraits<Value> {
    static constexpr Kind kind = Kind::Nil;  // any
    static Value from(const Value& v) { return v; }
    static Value to(Value v) { return v; }
};

template <class T>
using bare_t = std::remove_cvref_t<T>;

// A property of type M: an `int` is ranged to what it holds.
template <class M>
PropertyInfo int_ranged(PropertyInfo p) {
    if constexpr (std::is_same_v<M, int>) {
        p.ranged = true;
        p.lo = INT_MIN;
        p.hi = INT_MAX;
    }
    return p;
}

// ---- the builder each class's bind() receives ----------------------------------------------------

template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    // A data member exposed as a property.
    template <class M>
    ClassBuilder& prop(const char* name, M T::*member) {
        info_.add_property(int_ranged<M>(
            {name, ValueTraits<M>::kind,
             [member](const Node& n) { return ValueTraits<M>::to(static_cast<const T&>(n).*member); },
             [member](Node& n, const Value& v) { static_cast<T&>(n).*member = ValueTraits<M>::from(v); }}));
        return *this;
    }

    // A whole-number member that only takes values within lo..hi (a scene's setting).
    ClassBuilder& prop_range(const char* name, int T::*member, int lo, int hi) {
        prop(name, member);
        PropertyInfo p = *info_.property(name);
        p.ranged = true;
        p.lo = lo;
        p.hi = hi;
        info_.add_property(std::move(p));
        return *this;
    }

    // A property through accessors.
    template <class Get, class Set>
    ClassBuilder& prop(const char* name, Get get, Set set) {
        using M = bare_t<decltype((std::declval<const T&>().*get)())>;
        info_.add_property(
            int_ranged<M>({name, ValueTraits<M>::kind,
                           [get](const Node& n) { return ValueTraits<M>::to((static_cast<const T&>(n).*get)()); },
                           [set](Node& n, const Value& v) { (static_cast<T&>(n).*set)(ValueTraits<M>::from(v)); }}));
        return *this;
    }

    // A read-only property through an accessor: setting it is refused.
    template <class Get>
    ClassBuilder& prop_readonly(const char* name, Get get) {
        using M = bare_t<decltype((std::declval<const T&>().*get)())>;
        info_.add_property({name, ValueTraits<M>::kind,
                            [get](const Node& n) { return ValueTraits<M>::to((static_cast<const T&>(n).*get)()); },
                            nullptr});
        return *this;
    }

    // An operation other classes (and the headless driver's `call`) reach by name.
    // (A method of a base class may be registered again under a subclass.)
    template <class C, class R, class... A>
        requires std::is_base_of_v<C, T>
    ClassBuilder& method(const char* name, R (C::*fn)(A...)) {
            info_.add_method({name,
                              {ValueTraits<bare_t<A>>::kind...},
                              [fn](Node& n, const std::vector<Value>& args) -> Value {
                                  return invoke(static_cast<C&>(static_cast<T&>(n)), fn, args,
                                                std::index_sequence_for<A...>{});
                              },
                              {std::is_same_v<bare_t<A>, int>...}});
            return *this;
    }
    template <class C, class R, class... A>
        requires std::is_base_of_v<C, T>
    ClassBuilder& method(const char* name, R (C::*fn)(A...) const) {
            info_.add_method({name,
                              {ValueTraits<bare_t<A>>::kind...},
                              [fn](Node& n, const std::vector<Value>& args) -> Value {
                                  return invoke(static_cast<const C&>(static_cast<T&>(n)), fn, args,
                                                std::index_sequence_for<A...>{});
                              },
                              {std::is_same_v<bare_t<A>, int>...}});
            return *this;
    }

    // An operation whose arguments are taken as a list (for long fixed argument lists); its whole
    // numbers are ints.
    ClassBuilder& method_list(const char* name, std::vector<Kind> kinds,
                              std::function<Value(T&, const std::vector<Value>&)> fn) {
        std::vector<bool> ints;
        for (Kind k : kinds) ints.push_back(k == Kind::Int);
        info_.add_method({name, std::move(kinds),
                          [fn](Node& n, const std::vector<Value>& args) { return fn(static_cast<T&>(n), args); },
                          std::move(ints)});
        return *this;
    }

    // Signal handlers, by the handler's name. A handler takes nothing, the other node, or a text.
    ClassBuilder& handler(const char* name, void (T::*fn)()) {
        info_.add_handler({name, [fn](Node& n, const SignalArgs&) { (static_cast<T&>(n).*fn)(); }});
        return *this;
    }
    ClassBuilder& handler(const char* name, void (T::*fn)(Node*)) {
        info_.add_handler({name, [fn](Node& n, const SignalArgs& a) { (static_cast<T&>(n).*fn)(a.node); }});
        return *this;
    }
    ClassBuilder& handler(const char* name, void (T::*fn)(const std::string&)) {
        info_.add_handler({name, [fn](Node& n, const SignalArgs& a) { (static_cast<T&>(n).*fn)(a.text); }});
        return *this;
    }

private:
    template <class Obj, class Fn, size_t... I>
    static Value invoke(Obj& obj, Fn fn, const std::vector<Value>& args, std::index_sequence<I...>) {
        using R = decltype((obj.*fn)(ValueTraits<bare_t<std::tuple_element_t<I, arg_tuple<Fn>>>>::from(args[I])...));
        if constexpr (std::is_void_v<R>) {
            (obj.*fn)(ValueTraits<bare_t<std::tuple_element_t<I, arg_tuple<Fn>>>>::from(args[I])...);
            return Value();
        } else {
            return ValueTraits<bare_t<R>>::to((obj.*fn)(ValueTraits<bare_t<std::tuple_element_t<I, arg_tuple<Fn>>>>::from(args[I])...));
        }
    }

    template <class Fn>
    struct args_of;
    template <class R, class C, class... A>
    struct args_of<R (C::*)(A...)> {
        using type = std::tuple<A...>;
    };
    template <class R, class C, class... A>
    struct args_of<R (C::*)(A...) const> {
        using type = std::tuple<A...>;
    };
    template <class Fn>
    using arg_tuple = typename args_of<Fn>::type;

    ClassInfo& info_;
};

}  // namespace bc

// Declares the class description of a node class. `bind` is the class's own static function that
// lists its properties, methods and handlers; a class with nothing to add still declares an empty one.
#define BC_CLASS(Self, Base)                                                        \
public:                                                                             \
    using base_type = Base;                                                         \
    static const ::bc::ClassInfo& static_class() {                                  \
        static const ::bc::ClassInfo info = [] {                                    \
            ::bc::ClassInfo ci(#Self, &Base::static_class());                       \
            ::bc::ClassBuilder<Self> b(ci);                                         \
            Self::bind(b);                                                          \
            return ci;                                                              \
        }();                                                                        \
        return info;                                                                \
    }                                                                               \
    const ::bc::ClassInfo& class_info() const override { return static_class(); }  \
                                                                                    \
private:
