/*
 * Shows a message popup and, on closing, can hide one further object with it. Info fills the texts
 * and remembers that object in withCloseObj; Close hides it and forgets it.
 */
#include "lobby/InfoPopup.h"

#include "core/Global.h"
#include "core/SoundManager.h"

namespace {

void PlaySound(int id) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(id);
}

}  // namespace

void InfoPopup::Info(const std::string& titleText, const std::string& detailText, engine::GameObject* closeObj,
                     const std::string& buttonLabel) {
    PlaySound(Global::WarningSFXId);
    if (title) title->text = titleText;
    if (detail) detail->text = detailText;
    // Overwritten on each call, so a null closeObj also drops an object left from an earlier
    // message.
    withCloseObj = closeObj;
    const bool withButton = !buttonLabel.empty();
    if (withButton && buttonText) buttonText->text = buttonLabel;
    if (buttonparent) buttonparent->SetActive(withButton);
    gameObject()->SetActive(true);
}

void InfoPopup::Close() {
    PlaySound(Global::CancelSFXId);
    if (withCloseObj) withCloseObj->SetActive(false);
    // Cleared so that a later Close cannot hide an object belonging to an older message.
    withCloseObj.reset();
    if (buttonparent) buttonparent->SetActive(false);
    gameObject()->SetActive(false);
}
