/*
 * Appends event names in call order to a vector the test supplies, dropping their parameters and
 * ignoring the settings calls.
 */
#pragma once
// An analytics service for tests that keeps the name of every event it is sent.
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AnalyticsService.h"

class EventNameAnalytics : public engine::AnalyticsService {
public:
    explicit EventNameAnalytics(std::vector<std::string>& events) : events_(events) {}
    void CheckAndFixDependencies() override {}
    // Answers on the first poll, so a caller never waits for the check.
    std::optional<std::string> PollDependencyCheck() override { return "available"; }
    void SetCollectionEnabled(bool) override {}
    void SetSessionTimeoutMinutes(int) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void LogEvent(const std::string& name, const std::vector<engine::AnalyticsParameter>&) override {
        events_.push_back(name);
    }

private:
    // Belongs to the caller and must outlive this object.
    std::vector<std::string>& events_;
};
