/*
 * Resolves names against a chain of class descriptions linked by parent pointers. Lookups start at
 * the class itself and climb, so the nearest definition hides a base's, and an unknown name gives
 * null. Registration writes only to the class's own tables.
 */
#include "engine/core/class_info.h"

namespace bc {

// Compares addresses, not names, so a copied description is a different class; a class counts as
// its own kind.
bool ClassInfo::is_a(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->parent_)
        if (c == &other) return true;
    return false;
}

const PropertyInfo* ClassInfo::property(const std::string& name) const {
    for (const ClassInfo* c = this; c; c = c->parent_) {
        auto it = c->property_index_.find(name);
        // Points into a vector: a later add_property on that class may reallocate it and leave
        // this pointer dangling.
        if (it != c->property_index_.end()) return &c->properties_[it->second];
    }
    return nullptr;
}

const MethodInfo* ClassInfo::method(const std::string& name) const {
    for (const ClassInfo* c = this; c; c = c->parent_) {
        auto it = c->methods_.find(name);
        if (it != c->methods_.end()) return &it->second;
    }
    return nullptr;
}

const HandlerInfo* ClassInfo::handler(const std::string& name) const {
    for (const ClassInfo* c = this; c; c = c->parent_) {
        auto it = c->handlers_.find(name);
        if (it != c->handlers_.end()) return &it->second;
    }
    return nullptr;
}

std::vector<const PropertyInfo*> ClassInfo::all_properties() const {
    std::vector<const ClassInfo*> chain;
    for (const ClassInfo* c = this; c; c = c->parent_) chain.push_back(c);
    std::vector<const PropertyInfo*> out;
    // With a base listing a, b and a subclass redefining a, the result is b, then the subclass's
    // a.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const PropertyInfo& p : (*it)->properties_)
            if (property(p.name) == &p) out.push_back(&p);  // a subclass may redefine a name
    return out;
}

void ClassInfo::add_property(PropertyInfo p) {
    auto it = property_index_.find(p.name);
    // Replacing in place keeps the name's position and index; prop_range relies on this when it
    // registers twice.
    if (it != property_index_.end()) {
        properties_[it->second] = std::move(p);
        return;
    }
    property_index_[p.name] = properties_.size();
    properties_.push_back(std::move(p));
}

void ClassInfo::add_method(MethodInfo m) {
    std::string key = m.name;
    // A repeated name in the same class overwrites the earlier entry.
    methods_[key] = std::move(m);
}

void ClassInfo::add_handler(HandlerInfo h) {
    std::string key = h.name;
    handlers_[key] = std::move(h);
}

}  // namespace bc
