// The tree's one pseudo-random generator. "Reseeding from the clock" in game logic draws the new
// seed from the generator itself, so a run started with a fixed seed repeats exactly.
#pragma once

#include <cstdint>
#include <random>

namespace bc {

class Random {
public:
    explicit Random(uint64_t seed = 0x5eedULL) : gen_(seed) {}
    void seed(uint64_t s) { gen_.seed(s); }
    void reseed() { gen_.seed(gen_()); }
    // A non-negative whole number below 2^32.
    int64_t randi() { return int64_t(gen_() & 0xffffffffULL); }

private:
    std::mt19937_64 gen_;
};

}  // namespace bc
