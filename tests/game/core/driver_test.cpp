// The headless driver: a script runs the real game, and a line it should refuse stops the run
// with the line named and exit code 2.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <utility>

#include "engine/io/files.h"
#include "engine/platform/app.h"
#include "tests/support/game_harness.h"

namespace {

using game::GameHarness;

struct ScriptRun {
    int code;
    std::string out, err;
};

ScriptRun run_script(GameHarness& h, const std::string& script) {
    std::istringstream in(script);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    int code = bc::run_headless(h.tree(), h.game().assets(), in, game::app_options());
    ScriptRun r{code, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
    return r;
}

TEST(Driver, RunsTheCommandsOfAScript) {
    GameHarness h;
    const std::filesystem::path shot = h.data_dir() / "shot.png";
    ScriptRun r = run_script(h,
                             "# a comment\n"
                             "frames 1\n"
                             "press SceneLoaded/World/Buttons/NewGame\n"
                             "frames 3\n"
                             "set /root/global.health 2147483647\n"
                             "print /root/global.health\n"
                             "call .switch_to 2\n"
                             "frames 3\n"
                             "call .switch_to 2\n"  // the area in place, built anew
                             "frames 3\n"
                             "resize 640 360\n"
                             "screenshot " +
                                 shot.string() +
                                 "\n"
                                 "quit\n"
                                 "frames nonsense\n");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("{\"/root/global.health\":2147483647}"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("{\"/root/TheRoot.switch_to\":null}"), std::string::npos) << r.out;
    EXPECT_EQ(h.root().current_scene, 2);
    EXPECT_NE(h.world(), nullptr);
    std::optional<std::string> png = bc::read_file(shot);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->substr(1, 3), "PNG");
}

TEST(Driver, RefusesALineThatWouldRunForeverWrapOrWriteNothingWithTheLineNamed) {
    const char* refused[] = {
        "frames 2147483648",                    // past the whole numbers the game holds: would run for ever
        "frames 99999999999999999999",          //
        "frames -1",                            //
        "frames 2.5",                           //
        "set /root/global.health 2147483648",   // would wrap to a dead player
        "set /root/global.health -2147483649",  //
        "call .switch_to 4294967297",           // would wrap to area 1
        "resize 100000 100000",                 // past --size's bound: the next screenshot would be huge
        "resize 1080 15",                       //
        "resize 1e3 1080",                      //
        "screenshot /dev/full",                 // a device is no picture file
        "tap nan nan",                          // a touch nowhere
        "tap inf -inf",                         //
        "unknown 1",
    };
    GameHarness h;
    h.frames(1);
    for (const char* line : refused) {
        ScriptRun r = run_script(h, std::string("frames 1\n") + line + "\nframes 1\n");
        EXPECT_EQ(r.code, 2) << line;
        EXPECT_NE(r.err.find(std::string("script line 2: ") + line + ": "), std::string::npos) << line << ": " << r.err;
    }
    EXPECT_EQ(h.g().health, 100);
    EXPECT_EQ(h.root().current_scene, 0);
    EXPECT_EQ(h.tree().window_size(), bc::Vec2(1920, 1080));
}

TEST(Driver, AScreenshotIntoANamedPipeIsRefusedWithoutWaitingOnIt) {
    GameHarness h;
    const std::filesystem::path pipe = h.data_dir() / "shot.png";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    // With a reader that never reads, a write into the pipe would wait once its buffer is full.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ScriptRun r = run_script(h, "resize 16 16\nscreenshot " + pipe.string() + "\n");
    ::close(reader);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("not a regular file"), std::string::npos) << r.err;
}

}  // namespace

TEST(Driver, SizeOnTheCommandLineHasTheBoundsOfResize) {
    auto size_of = [](const char* value) -> std::optional<std::pair<int, int>> {
        const char* argv[] = {"backcountry", "--size", value};
        testing::internal::CaptureStderr();
        std::optional<bc::AppOptions> o = bc::parse_app_options(3, const_cast<char**>(argv));
        testing::internal::GetCapturedStderr();
        if (!o) return std::nullopt;
        return std::pair<int, int>(o->width, o->height);
    };
    EXPECT_EQ(size_of("640x360"), std::make_pair(640, 360));
    EXPECT_EQ(size_of("16384x16"), std::make_pair(16384, 16));
    for (const char* bad : {"16385x1080", "1920x1080junk", "x1080", "4294967936x1080", "15x15"})
        EXPECT_FALSE(size_of(bad)) << bad;
}

// The window's program started with no display at all: it says so in one line and stops, instead
// of running unseen on SDL's off-screen driver.
TEST(Window, WithoutADisplaySaysSoInOneLineAndStops) {
    GameHarness h;
    const std::filesystem::path err = h.data_dir() / "stderr.txt";
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 "
        "timeout 60 " BC_GAME_BINARY " --data-dir " +
        h.data_dir().string() + " >/dev/null 2>" + err.string();
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string text = bc::read_file(err).value_or("");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find("--headless"), std::string::npos) << text;
}
