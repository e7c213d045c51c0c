#include "lobby/LobbyManager.h"

#include <cmath>
#include <numbers>

#include "core/BoxManager.h"
#include "core/Global.h"
#include "core/SoundManager.h"
#include "core/SpritesList.h"
#include "core/UiFactory.h"
#include "engine/ui/Button.h"
#include "engine/core/Time.h"
#include "engine/scene/Singleton.h"

namespace {

constexpr int kMountType = 0;
constexpr float kJumpSeconds = 0.45f;
constexpr float kJumpHeight = 18.0f;
constexpr int kJumpSound = 34;
constexpr engine::Vec2 kHorseSize{96.0f, 80.0f};
constexpr engine::Vec2 kPetSize{48.0f, 48.0f};

}  // namespace

LobbyManager* LobbyManager::Instance() { return engine::SingletonInstance(instance, "LobbyManager"); }

void LobbyManager::Start() {
    RideHorse();
    AccomPet();
}

void LobbyManager::RideHorse() {
    if (engine::Image* previous = setter.get()) previous->gameObject()->SetActive(false);
    for (const auto& horse : horses) {
        if (horse) horse->gameObject()->SetActive(false);
    }
    const int ridden = Global::selectedVehicleID;
    isRiding = ridden >= 0 && ridden < kMountCount && horses[static_cast<std::size_t>(ridden)];
    if (isRiding) {
        if (petShopButton) petShopButton->SetActive(false);
        setter = horses[static_cast<std::size_t>(ridden)];
        setter->rectTransform().SetAnchoredPosition(playerPos);
    } else {
        if (petShopButton) petShopButton->SetActive(true);
        const auto best = BoxManager::Instance()->GetHighPricePet(kMountType);
        const int shown = best && best->Grade >= 0 && best->Grade < kMountCount ? best->Grade : 0;
        setter = horses[static_cast<std::size_t>(shown)];
        if (!setter) return;
        setter->rectTransform().SetAnchoredPosition(defaultPos);
    }
    setter->gameObject()->SetActive(true);
}

void LobbyManager::AccomPet() {
    if (!lobbyPet) return;
    const std::string sprite = SpritesList::Instance()->PetSprite(Global::selectedPet[0]);
    lobbyPet->sprite = sprite;
    lobbyPet->gameObject()->SetActive(!sprite.empty());
}

void LobbyManager::JumpPet() {
    if (!lobbyPet || IsRunning(jumpCo_)) return;
    SoundManager::Instance()->PlaySFX(kJumpSound);
    jumpCo_ = StartRoutine(Jump());
}

engine::Routine LobbyManager::Jump() {
    engine::RectTransform& pet = lobbyPet->rectTransform();
    for (float elapsed = 0.0f; elapsed < kJumpSeconds; elapsed += engine::Time::deltaTime) {
        const float lift = std::sin(elapsed / kJumpSeconds * std::numbers::pi_v<float>) * kJumpHeight;
        pet.SetAnchoredPosition({petPos.x, petPos.y + lift});
        co_await engine::NextFrame{};
    }
    pet.SetAnchoredPosition(petPos);
}

void LobbyManager::ShowNewMarker(int index, bool active) {
    if (index < 0 || index >= static_cast<int>(newMarkers.size())) return;
    if (engine::GameObject* marker = newMarkers[static_cast<std::size_t>(index)].get()) marker->SetActive(active);
}

LobbyManager* BuildLobbyCompanions(engine::RectTransform& canvas) {
    engine::RectTransform* ground = UiFactory::CreateRect("Companions", canvas, kStretch);
    auto* lobby = ground->gameObject()->AddComponent<LobbyManager>();
    for (int idx = 0; idx < LobbyManager::kMountCount; ++idx) {
        engine::Image* horse = UiFactory::CreateImage("Horse" + std::to_string(idx), *ground, {.size = kHorseSize},
                                                      {.sprite = "pets/mount_" + std::to_string(idx)});
        horse->raycastTarget = false;
        horse->gameObject()->SetActive(false);
        lobby->horses[static_cast<std::size_t>(idx)] = horse;
    }
    engine::Image* pet = UiFactory::CreateImage("Pet", *ground, {.position = lobby->petPos, .size = kPetSize}, {});
    pet->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([lobby] { lobby->JumpPet(); });
    pet->gameObject()->SetActive(false);
    lobby->lobbyPet = pet;
    return lobby;
}
