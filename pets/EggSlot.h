#pragma once
// One egg grade in the egg choice: the eggs owned, and the confirmation that puts one
// into the incubator (or, with none, the way to the summon window).
#include "core/AlertPopup.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

class EggInvenManager;

class EggSlot : public engine::Behaviour {
public:
    int grade = 0;
    int quantity = 0;
    engine::Ref<engine::Text> quantityText;
    engine::Ref<EggInvenManager> eggInven;
    engine::Ref<AlertPopup> infoPopup;

    void Init(EggInvenManager* inven, int quantity);
    void Selected();
    void StartHatch();
    void ShowSummonPopup();

private:
    void AskWithButton(const std::string& title, const std::string& text, const std::string& button,
                       void (EggSlot::*action)());
};
