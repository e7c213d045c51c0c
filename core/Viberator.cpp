#include "core/Viberator.h"

#include "engine/platform/Services.h"
#include "engine/platform/Vibration.h"

namespace {

// Looked up on every call: the platform may set its vibrator after the first request.
engine::Vibration* Device() { return engine::Services::vibration; }

}  // namespace

void Viberator::Vibrate() {
    if (engine::Vibration* device = Device()) device->Vibrate();
}

void Viberator::Vibrate(int64_t milliseconds) {
    if (engine::Vibration* device = Device()) device->Vibrate(milliseconds);
}

void Viberator::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
    if (engine::Vibration* device = Device()) device->Vibrate(pattern, repeat);
}

void Viberator::Cancel() {
    if (engine::Vibration* device = Device()) device->Cancel();
}
