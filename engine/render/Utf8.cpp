/*
 * Decodes UTF-8 one code point at a time: the lead byte sets the length, then the continuation
 * bytes and the finished value are checked.
 */
#include "engine/render/Utf8.h"

namespace engine {

namespace {

// Holds the sequence length in bytes, the lead byte's payload and the smallest code point that
// needs that length. Length 0 marks a byte that cannot start a sequence.
struct Lead {
    int length;
    char32_t bits;
    char32_t minimum;
};

Lead ReadLead(unsigned char byte) {
    if (byte < 0x80) return {1, byte, 0};
    if ((byte & 0xE0) == 0xC0) return {2, byte & 0x1Fu, 0x80};
    if ((byte & 0xF0) == 0xE0) return {3, byte & 0x0Fu, 0x800};
    if ((byte & 0xF8) == 0xF0) return {4, byte & 0x07u, 0x10000};
    return {0, 0, 0};
}

}  // namespace

// pos must be below text.size(), as the lead byte is read before any check.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
    const Lead lead = ReadLead(static_cast<unsigned char>(text[pos]));
    if (lead.length == 0 || pos + static_cast<std::size_t>(lead.length) > text.size()) {
        ++pos;
        return kReplacementCharacter;
    }
    char32_t codepoint = lead.bits;
    for (int i = 1; i < lead.length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
        if ((byte & 0xC0) != 0x80) {
            ++pos;
            return kReplacementCharacter;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        codepoint = (codepoint << 6) | (byte & 0x3Fu);
    }
    const bool surrogate = codepoint >= 0xD800 && codepoint <= 0xDFFF;
    // The minimum catches overlong forms: C0 80 decodes to 0, below 0x80.
    if (codepoint < lead.minimum || codepoint > 0x10FFFF || surrogate) {
        ++pos;
        return kReplacementCharacter;
    }
    pos += static_cast<std::size_t>(lead.length);
    return codepoint;
}

}  // namespace engine
