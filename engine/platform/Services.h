#pragma once
// The platform services of this run, chosen by the app (windowed or headless) before
// the first scene loads. Game code reaches the device only through these.
#include <functional>
#include <string>

namespace engine {

class AudioDevice;
class Renderer;
class Vibration;

struct Services {
    inline static AudioDevice* audio = nullptr;
    inline static Renderer* renderer = nullptr;
    // The device's vibrator; none in headless runs.
    inline static Vibration* vibration = nullptr;
    // Opens a web address in the device's browser; false when it could not.
    inline static std::function<bool(const std::string& url)> openUrl;
    // The window's vertical sync; both empty in headless runs.
    inline static std::function<bool()> vsync;
    inline static std::function<void(bool on)> setVsync;
};

}  // namespace engine
