#pragma once
// Builds the lobby's skill collection window: a scrolling grid with one button per
// skill of the catalogue, and the details popup over it.
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

class SkillCollectionPopup;

struct SkillCollectionWindow {
    SkillCollectionPopup* popup = nullptr;
    engine::Button* close = nullptr;      // the window's close button
    engine::Button* descClose = nullptr;  // the details popup's close button
};

// The window "SkillCollection" under `canvas`, hidden; its buttons are "Grid/Content/Skill<i>".
SkillCollectionWindow BuildSkillCollectionWindow(engine::RectTransform& canvas);
