#pragma once
// The guide quests' two shared entry points. Any scene counts progress through them;
// the counts always reach the save, so work done in a battle or ahead of a quest is
// there when the quest becomes current. While the lobby's quest panel lives it
// listens: it refreshes its counter text and re-tests the current quest.
//
// Listeners run on the main thread inside the call; they may change the panel's UI
// but must not call countQuest again.
#include <functional>

class QuestCounter {
public:
    // The panel's editor-set quest category; the save holds one chain.
    static constexpr int kCategory = 0;

    // Adds `count` to the counter of quest `idx` (stops at the 32-bit limit).
    static void countQuest(int idx, int count);
    // Re-tests the current quest (the panel's start and the summon tutorial call it).
    static void checkProgress();

    struct Listener {
        std::function<void(int idx)> counted;
        std::function<void()> check;
    };
    static void Listen(Listener listener);
    static void StopListening();

private:
    inline static Listener listener_;
};
