#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Recipe.h"

namespace engine {

// All clips, synthesized once at start-up from the recipe files of a folder.
class SoundBank {
public:
    static constexpr std::string_view kRecipeExtension = ".synth";

    // Reads every recipe file of the folder in name order; problems land in Errors().
    static SoundBank Load(const std::filesystem::path& folder, int sampleRate = kAudioSampleRate);

    ClipPtr Effect(int id) const;                // null when there is no such recipe
    ClipPtr Music(std::string_view name) const;  // null when there is no such recipe

    const std::vector<std::string>& Errors() const { return errors_; }

    // One message per effect id below `effectCount` and per music name that has no recipe.
    std::vector<std::string> Missing(int effectCount, std::span<const std::string_view> musicNames) const;

private:
    void AddFile(const std::filesystem::path& file, std::vector<Recipe>& recipes);
    bool Claim(const Recipe& recipe, std::map<std::string, std::string>& sources);
    void Fill(const std::vector<Recipe>& recipes, int sampleRate);

    std::filesystem::path folder_;
    std::map<int, ClipPtr> effects_;
    std::map<std::string, ClipPtr, std::less<>> music_;
    std::vector<std::string> errors_;
};

}  // namespace engine
