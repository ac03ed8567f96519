// The sound framework (sound.h): tracks, filters, the registry and the Ogg Vorbis encoder.
#include "sound.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace snd {

// The state steps by a fixed odd constant, so it passes through all 2^64 values before repeating;
// the shifts and multiplications scramble a copy and leave the state itself alone.
uint64_t Rng::next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// Dropping 11 bits leaves 53, which a double holds exactly, so the largest result is just below 1
// and never rounds up to it.
double Rng::uni() { return double(next() >> 11) / double(1ull << 53); }

// Both the random seed and the stream serial come from this value, so changing it alters every
// sound that uses randomness. The unsigned char keeps bytes above 127 from being sign-extended.
uint64_t hash(const std::string& s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

// Dividing by a0 here spares run() the division. The filter's history is left untouched, so it can
// be retuned while running; q must not be zero.
void Biquad::set(double hz, double q) {
    const double w = 2 * kPi * hz / kRate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    b0 = alpha / a0;
    b1 = 0;
    b2 = -alpha / a0;
    a1 = -2 * std::cos(w) / a0;
    a2 = (1 - alpha) / a0;
}
double Biquad::run(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // The older values must be moved first, or x2 and y2 would receive the new sample.
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
}

// On a loop, the remainder is taken twice because % keeps the sign of a negative index: with n =
// 100, i = -3 gives -3, then 97. On a one-shot, samples outside the track are dropped.
void Track::mix(long i, double v) {
    const long n = long(s_.size());
    if (loop_)
        i = ((i % n) + n) % n;
    else if (i < 0 || i >= n)
        return;
    s_[size_t(i)] += float(v);
}

// f is called for every k in rising order, even where mix() drops the sample. tone() and burst()
// rely on this, as they carry phase and filter state from call to call.
void Track::event(double start, double len, const std::function<double(double)>& f) {
    const long i0 = long(start * kRate), n = long(len * kRate);
    for (long k = 0; k < n; ++k) mix(i0 + k, f(double(k) / kRate));
}

void Track::tone(double start, double len, double f0, double f1, double gain, double attack) {
    // Phase is summed sample by sample because the frequency glides; multiplying the current
    // frequency by the time would bend the pitch wrongly.
    double phase = 0;
    event(start, len, [&](double t) {
        const double u = t / len, f = f0 + (f1 - f0) * u;
        phase += 2 * kPi * f / kRate;
        // The exponential alone would stop at about 0.018 of full level; the last factor brings it
        // to zero, so the end doesn't click.
        const double env = std::min(1.0, t / attack) * std::exp(-4 * u) * (1 - u * u * u);
        return gain * env * std::sin(phase);
    });
}

void Track::burst(double start, double len, double hz, double q, double gain, Rng& rng, double attack) {
    Biquad bp(hz, q);
    event(start, len, [&](double t) {
        const double u = t / len;
        const double env = std::min(1.0, t / attack) * std::exp(-5 * u) * (1 - u);
        return gain * env * bp.run(rng.noise());
    });
}

void Track::bed(const std::function<double(double)>& f, double fade) {
    // Only a loop computes extra samples: 6 s with a 1 s fade gives 264600 + 44100.
    const size_t n = s_.size(), extra = loop_ ? size_t(fade * kRate) : 0;
    std::vector<double> v(n + extra);
    for (size_t i = 0; i < v.size(); ++i) v[i] = f(double(i) / kRate);
    for (size_t i = 0; i < n; ++i) {
        double x = v[i];
        if (i < extra) {
            // the run past the end fades out over the start, which fades in: the seam is smooth
            const double k = double(i) / double(extra);
            // At i = 0 this is v[n], the natural successor of the track's last sample v[n - 1]; by
            // i = extra the original start has fully taken over.
            x = v[i] * k + v[n + i] * (1 - k);
        }
        s_[i] += float(x);
    }
}

void Track::normalize(double peak) {
    float m = 0;
    for (float x : s_) m = std::max(m, std::abs(x));
    // A silent or empty track is left as it is, which avoids dividing by zero.
    if (m <= 0) return;
    const float k = float(peak / m);
    for (float& x : s_) x *= k;
}

void Track::fade_ends(double in, double out) {
    // The first and last samples become exactly zero. A zero time skips its loop, so there is no
    // division by zero, and fades longer than the track stop at its bounds.
    const size_t a = size_t(in * kRate), b = size_t(out * kRate), n = s_.size();
    for (size_t i = 0; i < a && i < n; ++i) s_[i] *= float(i) / float(a);
    for (size_t i = 0; i < b && i < n; ++i) s_[n - 1 - i] *= float(i) / float(b);
}

static std::vector<Sound>& registry() {
    // Built on first use, so registrars in other source files can add sounds before main(),
    // whatever order their statics are initialised in.
    static std::vector<Sound> all;
    return all;
}
void add(std::string path, double seconds, MakeFn make) {
    registry().push_back({std::move(path), seconds, false, std::move(make)});
}
void add_loop(std::string path, double seconds, MakeFn make) {
    registry().push_back({std::move(path), seconds, true, std::move(make)});
}
const std::vector<Sound>& sounds() { return registry(); }

std::string write_ogg(const std::string& file, const std::vector<float>& samples, float quality, int serial) {
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return "cannot open for writing";
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, kRate, quality) != 0) {
        vorbis_info_clear(&vi);
        std::fclose(out);
        return "vorbis_encode_init_vbr failed";
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "backcountry soundgen");
    vorbis_dsp_state vd;
    vorbis_block vb;
    ogg_stream_state os;
    ogg_page og;
    ogg_packet op;
    std::string err;
    if (vorbis_analysis_init(&vd, &vi) != 0 || vorbis_block_init(&vd, &vb) != 0) err = "vorbis_analysis_init failed";
    ogg_stream_init(&os, serial);
    // A failed write is only recorded in err; the encoding loop tests it and stops.
    auto write_page = [&] {
        if (std::fwrite(og.header, 1, size_t(og.header_len), out) != size_t(og.header_len) ||
            std::fwrite(og.body, 1, size_t(og.body_len), out) != size_t(og.body_len))
            err = "write failed";
    };
    if (err.empty()) {
        // The three Vorbis headers go first, and flushing them forces out their pages so that
        // audio begins on a fresh one.
        ogg_packet h, hc, hcode;
        vorbis_analysis_headerout(&vd, &vc, &h, &hc, &hcode);
        ogg_stream_packetin(&os, &h);
        ogg_stream_packetin(&os, &hc);
        ogg_stream_packetin(&os, &hcode);
        while (ogg_stream_flush(&os, &og) != 0) write_page();
        const size_t chunk = 4096;
        size_t pos = 0;
        bool eos = false;
        while (!eos && err.empty()) {
            // 10000 samples go in as 4096, 4096 and 1808; the next pass finds n = 0 and tells the
            // encoder that the input has ended. Empty input goes straight there.
            const size_t n = std::min(chunk, samples.size() - pos);
            if (n == 0) {
                vorbis_analysis_wrote(&vd, 0);
            } else {
                float** buf = vorbis_analysis_buffer(&vd, int(n));
                std::memcpy(buf[0], samples.data() + pos, n * sizeof(float));
                vorbis_analysis_wrote(&vd, int(n));
                pos += n;
            }
            while (vorbis_analysis_blockout(&vd, &vb) == 1) {
                vorbis_analysis(&vb, nullptr);
                vorbis_bitrate_addblock(&vb);
                while (vorbis_bitrate_flushpacket(&vd, &op) == 1) {
                    ogg_stream_packetin(&os, &op);
                    // Pages come out only once they are full or the stream ends, so a packet may
                    // yield none. The page marked as last ends the outer loop.
                    while (ogg_stream_pageout(&os, &og) != 0) {
                        write_page();
                        if (ogg_page_eos(&og)) eos = true;
                    }
                }
            }
        }
    }
    // The block is cleared before the encoder state it belongs to, and the info last, since the
    // state refers to it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // Buffered data may only reach the disk here, so closing can fail too; an earlier error takes
    // precedence.
    if (std::fclose(out) != 0 && err.empty()) err = "close failed";
    return err;
}

}  // namespace snd
