// The class registry: scene-file class and kind names to factories.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/node.h"

namespace bc {

class ClassRegistry {
public:
    // The one registry of the program, holding the engine's kinds from the start. Registration
    // happens at start-up, before any scene is loaded; the table never changes afterwards.
    static ClassRegistry& instance();

    template <class T>
    void add() {
        const ClassInfo& ci = T::static_class();
        entries_[ci.name()] = {&ci, [] { return std::unique_ptr<Node>(new T()); }};
    }

    // A class described at run time: one implementation serving a family of named classes, each
    // with its own description (named, with the implementation's as its parent) and factory.
    void add(const ClassInfo& info, std::function<std::unique_ptr<Node>()> make) {
        entries_[info.name()] = {&info, std::move(make)};
    }

    using Factory = std::function<std::unique_ptr<Node>()>;
    const ClassInfo* find(const std::string& name) const;
    std::unique_ptr<Node> create(const std::string& name) const;
    // The factory of a class, found once by whoever makes many of it (the scene loader).
    const Factory* factory(const std::string& name) const;

private:
    ClassRegistry();
    struct Entry {
        const ClassInfo* info;
        Factory make;
    };
    std::map<std::string, Entry> entries_;
};

}  // namespace bc
