// What a player reads on the screens: every text of the journal's pages, the map, the bag, the camp
// menus and the mining panel lies inside the panel or button it is drawn on, clear of its frame and
// rivets, and nothing of that screen is drawn over it, on every shape of screen. The texts are
// measured with the game's own font, as they are drawn.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/platform/assets.h"
#include "engine/scene/base_button.h"
#include "engine/scene/canvas.h"
#include "game/core/global.h"
#include "game/items/Item_data.h"
#include "game/ui/bag/ItemList.h"
#include "tests/game/ui/window_game.h"
#include "tests/support/game_harness.h"

namespace {

using bc::Rect;
using bc::Vec2;
using game::GameHarness;
using screens_test::under;
using screens_test::where;

// Where text may stand on a picture that carries it, as insets from the picture's edges in its
// own pixels: inside the parchment, or inside a button's rim and clear of its rivets.
struct Insets {
    double left, top, right, bottom;
};
struct Face {
    const char* picture;
    std::vector<Insets> areas;
};
const Face kFaces[] = {
    {"Assets/UI/panel.png", {{54, 54, 58, 56}}},
    {"Assets/UI/panel_dark.png", {{14, 14, 14, 14}}},
    // The nails stand 17..31 in from either end.
    {"Assets/UI/button.png", {{44, 10, 44, 10}}},
    {"Assets/UI/tab.png", {{14, 16, 14, 0}}},
    {"Assets/UI/Journal/tab.png", {{14, 15, 14, 0}}},
    {"Assets/UI/Journal/subtab.png", {{14, 16, 30, 18}}},
    // The two pages either side of the spine.
    {"Assets/UI/Journal/book.png", {{44, 36, 854, 48}, {852, 36, 46, 48}}},
};

const Face* face_of(const std::string& picture) {
    for (const Face& f : kFaces)
        if (picture == f.picture) return &f;
    return nullptr;
}

Rect span(const bc::Transform2D& xf, Vec2 size) {
    const Vec2 a = xf.apply({0, 0}), b = xf.apply(size);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool holds(const Rect& outer, const Rect& inner) {
    constexpr double e = 0.01;
    return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.x + inner.w <= outer.x + outer.w + e &&
           inner.y + inner.h <= outer.y + outer.h + e;
}

// One drawing call of one draw item, on the screen.
struct Call {
    enum Kind { Picture, Fill, Text } kind;
    size_t item;
    std::string what;  // the picture's path or the text
    bc::Transform2D xf;
    Vec2 size;
    Rect src;  // the part of the picture (w = 0: all of it)
    Rect rect;
    bool seen;  // drawn at least half opaque
};

// Draws nothing: keeps every call, in drawing order.
class Recorder : public bc::DrawContext {
public:
    explicit Recorder(bc::Assets& assets) : assets_(assets) {}
    std::vector<Call> calls;
    size_t item = 0;

    Vec2 texture_size(const std::string& path) override { return assets_.image_size(path); }
    void draw_texture(const std::string& path, const bc::Transform2D& xf, Vec2 size, Rect src, bc::Color mod) override {
        if (!path.empty()) calls.push_back({Call::Picture, item, path, xf, size, src, span(xf, size), mod.a >= 0.5f});
    }
    void draw_rect(const bc::Transform2D& xf, Vec2 size, bc::Color color, bool filled) override {
        if (filled) calls.push_back({Call::Fill, item, "", xf, size, {}, span(xf, size), color.a >= 0.5f});
    }
    Vec2 text_size(const std::string& text, int font_size) override { return assets_.text_size(text, font_size); }
    void draw_text(const std::string& text, int font_size, const bc::Transform2D& xf, bc::Color color) override {
        const Vec2 size = text_size(text, font_size);
        calls.push_back({Call::Text, item, text, xf, size, {}, span(xf, size), color.a >= 0.5f});
    }

private:
    bc::Assets& assets_;
};

// The box of a picture's pixels that hide what lies under them (at least half opaque).
Rect solid_part(bc::Assets& assets, const std::string& path) {
    static std::map<std::string, Rect> known;
    if (auto it = known.find(path); it != known.end()) return it->second;
    Rect r;
    if (bc::SurfacePtr s = assets.decode(path)) {
        if (SDL_Surface* c = SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0)) {
            int x0 = c->w, y0 = c->h, x1 = -1, y1 = -1;
            for (int y = 0; y < c->h; ++y) {
                const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(c->pixels) + y * c->pitch);
                for (int x = 0; x < c->w; ++x)
                    if ((row[x] >> 24) >= 128) {
                        x0 = std::min(x0, x), x1 = std::max(x1, x);
                        y0 = std::min(y0, y), y1 = std::max(y1, y);
                    }
            }
            if (x1 >= 0) r = {double(x0), double(y0), double(x1 - x0 + 1), double(y1 - y0 + 1)};
            SDL_FreeSurface(c);
        }
    }
    return known[path] = r;
}

// A point of a picture, in its pixels, on the screen: through the piece of it that holds the point.
Vec2 on_screen(const std::vector<const Call*>& pieces, Vec2 picture_size, Vec2 p) {
    for (const Call* c : pieces) {
        const Rect src = c->src.w > 0 ? c->src : Rect{0, 0, picture_size.x, picture_size.y};
        if (p.x < src.x || p.x > src.x + src.w || p.y < src.y || p.y > src.y + src.h) continue;
        return c->xf.apply({(p.x - src.x) * c->size.x / src.w, (p.y - src.y) * c->size.y / src.h});
    }
    return {-1e9, -1e9};
}

// Every text drawn under `root` now lies inside a text area of the panel or button under its middle,
// and no picture, fill or other text under `root` drawn after it covers it.
void expect_texts_fit(GameHarness& h, const bc::Node* root, const std::string& view) {
    SCOPED_TRACE(view);
    ASSERT_NE(root, nullptr);
    bc::SceneTree& tree = h.tree();
    const std::vector<bc::DrawItem> items = bc::collect_draw_items(tree);
    Recorder rec(*tree.assets);
    for (size_t i = 0; i < items.size(); ++i) {
        rec.item = i;
        items[i].node->draw(rec, items[i].xf, items[i].mod);
    }
    const std::vector<Call>& calls = rec.calls;
    auto mine = [&](const Call& c) { return c.seen && under(items[c.item].node, root); };
    int texts = 0;
    for (size_t t = 0; t < calls.size(); ++t) {
        const Call& text = calls[t];
        if (text.kind != Call::Text || !mine(text)) continue;
        ++texts;
        const std::string name = items[text.item].node->path() + " \"" + text.what + "\" at " + where(text.rect);
        const Vec2 mid{text.rect.x + text.rect.w / 2, text.rect.y + text.rect.h / 2};
        // The panel or button it is drawn on: the last one drawn before it under its middle.
        std::vector<const Call*> pieces;
        const Face* face = nullptr;
        for (size_t f = t; f-- > 0;) {
            const Call& c = calls[f];
            const Face* known = c.kind == Call::Picture && mine(c) ? face_of(c.what) : nullptr;
            if (!known) continue;
            std::vector<const Call*> parts;
            Rect whole = c.rect;
            for (const Call& p : calls)
                if (p.item == c.item && p.kind == Call::Picture && p.what == c.what) {
                    parts.push_back(&p);
                    whole = bc::bounds_union(whole, p.rect);
                }
            if (!whole.contains(mid)) continue;
            pieces = parts;
            face = known;
            break;
        }
        if (!face) {
            ADD_FAILURE() << name << " lies on no panel";
            continue;
        }
        const Vec2 pic = tree.assets->image_size(face->picture);
        bool inside = false;
        std::string areas;
        for (const Insets& in : face->areas) {
            const Vec2 a = on_screen(pieces, pic, {in.left, in.top});
            const Vec2 b = on_screen(pieces, pic, {pic.x - in.right, pic.y - in.bottom});
            const Rect area{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
            inside = inside || holds(area, text.rect);
            areas += " " + where(area);
        }
        EXPECT_TRUE(inside) << name << " runs out of " << face->picture << " (room:" << areas << ")";
        for (size_t l = t + 1; l < calls.size(); ++l) {
            const Call& later = calls[l];
            if (!mine(later) || items[later.item].node == items[text.item].node) continue;
            Rect r = later.rect;
            if (later.kind == Call::Picture) {
                const Rect solid = solid_part(*tree.assets, later.what);
                const Rect src = later.src.w > 0 ? later.src : Rect{0, 0, solid.x + solid.w, solid.y + solid.h};
                const double x0 = std::max(solid.x, src.x), y0 = std::max(solid.y, src.y);
                const double x1 = std::min(solid.x + solid.w, src.x + src.w);
                const double y1 = std::min(solid.y + solid.h, src.y + src.h);
                if (x1 <= x0 || y1 <= y0) continue;
                const double kx =
                    later.size.x / (later.src.w > 0 ? later.src.w : tree.assets->image_size(later.what).x);
                const double ky =
                    later.size.y / (later.src.w > 0 ? later.src.h : tree.assets->image_size(later.what).y);
                r = span(later.xf * bc::Transform2D::translation({(x0 - src.x) * kx, (y0 - src.y) * ky}),
                         {(x1 - x0) * kx, (y1 - y0) * ky});
            }
            EXPECT_FALSE(r.intersects(text.rect)) << name << " is covered by " << items[later.item].node->path() << " ("
                                                  << later.what << ") at " << where(r);
        }
    }
    EXPECT_GT(texts, 0) << "nothing to read";
}

// The narrowest shape (4:3), the common one and the widest (21:9).
const screens_test::Window kWindows[] = {{800, 600}, {1920, 1080}, {2560, 1080}};

class TextFit : public screens_test::WindowGame {};

TEST_P(TextFit, JournalPages) {
    // The longest level and XP lines, at the top level.
    game::global& g = h->g();
    for (int game::global::*xp :
         {&game::global::fishingXP, &game::global::woodcuttingXP, &game::global::craftingXP, &game::global::cookingXP,
          &game::global::huntingXP, &game::global::miningXP, &game::global::foragingXP})
        g.*xp = 45000;
    h->frames(2);
    ASSERT_TRUE(press("UI/Journal/BOOK"));
    const bc::Node* book = node("UI/Journal/Journal");
    for (const char* tab : {"Stats", "Objectives", "Skills", "Animals", "Fish", "Vegetation"}) {
        ASSERT_TRUE(press(std::string("UI/Journal/Journal/") + tab)) << tab;
        expect_texts_fit(*h, book, tab);
    }
    // Each skill's detail.
    ASSERT_TRUE(press("UI/Journal/Journal/Skills"));
    for (const char* skill : {"Strength", "Energy", "Durability", "Foraging"})
        for (int step = 1; step <= 5; ++step) {
            const std::string button = std::string(skill) + "_" + std::to_string(step);
            ASSERT_TRUE(press("UI/Journal/Journal/Skills/Page/" + std::string(skill) + "/" + button)) << button;
            expect_texts_fit(*h, book, "Skills, " + button);
        }
    ASSERT_TRUE(press("UI/Journal/Journal/Food"));
    for (const char* sub : {"Mushrooms", "Plants", "flowers", "berries"}) {
        ASSERT_TRUE(press(std::string("UI/Journal/Journal/Food/Page/") + sub)) << sub;
        expect_texts_fit(*h, book, std::string("Food, ") + sub);
    }
}

TEST_P(TextFit, MapAndTravelConfirmation) {
    ASSERT_TRUE(press("UI/TravelMap/Map"));
    const bc::Node* holder = node("UI/TravelMap/Holder");
    expect_texts_fit(*h, holder, "map");
    // The longest place name a confirmation names.
    h->root().current_scene = 7;
    ASSERT_TRUE(press("UI/TravelMap/Holder/Map/mountains"));
    expect_texts_fit(*h, node("UI/TravelMap/Holder/Travel"), "travel to Mountains 1");
}

TEST_P(TextFit, BagListsEquipmentAndDetails) {
    // In each list the stack with the longest name or description, and a full stack's count.
    const std::string lists = "UI/Inventory/Inventory/";
    const struct {
        const char* list;
        game::ItemStack stack;
    } held[] = {{"FoodAndDrink", game::catalogue_stack(game::FoodId::AmericanBittersweet, 20)},
                {"Materials", game::catalogue_stack(game::MaterialId::Stick, 50)},
                {"ToolsAndWeapons", game::catalogue_stack(game::ToolId::FishingNet, 1)},
                {"Clothes", game::catalogue_stack(game::ClothesId::FurCoat, 1)}};
    for (const auto& [list, stack] : held) {
        auto* l = h->node_as<game::ItemList>(lists + list);
        ASSERT_NE(l, nullptr) << list;
        l->stacks.place(stack);
        l->refresh_all();
    }
    ASSERT_TRUE(press("UI/Inventory/Bag_button"));
    const bc::Node* bag = node("UI/Inventory/Inventory");
    for (const auto& [list, stack] : held) {
        ASSERT_TRUE(press(lists + list + "/slot_list")) << list;
        expect_texts_fit(*h, bag, list);
        ASSERT_TRUE(press(lists + list + "/slot_list/Item_Slot1/Icon")) << list;
        expect_texts_fit(*h, bag, std::string(list) + ", " + stack.name);
        ASSERT_TRUE(press(lists + list + "/ItemView/exit")) << list;
    }
}

// A structure stood beside the player and used.
bc::Node* use(GameHarness& h, const std::string& name) {
    const std::string at = "SceneLoaded/World/MoveableWorld/Structures/" + name;
    auto* s = h.node_as<bc::Node2D>(at);
    auto* player = h.node_as<bc::Node2D>("SceneLoaded/World/MainPlayer");
    if (!s || !player) return nullptr;
    s->set_global_position(player->global_position() + Vec2{100, 0});
    h.frames(1);
    if (!h.press(at + "/Use")) return nullptr;
    h.frames(2);
    return s;
}

// Every recipe of a camp menu's tab chosen in turn, its preview checked each time.
void choose_each(GameHarness& h, bc::Node* tab_group, const bc::Node* layer, const std::string& view) {
    ASSERT_NE(tab_group, nullptr) << view;
    for (size_t i = 0; i < tab_group->child_count(); ++i) {
        auto* entry = dynamic_cast<bc::BaseButton*>(tab_group->child(i));
        if (!entry) continue;
        ASSERT_TRUE(bc::tap(*entry)) << entry->path();
        h.frames(2);
        expect_texts_fit(h, layer, view + ", " + entry->name());
    }
}

void leave(GameHarness& h, bc::Node* structure, const std::string& exit) {
    ASSERT_TRUE(h.press(structure->path() + "/" + exit)) << exit;
    h.frames(2);
    if (auto* s = dynamic_cast<bc::Node2D*>(structure)) s->position = {400, -3000};
    h.frames(1);
}

TEST_P(TextFit, CampMenus) {
    bc::Node* fire = use(*h, "Campfire");
    ASSERT_NE(fire, nullptr);
    expect_texts_fit(*h, fire->get_node("Layer"), "campfire");
    ASSERT_TRUE(press(fire->path() + "/Layer/CampfireMenu/Cook"));
    for (const char* tab : {"Soup", "Other"}) {
        ASSERT_TRUE(press(fire->path() + "/Layer/CookingMenu/UI/" + tab)) << tab;
        choose_each(*h, fire->get_node(std::string("Layer/CookingMenu/UI/") + tab + "/" + tab), fire->get_node("Layer"),
                    std::string("cooking, ") + tab);
    }
    leave(*h, fire, "Layer/CampfireMenu/Exit");
    for (const char* tent : {"StickTent", "HideTent"}) {
        bc::Node* t = use(*h, tent);
        ASSERT_NE(t, nullptr) << tent;
        expect_texts_fit(*h, t->get_node("Layer"), tent);
        leave(*h, t, "Layer/Panel/Exit");
    }
    bc::Node* bench = use(*h, "WorkBench");
    ASSERT_NE(bench, nullptr);
    for (const char* tab : {"Materials", "tools", "iron", "clothes", "Steel"}) {
        const std::string button = bench->path() + "/Layer/CraftMenu/" + tab;
        ASSERT_TRUE(press(button)) << tab;
        expect_texts_fit(*h, bench->get_node("Layer"), std::string("workbench, ") + tab);
        choose_each(*h, bench->get_node(std::string("Layer/CraftMenu/") + tab + "/" + tab), bench->get_node("Layer"),
                    std::string("workbench, ") + tab);
    }
    leave(*h, bench, "Layer/CraftMenu/Exit");
    bc::Node* furnace = use(*h, "Furnace");
    ASSERT_NE(furnace, nullptr);
    expect_texts_fit(*h, furnace->get_node("Layer"), "furnace");
    choose_each(*h, furnace->get_node("Layer/Panel/CraftMenu/Ingots/Ingots"), furnace->get_node("Layer"), "furnace");
    leave(*h, furnace, "Layer/Panel/CraftMenu/exit");
}

TEST_P(TextFit, MiningPanelWithItsSwingCounter) {
    bc::Node2D* stone = stand_at("MineStone", "StonePickaxe");
    ASSERT_NE(stone, nullptr);
    ASSERT_TRUE(press(stone->path() + "/Mine"));
    ASSERT_TRUE(press(stone->path() + "/Layer/Menu/Stone"));
    expect_texts_fit(*h, stone->get_node("Layer"), "mining");
}

INSTANTIATE_TEST_SUITE_P(Screens, TextFit, ::testing::ValuesIn(kWindows), screens_test::window_name);

}  // namespace
