/*
 * Answers whatever panel is showing with injected pointer taps, then pushes the stick, once per
 * frame from Update. Direction collects positions from the running battle, and Steer, which reads
 * no stored state, turns them into a unit vector or zero. Panel taps pass through TapOnce, which
 * remembers the panel and the frame of its last tap; the aura sword button keeps a frame number of
 * its own. Taps and stick pushes leave through `input`, so Update does nothing while that pointer
 * is null.
 */
#include "app/BattleAutopilot.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/BattleSettings.h"
#include "battle/GameSceneManager.h"
#include "battle/JoyStickController.h"
#include "battle/PlayerController.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/PlatformInput.h"
#include "engine/ui/RectTransform.h"
#include "skills/AuraSword.h"
#include "skills/NewitemPopup.h"
#include "skills/SkillCaster.h"
#include "skills/SkillsManager.h"

namespace {

// Radians per second: a full turn of the drift takes 2π / 0.35, about 18 seconds.
constexpr float kWanderTurnRate = 0.35f;
constexpr long kAuraTapFrames = 3;

bool Showing(const engine::ObjectHandle& panel) { return panel && panel->activeInHierarchy(); }

// Turns a list position into a score: of 19 names the first gives 19 and the last 1. A name not in
// the list gives 0, because find then returns end.
template <size_t N>
int Rank(const std::array<std::string_view, N>& order, const std::string& name) {
    const auto found = std::find(order.begin(), order.end(), name);
    return static_cast<int>(N) - static_cast<int>(found - order.begin());
}

// The card's place in the documented priority; higher is taken first.
int CardScore(const NewitemPopup& popup, int card) {
    const auto c = static_cast<size_t>(card);
    const PlayerController* hero = GameSceneManager::player.get();
    // Strictly below the share: with MaxHp 100, 59 HP is low and 60 is not. Without a hero the
    // heal card counts as not urgent.
    const bool lowHp = hero && hero->HP < hero->MaxHp * BattleAutopilot::kLowHpShare;
    if (popup.cardKind[c] == NewitemPopup::Card::Heal) return lowHp ? 120 : 40;
    if (popup.cardKind[c] == NewitemPopup::Card::Coin) return 60;
    const SkillCaster* caster = SkillsManager::Instance()->Caster(popup.randomItem[c]);
    if (!caster) return 0;
    if (caster->IsActiveSkill()) {
        // The next level is the last one, so with a MaxLv of 6 a skill at level 5 scores 1000.
        // This must be tested before the held-skill line, which would give it 505.
        if (caster->level + 1 == caster->MaxLv()) return 1000;
        if (caster->level > 0) return 500 + caster->level;
        // New active skills span 300 to 319, which keeps them above a held passive's 200 plus
        // level as long as levels stay below 100.
        return 300 + Rank(BattleAutopilot::kActivePriority, caster->skillName);
    }
    if (caster->level > 0) return 200 + caster->level;
    // At least 150 even for an unlisted name, so a new passive beats the urgent heal at 120 and
    // the coin at 60.
    return 150 + Rank(BattleAutopilot::kPassivePriority, caster->skillName);
}

}  // namespace

engine::Vec2 BattleAutopilot::Steer(engine::Vec2 hero, std::span<const engine::Vec2> enemies,
                                    std::optional<engine::Vec2> gem, engine::Vec2 drift,
                                    std::optional<engine::Vec2> boss) {
    const float bossSqr = boss ? (*boss - hero).sqrMagnitude() : 0.0f;
    if (boss && bossSqr < kBossNear * kBossNear) return (hero - *boss).normalized();
    engine::Vec2 away;
    int crowd = 0;
    bool touching = false;
    std::optional<engine::Vec2> nearest;
    for (const engine::Vec2 enemy : enemies) {
        const engine::Vec2 offset = hero - enemy;
        // The floor avoids a division by zero when an enemy stands exactly on the hero. Such an
        // enemy adds no push, its offset being zero, but still counts as touching.
        const float sqr = std::max(offset.sqrMagnitude(), 1e-4f);
        // Taken before the crowd radius cuts off distant enemies, since the hunt below reaches out
        // to kHuntRadius.
        if (!nearest || sqr < (hero - *nearest).sqrMagnitude()) nearest = enemy;
        if (sqr > kCrowdRadius * kCrowdRadius) continue;
        // The push has length 1 / distance: an enemy 10 away adds 0.1, one 50 away adds 0.02.
        away += offset / sqr;
        ++crowd;
        touching = touching || sqr < kContactRadius * kContactRadius;
    }
    // Enemies on opposite sides can cancel out to a zero sum; there is then no way out to prefer,
    // and the rules below decide.
    if ((crowd >= kCrowdSize || touching) && away.sqrMagnitude() > 0.0f) return away.normalized();
    // Between kBossNear and kBossFar neither boss rule applies, so the hero is free to collect and
    // hunt there.
    if (boss && bossSqr > kBossFar * kBossFar) return (*boss - hero).normalized();
    if (gem && (*gem - hero).sqrMagnitude() <= kGemRadius * kGemRadius) return (*gem - hero).normalized();
    if (nearest) {
        const engine::Vec2 toward = *nearest - hero;
        // Holds still. An enemy closer than kContactRadius has normally caused a retreat above, so
        // the hero waits at roughly 22 to 30 units.
        if (toward.sqrMagnitude() <= kStrikeDistance * kStrikeDistance) return {};
        if (toward.sqrMagnitude() <= kHuntRadius * kHuntRadius) return toward.normalized();
    }
    return drift.sqrMagnitude() > 1e-8f ? drift.normalized() : engine::Vec2{};
}

void BattleAutopilot::Update() {
    if (!input) return;
    // Panels come before the check for a stick and a hero, so game over is answered even when the
    // hero is gone.
    AnswerPanels();
    GameSceneManager* manager = GameSceneManager::Instance();
    if (!manager->stick || !GameSceneManager::player) return;
    wanderAngle_ += engine::Time::deltaTime * kWanderTurnRate;
    // A pause injects a zero direction instead of skipping the call, so the last push is not left
    // standing.
    input->InjectStick(manager->isPause ? engine::Vec2{} : Direction());
}

// The stick must not stay pushed into the next scene.
void BattleAutopilot::OnDisable() {
    // The null check matters at shutdown: GameApp clears `input` before the world, and this
    // behaviour with it, is torn down.
    if (input) input->InjectStick({});
}

void BattleAutopilot::AnswerPanels() {
    const GameSceneManager* manager = GameSceneManager::Instance();
    const engine::ObjectHandle gameOver = manager->gameOver ? manager->gameOver->gameObject() : nullptr;
    // Forgetting a panel once it is hidden lets its next showing be answered at once, without the
    // kRetapFrames wait.
    if (answered_ && !Showing(answered_)) answered_.reset();
    if (Showing(manager->newItemPopup)) TakeBestCard();
    if (Showing(manager->lootBox)) TapOnce(manager->lootBox, "BattlePopups/LootBox/Window/Close");
    if (Showing(gameOver)) TapOnce(gameOver, "BattlePopups/GameOver/Window/Continue");
    if (!manager->isPause) LaunchAuraSwords();
}

void BattleAutopilot::TapOnce(const engine::ObjectHandle& panel, const std::string& path) {
    // A panel tapped at frame 100 is tapped again at frame 130 at the earliest. A different panel
    // is not held back and takes over the memory.
    if (answered_ == panel && engine::Time::frameCount < answeredFrame_ + kRetapFrames) return;
    answered_ = panel;
    answeredFrame_ = engine::Time::frameCount;
    Tap(path);
}

// Down and up at the button's visible centre, in the canvas units the pointer uses.
void BattleAutopilot::Tap(const std::string& path) {
    const engine::GameObject* button = engine::World::Current().FindByPath(path, true);
    auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    using Kind = engine::PointerEvent::Kind;
    const engine::Vec2 centre = rect->WorldBounds().center();
    input->InjectPointer({Kind::Down, engine::InputState::kMousePointer, centre});
    input->InjectPointer({Kind::Up, engine::InputState::kMousePointer, centre});
}

void BattleAutopilot::TakeBestCard() {
    const auto* popup = GameSceneManager::Instance()->newItemPopup->GetComponent<NewitemPopup>();
    // Returning before TapOnce leaves the retap wait unstarted, so the card is tapped in the first
    // frame that allows a choice.
    if (!popup || !popup->canSelect) return;
    int best = 0;
    for (int card = 1; card < NewitemPopup::kCards; ++card) {
        // The strict comparison keeps the lower index on a tie. The index is also the number in
        // the button's path.
        if (CardScore(*popup, card) > CardScore(*popup, best)) best = card;
    }
    TapOnce(GameSceneManager::Instance()->newItemPopup, "BattlePopups/LevelUp/Window/Card" + std::to_string(best));
}

void BattleAutopilot::LaunchAuraSwords() {
    const GameSceneManager* manager = GameSceneManager::Instance();
    if (!Showing(manager->weaponskillButton)) return;
    const AuraSword* aura = engine::World::Current().FindObjectOfType<AuraSword>();
    // The tap lands next frame: give it time before asking the dial again.
    if (!aura || !aura->IsReady() || engine::Time::frameCount < lastAuraTap_ + kAuraTapFrames) return;
    // A tap at frame 50 holds off frames 51 and 52 and allows 53. The starting value of -10 lets
    // even frame 0 through.
    lastAuraTap_ = engine::Time::frameCount;
    Tap("BattleHud/WeaponSkill");
}

// A boss hits too hard to stand next to, and its skills miss it when it is out of the
// ring: the hero keeps it at a skill's distance.
std::optional<engine::Vec2> BattleAutopilot::NearestBoss(engine::Vec2 hero) {
    std::optional<engine::Vec2> nearest;
    for (const engine::ObjectHandle* boss : {&GameSceneManager::middleBoss, &GameSceneManager::Boss}) {
        if (!*boss || !(*boss)->activeInHierarchy()) continue;
        const engine::Vec2 at = (*boss)->transform().position();
        if (!nearest || (at - hero).sqrMagnitude() < (*nearest - hero).sqrMagnitude()) nearest = at;
    }
    return nearest;
}

// The enemies of the hero's detection ring and the nearest pick-up around it.
engine::Vec2 BattleAutopilot::Direction() const {
    GameSceneManager* manager = GameSceneManager::Instance();
    const engine::Vec2 hero = GameSceneManager::player->transform()->position();
    std::vector<engine::Vec2> enemies;
    for (const engine::ObjectHandle& enemy : manager->EnemyPos()) {
        if (enemy) enemies.push_back(enemy->transform().position());
    }
    std::optional<engine::Vec2> nearestGem;
    float nearest = 0.0f;
    for (const engine::Collider2D* pickup :
         engine::Physics2D::OverlapCircleAll(hero, kGemRadius, 1 << battle_settings::Layer::kPickup)) {
        const engine::Vec2 at = pickup->transform()->position();
        // Steer repeats the radius test on this centre distance, so a pick-up that the circle
        // merely grazes is not chased.
        const float sqr = (at - hero).sqrMagnitude();
        // The empty check has to come first: `nearest` starts at 0, which no squared distance can
        // undercut.
        if (!nearestGem || sqr < nearest) {
            nearestGem = at;
            nearest = sqr;
        }
    }
    const engine::Vec2 drift{std::cos(wanderAngle_) * kWander, std::sin(wanderAngle_) * kWander};
    return Steer(hero, enemies, nearestGem, drift, NearestBoss(hero));
}
