#pragma once
// Data mistakes in clips and controllers are reported once each, never per frame.
#include <string>
#include <unordered_set>

namespace engine {

class AnimLog {
public:
    void WarnOnce(const std::string& message);

private:
    std::unordered_set<std::string> said_;
};

}  // namespace engine
