/*
 * Passes one agent's requests to the scheduler under an id drawn once at construction.
 */
#include "engine/path/PathRequester.h"

#include <utility>

namespace engine {

PathRequester::PathRequester(PathScheduler& scheduler)
    : scheduler_(&scheduler), agent_(scheduler.CreateAgent()) {}

PathRequester::~PathRequester() {
    Cancel();
}

void PathRequester::StartPath(Vec2 start, Vec2 end, PathCallback onComplete) {
    if (scheduler_) scheduler_->Request(agent_, start, end, std::move(onComplete));
}

void PathRequester::Cancel() {
    if (scheduler_) scheduler_->Cancel(agent_);
}

bool PathRequester::IsDone() const {
    // With the scheduler gone no result can come, so a caller that polls stops waiting.
    return !scheduler_ || !scheduler_->IsPending(agent_);
}

}  // namespace engine
