#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The whole file in one read; none when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace engine
