#pragma once
// One agent's access to a PathScheduler. Destroying the requester cancels its
// pending request, so a callback never reaches a destroyed agent. A requester
// that outlives its scheduler simply stops getting paths.
#include "engine/path/PathScheduler.h"
#include "engine/scene/Handle.h"

namespace engine {

class PathRequester {
public:
    explicit PathRequester(PathScheduler& scheduler);
    ~PathRequester();
    PathRequester(const PathRequester&) = delete;
    PathRequester& operator=(const PathRequester&) = delete;

    // Replaces a pending request; the replaced one never calls back.
    void StartPath(Vec2 start, Vec2 end, PathCallback onComplete);
    void Cancel();
    // True when no request is waiting for its result.
    bool IsDone() const;

private:
    Ref<PathScheduler> scheduler_;
    PathAgentId agent_;
};

}  // namespace engine
