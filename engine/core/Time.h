#pragma once
// Frame time, read by behaviours and routines. Inside FixedUpdate, deltaTime reads
// as the fixed step, as game code written against a fixed loop expects.
#include <cstdint>

namespace engine {

struct Time {
    inline static float deltaTime = 0.0f;
    inline static float unscaledDeltaTime = 0.0f;
    inline static float fixedDeltaTime = 0.02f;
    inline static float time = 0.0f;
    inline static double timeAsDouble = 0.0;
    inline static float fixedTime = 0.0f;
    inline static int64_t frameCount = 0;
    inline static bool inFixedTimeStep = false;
    inline static int targetFrameRate = -1;

    static void Reset() {
        deltaTime = unscaledDeltaTime = 0.0f;
        fixedDeltaTime = 0.02f;
        time = fixedTime = 0.0f;
        timeAsDouble = 0.0;
        frameCount = 0;
        inFixedTimeStep = false;
        targetFrameRate = -1;
    }
};

}  // namespace engine
