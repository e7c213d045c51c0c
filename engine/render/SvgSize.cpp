/*
 * Finds an SVG's size by scanning the text of its root tag, without building an XML tree.
 * ReadSvgSize cuts out the tag, looks attributes up in it and parses their numbers, turning to the
 * viewBox when width and height do not both give a pixel length. The helpers pass views into the
 * caller's text, so no text is copied.
 */
#include "engine/render/SvgSize.h"

#include <cctype>
#include <charconv>

namespace engine {

namespace {

std::optional<std::string_view> RootTag(std::string_view svg) {
    const auto start = svg.find("<svg");
    if (start == std::string_view::npos) return std::nullopt;
    const auto end = svg.find('>', start);
    if (end == std::string_view::npos) return std::nullopt;
    return svg.substr(start, end - start);
}

std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    for (auto pos = tag.find(name); pos != std::string_view::npos; pos = tag.find(name, pos + 1)) {
        // The name must follow whitespace, or a search for "width" would match the end of
        // "stroke-width".
        const bool boundary = pos > 0 && std::isspace(static_cast<unsigned char>(tag[pos - 1]));
        const auto eq = pos + name.size();
        // The length test comes before tag[eq], which keeps both this read and the quote's inside
        // the view.
        if (!boundary || eq + 1 >= tag.size() || tag[eq] != '=') continue;
        const char quote = tag[eq + 1];
        if (quote != '"' && quote != '\'') continue;
        // The value runs to the same kind of quote that opened it, so the other kind may appear
        // inside.
        const auto close = tag.find(quote, eq + 2);
        if (close == std::string_view::npos) return std::nullopt;
        return tag.substr(eq + 2, close - eq - 2);
    }
    return std::nullopt;
}

std::string_view SkipSeparators(std::string_view text) {
    while (!text.empty() && (std::isspace(static_cast<unsigned char>(text.front())) || text.front() == ',')) {
        text.remove_prefix(1);
    }
    return text;
}

// Moves the caller's view past the number, so repeated calls walk a list: "0 0 24,32" gives 0, 0,
// 24 and 32. Separators are skipped first because from_chars does not accept leading spaces.
std::optional<float> TakeNumber(std::string_view& text) {
    text = SkipSeparators(text);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{}) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

std::optional<float> PixelLength(std::string_view text) {
    const auto value = TakeNumber(text);
    if (!value || *value <= 0.0f) return std::nullopt;
    // What is left after the number is the unit: "24" and "24px" pass, "100%" and "2em" do not.
    if (!text.empty() && text != "px") return std::nullopt;
    return value;
}

std::optional<Vec2> ViewBoxSize(std::string_view viewBox) {
    float numbers[4];
    for (float& n : numbers) {
        const auto value = TakeNumber(viewBox);
        if (!value) return std::nullopt;
        n = *value;
    }
    // The first two numbers are the origin and may be negative; they must parse but are not part
    // of the size.
    if (numbers[2] <= 0.0f || numbers[3] <= 0.0f) return std::nullopt;
    return Vec2{numbers[2], numbers[3]};
}

}  // namespace

std::optional<Vec2> ReadSvgSize(std::string_view svg) {
    const auto tag = RootTag(svg);
    if (!tag) return std::nullopt;
    const auto width = Attribute(*tag, "width");
    const auto height = Attribute(*tag, "height");
    if (width && height) {
        const auto w = PixelLength(*width);
        const auto h = PixelLength(*height);
        if (w && h) return Vec2{*w, *h};
    }
    if (const auto viewBox = Attribute(*tag, "viewBox")) return ViewBoxSize(*viewBox);
    return std::nullopt;
}

}  // namespace engine
