#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Recipe.h"

namespace engine {

struct ParsedRecipes {
    std::vector<Recipe> recipes;      // only the recipes without errors
    std::vector<std::string> errors;  // "file:line: message"
};

// Reads the text format described in data/audio/README.md.
ParsedRecipes ParseRecipes(std::string_view text, std::string_view fileName);

}  // namespace engine
