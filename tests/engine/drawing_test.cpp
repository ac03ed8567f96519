// Drawing with the software renderer: the shortcuts (the kept sky, unblended opaque fills and
// rows, clipping to the screen, pictures prepared with their tint, mirroring and stretch, and the
// game's own blend onto the screen) draw what the straightforward path draws.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/platform/sdl_draw.h"
#include "engine/scene/button.h"
#include "engine/scene/camera_path.h"
#include "engine/scene/color_rect.h"
#include "engine/scene/sprite.h"
#include "tests/support/game_harness.h"

namespace {

// Frames of a game drawn into a surface the size of its window.
class Screen {
public:
    Screen(game::GameHarness& h, bool shortcuts) : h_(h) {
        Vec2 size = h.tree().window_size();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, int(size.x), int(size.y), 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        draw_ = std::make_unique<bc::SdlDraw>(renderer_, h.game().assets(), shortcuts);
        draw_->set_screen(surface_);
    }
    ~Screen() {
        draw_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    std::vector<Uint32> frame() {
        draw_->render(h_.tree(), h_.tree().window_size());
        SDL_RenderFlush(renderer_);
        std::vector<Uint32> px;
        for (int y = 0; y < surface_->h; ++y) {
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
            px.insert(px.end(), row, row + surface_->w);
        }
        return px;
    }
    bc::SdlDraw& draw() { return *draw_; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }

private:
    using Vec2 = bc::Vec2;
    game::GameHarness& h_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<bc::SdlDraw> draw_;
};

int channel_difference(Uint32 a, Uint32 b) {
    int worst = 0;
    for (int shift = 0; shift < 24; shift += 8)
        worst = std::max(worst, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
    return worst;
}

// Each pixel of `a` against the closest of the pixel and its eight neighbours in `b`: a stretched
// picture's edge may land a pixel apart; a misplaced or missing picture, or a wrong colour over an
// area, is far beyond that.
void expect_alike(const Screen& screen, const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    ASSERT_EQ(a.size(), b.size());
    const int w = screen.width(), h = screen.height();
    double sum = 0;
    size_t far = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint32 pa = a[size_t(y) * w + x];
            int best = channel_difference(pa, b[size_t(y) * w + x]);
            for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1) && best > 0; ++ny)
                for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1); ++nx)
                    best = std::min(best, channel_difference(pa, b[size_t(ny) * w + nx]));
            sum += best;
            far += best > 48;
        }
    EXPECT_LT(sum / double(a.size()), 0.5);
    EXPECT_LT(double(far) / double(a.size()), 0.001);
    EXPECT_NE(std::count(a.begin(), a.end(), a.front()), std::ptrdiff_t(a.size())) << "nothing drawn";
}

struct Case {
    const char* what;
    int width, height;
    std::function<void(game::GameHarness&)> setup;
};

// Pictures added to the screen layer.
struct Picture {
    const char* texture;
    bc::Vec2 position, scale;
    bool flip_h = false, flip_v = false;
    bc::Color modulate = {};
};
void add_pictures(game::GameHarness& h, std::initializer_list<Picture> pictures) {
    for (const Picture& p : pictures) {
        auto picture = std::make_unique<bc::Sprite>();
        picture->texture = p.texture;
        picture->position = p.position;
        picture->scale = p.scale;
        picture->flip_h = p.flip_h;
        picture->flip_v = p.flip_v;
        picture->modulate = p.modulate;
        h.node("UI")->add(std::move(picture));
    }
}

// The sky at an hour's marker with the phase's look settled, in a weather (1 clear .. 5 thunder).
void set_sky(game::GameHarness& h, int hour, int weather) {
    const std::string sky = "SceneLoaded/World/Sky/Sky/";
    bc::Node* machine = h.node(sky + "WeatherSystem");
    machine->set("current", bc::Value(weather));
    machine->call("load_weather");
    h.frames(300);  // the rain fades in
    const double marker = h.node(sky + "SunPath/at_" + std::to_string(hour))->get("offset")->number();
    h.node_as<bc::PathFollow2D>(sky + "SunPath/SunPathFollow")->set_offset(marker + 1);
    h.node(sky + "SunPath")->call("set_time");
    h.frames(2);
}

TEST(Drawing, ShortcutsDrawWhatTheStraightforwardPathDraws) {
    auto place_player = [](double x) {
        return [x](game::GameHarness& h) {
            h.node_as<bc::Node2D>("SceneLoaded/World/MainPlayer")->position.x = x;
            h.frames(2);
        };
    };
    // Pictures over the screen's edges: mirrored either way, stretched, with opaque rows.
    auto edge_pictures = [](game::GameHarness& h) {
        add_pictures(h, {{"Assets/Backgrounds/area1_near.png", {-300, 500}, {1, 1}, true},
                         {"Assets/Backgrounds/area1_mid.png", {1500, 700}, {1, 1}, false, true},
                         {"Assets/Backgrounds/area1_ground.png", {1700, -40}, {2.5, 1.5}},
                         {"Assets/Backgrounds/area1_ground.png", {100, 1000}, {-1.7, 1}}});
    };
    // Tinted and half-clear pictures, one at a source pixel a screen pixel, one stretched, one
    // mirrored, and blended fills, over the screen's edges too.
    auto tinted_pictures = [](game::GameHarness& h) {
        const bool as_is = false;
        add_pictures(
            h,
            {{"Assets/Backgrounds/area1_near.png", {-300, 400}, {1, 1}, as_is, as_is, bc::Color(0.4f, 0.5f, 0.9f, 1)},
             {"Assets/Sky/cloud1.png", {900, 300}, {1.7, 0.6}, as_is, as_is, bc::Color(1, 0.6f, 0.4f, 0.7f)},
             {"Assets/Sky/cloud2.png", {1800, 600}, {-1, 1}, as_is, as_is, bc::Color(0.3f, 0.3f, 0.3f, 0.5f)},
             {"Assets/Sky/storm.png", {0, -40}, {40, 1}, as_is, as_is, bc::Color(1, 1, 1, 0.55f)}});
        auto fill = std::make_unique<bc::ColorRect>();
        fill->position = {-100, 700};
        fill->size = {900, 600};
        fill->color = bc::Color(0.2f, 0.8f, 0.3f, 0.4f);
        h.node("UI")->add(std::move(fill));
    };
    const Case cases[] = {
        {.what = "midday, 1920x1080", .width = 1920, .height = 1080, .setup = nullptr},
        {.what = "a scaled window", .width = 1280, .height = 720, .setup = place_player(2000)},
        {.what = "a wide phone at the area's right end", .width = 2400, .height = 1080, .setup = place_player(7600)},
        {.what = "a letterboxed window", .width = 800, .height = 600, .setup = nullptr},
        {.what = "pictures over the screen's edges", .width = 1920, .height = 1080, .setup = edge_pictures},
        {.what = "pictures over a scaled screen's edges", .width = 1280, .height = 720, .setup = edge_pictures},
        {.what = "night: a tinted world, the stars fading in",
         .width = 1920,
         .height = 1080,
         .setup =
             [](game::GameHarness& h) {
                 h.node_as<bc::PathFollow2D>("SceneLoaded/World/Sky/Sky/SunPath/SunPathFollow")->set_offset(3500);
                 h.node("SceneLoaded/World/Sky/Sky/SunPath")->call("set_time");
                 h.frames(2);
                 auto* stars = h.node_as<bc::Node2D>("SceneLoaded/World/Sky/Sky/SunPath/Stars");
                 ASSERT_TRUE(stars->visible);
                 stars->modulate.a = 0.6f;
             }},
        {.what = "a thunderstorm at night: the storm's picture, the overcast and the rain",
         .width = 1920,
         .height = 1080,
         .setup = [](game::GameHarness& h) { set_sky(h, 23, 5); }},
        {.what = "a thunderstorm at dusk in a wide window",
         .width = 2560,
         .height = 1080,
         .setup = [](game::GameHarness& h) { set_sky(h, 19, 5); }},
        {.what = "tinted, stretched and mirrored pictures and blended fills",
         .width = 1920,
         .height = 1080,
         .setup = tinted_pictures},
        {.what = "the same in a scaled, letterboxed window", .width = 1000, .height = 900, .setup = tinted_pictures},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::GameHarness h(c.width, c.height);
        h.enter_area(1);
        if (c.setup) c.setup(h);
        Screen fast(h, true), plain(h, false);
        expect_alike(fast, fast.frame(), plain.frame());
        // The second frame comes from the kept sky and prepares the pictures; the third draws
        // from what the second prepared.
        expect_alike(fast, fast.frame(), plain.frame());
        expect_alike(fast, fast.frame(), plain.frame());
    }
}

// Pictures laid edge to edge meet on one pixel at every window scale: the nine pieces of a wooden
// button over a magenta backdrop let none of it through, along its middle row and column.
TEST(Drawing, TheWoodenButtonsPiecesMeetAtEveryWindowScale) {
    const std::pair<int, int> windows[] = {{800, 600}, {1280, 720}, {1366, 768}, {2340, 1080}, {1920, 1080}};
    for (auto [w, hgt] : windows) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
        game::GameHarness h(w, hgt);
        h.frames(1);
        auto layer = std::make_unique<bc::CanvasLayer>();
        layer->layer = 100;
        auto* top = h.tree().root()->add(std::move(layer));
        auto* back = top->add(std::make_unique<bc::ColorRect>());
        back->size = h.tree().logical_size();
        back->color = bc::Color(1, 0, 1, 1);
        auto* button = top->add(std::make_unique<bc::Button>());
        button->texture = "Assets/UI/button.png";
        button->patch_margin = 40;
        button->position = {100.37, 200.61};
        button->size = {333.3, 61.7};
        Screen screen(h, true);
        const std::vector<Uint32> px = screen.frame();
        const double scale = double(hgt) / 1080;
        const int x0 = int(100.37 * scale), x1 = int((100.37 + 333.3) * scale);
        const int y0 = int(200.61 * scale), y1 = int((200.61 + 61.7) * scale);
        const Uint32 magenta = 0xffff00ff;
        int gaps = 0;
        for (int x = x0 + 4; x < x1 - 4; ++x) gaps += px[size_t((y0 + y1) / 2) * size_t(w) + size_t(x)] == magenta;
        for (int y = y0 + 4; y < y1 - 4 - int(6 * scale); ++y) {
            gaps += px[size_t(y) * size_t(w) + size_t(x0 + 8)] == magenta;         // through the left edge's pieces
            gaps += px[size_t(y) * size_t(w) + size_t((x0 + x1) / 2)] == magenta;  // and the middle's
        }
        EXPECT_EQ(gaps, 0);
    }
}

TEST(Drawing, KeptSkyIsRedrawnOnlyWhenItChanges) {
    game::GameHarness h;
    h.enter_area(1);
    Screen fast(h, true), plain(h, false);
    fast.frame();
    EXPECT_EQ(fast.draw().cached_redraws(), 1);
    // The sun and the clouds move at midday; the gradient stays as it was.
    h.frames(30);
    expect_alike(fast, fast.frame(), plain.frame());
    EXPECT_EQ(fast.draw().cached_redraws(), 1);

    auto* sky = h.node_as<bc::ColorRect>("SceneLoaded/World/Sky/Sky/SunPath/Sky");
    ASSERT_NE(sky, nullptr);
    sky->color = bc::Color(0.8f, 0.3f, 0.2f, 1);
    h.node_as<bc::Node2D>("SceneLoaded/World/Sky/Sky/SunPath/Sky/Horizon")->modulate =
        bc::Color(0.2f, 0.9f, 0.2f, 0.7f);
    std::vector<Uint32> changed = fast.frame();
    EXPECT_EQ(fast.draw().cached_redraws(), 2);
    expect_alike(fast, changed, plain.frame());
    // A renderer that lost its targets' pictures has them drawn again.
    fast.draw().targets_reset();
    fast.frame();
    EXPECT_EQ(fast.draw().cached_redraws(), 3);
}

// A kept group of pictures apart blends onto the screen as the pictures would; overlapping
// ones are drawn directly.
TEST(Drawing, KeptPicturesBlendAsDrawnDirectly) {
    game::GameHarness h;
    h.enter_area(1);
    auto group = [&](std::initializer_list<bc::Vec2> at) {
        auto node = std::make_unique<bc::Node2D>();
        node->cached_picture = true;
        for (bc::Vec2 p : at) {
            auto cloud = std::make_unique<bc::Sprite>();
            cloud->texture = "Assets/Sky/cloud1.png";
            cloud->position = p;
            cloud->modulate = bc::Color(1, 0.6f, 0.4f, 0.5f);
            node->add(std::move(cloud));
        }
        h.node("UI")->add(std::move(node));
    };
    group({{400, 300}, {1000, 300}});
    group({{700, 700}, {900, 750}});
    Screen fast(h, true), plain(h, false);
    expect_alike(fast, fast.frame(), plain.frame());
    expect_alike(fast, fast.frame(), plain.frame());
    EXPECT_EQ(fast.draw().cached_redraws(), 2) << "the sky and the clouds apart";
}

}  // namespace
