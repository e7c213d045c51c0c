#pragma once
// The lobby's display of the companions: the ridden mount stands at the hero's place,
// the accompanying pet beside it; without a ridden mount the best owned horse (or the
// first one, as an invitation to the horse shop) waits aside. Tapping the pet makes it
// jump. The new-item markers of the window buttons are switched here as well.
#include <array>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class LobbyManager : public engine::Behaviour {
public:
    static constexpr int kMountCount = 4;
    inline static constexpr std::string_view kJump = "Jump";

    std::array<engine::Ref<engine::Image>, kMountCount> horses;  // by mount Idx
    engine::Ref<engine::Image> setter;                            // the horse shown
    bool isRiding = false;
    engine::Ref<engine::Image> lobbyPet;
    engine::ObjectHandle petShopButton;  // optional
    std::array<engine::ObjectHandle, 2> newMarkers;  // 0 inventory, 1 skill collection
    engine::Vec2 defaultPos{160.0f, -70.0f};
    engine::Vec2 playerPos{0.0f, -90.0f};
    engine::Vec2 petPos{-56.0f, -100.0f};

    static LobbyManager* Instance();
    void Start() override;

    void RideHorse();
    void AccomPet();
    void JumpPet();
    void ShowNewMarker(int index, bool active);

private:
    engine::Routine Jump();

    engine::RoutineHandle jumpCo_;
    inline static engine::Ref<LobbyManager> instance;
};

// The horses and the pet on the lobby's open ground, under the window buttons.
LobbyManager* BuildLobbyCompanions(engine::RectTransform& canvas);
