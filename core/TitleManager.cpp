/*
 * Hides the current page and shows the next one; once the pages run out, it goes to the lobby
 * scene.
 */
#include "core/TitleManager.h"

#include "core/ScenesManager.h"

void TitleManager::NextPage() {
    if (page >= 0 && page < static_cast<int>(Page.size()) && Page[page]) Page[page]->SetActive(false);
    ++page;
    if (page < static_cast<int>(Page.size())) {
        if (Page[page]) Page[page]->SetActive(true);
        return;
    }
    ScenesManager::TransScene(ScenesManager::kLobbyScene);
}
