/*
 * Turns recipe text into Recipe values and a list of error messages. ParseRecipes cuts the text
 * into lines and words and hands the non-empty lines to one Parser, which looks the first word up
 * in keyword tables while Fields reads and checks the rest. One recipe is open at a time and
 * gathers lines until the next 'effect' or 'music' line, or the end of the text, closes it, so the
 * order of lines carries meaning. A recipe with a reported error is left out of the result, but
 * parsing goes on, so one run can report several problems.
 */
#include "engine/audio/RecipeParser.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "engine/audio/Pitch.h"

namespace engine {
namespace {

using Tokens = std::vector<std::string_view>;

// A comment is a token starting with '#'; note names carry '#' only inside.
Tokens SplitLine(std::string_view line) {
    // The tokens are views into the line, so the text must outlive them. Carriage returns count as
    // blanks, which lets files with Windows line ends parse alike.
    Tokens tokens;
    std::size_t pos = 0;
    while (true) {
        pos = line.find_first_not_of(" \t\r", pos);
        if (pos == std::string_view::npos || line[pos] == '#') break;
        const std::size_t end = std::min(line.find_first_of(" \t\r", pos), line.size());
        tokens.push_back(line.substr(pos, end - pos));
        pos = end;
    }
    return tokens;
}

// Limits in Hz for note names as well as plain numbers; the message in Fields::Pitch repeats them
// and must change with them.
constexpr float kLowestPitch = 10.0f;
constexpr float kHighestPitch = 22000.0f;

std::optional<float> AudiblePitch(std::string_view word) {
    const auto hz = ParsePitch(word);
    if (!hz || *hz < kLowestPitch || *hz > kHighestPitch) return std::nullopt;
    return hz;
}

std::string Quoted(std::string_view word) {
    std::string quoted(1, '\'');
    quoted.append(word).push_back('\'');
    return quoted;
}

// Reads the arguments after a keyword; the first problem is kept and later reads return defaults.
class Fields {
public:
    // Keeps a reference to the tokens, which must outlive this object and hold at least the
    // keyword. Reading starts at index 1, past that keyword.
    explicit Fields(const Tokens& tokens) : tokens_(tokens) {}

    bool More() const { return next_ < tokens_.size(); }
    const std::string& Error() const { return error_; }

    void Fail(std::string message) {
        // Later failures often follow from the first, so only the first is kept.
        if (error_.empty()) error_ = std::move(message);
    }

    std::string_view Word() {
        if (!More()) {
            Fail(Quoted(tokens_.front()) + " needs more values");
            return {};
        }
        return tokens_[next_++];
    }

    float Number(float lo, float hi) {
        const std::string_view word = Word();
        // An empty word means Word has already recorded the failure.
        if (word.empty()) return lo;
        const auto value = ParseNumber(word);
        if (!value) {
            Fail(Quoted(word) + " is not a number");
        } else if (*value < lo || *value > hi) {
            Fail(Quoted(word) + " is outside " + Range(lo, hi));
        } else {
            return *value;
        }
        return lo;
    }

    int Integer(int lo, int hi) {
        const float value = Number(float(lo), float(hi));
        // A failed Number returns lo, which is whole here, so this test adds no second complaint.
        // On success next_ - 1 is the word just read.
        if (value != std::floor(value)) Fail(Quoted(tokens_[next_ - 1]) + " is not a whole number");
        return int(value);
    }

    float Pitch() {
        const std::string_view word = Word();
        if (word.empty()) return 440.0f;
        const auto hz = AudiblePitch(word);
        if (!hz) {
            Fail(Quoted(word) + " is not a note name or a frequency from 10 to 22000 Hz");
            return 440.0f;
        }
        return *hz;
    }

    // Hands over the rest and marks it as read, so End finds nothing left over.
    std::span<const std::string_view> Remaining() {
        const auto rest = std::span(tokens_).subspan(next_);
        next_ = tokens_.size();
        return rest;
    }

    // Called after a keyword has read what it wants, this makes surplus words an error instead of
    // dropping them silently.
    void End() {
        if (More()) Fail("unexpected " + Quoted(tokens_[next_]) + " after " + Quoted(tokens_.front()));
    }

private:
    static std::string Range(float lo, float hi) {
        auto text = [](float v) {
            // to_string writes six decimals: 0.05 becomes "0.050000" and is cut to "0.05", while
            // 20 becomes "20." and then loses its point.
            std::string s = std::to_string(v);
            s.erase(s.find_last_not_of('0') + 1);
            if (s.back() == '.') s.pop_back();
            return s;
        };
        return text(lo) + " to " + text(hi);
    }

    const Tokens& tokens_;
    std::size_t next_ = 1;
    std::string error_;
};

std::optional<Wave> WaveNamed(std::string_view name) {
    if (name == "sine") return Wave::Sine;
    if (name == "square") return Wave::Square;
    if (name == "triangle") return Wave::Triangle;
    if (name == "saw") return Wave::Saw;
    if (name == "noise") return Wave::Noise;
    return std::nullopt;
}

std::optional<Step> ParseStep(std::string_view token) {
    if (token == ".") return Step{};
    if (token == "-") return Step{.kind = Step::Kind::Tie};
    if (token == "x") return Step{.kind = Step::Kind::Strike};
    if (token == "o") return Step{.kind = Step::Kind::Strike, .velocity = 0.5f};
    Step step{.kind = Step::Kind::Strike};
    std::size_t pos = 0;
    // The <= lets a trailing '+' yield an empty last note, which is refused. "C4+E4" reads 0 to 2,
    // then 3 to 5, and stops at pos 6.
    while (pos <= token.size()) {
        const std::size_t end = std::min(token.find('+', pos), token.size());
        const auto hz = AudiblePitch(token.substr(pos, end - pos));
        if (!hz) return std::nullopt;
        step.pitches.push_back(*hz);
        pos = end + 1;
    }
    return step;
}

void ReadSequence(Fields& f, Voice& v) {
    if (!f.More()) f.Fail("'seq' needs steps");
    for (const std::string_view token : f.Remaining()) {
        // Bar lines are for the reader's eye and take no step. Steps are appended, so several
        // 'seq' lines in one voice form one long sequence.
        if (token == "|") continue;
        const auto step = ParseStep(token);
        if (!step) {
            f.Fail(Quoted(token) + " is not a step (note, chord like C4+E4, x, o, '.', '-' or '|')");
            return;
        }
        v.steps.push_back(*step);
    }
}

void ReadWave(Fields& f, Voice& v) {
    const std::string_view name = f.Word();
    const auto wave = WaveNamed(name);
    if (!wave) {
        f.Fail(Quoted(name) + " is not a wave (sine, square, triangle, saw, noise)");
        return;
    }
    v.tone.wave = *wave;
    // Only a square takes a second value. After another wave it stays unread, and End reports it.
    if (*wave == Wave::Square && f.More()) v.tone.duty = f.Number(0.05f, 0.95f);
}

Sweep ReadSweep(Fields& f) {
    Sweep sweep;
    sweep.from = f.Number(20.0f, 20000.0f);
    // A single value gives a constant cut-off, which the renderer does not retune.
    sweep.to = f.More() ? f.Number(20.0f, 20000.0f) : sweep.from;
    return sweep;
}

Glide ReadGlide(Fields& f) {
    Glide glide;
    glide.from = f.Pitch();
    glide.to = f.More() ? f.Pitch() : glide.from;
    // The time can only be the third value, since the second is read as a pitch: 880 220 0.1 falls
    // two octaves in a tenth of a second. Without it, seconds stays 0.
    if (f.More()) glide.seconds = f.Number(0.001f, 10.0f);
    return glide;
}

// Bits, so a keyword can belong to either kind of recipe or to both.
enum KindMask : unsigned { kEffects = 1, kMusic = 2, kBoth = 3 };

unsigned MaskOf(Recipe::Kind kind) { return kind == Recipe::Kind::Effect ? kEffects : kMusic; }

// One row of a keyword table: the word, the recipe kinds that accept it, and the function that
// reads its values into the target. The lambdas capture nothing, so they convert to plain function
// pointers and the tables can be constexpr.
template <typename Target>
struct Key {
    std::string_view word;
    unsigned kinds;
    void (*apply)(Fields&, Target&);
};

// Keywords for the lines between a recipe's header and its first voice. 'gain' is also in the
// voice table with another range, so its position decides which one applies.
constexpr Key<Recipe> kRecipeKeys[] = {
    {"gain", kBoth, [](Fields& f, Recipe& r) { r.gain = f.Number(0.01f, 1.0f); }},
    {"echo", kBoth, [](Fields& f, Recipe& r) {
         r.echo.seconds = f.Number(0.01f, 2.0f);
         // Staying below 1 makes each repeat quieter than the one before.
         r.echo.feedback = f.Number(0.0f, 0.9f);
     }},
    {"tempo", kMusic, [](Fields& f, Recipe& r) { r.tempo = f.Number(20.0f, 400.0f); }},
    {"meter", kMusic, [](Fields& f, Recipe& r) { r.meter = f.Integer(1, 16); }},
    {"bars", kMusic, [](Fields& f, Recipe& r) { r.bars = f.Integer(1, 256); }},
};

constexpr Key<Voice> kVoiceKeys[] = {
    {"wave", kBoth, ReadWave},
    {"adsr", kBoth, [](Fields& f, Voice& v) {
         // The order of these reads is the order of the values on the line, so they must stay
         // separate statements in this sequence.
         v.tone.envelope.attack = f.Number(0.0f, 10.0f);
         v.tone.envelope.decay = f.Number(0.0f, 10.0f);
         v.tone.envelope.sustain = f.Number(0.0f, 1.0f);
         v.tone.envelope.release = f.Number(0.0f, 10.0f);
     }},
    {"lowpass", kBoth, [](Fields& f, Voice& v) { v.tone.lowpass = ReadSweep(f); }},
    {"highpass", kBoth, [](Fields& f, Voice& v) { v.tone.highpass = ReadSweep(f); }},
    {"vibrato", kBoth, [](Fields& f, Voice& v) {
         v.tone.vibratoRate = f.Number(0.1f, 20.0f);
         v.tone.vibratoDepth = f.Number(0.0f, 2.0f);
     }},
    {"gain", kBoth, [](Fields& f, Voice& v) { v.tone.gain = f.Number(0.0f, 8.0f); }},
    {"pan", kBoth, [](Fields& f, Voice& v) { v.tone.pan = f.Number(-1.0f, 1.0f); }},
    {"freq", kBoth, [](Fields& f, Voice& v) { v.frequency = ReadGlide(f); }},
    {"slide", kBoth, [](Fields& f, Voice& v) {
         v.slideSemitones = f.Number(-48.0f, 48.0f);
         v.slideSeconds = f.Number(0.001f, 10.0f);
     }},
    {"seq", kBoth, ReadSequence},
    {"at", kEffects, [](Fields& f, Voice& v) { v.at = f.Number(0.0f, 10.0f); }},
    {"len", kEffects, [](Fields& f, Voice& v) { v.length = f.Number(0.001f, 10.0f); }},
    {"step", kEffects, [](Fields& f, Voice& v) { v.stepSeconds = f.Number(0.005f, 2.0f); }},
    {"steps", kMusic, [](Fields& f, Voice& v) { v.stepsPerBeat = f.Integer(1, 16); }},
};

template <typename Target, std::size_t N>
const Key<Target>* Find(const Key<Target> (&keys)[N], std::string_view word) {
    // Null means the word is not in this table; callers then try the other table to tell a
    // misplaced keyword from an unknown one.
    const auto it = std::find_if(std::begin(keys), std::end(keys), [&](const auto& k) { return k.word == word; });
    return it == std::end(keys) ? nullptr : it;
}

std::string_view KindWord(Recipe::Kind kind) { return kind == Recipe::Kind::Effect ? "effects" : "music"; }
std::string_view VoiceWord(Recipe::Kind kind) { return kind == Recipe::Kind::Effect ? "voice" : "track"; }

// True for 'x' and 'o' steps, the strikes that carry no pitch.
bool StrikesOwnFrequency(const Voice& v) {
    return std::any_of(v.steps.begin(), v.steps.end(), [](const Step& s) {
        return s.kind == Step::Kind::Strike && s.pitches.empty();
    });
}

// Holds the open recipe in current_ and whether an error has struck it in failed_. Finished
// recipes and messages collect in result_, which Finish moves out, so a Parser serves one text.
class Parser {
public:
    explicit Parser(std::string_view fileName) : file_(fileName) {}

    // Needs at least one token. The field error is reported after Dispatch, so an error in a
    // header line counts against the recipe it opens, not the one it closes.
    void Read(int line, const Tokens& tokens) {
        line_ = line;
        Fields f(tokens);
        Dispatch(tokens.front(), f);
        f.End();
        if (!f.Error().empty()) Report(line, f.Error());
    }

    ParsedRecipes Finish() {
        // No header follows the last recipe, so it has to be closed here.
        CloseRecipe();
        return std::move(result_);
    }

private:
    void Dispatch(std::string_view word, Fields& f) {
        if (word == "effect" || word == "music") {
            // The old recipe must be checked and stored first, because OpenRecipe overwrites
            // current_ and clears failed_.
            CloseRecipe();
            OpenRecipe(word == "effect" ? Recipe::Kind::Effect : Recipe::Kind::Music, f);
        } else if (!current_) {
            f.Fail(Quoted(word) + " comes before any 'effect' or 'music' line");
        } else if (word == "voice" || word == "track") {
            OpenVoice(word, f);
        } else if (current_->voices.empty()) {
            ApplyRecipeKey(word, f);
        } else {
            ApplyVoiceKey(word, f);
        }
    }

    void OpenRecipe(Recipe::Kind kind, Fields& f) {
        current_ = Recipe{.kind = kind, .file = file_, .line = line_};
        failed_ = false;
        if (kind == Recipe::Kind::Effect) {
            current_->id = f.Integer(0, 9999);
            // The label of an effect is optional, since its number identifies it; music has only
            // its name, so a missing one is an error.
            if (f.More()) current_->name = f.Word();
        } else {
            current_->name = f.Word();
        }
    }

    void OpenVoice(std::string_view word, Fields& f) {
        const std::string_view expected = VoiceWord(current_->kind);
        // The voice is opened even after the wrong word, so the lines below are still read as
        // voice keywords and do not cause misleading errors.
        if (word != expected) f.Fail(std::string(KindWord(current_->kind)) + " use " + Quoted(expected));
        current_->voices.push_back(Voice{.line = line_});
        if (f.More()) current_->voices.back().name = f.Word();
    }

    void ApplyRecipeKey(std::string_view word, Fields& f) {
        if (const auto* key = Find(kRecipeKeys, word)) {
            if (Allowed(key->kinds, word, f)) key->apply(f, *current_);
        } else if (Find(kVoiceKeys, word)) {
            f.Fail(Quoted(word) + " needs a " + Quoted(VoiceWord(current_->kind)) + " line before it");
        } else {
            f.Fail("unknown keyword " + Quoted(word));
        }
    }

    void ApplyVoiceKey(std::string_view word, Fields& f) {
        if (const auto* key = Find(kVoiceKeys, word)) {
            if (Allowed(key->kinds, word, f)) key->apply(f, current_->voices.back());
        } else if (Find(kRecipeKeys, word)) {
            f.Fail(Quoted(word) + " must come before the first " + Quoted(VoiceWord(current_->kind)));
        } else {
            f.Fail("unknown keyword " + Quoted(word));
        }
    }

    bool Allowed(unsigned kinds, std::string_view word, Fields& f) const {
        if (kinds & MaskOf(current_->kind)) return true;
        // The values stay unread, but this message comes first and so wins over the one from End.
        f.Fail(Quoted(word) + " is not used in " + std::string(KindWord(current_->kind)));
        return false;
    }

    void CloseRecipe() {
        if (!current_) return;
        // Whole-recipe checks run only if every line was accepted, or a rejected 'seq' would also
        // be reported as missing. Validate can set failed_ itself, hence the second test.
        if (!failed_) Validate(*current_);
        if (!failed_) result_.recipes.push_back(std::move(*current_));
        // Moving from the value leaves the optional engaged; without the reset the recipe would
        // still count as open.
        current_.reset();
    }

    void Validate(const Recipe& r) {
        if (r.voices.empty()) Report(r.line, "no " + Quoted(VoiceWord(r.kind)) + " in " + Describe(r));
        if (r.kind == Recipe::Kind::Music && r.bars == 0) Report(r.line, "music needs 'bars'");
        for (const Voice& v : r.voices) ValidateVoice(r, v);
    }

    void ValidateVoice(const Recipe& r, const Voice& v) {
        // A track always needs a sequence, while an effect voice may sound a single note from
        // 'freq' alone.
        if (v.steps.empty() && (r.kind == Recipe::Kind::Music || !v.frequency)) {
            Report(v.line, r.kind == Recipe::Kind::Music ? "track needs 'seq'" : "voice needs 'freq' or 'seq'");
        }
        if (StrikesOwnFrequency(v) && !v.frequency) Report(v.line, "'x' and 'o' steps need 'freq'");
        if (r.kind == Recipe::Kind::Music && r.bars > 0 && !v.steps.empty()) {
            // A track must fit the loop a whole number of times. Four bars of meter 4 with 4 steps
            // per beat make 64 steps: a track of 16 repeats four times, one of 12 leaves 4 over
            // and is refused.
            const std::size_t songSteps = std::size_t(r.bars) * r.meter * v.stepsPerBeat;
            if (songSteps % v.steps.size() != 0) {
                Report(v.line, "track of " + std::to_string(v.steps.size()) +
                                   " steps does not divide the song's " + std::to_string(songSteps));
            }
        }
    }

    static std::string Describe(const Recipe& r) {
        return r.kind == Recipe::Kind::Effect ? "effect " + std::to_string(r.id) : "music " + Quoted(r.name);
    }

    void Report(int line, const std::string& message) {
        // Takes its own line number, because checks made at closing concern the line of the recipe
        // or voice, not the one read last.
        result_.errors.push_back(file_ + ":" + std::to_string(line) + ": " + message);
        failed_ = true;
    }

    std::string file_;
    int line_ = 0;
    std::optional<Recipe> current_;
    bool failed_ = false;
    ParsedRecipes result_;
};

}  // namespace

ParsedRecipes ParseRecipes(std::string_view text, std::string_view fileName) {
    Parser parser(fileName);
    int line = 0;
    std::size_t pos = 0;
    // The <= also covers text without a final newline; text that ends in one gives an extra empty
    // line, which yields no tokens.
    while (pos <= text.size()) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        // Blank and comment lines count too, so that messages point at the right line.
        ++line;
        const Tokens tokens = SplitLine(text.substr(pos, end - pos));
        if (!tokens.empty()) parser.Read(line, tokens);
        pos = end + 1;
    }
    return parser.Finish();
}

}  // namespace engine
