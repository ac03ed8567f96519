// The sound framework: every sound the game plays is synthesised here and encoded as Ogg Vorbis.
//
// Adding sounds. Put a .cpp file in tools/soundgen/ (the build picks it up) and register from it:
//
//     SOUNDS(register_birds) {
//         snd::add("Assets/Sounds/owl.ogg", 2.0, [](snd::Track& t, snd::Rng& rng) {
//             t.tone(0.1, 0.6, 400, 380, 0.5);  // start s, length s, Hz from, Hz to, gain
//         });
//     }
//
// `add` takes the asset path, the length in seconds and a function that fills a mono track of that
// length (44100 Hz); `add_loop` marks a sound as a seamless loop: events placed on it wrap round the
// end, and its continuous beds are cross-faded over the seam. The random generator is seeded from the
// path, so every run makes the same sounds.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace snd {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint64_t next();
    double uni();  // [0, 1)
    double range(double a, double b) { return a + (b - a) * uni(); }
    double noise() { return uni() * 2 - 1; }  // white, -1..1

private:
    uint64_t state_;
};

// Simple filters, one sample at a time.
struct OnePole {  // low-pass; high-pass is x - low-pass
    double a = 0, y = 0;
    explicit OnePole(double cutoff_hz = 1000) { set(cutoff_hz); }
    void set(double hz) { a = 1 - std::exp(-2 * kPi * hz / kRate); }
    double lp(double x) { return y += a * (x - y); }
    double hp(double x) { return x - lp(x); }
};
struct Biquad {  // band-pass (constant peak gain), RBJ
    double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    Biquad(double hz, double q) { set(hz, q); }
    void set(double hz, double q);
    double run(double x);
};

// A mono track being built: a vector of samples and tools to place sounds on it.
class Track {
public:
    Track(double seconds, bool loop) : s_(size_t(seconds * kRate)), loop_(loop) {}
    size_t size() const { return s_.size(); }
    double seconds() const { return double(s_.size()) / kRate; }
    std::vector<float>& samples() { return s_; }

    // Adds `v` at sample i; on a loop, positions past the end wrap to the start.
    void mix(long i, double v);
    // Places a generated event: f(t) for t in seconds since its start, over `len` seconds.
    void event(double start, double len, const std::function<double(double)>& f);
    // A sine (frequency gliding from f0 to f1) with a soft attack and exponential decay.
    void tone(double start, double len, double f0, double f1, double gain, double attack = 0.01);
    // A burst of filtered noise: band centre hz, q, with attack and decay times.
    void burst(double start, double len, double hz, double q, double gain, Rng& rng, double attack = 0.002);
    // A continuous bed over the whole track from a per-sample function; on a loop the seam is
    // cross-faded (the function runs a little longer than the track).
    void bed(const std::function<double(double)>& f, double fade = 1.0);
    // Scales so the loudest sample is `peak`.
    void normalize(double peak);
    // Fades in and out at the very ends (for one-shot sounds).
    void fade_ends(double in, double out);

private:
    std::vector<float> s_;
    bool loop_;
};

using MakeFn = std::function<void(Track&, Rng&)>;
struct Sound {
    std::string path;
    double seconds;
    bool loop;
    MakeFn make;
};
void add(std::string path, double seconds, MakeFn make);
void add_loop(std::string path, double seconds, MakeFn make);
const std::vector<Sound>& sounds();
uint64_t hash(const std::string& s);

// Encodes mono samples as Ogg Vorbis with the given stream serial number; returns an error text,
// empty on success.
std::string write_ogg(const std::string& file, const std::vector<float>& samples, float quality, int serial);

struct Registrar {
    explicit Registrar(void (*fn)()) { fn(); }
};

}  // namespace snd

#define SOUNDS(name)                                        \
    static void name();                                     \
    static const ::snd::Registrar name##_registrar_{&name}; \
    static void name()
