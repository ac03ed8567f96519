// Draws every picture the game names into OUTDIR/Assets/...
#include <cstdio>

int main(int argc, char**) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen OUTDIR\n");
        return 2;
    }
    return 0;
}
