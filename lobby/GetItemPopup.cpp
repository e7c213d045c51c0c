/*
 * Shows and hides the quest reward notice. Show activates the object, passes the sprites to the
 * three icon images and writes whichever labels are set; Close plays the cancel sound if a sound
 * manager exists and hides the object again.
 */
#include "lobby/GetItemPopup.h"

#include "core/Formula.h"
#include "core/Global.h"
#include "core/SoundManager.h"
#include "engine/text/NumberFormat.h"

void GetItemPopup::Show(const std::string& title, const std::string& itemName, int quatity,
                        const std::vector<std::string>& sprites) {
    gameObject()->SetActive(true);
    Formula::SetSprite({Icon.begin(), Icon.end()}, sprites, kIconScale);
    if (Title) Title->text = title;
    if (eaText) eaText->text = engine::CsFormat("X{0}", quatity);
    if (detail) detail->text = engine::CsFormat("가이드 퀘스트 보상으로\n{0} {1}개를 획득했습니다.", itemName, quatity);
}

void GetItemPopup::Close() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(Global::CancelSFXId);
    gameObject()->SetActive(false);
}
