/*
 * Splits text at newlines, breaks the pieces at spaces when wrapping is on, and draws the result
 * downwards from the node's origin. Widths come from the drawing context, so the lines are worked
 * out again at every draw.
 */
#include "engine/scene/label.h"

#include <algorithm>

namespace bc {

namespace {

// Empty lines are kept: "a\n\nb" gives three lines, and empty text gives one.
std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        lines.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace

void Label::bind(ClassBuilder<Label>& b) {
    b.prop("text", &Label::text)
        .prop("font_size", &Label::font_size)
        .prop("font_color", &Label::font_color)
        .prop("align", &Label::align)
        .prop("size", &Label::size)
        .prop("shadow_color", &Label::shadow_color)
        .prop("autowrap", &Label::autowrap);
}

std::vector<std::string> Label::lines(DrawContext& dc) const {
    std::vector<std::string> out;
    for (const std::string& line : split_lines(text)) {
        if (!autowrap || size.x <= 0 || dc.text_size(line, font_size).x <= size.x) {
            out.push_back(line);
            continue;
        }
        std::string cur;
        size_t start = 0;
        while (start < line.size()) {
            size_t space = line.find(' ', start);
            std::string word = line.substr(start, space == std::string::npos ? std::string::npos : space - start);
            start = space == std::string::npos ? line.size() : space + 1;
            // Runs of spaces shrink to one in a line that is being wrapped; a line that fits keeps
            // them.
            if (word.empty()) continue;
            std::string longer = cur.empty() ? word : cur + " " + word;
            // Testing `cur` first lets a word wider than size.x start a line instead of pushing
            // out an empty one.
            if (!cur.empty() && dc.text_size(longer, font_size).x > size.x) {
                out.push_back(cur);
                cur = word;
            } else {
                cur = longer;
            }
        }
        out.push_back(cur);
    }
    return out;
}

void Label::draw(DrawContext& dc, const Transform2D& xf, Color mod) {
    if (text.empty()) return;
    Color c = mod * self_modulate * font_color;
    double line_h = font_size * 1.2;
    double y = 0;
    for (const std::string& line : lines(dc)) {
        if (!line.empty()) {
            Vec2 ts = dc.text_size(line, font_size);
            double x = 0;
            if (align == "center")
                x = (size.x - ts.x) / 2;
            else if (align == "right")
                x = size.x - ts.x;
            if (shadow_color.a > 0) {
                Color sc = mod * shadow_color;
                // Up to font size 28 the offset is 2; at 56 it is 4. The shadow goes first so that
                // the text covers it.
                double o = std::max(2.0, font_size / 14.0);
                dc.draw_text(line, font_size, xf * Transform2D::translation({x + o, y + o}), sc);
            }
            dc.draw_text(line, font_size, xf * Transform2D::translation({x, y}), c);
        }
        // Empty lines draw nothing but still take their height.
        y += line_h;
    }
}

}  // namespace bc
