// The stroke alphabet (glyphs.h): each letter is path data in a box 100 units tall.
#include "glyphs.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace art {

namespace {

// Turns text into a single path of centre lines: each character is looked up in a fixed table and
// its path data is copied, scaled and moved, to the end of a growing string. Drawing and measuring
// share the lookup, the scale of height / 100 and the advance of 40 units for a character outside
// the table, so the measured width fits the drawn letters only while both functions keep these the
// same.
struct Glyph {
    char c;
    float w;  // advance width in box units
    const char* d;
};

// Entries use absolute M, L, Q, C and Z with numbers in x, y pairs, because append() tells x from
// y by position alone. Order is free, as find() scans the whole table.
const Glyph kGlyphs[] = {
    {'A', 80, "M0 100 L40 0 L80 100 M15 64 L65 64"},
    {'B', 70, "M0 0 L0 100 M0 0 L36 0 Q64 0 64 25 Q64 48 36 48 L0 48 M36 48 Q70 48 70 74 Q70 100 36 100 L0 100"},
    {'C', 74, "M74 18 Q62 0 42 0 Q0 0 0 50 Q0 100 42 100 Q62 100 74 82"},
    {'D', 72, "M0 0 L0 100 L28 100 Q72 100 72 50 Q72 0 28 0 Z"},
    {'E', 60, "M60 0 L0 0 L0 100 L60 100 M0 50 L44 50"},
    {'F', 58, "M58 0 L0 0 L0 100 M0 50 L44 50"},
    {'G', 78, "M76 16 Q62 0 42 0 Q0 0 0 50 Q0 100 42 100 Q78 100 78 62 L78 56 L46 56"},
    {'H', 70, "M0 0 L0 100 M70 0 L70 100 M0 50 L70 50"},
    {'I', 0, "M0 0 L0 100"},
    {'J', 55, "M55 0 L55 68 Q55 100 28 100 Q0 100 0 72"},
    {'K', 68, "M0 0 L0 100 M66 0 L4 60 M24 40 L68 100"},
    {'L', 56, "M0 0 L0 100 L56 100"},
    {'M', 86, "M0 100 L0 0 L43 62 L86 0 L86 100"},
    {'N', 72, "M0 100 L0 0 L72 100 L72 0"},
    {'O', 84, "M42 0 C65 0 84 22 84 50 C84 78 65 100 42 100 C19 100 0 78 0 50 C0 22 19 0 42 0 Z"},
    {'P', 66, "M0 100 L0 0 L36 0 Q66 0 66 28 Q66 56 36 56 L0 56"},
    {'Q', 84, "M42 0 C65 0 84 22 84 50 C84 78 65 100 42 100 C19 100 0 78 0 50 C0 22 19 0 42 0 Z M52 70 L86 104"},
    {'R', 68, "M0 100 L0 0 L36 0 Q66 0 66 27 Q66 54 36 54 L0 54 M30 54 L68 100"},
    {'S', 66, "M62 14 Q52 0 33 0 Q4 0 4 25 Q4 46 33 50 Q64 54 64 76 Q64 100 33 100 Q10 100 0 84"},
    {'T', 72, "M0 0 L72 0 M36 0 L36 100"},
    {'U', 70, "M0 0 L0 62 Q0 100 35 100 Q70 100 70 62 L70 0"},
    {'V', 80, "M0 0 L40 100 L80 0"},
    {'W', 110, "M0 0 L25 100 L55 32 L85 100 L110 0"},
    {'X', 74, "M0 0 L74 100 M74 0 L0 100"},
    {'Y', 76, "M0 0 L38 52 L76 0 M38 52 L38 100"},
    {'Z', 66, "M0 0 L66 0 L0 100 L66 100"},
    {'0', 64, "M32 0 C52 0 64 22 64 50 C64 78 52 100 32 100 C12 100 0 78 0 50 C0 22 12 0 32 0 Z"},
    {'1', 30, "M0 18 L30 0 L30 100"},
    {'2', 64, "M2 20 Q10 0 32 0 Q62 0 62 28 Q62 50 0 100 L64 100"},
    {'3', 62, "M2 12 Q14 0 32 0 Q60 0 60 25 Q60 48 30 48 Q62 48 62 74 Q62 100 32 100 Q10 100 0 86"},
    {'4', 66, "M48 100 L48 0 L0 70 L66 70"},
    {'5', 62, "M58 0 L8 0 L2 46 Q14 38 30 38 Q62 38 62 68 Q62 100 30 100 Q10 100 0 88"},
    {'6', 62, "M56 8 Q46 0 32 0 Q0 0 0 56 Q0 100 32 100 Q62 100 62 70 Q62 42 32 42 Q8 42 0 60"},
    {'7', 62, "M0 0 L62 0 L20 100"},
    {'8', 62,
     "M31 48 Q4 48 4 24 Q4 0 31 0 Q58 0 58 24 Q58 48 31 48 Q0 48 0 74 Q0 100 31 100 Q62 100 62 74 Q62 48 31 48 Z"},
    {'9', 62, "M62 40 Q54 58 30 58 Q0 58 0 29 Q0 0 31 0 Q62 0 62 44 Q62 100 28 100 Q12 100 4 92"},
    {' ', 40, ""},
};

const Glyph* find(char c) {
    for (const Glyph& g : kGlyphs)
        if (g.c == c) return &g;
    return nullptr;
}

// Appends the glyph's path data, scaled by k and moved to (x, y).
void append(std::string& out, const char* d, float x, float y, float k) {
    const char* p = d;
    bool is_x = true;
    while (*p) {
        // A command letter is copied unchanged, and the number after it is an x again.
        if (std::isalpha(static_cast<unsigned char>(*p))) {
            out += *p++;
            is_x = true;
        } else if (*p == ' ' || *p == ',') {
            ++p;
        } else {
            char* end = nullptr;
            // The data may hold only letters, blanks, commas and numbers: strtof() has to consume
            // something here for the loop to move on.
            const float v = std::strtof(p, &end);
            char buf[32];
            // With x = 10, y = 5 and k = 0.5, "L40 100" becomes "L30.00 55.00 "; the trailing
            // blank keeps neighbouring numbers apart.
            std::snprintf(buf, sizeof buf, "%.2f ", double(is_x ? x + v * k : y + v * k));
            out += buf;
            is_x = !is_x;
            p = end;
        }
    }
}

}  // namespace

float lettering_width(const std::string& text, float height, float gap) {
    const float k = height / 100;
    float w = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const Glyph* g = find(char(std::toupper(static_cast<unsigned char>(text[i]))));
        // The last letter adds no gap: "HI" at height 50 and gap 4 gives 35 + 4 + 0 = 39.
        w += (g ? g->w : 40) * k + (i + 1 < text.size() ? gap : 0);
    }
    return w;
}

Path lettering(const std::string& text, float x, float y, float height, float gap, float* width) {
    const float k = height / 100;
    std::string d;
    float cx = x;
    for (char ch : text) {
        const Glyph* g = find(char(std::toupper(static_cast<unsigned char>(ch))));
        // A character without a glyph draws nothing but still moves the pen as far as a space
        // does.
        if (g) append(d, g->d, cx, y, k);
        cx += (g ? g->w : 40) * k + gap;
    }
    if (width) *width = lettering_width(text, height, gap);
    return Path().raw(d);
}

}  // namespace art
