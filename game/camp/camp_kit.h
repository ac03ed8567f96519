// What every camp menu shares: material needs counted by single stacks, the 200-frame countdown, the colours
// of names and captions, the panel fitted to the screen, and the recipe previews.
#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>

#include "engine/scene/node2d.h"
#include "game/core/hud_layout.h"
#include "game/core/links.h"
#include "game/items/Item_data.h"

namespace bc {
class AnimationPlayer;
class Label;
}  // namespace bc

namespace game {

// A need: one stack of `id` must hold `amount`, in `Materials` (a recipe's) or in `FoodAndDrink`
// (a dish's ingredients). Id 0 is no need.
struct Need {
    int id = 0;
    int amount = 0;
    constexpr Need() = default;
    constexpr Need(MaterialId m, int n) : id(item_id(m)), amount(n) {}
    constexpr Need(FoodId f, int n) : id(item_id(f)), amount(n) {}
};
using Needs = std::array<Need, 3>;
// The threshold a check passes for the need: one less than the amount; 0 for no need.
inline int threshold_of(const Need& n) { return n.id == 0 ? 0 : n.amount - 1; }

// Whether one stack of `stacks` holds each need (checked against amount - 1, as the list checks do).
bool needs_held(const ItemStacks* stacks, const Needs& needs);
// Takes each need's amount from one stack.
void take_needs(ItemStacks* stacks, const Needs& needs);
// The same for material needs in `Materials`.
bool needs_held(const Links& c, const Needs& needs);
void take_needs(const Links& c, const Needs& needs);
// "Stone x2" lines, by the catalogue's material names.
std::string needs_text(const Needs& needs);

// What a recipe makes: an item of one list, or a blueprint for the build spot (or nothing).
enum class ResultList { Materials, Tools, Clothes, Blueprint, Nothing };
struct Made {
    ResultList list = ResultList::Nothing;
    int id = 0;  // the item id in its list, or the blueprint number
    constexpr Made() = default;
    constexpr Made(MaterialId m) : list(ResultList::Materials), id(item_id(m)) {}
    constexpr Made(ToolId t) : list(ResultList::Tools), id(item_id(t)) {}
    constexpr Made(ClothesId c) : list(ResultList::Clothes), id(item_id(c)) {}
    static constexpr Made blueprint(int number) {
        Made m;
        m.list = ResultList::Blueprint;
        m.id = number;
        return m;
    }
};
// The record of `amount` of an item result as its list receives it: the catalogue row's with the
// producer's changes (only tools take changes); an empty stack for a blueprint or nothing.
ItemStack made_stack(const Made& m, int amount, const ItemChanges& changes = {});

constexpr int kCraftFrames = 200;
// When a countdown's text is written in its frame: after the step (the craft menu and cooking show
// 199 on the first frame and 1 on the last but one), or before it (the furnace and the workbench
// show 200 on the first frame and 1 on the last).
enum class CountdownText { AfterStep, BeforeStep };
// One fixed-rate frame of a menu countdown: `timer` goes down by `minus` and `text` shows it.
// Returns true on the frame it reaches 0, after putting the countdown back at rest (text hidden).
bool tick_countdown(int& timer, int& minus, bc::Label* text, CountdownText when = CountdownText::AfterStep);
// Starts a countdown where it stands (a running one is not reset) and shows its text.
void start_countdown(int& minus, int timer, bc::Label* text);

// Press handlers that differ only by a number (the selectors of a recipe table, a menu's tabs):
// a menu class `T` derives from `NumberedPresses<T>` and binds handler `name(i)` to call
// `(menu.*Fn)(First + i)` for each i below `Count`.
template <class T>
class NumberedPresses {
public:
    template <auto Fn, int First, size_t Count, class Name>
    static void bind_numbered(bc::ClassBuilder<T>& b, Name name) {
        bind_each<Fn, First>(b, name, std::make_index_sequence<Count>{});
    }

private:
    template <auto Fn, int N>
    void numbered_press() {
        (static_cast<T*>(this)->*Fn)(N);
    }
    template <auto Fn, int First, class Name, size_t... I>
    static void bind_each(bc::ClassBuilder<T>& b, Name name, std::index_sequence<I...>) {
        (b.handler(std::string(name(I)).c_str(),
                   static_cast<void (T::*)()>(&NumberedPresses::numbered_press<Fn, First + int(I)>)),
         ...);
    }
};

// The colours that carry meaning in the menus.
inline constexpr bc::Color kWhite{1, 1, 1, 1};
inline constexpr bc::Color kRed{1, 0, 0, 1};
inline constexpr bc::Color kLocked{0.19f, 0.19f, 0.19f, 1};

// A gated recipe's name: its title in white once open, else its level text in grey.
void write_gate(bc::Label* name, bool open, const char* title, const char* level_text);

// A menu tab: its caption and the group of entries it shows.
struct MenuTab {
    bc::Label* caption = nullptr;
    bc::Node2D* group = nullptr;
};
// Shows tab `index`'s group with its caption red; the others are hidden, their captions white.
void show_only(std::span<MenuTab> tabs, int index);

// A menu on a structure's screen layer, laid out for a screen 1920 wide: fitted below the row of
// HUD buttons (the pause button stays while the others hide), in the middle, or at the right-hand
// side (the seat menus' column, clear of the survival bars). Its owner places it when it enters
// and again whenever the window's size changes.
struct ScreenMenu {
    bc::Node2D* panel = nullptr;
    bc::Node2D* face = nullptr;  // what draws the menu's frame
    PanelAlign align = PanelAlign::Centre;
    // Returns the scale it gave (1 without a menu).
    double place() const;
    // Places it again when `what` is a change of the window's size.
    void follow(bc::Notification what) const;
};

// A recipe's preview on a menu's preview player: the result's icon, title and needs, written into
// the preview box at `box` (relative to the player's parent; "" for the parent itself), which also
// hides a shown refusal.
struct Preview {
    std::string icon;
    std::string title;
    std::string needs;
};
void add_preview(bc::AnimationPlayer& player, const std::string& name, const std::string& box, const Preview& p);

}  // namespace game
