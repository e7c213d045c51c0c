/*
 * Adds quest progress to the save and passes the news to at most one listener; without one, the
 * count is still stored.
 */
#include "core/QuestCounter.h"

#include "core/BoxManager.h"
#include "core/GoodsManager.h"

void QuestCounter::countQuest(int idx, int count) {
    BoxManager* box = BoxManager::Instance();
    if (!box) return;
    const auto quest = box->GetQuest(kCategory, idx);
    if (!quest) return;
    // Stored before the listener is told, so a panel reading the save sees the new count.
    box->SetQuestCount(GoodsManager::SaturatedSum(quest->Count, count), kCategory, idx);
    if (listener_.counted) listener_.counted(idx);
}

void QuestCounter::checkProgress() {
    if (listener_.check) listener_.check();
}

void QuestCounter::Listen(Listener listener) { listener_ = std::move(listener); }

void QuestCounter::StopListening() { listener_ = {}; }
