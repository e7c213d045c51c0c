#pragma once
// A lobby button that opens a window. The inventory and skill buttons also keep the
// "new" marks in step with the save: the lobby's set-up shows a mark while the stored
// count differs from today's, and opening the window stores today's count and hides
// the mark. The skill button stores today's count shortly after it starts, so the
// skill mark of a start does not return at the next one.
#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Behaviour.h"

enum class KindofButton { None = 0, Inventory = 1, Skill = 2, Shop = 3, Setting = 4 };

class WindowManager : public engine::Behaviour {
public:
    static constexpr float kMarkerCheckDelay = 0.05f;

    KindofButton kindofButton = KindofButton::None;
    engine::ObjectHandle newMark;     // optional
    engine::ObjectHandle openWindow;

    void Start() override;
    void Open();
    void Close();

private:
    engine::Routine CheckMarker();
    void ShowMark(bool active);
};
