#pragma once
// Parameterised cases named by what they show: GoogleTest takes letters, digits and
// underscores only.
#include <string>
#include <string_view>

// Appends the letters and digits of `text` in CamelCase: everything else only parts
// words, so "'fast' is not a number" adds "FastIsNotANumber".
inline void AppendCamelCase(std::string& name, std::string_view text) {
    bool wordStart = true;
    for (const char c : text) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit) {
            wordStart = true;
            continue;
        }
        name += wordStart && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        wordStart = false;
    }
}

inline std::string CamelCase(std::string_view text) {
    std::string name;
    AppendCamelCase(name, text);
    return name;
}
