/*
 * Assembles the hero after a short delay: it builds the figure, optionally seats it on a mount,
 * hands the resulting animator, transform and attack point to the PlayerController, adds a pet and
 * then lifts the pause. The choices come from Global, where -1 stands for no mount or no pet. The
 * hero has to be complete before Pause(false), because play starts there.
 */
#include "battle/CharacterSelectManager.h"

#include <string>

#include "battle/BattleAnimations.h"
#include "battle/BattleSettings.h"
#include "battle/ChaseObject.h"
#include "battle/GameSceneManager.h"
#include "battle/HeroFigure.h"
#include "battle/PlayerController.h"
#include "core/Global.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using namespace battle_settings;

// Pet ids start at 4 while their pictures start at 0: id 6 loads pets/pet_2.
constexpr int kFirstPetIdx = 4;

}  // namespace

void CharacterSelectManager::Start() { StartRoutine(SetUp()); }

engine::Routine CharacterSelectManager::SetUp() {
    co_await engine::Seconds{kSetUpDelay};
    PlayerController* hero = player.get();
    // Ending here also skips Pause(false), so the battle's start depends on player being set.
    if (!hero) co_return;
    const int heroId = Global::selectedCharId;
    const int mountIdx = Global::selectedVehicleID;
    engine::Transform& holder = *hero->transform();
    HeroFigure* figure = HeroFigure::Create(holder, heroId, Sorting::kFigures);
    figure->transform()->SetAsFirstSibling();
    if (mountIdx == -1) {
        hero->attackPoint = figure->attackPoint;
        hero->attackPlacement = PlayerController::kOnFoot;
        hero->SetCharacter(figure->animator.get(), *figure->transform(), heroId, figure);
    } else {
        engine::GameObject* mount = HeroFigure::CreateMount(holder, mountIdx, Sorting::kFigures);
        // Done after the figure was placed first, so the mount ends up ahead of it among the
        // siblings.
        mount->transform().SetAsFirstSibling();
        figure->SeatOn(*mount);
        // Find can come back empty, so the result is checked before its object is taken.
        engine::Transform* mountPoint = mount->transform().Find("AttackRoot/AttackPoint");
        hero->attackPoint = mountPoint ? &mountPoint->gameObject() : nullptr;
        hero->attackPlacement = PlayerController::kMounted;
        // While riding, the controller drives the mount's animator and transform; the figure is
        // still passed along as the rider.
        hero->SetCharacter(mount->GetComponent<engine::Animator>(), mount->transform(), heroId, figure);
    }
    if (Global::selectedPet[0] != -1) CreatePet(Global::selectedPet[0]);
    GameSceneManager::Instance()->Pause(false);
}

void CharacterSelectManager::CreatePet(int petIdx) {
    engine::GameObject* pet = engine::CreateObject("Pet");
    // Starts 20 units to the left: 400 squared is under the follow offset of 600, so the pet rests
    // until the hero moves off.
    pet->transform().SetPosition(player->transform()->position() + engine::Vec2{-20.0f, 0.0f});
    engine::GameObject* picture = engine::CreateObject("Sprite", &pet->transform());
    auto* sprite = picture->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = "pets/pet_" + std::to_string(petIdx - kFirstPetIdx);
    sprite->pivot = {0.5f, 0.05f};
    sprite->sortingLayer = Sorting::kFigures;
    sprite->ySort = true;
    // Sorts by the pet's root instead of the picture, which is a child object.
    sprite->sortAnchor = pet;
    auto* animator = pet->AddComponent<engine::Animator>();
    animator->SetController(BattleAnimations::Pet());
    auto* follower = pet->AddComponent<ChaseObject>();
    follower->followType = FollowType::Chase;
    follower->chasingSpeed = kHero.petChasingSpeed;
    follower->followOffset = kHero.petFollowOffset;
    follower->syncDir = SyncDir::Free;
    follower->animator = animator;
}
