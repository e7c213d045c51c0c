#include "engine/platform/JsonLinesAnalytics.h"

#include <chrono>
#include <cstdio>
#include <fstream>

#include "engine/time/Clock.h"

namespace engine {

void JsonLinesAnalytics::CheckAndFixDependencies() {
    check_ = std::async(std::launch::async, [path = path_] {
        std::ofstream probe(path, std::ios::app);
        return probe ? std::string("available") : "cannot write " + path;
    });
}

std::optional<std::string> JsonLinesAnalytics::PollDependencyCheck() {
    if (!check_.valid() || check_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
    return check_.get();
}

std::string JsonLinesAnalytics::EscapeJson(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 2);
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                    out += buffer;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out;
}

std::string JsonLinesAnalytics::QuoteJson(const std::string& text) {
    std::string quoted(1, '"');
    quoted += EscapeJson(text);
    quoted += '"';
    return quoted;
}

void JsonLinesAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (!enabled_) return;
    AppendLine("{\"time\": \"" + Clock::Now().ToString() + "\", \"user_property\": \"" + EscapeJson(name) +
               "\", \"value\": \"" + EscapeJson(value) + "\"}");
}

void JsonLinesAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (!enabled_) return;
    std::string json = "{\"time\": \"" + Clock::Now().ToString() + "\", \"name\": \"" + EscapeJson(name) +
                       "\", \"parameters\": {";
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (i) json += ", ";
        json += QuoteJson(parameters[i].name);
        json += ": ";
        if (const auto* text = std::get_if<std::string>(&parameters[i].value)) {
            json += QuoteJson(*text);
        } else {
            json += std::to_string(std::get<int>(parameters[i].value));
        }
    }
    AppendLine(json + "}}");
}

void JsonLinesAnalytics::AppendLine(const std::string& line) {
    std::lock_guard lock(fileMutex_);
    std::ofstream(path_, std::ios::app) << line << '\n';
}

}  // namespace engine
