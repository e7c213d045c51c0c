#include "engine/audio/SoundBank.h"

#include <algorithm>
#include <fstream>
#include <sstream>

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
    std::sort(files.begin(), files.end());
    return files;
}

std::string KeyOf(const Recipe& r) {
    return r.kind == Recipe::Kind::Effect ? "effect " + std::to_string(r.id) : "music '" + r.name + "'";
}

}  // namespace

SoundBank SoundBank::Load(const std::filesystem::path& folder, int sampleRate) {
    SoundBank bank;
    bank.folder_ = folder;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        bank.errors_.push_back(folder.string() + ": no such audio folder");
        return bank;
    }
    std::vector<Recipe> recipes;
    for (const auto& file : RecipeFiles(folder)) bank.AddFile(file, recipes);
    bank.Synthesize(recipes, sampleRate);
    return bank;
}

void SoundBank::AddFile(const std::filesystem::path& file, std::vector<Recipe>& recipes) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        errors_.push_back(file.string() + ": cannot be read");
        return;
    }
    ParsedRecipes parsed = ParseRecipes(text.str(), file.string());
    errors_.insert(errors_.end(), parsed.errors.begin(), parsed.errors.end());
    std::move(parsed.recipes.begin(), parsed.recipes.end(), std::back_inserter(recipes));
}

bool SoundBank::Claim(const Recipe& recipe, std::map<std::string, std::string>& sources) {
    const auto [it, fresh] = sources.try_emplace(KeyOf(recipe), recipe.Source());
    if (!fresh) errors_.push_back(recipe.Source() + ": " + it->first + " is already defined at " + it->second);
    return fresh;
}

void SoundBank::Synthesize(const std::vector<Recipe>& recipes, int sampleRate) {
    std::map<std::string, std::string> sources;
    for (const Recipe& recipe : recipes) {
        if (!Claim(recipe, sources)) continue;
        auto clip = std::make_shared<const AudioClip>(engine::Synthesize(recipe, sampleRate));
        if (recipe.kind == Recipe::Kind::Effect) {
            effects_[recipe.id] = std::move(clip);
        } else {
            music_[recipe.name] = std::move(clip);
        }
    }
}

ClipPtr SoundBank::Effect(int id) const {
    const auto it = effects_.find(id);
    return it == effects_.end() ? nullptr : it->second;
}

ClipPtr SoundBank::Music(std::string_view name) const {
    const auto it = music_.find(name);
    return it == music_.end() ? nullptr : it->second;
}

std::vector<std::string> SoundBank::Missing(int effectCount, std::span<const std::string_view> musicNames) const {
    std::vector<std::string> missing;
    for (int id = 0; id < effectCount; ++id) {
        if (!effects_.contains(id)) missing.push_back(folder_.string() + ": no recipe for effect " + std::to_string(id));
    }
    for (const std::string_view name : musicNames) {
        if (!music_.contains(name)) {
            missing.push_back(folder_.string() + ": no recipe for music '" + std::string(name) + "'");
        }
    }
    return missing;
}

}  // namespace engine
