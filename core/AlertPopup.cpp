/*
 * Fills and shows one modal popup and undoes its state on the way out. The Alert overloads go
 * through Open, which uses the plain layout; EventAlert switches to the event layout itself. The
 * tab window, tab number and object to close wait in members until ClickedOK uses them. Both
 * exits, ClickedOK and Close, put the confirm button back to its default action before hiding.
 * BindButtons has to run before the first alert, or the buttons have no action from this class.
 */
#include "core/AlertPopup.h"

#include "core/Global.h"
#include "core/SoundManager.h"

namespace {

void SetActive(const engine::ObjectHandle& object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(const engine::Ref<engine::Button>& button, bool active) {
    if (button) button->gameObject()->SetActive(active);
}

void Show(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

void AlertPopup::Alert(const std::string& detail, engine::GameObject* closeObj, bool close) {
    Open(detail, nullptr, 0, closeObj, close);
}

void AlertPopup::Alert(const std::string& title, const std::string& detail, engine::GameObject* closeObj, bool close) {
    Show(alertTitle, title);
    Open(detail, nullptr, 0, closeObj, close);
}

void AlertPopup::Alert(const std::string& title, const std::string& detail, TabWindow* tapWindow, int tapNum,
                       engine::GameObject* closeObj, bool close) {
    Show(alertTitle, title);
    Open(detail, tapWindow, tapNum, closeObj, close);
}

// Every variant sets the tab window it remembers, none for the plain ones: a tab
// left over from an alert the player backed out of must not open on a later confirm.
void AlertPopup::Open(const std::string& detail, TabWindow* tapWindow, int tapNum, engine::GameObject* closeObj,
                      bool close) {
    SoundManager::Instance()->PlaySFX(Global::WarningSFXId);
    // EventAlert hides the confirm button, so an inactive one means the event layout is still up
    // from an earlier alert.
    if (basicButton && !basicButton->gameObject()->activeSelf()) ShowPlainLayout();
    Show(alertText, detail);
    tapWindowManager = tapWindow;
    tapNumber = tapNum;
    closeObject = closeObj;
    SetActive(backButtonObj, close);
    // Switched off and on only after the new text is in place, so the layout is redone for this
    // detail and not the last one.
    if (resizeWindow) {
        resizeWindow->SetEnabled(false);
        resizeWindow->SetEnabled(true);
    }
    gameObject()->SetActive(true);
}

// Leaves the event button's listeners alone, which is why the caller may add its action on either
// side of this call; Close removes them again.
void AlertPopup::EventAlert(const std::string& iconSprite, const std::string& title, const std::string& detail,
                            const std::string& btntitle, const std::string& btndetail) {
    gameObject()->SetActive(true);
    SoundManager::Instance()->PlaySFX(Global::WarningSFXId);
    SetActive(basicButton, false);
    SetActive(eventButton, true);
    if (eventIcon) eventIcon->sprite = iconSprite;
    Show(alertTitle, title);
    Show(alertText, detail);
    Show(eventTitle, btntitle);
    Show(eventDetail, btndetail);
    SetActive(backButtonObj, true);
}

void AlertPopup::ClickedOK() {
    SoundManager::Instance()->PlaySFX(Global::SelectSFXId);
    // Null after a plain alert, which passes no tab window; then no tab opens.
    if (TabWindow* tabs = tapWindowManager.get()) {
        tabs->TapColorChange(tapNumber);
        tabs->gameObject()->SetActive(true);
    }
    SetActive(closeObject, false);
    ResetConfirmActions();
    SetActive(backButtonObj, false);
    Hide();
    // Forgets both targets so that a further confirm without a new Open neither opens the tab nor
    // hides the object again.
    tapWindowManager.reset();
    closeObject.reset();
}

// Backing out also drops the actions a caller put on the confirm button, so that a
// declined purchase cannot run with the confirm of a later, unrelated alert.
void AlertPopup::Close() {
    ResetBackActions();
    SoundManager::Instance()->PlaySFX(Global::CancelSFXId);
    // The event button has no default action, so unlike the other two it is left without a
    // listener.
    if (eventButton) eventButton->onClick.RemoveAllListeners();
    ResetConfirmActions();
    ShowPlainLayout();
    SetActive(backButtonObj, false);
    Hide();
}

bool AlertPopup::CanClose() const { return backButtonObj && backButtonObj->activeSelf(); }

void AlertPopup::ShowPlainLayout() {
    SetActive(basicButton, true);
    SetActive(eventButton, false);
}

void AlertPopup::BindButtons() {
    ResetConfirmActions();
    ResetBackActions();
}

void AlertPopup::ResetBackActions() {
    if (!BackButton) return;
    // Clearing first keeps a single listener however often this runs; a second copy would play the
    // cancel sound and close twice per press.
    BackButton->onClick.RemoveAllListeners();
    // The lambda holds a Ref and tests it, so a press that arrives after the popup is gone does
    // nothing.
    BackButton->onClick.AddListener([self = engine::Ref<AlertPopup>(this)] {
        if (self) self->Close();
    });
}

void AlertPopup::ResetConfirmActions() {
    if (!basicButton) return;
    basicButton->onClick.RemoveAllListeners();
    basicButton->onClick.AddListener([self = engine::Ref<AlertPopup>(this)] {
        if (self) self->ClickedOK();
    });
}

void AlertPopup::Hide() { gameObject()->SetActive(false); }
