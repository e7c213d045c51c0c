/*
 * Gives the inventory tests one fixture over the running lobby: box reaches the save, data the
 * catalogue, and inventory and popup the window's components. A test usually stores items, calls
 * Open, then taps views. The helpers for input run frames themselves, so the world has handled a
 * press before the test reads the result.
 */
#pragma once
// A lobby with the inventory window at hand: items put straight into the save, the
// window opened by its dock button, item views tapped and held like a finger would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BoxManager.h"
#include "core/DBManager.h"
#include "core/Global.h"
#include "engine/ui/PressButton.h"
#include "engine/ui/SimulatedPointer.h"
#include "equipment/InventoryManager.h"
#include "equipment/InventoryPopup.h"
#include "equipment/Slot.h"
#include "tests/lobby/LobbyTestSupport.h"

class InventoryWindowTest : public LobbyWithBack {
protected:
    void SetUp() override {
        LobbyWithBack::SetUp();
        box = BoxManager::Instance();
        data = DBManager::Instance();
        ASSERT_NE(box, nullptr);
        ASSERT_NE(data, nullptr);
        inventory = FindComponent<InventoryManager>("Inventory/InventoryWindow");
        popup = FindComponent<InventoryPopup>("Inventory/ItemPopup");
        ASSERT_NE(inventory, nullptr);
        ASSERT_NE(popup, nullptr);
    }

    template <class T>
    T* FindComponent(const std::string& path) {
        engine::GameObject* object = harness.world->FindByPath(path, true);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // The catalogue item of that kind and id, at a stored level.
    EquipStat Catalogue(int kind, int id, int level = 1) {
        auto record = data->GetEquipItemSlot(kind, id);
        EXPECT_TRUE(record) << kind << "/" << id;
        // A missing record is reported by the check above and replaced by a default item, so the
        // test runs on. Level alone is changed; the stats stay at their catalogue values until the
        // window recalculates them.
        EquipStat item = record.value_or(EquipStat{});
        item.Level = level;
        return item;
    }

    void Store(EquipStat item) { box->AddItem(item); }

    void StoreMany(int count) {
        // Ids of kind 2 repeat from 0 to 11, so 100 items give ids 0 to 3 nine copies and the
        // others eight.
        for (int i = 0; i < count; ++i) Store(Catalogue(2, i % 12));
    }

    void Wear(int eslot, EquipStat item) {
        item.EquipSlot = eslot;
        box->SetEquip(item, eslot);
    }

    void Open() {
        std::string error;
        ASSERT_TRUE(engine::PressButtonLabelled(*harness.world, "인벤토리", error)) << error;
        harness.Frames(2);
    }

    void Tap(const std::string& label) {
        std::string error;
        ASSERT_TRUE(engine::PressButtonLabelled(*harness.world, label, error)) << error;
        harness.Frames(1);
    }

    engine::Vec2 CentreOf(Slot& view) { return view.frame->rectTransform().WorldBounds().center(); }

    void TapView(Slot& view) {
        engine::SimulatedPointer finger(*events);
        finger.Down(CentreOf(view));
        harness.Frames(1);
        finger.Up();
        harness.Frames(1);
    }

    void HoldView(Slot& view) {
        engine::SimulatedPointer finger(*events);
        finger.Down(CentreOf(view));
        // Thirty frames between press and release make this a hold, which starts the multiple
        // selection; TapView waits one frame.
        harness.Frames(30);
        finger.Up();
        harness.Frames(1);
    }

    // Position counts from 0, and at() throws when no view exists there instead of reading past
    // the end.
    Slot& ListView(int position) { return *inventory->slots.at(static_cast<std::size_t>(position)); }

    int StoredCount() { return static_cast<int>(box->GetInvenList().size()); }

    std::vector<EquipStat> Worn() { return box->GetEquipList(Global::selectedCharId); }

    BoxManager* box = nullptr;
    DBManager* data = nullptr;
    InventoryManager* inventory = nullptr;
    InventoryPopup* popup = nullptr;
};
