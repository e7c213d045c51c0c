#pragma once
// One pointer driven by code, for tests and scripted drags. Each call is submitted to
// the event system and takes effect in the next frame; several calls before a frame
// are handled in order. Points are in canvas space (y up), like RectTransform.position.
#include "engine/ui/EventSystem.h"

namespace engine {

class SimulatedPointer {
public:
    static constexpr int kDefaultId = -1;  // clear of the mouse and of finger ids

    explicit SimulatedPointer(EventSystem& events, int pointerId = kDefaultId)
        : events_(events), id_(pointerId) {}

    void Down(Vec2 at);
    void MoveTo(Vec2 to);
    void Up(Vec2 at);
    void Up() { Up(position_); }
    void Scroll(Vec2 at, Vec2 steps);

private:
    void Send(PointerState state);

    EventSystem& events_;
    int id_;
    Vec2 position_;
    bool held_ = false;
};

}  // namespace engine
