/*
 * Reads the command line, builds the game and runs it in a window or headless, returning that
 * run's result as the exit code.
 */
#include <cstdio>
#include <fstream>
#include <iostream>

#include "engine/platform/app.h"
#include "game/boot.h"

int main(int argc, char** argv) {
    std::optional<bc::AppOptions> opt = bc::parse_app_options(argc, argv, game::app_options());
    // Exit code 2 marks options or a script that can't be used, 1 a game that failed to build.
    if (!opt) return 2;
    game::BootOptions boot;
    boot.data_dir = opt->data_dir;
    boot.seed = opt->seed;
    boot.width = opt->width;
    boot.height = opt->height;
    game::Game game(boot);
    if (!game.ok()) {
        std::fprintf(stderr, "%s\n", game.error().c_str());
        return 1;
    }
    if (!opt->headless) return bc::run_window(game.tree(), game.assets(), *opt);
    // With no script named, or "-", the script is read from standard input.
    if (!opt->script || *opt->script == "-") return bc::run_headless(game.tree(), game.assets(), std::cin, *opt);
    std::ifstream script(*opt->script);
    if (!script) {
        std::fprintf(stderr, "cannot read the script %s\n", opt->script->c_str());
        return 2;
    }
    return bc::run_headless(game.tree(), game.assets(), script, *opt);
}
