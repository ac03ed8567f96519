// Test-only savers that save and restore through the same keys and operations as the game's own
// (a structure, the sun path and its follower, the weather machine, slot views, the equipment),
// so saving and loading can be tested apart from the classes that own those nodes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node2d.h"
#include "game/scripts/UI/Inventory/ItemList.h"
#include "tests/support/game_harness.h"

namespace savetest {

// A structure: its position and one field of its own.
class Structure : public bc::Node2D {
    BC_CLASS(Structure, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<Structure>& b) { b.prop("fuel", &Structure::fuel).method("save", &Structure::save); }
    int fuel = 0;
    bc::Dict save() const { return {{"pos", bc::Dict{{"x", position.x}, {"y", position.y}}}, {"fuel", fuel}}; }
};

class SunFollower : public bc::Node2D {
    BC_CLASS(SunFollower, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<SunFollower>& b) {
        b.prop("offset", &SunFollower::offset).method("save", &SunFollower::save);
    }
    double offset = 0;
    bc::Dict save() const { return {{"sun_offset", offset}}; }
};

// The sun path: remembers the follower's offset each time the phase is restored.
class SunPath : public bc::Node2D {
    BC_CLASS(SunPath, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<SunPath>& b) { b.method("set_time", &SunPath::set_time); }
    std::vector<double> restored_at;
    void set_time() { restored_at.push_back(dynamic_cast<SunFollower*>(child(0))->offset); }
};

class Weather : public bc::Node {
    BC_CLASS(Weather, bc::Node)
public:
    static void bind(bc::ClassBuilder<Weather>& b) {
        b.prop("current", &Weather::current).method("save", &Weather::save).method("load_weather", &Weather::load_weather);
    }
    int current = 1;
    std::vector<int> shown;  // the state each load_weather showed
    bc::Dict save() const { return {{"current", current}}; }
    void load_weather() { shown.push_back(current); }
};

// A slot view: the record of stack `slot_id` of its list, its parent's parent.
class SlotView : public bc::Node2D {
    BC_CLASS(SlotView, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<SlotView>& b) { b.prop("slot_id", &SlotView::slot_id).method("save", &SlotView::save); }
    int slot_id = 0;
    bc::Dict save() const {
        auto* list = dynamic_cast<game::ItemList*>(ancestor(2));
        return {{list->traits().slot_key, list->record(slot_id)}};
    }
};

// The equipment: five slots, each empty or holding the record it was last given.
class Equipment : public bc::Node2D {
    BC_CLASS(Equipment, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<Equipment>& b) {
        b.method("save", &Equipment::save)
            .method("equip_tool", &Equipment::equip_tool)
            .method("equip_extra", &Equipment::equip_extra)
            .method("equip_chest", &Equipment::equip_chest)
            .method("equip_legs", &Equipment::equip_legs)
            .method("equip_feet", &Equipment::equip_feet)
            .method("clear_equipment", &Equipment::clear_equipment);
    }
    bc::Dict slots;  // slot key -> record
    std::vector<std::string> calls;

    void put(const std::string& key, bc::Dict rec) {
        calls.push_back(key);
        slots.set(key, bc::Value(std::move(rec)));
    }
    void equip_tool(int id, const std::string& name, const std::string& image, int q, const std::string& d) {
        put("tool_slot", {{"id", id}, {"id_name", name}, {"image", image}, {"quantity", q}, {"description", d}});
    }
    void equip_extra(int id, const std::string& name, const std::string& image, int q, const std::string& d) {
        put("extra_slot", {{"id", id}, {"id_name", name}, {"image", image}, {"quantity", q}, {"description", d}});
    }
    void worn(const char* key, int id, const std::string& name, const std::string& image, int q, int w, int wp) {
        put(key, {{"id", id}, {"id_name", name}, {"image", image}, {"quantity", q}, {"warmth", w}, {"waterproof", wp}});
    }
    void equip_chest(int id, const std::string& n, const std::string& i, int q, int w, int wp) { worn("chest_slot", id, n, i, q, w, wp); }
    void equip_legs(int id, const std::string& n, const std::string& i, int q, int w, int wp) { worn("legs_slot", id, n, i, q, w, wp); }
    void equip_feet(int id, const std::string& n, const std::string& i, int q, int w, int wp) { worn("feet_slot", id, n, i, q, w, wp); }
    void clear_equipment() { slots = {}; }
    bc::Dict save() const {
        bc::Dict d;
        for (const char* key : {"tool_slot", "extra_slot", "chest_slot", "legs_slot", "feet_slot"})
            d.set(key, slots.contains(key) ? *slots.find(key) : bc::Value(bc::Dict{{"id", 0}}));
        return d;
    }
};

template <class T>
T* add_saver(bc::Node* parent, const std::string& name) {
    auto n = std::make_unique<T>();
    n->set_name(name);
    n->add_to_group("persistent");
    return parent->add(std::move(n));
}

// The savers of the run that live in `UI`: slot views for each list that has none of its own,
// and the equipment.
inline Equipment* add_ui_savers(game::GameHarness& h) {
    for (const char* list : {"FoodAndDrink", "Materials", "ToolsAndWeapons", "Clothes"}) {
        bc::Node* tab = h.node(std::string("UI/Inventory/Inventory/") + list + "/slot_list");
        if (tab->find_child("Item_Slot1")) continue;
        for (int i = 1; i <= 20; ++i) add_saver<SlotView>(tab, "Item_Slot" + std::to_string(i))->slot_id = i - 1;
    }
    return add_saver<Equipment>(h.node("UI"), "TestEquipment");
}

// Steps frames until the area TheRoot was asked for is built (at most a few).
inline void frames_until_built(game::GameHarness& h) {
    for (int i = 0; i < 5 && !(h.root().scene_new == h.root().current_scene && h.root().loaded_scene()); ++i) h.frames(1);
}

// The savers of an area, under the loaded World.
struct AreaSavers {
    Structure* structure;
    SunPath* sun_path;
    SunFollower* sun;
    Weather* weather;
};
inline AreaSavers add_area_savers(game::GameHarness& h) {
    bc::Node* world = h.root().loaded_scene();
    AreaSavers s;
    s.structure = add_saver<Structure>(world, "TestStructure");
    auto path = std::make_unique<SunPath>();
    path->set_name("TestSunPath");
    s.sun_path = world->add(std::move(path));
    s.sun = add_saver<SunFollower>(s.sun_path, "TestSunFollow");
    s.weather = add_saver<Weather>(world, "TestWeather");
    return s;
}

}  // namespace savetest
