/*
 * Turns a folder of recipe files into clips that are made on request. Load gathers and parses the
 * files, then stores each recipe under its effect id or music name, collecting problems as
 * messages. Effect and Music try their caches first and otherwise call Make, which prefers a baked
 * WAV and falls back to synthesis. Bake goes the other way and writes the recipes out as WAV
 * files, so WavBytes and ReadBaked must agree on one 44-byte header.
 */
#include "engine/audio/SoundBank.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/audio/RecipeParser.h"
#include "engine/audio/Synth.h"

namespace engine {
namespace {

std::vector<std::filesystem::path> RecipeFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == SoundBank::kRecipeExtension) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no set order; sorting fixes which of two duplicate definitions comes
    // first, and so which one Load keeps.
    std::sort(files.begin(), files.end());
    return files;
}

// The kind is part of the key, so effect 7 ("effect 7") and a music piece named 7 ("music '7'") do
// not collide.
std::string KeyOf(const Recipe& r) {
    return r.kind == Recipe::Kind::Effect ? "effect " + std::to_string(r.id) : "music '" + r.name + "'";
}

// Effect 7 becomes effect_7.wav. Bake and Make both take the name from here; if they differed,
// baked files would not be found.
std::string BakedName(const Recipe& r) {
    return (r.kind == Recipe::Kind::Effect ? "effect_" + std::to_string(r.id) : "music_" + r.name) + ".wav";
}

// Lowest byte first on any machine: 44100 (0xAC44) in 4 bytes is 44 AC 00 00.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

std::string WavBytes(const AudioClip& clip) {
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * sizeof(int16_t));
    const auto blockAlign = static_cast<std::uint32_t>(kAudioChannels * sizeof(int16_t));
    std::string out = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
    PutLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);  // PCM
    PutLittleEndian(out, kAudioChannels, 2);
    PutLittleEndian(out, static_cast<std::uint32_t>(clip.sampleRate), 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(clip.sampleRate) * blockAlign, 4);
    PutLittleEndian(out, blockAlign, 2);
    PutLittleEndian(out, 16, 2);
    out += "data";
    PutLittleEndian(out, dataBytes, 4);
    out.append(reinterpret_cast<const char*>(clip.samples.data()), dataBytes);
    return out;
}

std::uint32_t ReadLittleEndian(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    // Goes from the highest byte down. The unsigned cast keeps bytes of 0x80 and above from
    // sign-extending over the rest of the value.
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Only the exact layout Bake writes is taken; anything else is synthesised instead.
// The samples are read straight into the clip: a music loop is megabytes.
std::optional<AudioClip> ReadBaked(const std::filesystem::path& file, int sampleRate) {
    constexpr std::size_t kHeader = 44;
    // Opening at the end lets tellg give the file size; the seek to 0 must then come before the
    // header is read.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    std::string header(kHeader, '\0');
    in.seekg(0);
    if (size < static_cast<std::streamoff>(kHeader) || !in.read(header.data(), kHeader)) return std::nullopt;
    // Cannot wrap below zero, as shorter files, and a failed tellg (-1), were turned away above.
    const std::size_t dataBytes = static_cast<std::size_t>(size) - kHeader;
    // The stored data length must match the bytes present, so a truncated file or one with further
    // chunks is refused. A multiple of 4 means whole stereo frames.
    if (header.compare(0, 4, "RIFF") != 0 || header.compare(8, 8, "WAVEfmt ") != 0 ||
        ReadLittleEndian(header, 20, 2) != 1 || ReadLittleEndian(header, 22, 2) != kAudioChannels ||
        ReadLittleEndian(header, 24, 4) != static_cast<std::uint32_t>(sampleRate) ||
        ReadLittleEndian(header, 34, 2) != 16 || header.compare(36, 4, "data") != 0 ||
        ReadLittleEndian(header, 40, 4) != dataBytes || dataBytes % 4 != 0) {
        return std::nullopt;
    }
    AudioClip clip{.sampleRate = sampleRate};
    clip.samples.resize(dataBytes / sizeof(int16_t));
    if (!in.read(reinterpret_cast<char*>(clip.samples.data()), static_cast<std::streamsize>(dataBytes))) {
        return std::nullopt;
    }
    return clip;
}

// Recipes are independent, so baking renders them side by side.
std::vector<AudioClip> SynthesizeAll(const std::vector<const Recipe*>& recipes, int sampleRate) {
    // Sized before any thread starts: workers write to separate elements and the vector never
    // grows, so no lock is needed.
    std::vector<AudioClip> clips(recipes.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        // The atomic increment gives each index to one worker, and clips[i] matches recipes[i]
        // whatever the finishing order.
        for (std::size_t i = next++; i < recipes.size(); i = next++) clips[i] = Synthesize(*recipes[i], sampleRate);
    };
    // hardware_concurrency may return 0, hence the floor of 1. With 8 threads and 3 recipes there
    // are 3 workers: two helpers and the calling thread.
    const std::size_t workers = std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), recipes.size());
    std::vector<std::jthread> helpers;
    for (std::size_t i = 1; i < workers; ++i) helpers.emplace_back(work);
    work();
    return clips;
}

}  // namespace

SoundBank SoundBank::Load(const std::filesystem::path& folder, int sampleRate) {
    SoundBank bank;
    bank.folder_ = folder;
    bank.sampleRate_ = sampleRate;
    // With an error code, a failing folder check becomes an entry in errors_ and an empty bank
    // instead of an exception.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        bank.errors_.push_back(folder.string() + ": no such audio folder");
        return bank;
    }
    std::vector<Recipe> recipes;
    for (const auto& file : RecipeFiles(folder)) bank.AddFile(file, recipes);
    std::map<std::string, std::string> sources;
    for (Recipe& recipe : recipes) {
        if (!bank.Claim(recipe, sources)) continue;
        if (recipe.kind == Recipe::Kind::Effect) {
            bank.effectRecipes_.emplace(recipe.id, std::move(recipe));
        } else {
            // The map's pair builds its key before its value, so the name is copied before the
            // recipe is moved from.
            bank.musicRecipes_.emplace(recipe.name, std::move(recipe));
        }
    }
    return bank;
}

void SoundBank::AddFile(const std::filesystem::path& file, std::vector<Recipe>& recipes) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A failed open shows on `in`. An empty file sets the fail bit on `text` instead, so it still
    // reaches the parser, as an empty string.
    if (!in) {
        errors_.push_back(file.string() + ": cannot be read");
        return;
    }
    ParsedRecipes parsed = ParseRecipes(text.str(), file.string());
    errors_.insert(errors_.end(), parsed.errors.begin(), parsed.errors.end());
    std::move(parsed.recipes.begin(), parsed.recipes.end(), std::back_inserter(recipes));
}

// The first definition wins. try_emplace leaves the stored source alone, so a third duplicate is
// also reported against the first.
bool SoundBank::Claim(const Recipe& recipe, std::map<std::string, std::string>& sources) {
    const auto [it, fresh] = sources.try_emplace(KeyOf(recipe), recipe.Source());
    if (!fresh) errors_.push_back(recipe.Source() + ": " + it->first + " is already defined at " + it->second);
    return fresh;
}

// A WAV that passes ReadBaked is used as it is, so an edited recipe is heard only after a new bake
// or once the old file is gone.
ClipPtr SoundBank::Make(const Recipe& recipe) const {
    auto baked = ReadBaked(folder_ / kBakedFolder / BakedName(recipe), sampleRate_);
    return std::make_shared<const AudioClip>(baked ? std::move(*baked) : Synthesize(recipe, sampleRate_));
}

ClipPtr SoundBank::Effect(int id) const {
    if (const auto made = effects_.find(id); made != effects_.end()) return made->second;
    const auto recipe = effectRecipes_.find(id);
    if (recipe == effectRecipes_.end()) return nullptr;
    // The right side runs first, so if Make throws, no null entry is left behind to be returned
    // later.
    return effects_[id] = Make(recipe->second);
}

ClipPtr SoundBank::Music(std::string_view name) const {
    if (const auto held = music_.find(name); held != music_.end()) {
        // lock gives null once the last holder has let go; the loop is then made again.
        if (ClipPtr clip = held->second.lock()) return clip;
    }
    const auto recipe = musicRecipes_.find(name);
    if (recipe == musicRecipes_.end()) return nullptr;
    ClipPtr clip = Make(recipe->second);
    // An expired entry stays under its name, so it has to be overwritten; a plain emplace would
    // keep the dead pointer.
    music_.insert_or_assign(std::string(name), clip);
    return clip;
}

bool SoundBank::Bake(const std::filesystem::path& folder, std::string& error) const {
    std::vector<const Recipe*> recipes;
    for (const auto& [id, recipe] : effectRecipes_) recipes.push_back(&recipe);
    for (const auto& [name, recipe] : musicRecipes_) recipes.push_back(&recipe);
    // Every clip is rendered, and held in memory, before the first file is written.
    const std::vector<AudioClip> clips = SynthesizeAll(recipes, sampleRate_);
    std::error_code made;
    // The error code only stops an exception; a folder that could not be made shows up as a failed
    // write below.
    std::filesystem::create_directories(folder, made);
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const std::filesystem::path file = folder / BakedName(*recipes[i]);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << WavBytes(clips[i]);
        // Flushing forces buffered bytes out, so a write failure is seen here and not lost in the
        // destructor. Files already written stay.
        if (!out.flush()) {
            error = file.string() + ": cannot be written";
            return false;
        }
    }
    return true;
}

std::vector<std::string> SoundBank::Missing(int effectCount, std::span<const std::string_view> musicNames) const {
    std::vector<std::string> missing;
    // Ids start at 0, so a count of 3 checks 0, 1 and 2. Only recipes are looked up; no clip is
    // made.
    for (int id = 0; id < effectCount; ++id) {
        if (!effectRecipes_.contains(id)) missing.push_back(folder_.string() + ": no recipe for effect " + std::to_string(id));
    }
    for (const std::string_view name : musicNames) {
        if (!musicRecipes_.contains(name)) {
            missing.push_back(folder_.string() + ": no recipe for music '" + std::string(name) + "'");
        }
    }
    return missing;
}

}  // namespace engine
