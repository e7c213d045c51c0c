#include "core/Formula.h"

#include <fmt/format.h>

#include <optional>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMetrics.h"

namespace {

constexpr char32_t kFirstHangulSyllable = 0xAC00;
constexpr char32_t kLastHangulSyllable = 0xD7A3;
// Each initial-and-vowel pair comes in 28 forms: none, then the 27 final consonants.
constexpr char32_t kFinalConsonantForms = 28;

bool IsContinuationByte(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Bytes in the UTF-8 sequence a lead byte opens; 0 for a byte that cannot lead.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

// The last code point of UTF-8 text, nullopt when the text is empty or its end is malformed.
std::optional<char32_t> LastCodePoint(std::string_view text) {
    std::size_t start = text.size();
    while (start > 0 && text.size() - start < 4) {
        --start;
        if (!IsContinuationByte(static_cast<unsigned char>(text[start]))) break;
    }
    if (start == text.size()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[start]);
    const std::size_t length = text.size() - start;
    if (SequenceLength(lead) != length) return std::nullopt;
    if (length == 1) return lead;
    char32_t codePoint = lead & (0x7F >> length);
    for (std::size_t i = start + 1; i < text.size(); ++i) {
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    }
    // An overlong form does not count as the character it spells.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kSmallest[length]) return std::nullopt;
    return codePoint;
}

// Below ten a leading zero is added.
std::string TwoDigits(int value) {
    return value >= 10 ? fmt::format("{}", value) : fmt::format("0{}", value);
}

}  // namespace

bool Formula::PercentageResult(float percentage) {
    // Taken in double so a fractional chance keeps its exact threshold.
    const double threshold = static_cast<double>(percentage) * 100000.0;
    return threshold >= engine::Random::Range(1, 10000001);
}

std::string Formula::SetTimer(engine::TimeSpan ts) {
    if (ts < engine::TimeSpan()) ts = engine::TimeSpan();
    const std::int64_t hours = ts.TotalSeconds() / 3600;
    const std::string minutesAndSeconds = TwoDigits(ts.Minutes()) + ":" + TwoDigits(ts.Seconds());
    if (hours <= 0) return minutesAndSeconds;
    return fmt::format("{}:{}", hours, minutesAndSeconds);
}

std::string Formula::GetCompleteWord(std::string_view checkWord, std::string_view firstVal,
                                     std::string_view secondVal) {
    const std::optional<char32_t> last = LastCodePoint(checkWord);
    std::string word(checkWord);
    if (!last || *last < kFirstHangulSyllable || *last > kLastHangulSyllable) return word;
    const bool hasFinalConsonant = (*last - kFirstHangulSyllable) % kFinalConsonantForms > 0;
    return word.append(hasFinalConsonant ? firstVal : secondVal);
}

namespace {

void ShowSprite(engine::Image& image, const std::string& sprite, float multiply) {
    image.gameObject()->SetActive(true);
    image.sprite = sprite;
    const engine::Vec2 size = engine::UiMetrics::SpriteSize(sprite).value_or(engine::Vec2{});
    engine::RectTransform::Of(*image.gameObject()).SetSizeDelta(size * multiply);
}

}  // namespace

void Formula::SetSprite(const std::vector<engine::Ref<engine::Image>>& images, const std::vector<std::string>& sprites,
                        float multiply) {
    if (images.empty() || sprites.empty() || !images[0]) return;
    ShowSprite(*images[0], sprites[0], multiply);
    for (size_t i = 1; i < 3 && i < images.size(); ++i) {
        if (!images[i]) continue;
        if (sprites.size() > 1) {
            ShowSprite(*images[i], sprites[1], multiply);
        } else {
            images[i]->gameObject()->SetActive(false);
        }
    }
}
