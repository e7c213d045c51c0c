#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Recipe.h"

namespace engine {

// The clips of a folder of recipe files. Loading only parses the recipes; a clip is
// made when it is first asked for: read from the folder's "baked" copy when the build
// rendered one, synthesised otherwise. Effects stay once made; a music loop is kept
// only while someone holds it, so a scene's music goes with the scene.
//
// Single-threaded: Effect and Music fill the bank on the calling thread.
class SoundBank {
public:
    static constexpr std::string_view kRecipeExtension = ".synth";
    static constexpr std::string_view kBakedFolder = "baked";

    // Reads every recipe file of the folder in name order; problems land in Errors().
    static SoundBank Load(const std::filesystem::path& folder, int sampleRate = kAudioSampleRate);

    ClipPtr Effect(int id) const;                // null when there is no such recipe
    ClipPtr Music(std::string_view name) const;  // null when there is no such recipe

    // Renders every recipe into `folder` as 16-bit stereo WAV files (the build's baked copy).
    bool Bake(const std::filesystem::path& folder, std::string& error) const;

    const std::vector<std::string>& Errors() const { return errors_; }

    // One message per effect id below `effectCount` and per music name that has no recipe.
    std::vector<std::string> Missing(int effectCount, std::span<const std::string_view> musicNames) const;

private:
    void AddFile(const std::filesystem::path& file, std::vector<Recipe>& recipes);
    bool Claim(const Recipe& recipe, std::map<std::string, std::string>& sources);
    ClipPtr Make(const Recipe& recipe) const;

    std::filesystem::path folder_;
    int sampleRate_ = kAudioSampleRate;
    std::map<int, Recipe> effectRecipes_;
    std::map<std::string, Recipe, std::less<>> musicRecipes_;
    mutable std::map<int, ClipPtr> effects_;
    mutable std::map<std::string, std::weak_ptr<const AudioClip>, std::less<>> music_;
    std::vector<std::string> errors_;
};

}  // namespace engine
