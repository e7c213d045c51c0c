#pragma once
// Tells the player when the save could not be written (disk full, folder turned
// read-only): the save store reports each failed write; on the next frame the
// scene's alert popup says so, or, in a scene without one, a popup of its own on
// a canvas above the scene, gone again once confirmed. The failed write changed
// nothing, the game goes on, and what stays in memory is written by the next
// write that succeeds.
#include <string>

#include "core/AlertPopup.h"
#include "engine/scene/GameObject.h"

class StorageAlert : public engine::Behaviour {
public:
    // Creates the persistent canvas; a second call returns the first.
    static StorageAlert* Build();
    static StorageAlert* Instance() { return instance.get(); }
    // Called by the save store with SQLite's error text.
    static void Report(const std::string& error);
    // Failed writes reported since the process started.
    static int failures() { return failures_; }

    void Awake() override;
    void Update() override;

private:
    AlertPopup* OwnPopup();

    inline static engine::Ref<StorageAlert> instance;
    inline static bool pending_ = false;
    inline static int failures_ = 0;
};
