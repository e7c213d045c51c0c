#pragma once
// The modal message box: a confirm button, an optional back button, an optional tab
// window to open on confirm, and an event layout with an icon and an action button.
#include <string>

#include "core/TabWindow.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class AlertPopup : public engine::Behaviour {
public:
    engine::Ref<engine::Button> basicButton;
    engine::Ref<engine::Text> alertTitle;
    engine::Ref<engine::Text> alertText;
    engine::Ref<TabWindow> tapWindowManager;
    int tapNumber = 0;
    engine::ObjectHandle closeObject;
    engine::Ref<engine::Button> eventButton;
    engine::Ref<engine::Image> eventIcon;
    engine::Ref<engine::Text> eventTitle;
    engine::Ref<engine::Text> eventDetail;
    engine::ObjectHandle backButtonObj;
    engine::Ref<engine::Button> BackButton;
    engine::Ref<engine::Behaviour> resizeWindow;  // re-run to lay the popup out again

    // The title keeps its last text.
    void Alert(const std::string& detail, engine::GameObject* closeObj, bool close);
    void Alert(const std::string& title, const std::string& detail, engine::GameObject* closeObj, bool close);
    void Alert(const std::string& title, const std::string& detail, TabWindow* tapWindow, int tapNum,
               engine::GameObject* closeObj, bool close);
    // The caller adds the event button's action, before or after.
    void EventAlert(const std::string& iconSprite, const std::string& title, const std::string& detail,
                    const std::string& btntitle, const std::string& btndetail);

    // Actions a caller added to the confirm button run once, together with this.
    void ClickedOK();
    void Close();

    // Whether Back may leave the popup: only while its back button shows.
    bool CanClose() const;
    // ClickedOK becomes the confirm button's only action and Close the back button's.
    void BindButtons();

private:
    void Open(const std::string& detail, TabWindow* tapWindow, int tapNum, engine::GameObject* closeObj, bool close);
    void ShowPlainLayout();
    void ResetConfirmActions();
    void ResetBackActions();
    void Hide();
};
