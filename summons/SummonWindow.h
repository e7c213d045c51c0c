#pragma once
// Builds the lobby's summon window hidden on the popup canvas: the two summon cards
// with their free offers, the chance pages and the draw box.
#include <functional>

#include "core/AlertPopup.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "summons/AdsButton.h"
#include "summons/DrawBox.h"
#include "summons/SummonPopup.h"

// The window and the buttons that leave its parts, for Back.
struct SummonWindowParts {
    SummonPopup* popup = nullptr;
    DrawBox* drawBox = nullptr;
    AdsButton* equipAds = nullptr;
    AdsButton* petAds = nullptr;
    engine::Button* close = nullptr;
    engine::Button* chanceClose = nullptr;
    engine::Button* drawBoxOk = nullptr;
};

// Built before the alert so that the alert shows on top; the alert is handed over after.
SummonWindowParts BuildSummonWindow(engine::RectTransform& canvas);
void ConnectAlert(const SummonWindowParts& parts, AlertPopup& alert);
