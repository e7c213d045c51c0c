#pragma once
// The lobby's information popup: a title, a text and an optional action button.
// Callers that give a button text bind the button's action themselves.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class InfoPopup : public engine::Behaviour {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> detail;
    engine::ObjectHandle buttonparent;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> buttonText;
    engine::ObjectHandle withCloseObj;

    void Info(const std::string& titleText, const std::string& detailText, engine::GameObject* closeObj = nullptr,
              const std::string& buttonLabel = {});
    void Close();
};
