/*
 * Writes analytics as one JSON object per line, appended to a local file. SetUserProperty and
 * LogEvent each build a line and pass it to AppendLine, but only while collection is enabled,
 * which it is not at first; what arrives before that is dropped, not queued.
 */
#include "engine/platform/JsonLinesAnalytics.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <fstream>

#include "engine/time/Clock.h"

namespace engine {

using Json = nlohmann::ordered_json;

void JsonLinesAnalytics::CheckAndFixDependencies() {
    // The path is copied into the task, so the worker does not touch this object. Append mode
    // creates a missing file and leaves existing lines alone.
    check_ = std::async(std::launch::async, [path = path_] {
        std::ofstream probe(path, std::ios::app);
        return probe ? std::string("available") : "cannot write " + path;
    });
}

std::optional<std::string> JsonLinesAnalytics::PollDependencyCheck() {
    // A zero wait only asks for the status and does not block the main loop. get empties the
    // future, so the result is handed out once and later polls return nothing until a new check
    // starts.
    if (!check_.valid() || check_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
    return check_.get();
}

void JsonLinesAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (!enabled_) return;
    const Json line = {{"time", Clock::Now().ToString()}, {"user_property", name}, {"value", value}};
    // Indent -1 keeps the object on one line, and invalid UTF-8 is replaced instead of throwing.
    AppendLine(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void JsonLinesAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (!enabled_) return;
    // Starts as an object so that an event without parameters writes {} and not null.
    Json values = Json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        // Text is written as a JSON string and an int as a number; if a name repeats, the last
        // value stays.
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    }
    const Json line = {{"time", Clock::Now().ToString()}, {"name", name}, {"parameters", std::move(values)}};
    AppendLine(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void JsonLinesAnalytics::AppendLine(const std::string& line) {
    std::lock_guard lock(fileMutex_);
    // The temporary stream is flushed and closed at the end of this statement, while the lock is
    // still held.
    std::ofstream(path_, std::ios::app) << line << '\n';
}

}  // namespace engine
