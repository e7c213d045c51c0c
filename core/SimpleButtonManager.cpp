/*
 * Passes the button's address to the platform's opener, and logs it when no opener is set or the
 * opener returns false.
 */
#include "core/SimpleButtonManager.h"

#include "core/DebugLog.h"
#include "engine/platform/Services.h"

void SimpleButtonManager::ClickedCommunity() {
    if (!engine::Services::openUrl || !engine::Services::openUrl(communityUrl)) {
        ErrorLog("community page could not be opened: " + communityUrl);
    }
}
