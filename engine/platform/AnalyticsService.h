#pragma once
// An outside analytics service: a dependency check, collection switches, user
// properties and events with at most a few parameters.
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, int> value;
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    // The result arrives later through PollDependencyCheck on the main loop.
    virtual void CheckAndFixDependencies() = 0;
    // Empty while the check runs; then "available" or the reason it failed.
    virtual std::optional<std::string> PollDependencyCheck() = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetSessionTimeoutMinutes(int minutes) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace engine
