// The inventory window: its first opening with 100 and with 1000 items (the views are
// made then), a frame with it open, auto-equip over 100 items, and an automatic
// enhancement from +0 to +100 with coins and stones to spare.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/BoxManager.h"
#include "core/DBManager.h"
#include "engine/db/Transaction.h"
#include "engine/ui/PressButton.h"
#include "engine/ui/UiDrawList.h"
#include "equipment/InventoryManager.h"
#include "equipment/InventoryPopup.h"
#include "tests/support/GameHarness.h"

namespace {

// A lobby whose save holds `items` items of every kind, the inventory window not yet opened.
class LobbyWithItems {
public:
    // The order matters: the title's buttons are pressed with frames run in between, and only then
    // are the save filled and the window and popup looked up.
    explicit LobbyWithItems(int items) {
        if (!harness.Launch()) throw std::runtime_error(harness.error);
        harness.Frames(3);
        std::string error;
        engine::PressButton(*harness.world, "Title/Page0", error);
        harness.Frames(1);
        engine::PressButton(*harness.world, "Title/Page1/Panel/Start", error);
        harness.Frames(3);
        box = BoxManager::Instance();
        Fill(items);
        engine::GameObject* window = harness.world->FindByPath("Inventory/InventoryWindow", true);
        inventory = window->GetComponent<InventoryManager>();
        popup = harness.world->FindByPath("Inventory/ItemPopup", true)->GetComponent<InventoryPopup>();
    }

    // The kind changes with every item and the slot after every six: item 0 is kind 0, slot 0,
    // item 6 is kind 0, slot 1, and item 100 is kind 5, slot 16. After 6 * 18 = 108 items the
    // combinations repeat, so larger fills hold duplicates. A combination without a record is
    // skipped and adds nothing.
    void Fill(int items) {
        constexpr int kKinds[] = {0, 2, 3, 4, 5, 7};
        DBManager* data = DBManager::Instance();
        engine::Transaction transaction(box->Db());
        for (int i = 0; i < items; ++i) {
            auto record = data->GetEquipItemSlot(kKinds[i % 6], (i / 6) % 18);
            if (record) box->AddItem(*record);
        }
        transaction.Commit();
    }

    // Counts as open only once a frame has run and the draw list is built, so the time covers
    // activation, update and drawing preparation.
    void Open() {
        inventory->gameObject()->SetActive(true);
        harness.Frames(1);
        benchmark::DoNotOptimize(engine::BuildUiDrawList(*harness.world).items.size());
    }

    GameHarness harness;
    // These three are borrowed pointers. The window and popup belong to the harness's world and
    // must not be used after it is gone.
    BoxManager* box = nullptr;
    InventoryManager* inventory = nullptr;
    InventoryPopup* popup = nullptr;
};

// Views are made only on the first opening, so each iteration needs a new lobby. Building and
// destroying it happens with the timer paused.
void BM_OpenInventoryFirstTime(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto lobby = std::make_unique<LobbyWithItems>(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        lobby->Open();
        state.PauseTiming();
        lobby.reset();
        state.ResumeTiming();
    }
}
// The iteration count is fixed because the library would otherwise choose it from the timed part
// alone and could repeat the untimed launch many times over.
BENCHMARK(BM_OpenInventoryFirstTime)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(8)
    ->Repetitions(3)->ReportAggregatesOnly(true);

// One lobby serves all iterations, opened before the loop so that making the views is not counted.
void BM_FrameWithInventoryOpen(benchmark::State& state) {
    LobbyWithItems lobby(static_cast<int>(state.range(0)));
    lobby.Open();
    for (auto _ : state) {
        lobby.harness.Frames(1);
        benchmark::DoNotOptimize(engine::BuildUiDrawList(*lobby.harness.world).items.size());
    }
}
BENCHMARK(BM_FrameWithInventoryOpen)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_AutoEquipOver100Items(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto lobby = std::make_unique<LobbyWithItems>(100);
        // Opening first keeps the cost of making the views out of the auto-equip time.
        lobby->Open();
        state.ResumeTiming();
        lobby->inventory->StartAutoEquip();
        state.PauseTiming();
        lobby.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AutoEquipOver100Items)->Unit(benchmark::kMillisecond)->Iterations(8)->Repetitions(3)
    ->ReportAggregatesOnly(true);

// Wall time of the whole run at a fixed 1/60 s frame, and the frames it took. Holy water
// is on: without it the top levels drop more often than they rise.
void BM_AutomaticEnhancement0To100(benchmark::State& state) {
    // Reset in each iteration, so the counter reports the last run's frames, not a sum.
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto lobby = std::make_unique<LobbyWithItems>(1);
        lobby->box->SetCoin(2000000000);
        lobby->box->SetEnhanceStone(1000000);
        lobby->box->SetHolyWater(1000000);
        lobby->Open();
        EquipStat item = *lobby->box->GetItemWithInvenID(0);
        lobby->popup->ShowInvenPopup(item, false);
        lobby->popup->holyToggle->SetIsOn(true);
        lobby->popup->Upgrade();
        lobby->popup->AutoUpgrade();
        // Level counts from 1 at +0, so a target of 101 means +100, the same value the check after
        // the loop expects.
        lobby->popup->targetSlider->SetValue(101.0f);
        // The first TryAutoUpgrade call is part of the untimed setup; the second, after the timer
        // resumes, begins the measured run.
        lobby->popup->TryAutoUpgrade();
        state.ResumeTiming();
        lobby->popup->TryAutoUpgrade();
        frames = 0;
        // The popup clears the flag when the run ends. The cap stops a run that never finishes:
        // 200000 frames at 1/60 s are about 55 minutes of game time.
        while (lobby->popup->checkAutoupgradeAlert && frames < 200000) {
            lobby->harness.Frames(1);
            ++frames;
        }
        state.PauseTiming();
        // Leaving the loop does not prove success, since the cap may have been hit or the run may
        // have stopped early, so the level itself is checked.
        if (lobby->popup->equip.Level != 101) state.SkipWithError("did not reach +100");
        lobby.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_AutomaticEnhancement0To100)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
