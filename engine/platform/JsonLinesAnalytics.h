#pragma once
// Desktop analytics: every event is appended to a JSON Lines file
// {"time": "...", "name": "...", "parameters": {...}}. The dependency check runs on a
// worker thread and succeeds when the file can be written.
#include <future>
#include <mutex>
#include <optional>
#include <string>

#include "engine/platform/AnalyticsService.h"

namespace engine {

class JsonLinesAnalytics : public AnalyticsService {
public:
    explicit JsonLinesAnalytics(std::string path) : path_(std::move(path)) {}

    void CheckAndFixDependencies() override;
    std::optional<std::string> PollDependencyCheck() override;
    void SetCollectionEnabled(bool enabled) override { enabled_ = enabled; }
    void SetSessionTimeoutMinutes(int minutes) override { sessionTimeoutMinutes_ = minutes; }
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    void AppendLine(const std::string& line);

    std::string path_;
    std::future<std::string> check_;
    std::mutex fileMutex_;
    bool enabled_ = false;
    int sessionTimeoutMinutes_ = 0;
};

}  // namespace engine
