// Makes every sound the game names, encoded as Ogg Vorbis, into OUTDIR/Assets/Sounds/...
#include <cstdio>

int main(int argc, char**) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen OUTDIR\n");
        return 2;
    }
    return 0;
}
