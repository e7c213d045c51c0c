#include "engine/audio/SoundBank.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <numeric>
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
    std::sort(files.begin(), files.end());
    return files;
}

std::string KeyOf(const Recipe& r) {
    return r.kind == Recipe::Kind::Effect ? "effect " + std::to_string(r.id) : "music '" + r.name + "'";
}

// Recipes are independent, so they render side by side, the long music loops first.
std::vector<AudioClip> SynthesizeAll(const std::vector<const Recipe*>& recipes, int sampleRate) {
    std::vector<std::size_t> order(recipes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_partition(order.begin(), order.end(),
                          [&](std::size_t i) { return recipes[i]->kind == Recipe::Kind::Music; });
    std::vector<AudioClip> clips(recipes.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < order.size(); i = next++) {
            clips[order[i]] = Synthesize(*recipes[order[i]], sampleRate);
        }
    };
    const std::size_t workers = std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), order.size());
    std::vector<std::jthread> helpers;
    for (std::size_t i = 1; i < workers; ++i) helpers.emplace_back(work);
    work();
    return clips;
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
    bank.Fill(recipes, sampleRate);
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

void SoundBank::Fill(const std::vector<Recipe>& recipes, int sampleRate) {
    std::map<std::string, std::string> sources;
    std::vector<const Recipe*> unique;
    for (const Recipe& recipe : recipes) {
        if (Claim(recipe, sources)) unique.push_back(&recipe);
    }
    std::vector<AudioClip> clips = SynthesizeAll(unique, sampleRate);
    for (std::size_t i = 0; i < unique.size(); ++i) {
        auto clip = std::make_shared<const AudioClip>(std::move(clips[i]));
        if (unique[i]->kind == Recipe::Kind::Effect) {
            effects_[unique[i]->id] = std::move(clip);
        } else {
            music_[unique[i]->name] = std::move(clip);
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
