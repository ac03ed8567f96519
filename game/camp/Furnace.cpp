/*
 * Turns a recipe choice into a timed smelt. A recipe button sets `craft_selected`, Craft tests the
 * needs and starts the countdown, and `physics_process` steps it each fixed frame until
 * `crafttimerdown` trades the materials for the ingot. `craftminus` is 1 while a smelt runs and
 * blocks a new choice, so the recipe read at the end is the one Craft tested. The needs are tested
 * at both ends because nothing is set aside when the countdown starts.
 */
#include "game/camp/Furnace.h"

#include "engine/scene/animation.h"
#include "engine/scene/audio_player.h"
#include "engine/scene/label.h"
#include "game/core/global.h"
#include "game/items/Item_data.h"

namespace game {

// Either ingot marks the checklist's last line, "Smelt iron ingots".
const std::vector<Ingot>& ingots() {
    using enum MaterialId;
    // clang-format off
    static const std::vector<Ingot> table = {
        {.number = 1, .button = "IronIngot", .preview = "IronIngot", .needs = {{{IronOre, 3}, {Wood, 1}}},
         .product = IronIngot, .on_done = &global::craftironingots},
        {.number = 2, .button = "SteelIngot", .preview = "SteelIngot", .needs = {{{IronOre, 3}, {Coal, 5}, {Wood, 1}}},
         .product = SteelIngot, .on_done = &global::craftironingots},
    };
    // clang-format on
    return table;
}

void Furnace::bind(bc::ClassBuilder<Furnace>& b) {
    b.prop("craft_selected", &Furnace::craft_selected)
        .prop("crafttimer", &Furnace::crafttimer)
        .prop("craftminus", &Furnace::craftminus);
    b.method("startcraft", &Furnace::startcraft).method("crafttimerdown", &Furnace::crafttimerdown);
    b.handler("_on_Use_pressed", &Furnace::_on_Use_pressed)
        .handler("_on_exit_pressed", &Furnace::_on_exit_pressed)
        .handler("_on_Ingots_pressed", &Furnace::_on_Ingots_pressed)
        .handler("_on_IronIngot_pressed", &Furnace::_on_IronIngot_pressed)
        .handler("_on_SteelIngot_pressed", &Furnace::_on_SteelIngot_pressed)
        .handler("_on_Craft_pressed", &Furnace::_on_Craft_pressed);
}

Furnace::Furnace()
    : Station("Assets/structures/furnace/FurnaceNormal.png", "Assets/structures/furnace/FurnaceNormalSelected.png") {}

void Furnace::ready() {
    Station::ready();
    fire_ = require<bc::Node2D>("Picture/Fire");
    menu_ = require<bc::Node2D>("Layer/Panel");
    sound_ = require<bc::AudioPlayer>("SmeltSound");
    const std::string menu = "Layer/Panel/CraftMenu/";
    menu_player_ = require<bc::AnimationPlayer>(menu + "AnimationPlayer");
    countdown_ = require<bc::Label>(menu + "craftslotWindow/Result/countdown");
    // Cleared so that a repeated `ready` does not append a second set and shift the indices.
    names_.clear();
    for (const Ingot& i : ingots()) {
        // One entry goes in per recipe, found or not, because `choose` reads index n as recipe n +
        // 1.
        names_.push_back(require<bc::Label>(menu + "Ingots/Ingots/" + i.button + "/Name"));
        if (menu_player_)
            add_preview(*menu_player_, i.preview, "craftslotWindow/Result",
                        {Item_data::row(i.product).image, Item_data::row(i.product).name, needs_text(i.needs)});
    }
    screen_menu_ = {require<bc::Node2D>("Layer/Panel/CraftMenu"),
                    require<bc::Node2D>("Layer/Panel/CraftMenu/Background")};
    screen_menu_.place();
}

// The fire shows only while the menu is open; the countdown does not look at either.
void Furnace::open_menu(bool open) {
    Station::open_menu(open);
    if (fire_) fire_->visible = open;
}

// Relies on the table being ordered by number: 2 reads index 1, the steel row. The value 0, or any
// other outside the table, gives null, which callers take as no choice.
const Ingot* Furnace::chosen() const {
    return craft_selected >= 1 && size_t(craft_selected) <= ingots().size() ? &ingots()[size_t(craft_selected - 1)]
                                                                            : nullptr;
}

// A smelt keeps the recipe it started with: the choice is held until it ends.
void Furnace::choose(int number) {
    if (craftminus == 1) return;
    craft_selected = number;
    if (const Ingot* i = chosen(); i && menu_player_) menu_player_->play(i->preview);
    for (size_t n = 0; n < names_.size(); ++n)
        if (names_[n]) names_[n]->font_color = int(n) + 1 == number ? kRed : kWhite;
}

void Furnace::_on_Craft_pressed() {
    const Ingot* i = chosen();
    if (!i) return;
    if (needs_held(links_, i->needs))
        startcraft();
    else if (menu_player_)
        menu_player_->play("NoMats");
}

void Furnace::startcraft() { start_countdown(craftminus, crafttimer, countdown_); }

void Furnace::physics_process(double) {
    // The tick comes first, so with 200 frames the sound starts on the one frame where the timer
    // reads 199, not on each frame of the smelt.
    if (tick_countdown(crafttimer, craftminus, countdown_, CountdownText::BeforeStep))
        crafttimerdown();
    else if (craftminus == 1 && crafttimer == kCraftFrames - 1 && sound_)
        sound_->play();
}

void Furnace::crafttimerdown() {
    const Ingot* i = chosen();
    // Without the record nothing is made or taken, since the objective below is written through
    // it.
    if (!i || !links_.g) return;
    // Ore or wood spent during the smelt makes no ingot.
    if (!needs_held(links_, i->needs)) {
        if (menu_player_) menu_player_->play("NoMats");
        return;
    }
    if (i->on_done) links_.g->*(i->on_done) = 1;
    // For steel this adds 1 Steel Ingot, then takes 3 Iron Ore, 5 Coal and 1 Wood. No ingot is a
    // need here, so adding first cannot feed the recipe.
    links_.add_material(i->product, 1);
    take_needs(links_, i->needs);
}

}  // namespace game
