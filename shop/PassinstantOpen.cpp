/*
 * Hands the control's alert and open actions to the pass popup and slides the control along the
 * track.
 */
#include "shop/PassinstantOpen.h"

#include "engine/ui/RectTransform.h"
#include "shop/PassPopup.h"
#include "shop/ShopLayout.h"

namespace S = ShopLayout;

void PassinstantOpen::ShowAlert() {
    if (popup) popup->AskInstantOpen(*this);
}

void PassinstantOpen::InstantOpen() {
    if (popup) popup->InstantOpen(*this);
}

void PassinstantOpen::Move(int index) {
    engine::RectTransform& rect = engine::RectTransform::Of(*gameObject());
    // Index 3 gives x = 3 * 93.5 + 12.5 = 293.
    rect.SetAnchoredPosition(
        {static_cast<float>(index) * S::kStepWidth + S::kInstantOpenOffset, rect.anchoredPosition().y});
}
