/*
 * Assembles the battle in code: collision rules, camera, map, path grid, object pools, hero, HUD
 * and skills. BuildBattleScene() is the entry point and fixes the order, since later steps take
 * pointers made by earlier ones. The manager and the hero start inactive and are switched on last,
 * once their fields are filled. Pooled things are described by prefabs, functions that dress an
 * empty object, and each goes to the pool manager with a name and a count. Sizes, speeds and
 * counts come largely from battle_settings, so tuning mostly belongs there.
 */
#include "battle/BattleScene.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "battle/BattleAnimations.h"
#include "battle/BattleArt.h"
#include "battle/BattleHud.h"
#include "battle/BattleSettings.h"
#include "battle/CharacterSelectManager.h"
#include "battle/ChaseCamera.h"
#include "battle/EnemyController.h"
#include "battle/GameSceneManager.h"
#include "battle/MapController.h"
#include "battle/ObjectPoolManager.h"
#include "battle/PathGrid.h"
#include "battle/PlayerController.h"
#include "battle/PopupText.h"
#include "battle/Projectile.h"
#include "battle/TargetObjectCheck.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "skills/SkillScene.h"

namespace {

using namespace battle_settings;
using engine::GameObject;
using engine::Vec2;

// Halfway across and 6 percent up the picture, where the feet stand.
constexpr Vec2 kFeetPivot{0.5f, 0.06f};
// BuildHpBar divides by this to reach the wanted size, so it has to match the bar pictures.
constexpr Vec2 kBarArtSize{128.0f, 14.0f};
// Shadow widths are divided by this to get a scale, so it has to match the width of the shadow
// picture.
constexpr float kShadowArtWidth = 24.0f;
constexpr int kShadowSortingLayer = kGroundSortingLayer + 1;

// Which battle layers touch; every other pair among them passes through.
void SetUpLayers() {
    // A pair missing from the second list stays off. Flying enemies are not paired with obstacles
    // or ground enemies, so they pass over both; the ghost layer keeps obstacles and pickups but
    // leaves out both enemy kinds.
    const int layers[] = {Layer::kPlayer,      Layer::kEnemy,  Layer::kFlyingEnemy, Layer::kPlayerAttack,
                          Layer::kPickup,      Layer::kPlayerSensor, Layer::kGhost, Layer::kObstacle};
    const std::pair<int, int> touching[] = {
        {Layer::kEnemy, Layer::kEnemy},         {Layer::kFlyingEnemy, Layer::kFlyingEnemy},
        {Layer::kEnemy, Layer::kObstacle},      {Layer::kPlayer, Layer::kEnemy},
        {Layer::kPlayer, Layer::kFlyingEnemy},  {Layer::kPlayer, Layer::kObstacle},
        {Layer::kGhost, Layer::kObstacle},      {Layer::kPlayerAttack, Layer::kEnemy},
        {Layer::kPlayerAttack, Layer::kFlyingEnemy}, {Layer::kPickup, Layer::kPlayer},
        {Layer::kPickup, Layer::kGhost},        {Layer::kPickup, Layer::kPlayerSensor},
        {Layer::kPlayerSensor, Layer::kEnemy},
        {Layer::kPlayerSensor, Layer::kFlyingEnemy},
    };
    // Clears the full table, same-layer pairs included, before the wanted pairs are switched back
    // on. The reverse order would wipe them out again.
    for (int a : layers) {
        for (int b : layers) engine::Physics2D::IgnoreLayerCollision(a, b, true);
    }
    for (const auto& [a, b] : touching) engine::Physics2D::IgnoreLayerCollision(a, b, false);
    // Nothing in the battle is fast enough to tunnel; sub-stepping only costs.
    engine::PhysicsWorld::Current().SetContinuousPhysics(false);
}

// One-sprite figures sort by their feet, which the sprite's pivot is.
engine::SpriteRenderer* FieldSprite(GameObject& object, std::string sprite) {
    auto* renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->pivot = kFeetPivot;
    renderer->sortingLayer = Sorting::kFigures;
    renderer->ySort = true;
    return renderer;
}

// Scales the shadow picture to the asked width: 36 over the art's 24 gives a scale of 1.5.
void AddShadow(GameObject& figure, float width) {
    GameObject* shadow = engine::CreateObject("Shadow", &figure.transform());
    const float scale = width / kShadowArtWidth;
    shadow->transform().localScale = {scale, scale};
    auto* renderer = shadow->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = "battle/shadow";
    renderer->sortingLayer = kShadowSortingLayer;
}

engine::Rigidbody2D* AddBody(GameObject& object, engine::RigidbodyType2D type, float mass = 1.0f) {
    auto* body = object.AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(type);
    // Without this, collisions could turn the whole figure, with its sprite and children.
    body->SetFreezeRotation(true);
    body->SetMass(mass);
    return body;
}

engine::CircleCollider2D* AddCircle(GameObject& object, float radius, bool trigger) {
    auto* circle = object.AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(radius);
    circle->SetTrigger(trigger);
    return circle;
}

// ---- Enemies --------------------------------------------------------------------------

engine::Prefab EnemyPrefab(const EnemyTemplate& look) {
    // Captures a copy of the table row, because the prefab runs later, whenever an enemy is made
    // from it.
    return [look](GameObject& root) {
        root.tag = std::string(Tag::kEnemy);
        root.layer = look.layer;
        AddBody(root, engine::RigidbodyType2D::Dynamic);
        AddCircle(root, look.colliderRadius, false);
        // The collider stays on the root, so the model scale changes the picture but not the size
        // in physics.
        GameObject* model = engine::CreateObject("Model", &root.transform());
        model->transform().localScale = {look.modelScale, look.modelScale};
        GameObject* picture = engine::CreateObject("Sprite", &model->transform());
        engine::SpriteRenderer* art = FieldSprite(*picture, std::string(look.sprite));
        art->color = look.color;
        // The shadow should be 2.4 radii wide, but the Model object scales what lies below it, so
        // that scale is divided out. With radius 10 and model scale 2, 24 / 24 / 2 gives 0.5,
        // which the model doubles back to the full 24. The model scale must not be zero.
        const float shadow = look.colliderRadius * 2.4f / kShadowArtWidth / look.modelScale;
        // Unlike the hero's shadow, this one belongs to the sprite's own renderer, which saves an
        // object for each pooled enemy.
        art->underlay = engine::Underlay{
            .sprite = "battle/shadow", .offset = {}, .scale = {shadow, shadow}, .sortingLayer = kShadowSortingLayer};
        auto* enemy = root.AddComponent<EnemyController>();
        enemy->id = look.id;
        enemy->model = model;
        enemy->invisible = look.invisible;
        enemy->hasWalkFlag = look.hasWalkFlag;
        enemy->HideAnim = look.HideAnim;
        enemy->isFixedDir = look.isFixedDir;
        enemy->fixedMoveSPD = look.fixedMoveSPD;
        enemy->SPD = look.editorSPD;
        enemy->isIgnoreKnockBack = look.isIgnoreKnockBack;
        // Tied to the layer: ground enemies collide with obstacles and need a way around them,
        // while flying ones pass over.
        enemy->usesPath = look.layer == Layer::kEnemy;
        enemy->playAreaRadius = kHero.playAreaRadius;
    };
}

engine::Prefab PopupTextPrefab(std::string_view pool) {
    // Keeps a view, not a copy, so the name must outlive the prefab; BuildPools passes constants.
    // Each popup then makes its own string.
    return [pool](GameObject& root) {
        auto* label = root.AddComponent<engine::TextRenderer>();
        label->sortingLayer = Sorting::kTexts;
        auto* popup = root.AddComponent<PopupText>();
        popup->poolName = std::string(pool);
        popup->riseDistance = kPopupTexts.riseDistance;
        popup->riseSpeed = kPopupTexts.riseSpeed;
        popup->showTime = kPopupTexts.showTime;
        popup->fadeoutSpeed = kPopupTexts.fadeoutSpeed;
    };
}

engine::Prefab ArrowPrefab() {
    return [](GameObject& root) {
        root.layer = Layer::kPlayerAttack;
        // A kinematic body with a trigger circle detects contacts without being pushed by them.
        // The layer set above touches only the two enemy layers.
        AddBody(root, engine::RigidbodyType2D::Kinematic);
        auto* projectile = root.AddComponent<Projectile>();
        projectile->speed = kProjectile.speed;
        projectile->collider = AddCircle(root, kProjectile.colliderRadius, true);
        auto* sprite = root.AddComponent<engine::SpriteRenderer>();
        sprite->sprite = std::string(kProjectile.sprite);
        // One layer under the texts, so damage numbers stay readable over the arrow.
        sprite->sortingLayer = Sorting::kTexts - 1;
        projectile->sprite = sprite;
    };
}

PooledObject Pool(std::string_view name, engine::Prefab prefab, int count) {
    PooledObject pool;
    pool.PoolItemName = std::string(name);
    pool.itemTemplate = std::move(prefab);
    pool.poolCount = count;
    return pool;
}

// Enemies, drops and effects are pooled straight from their tables, so a new table row gets its
// pool without a change here.
void BuildPools() {
    auto* pools = engine::CreateObject("ObjectPoolManager")->AddComponent<ObjectPoolManager>();
    for (const EnemyTemplate& look : kEnemies) {
        pools->objectPool.push_back(Pool(look.name, EnemyPrefab(look), look.poolCount));
    }
    BattleArt::AddSharedPools(*pools);
    for (const PickUpPool& drop : kCurrencyDropPools) {
        pools->objectPool.push_back(Pool(drop.name, BattleArt::PickUp(drop), drop.count));
    }
    for (const EffectPool& effect : kEnemyEffectPools) {
        pools->objectPool.push_back(Pool(effect.name, BattleArt::Effect(effect), effect.count));
    }
    for (std::string_view text : {Pool::kDamageText, Pool::kRecoveryHPText}) {
        pools->objectPool.push_back(Pool(text, PopupTextPrefab(text), kPopupTexts.poolCount));
    }
    pools->objectPool.push_back(Pool(Pool::kProjectile, ArrowPrefab(), kProjectile.poolCount));
}

// ---- The hero ---------------------------------------------------------------------------

// A sensor of the hero on its own kinematic body, so its contacts stay its own.
GameObject* Sensor(GameObject& hero, const std::string& name) {
    GameObject* sensor = engine::CreateObject(name, &hero.transform());
    sensor->layer = Layer::kPlayerSensor;
    AddBody(*sensor, engine::RigidbodyType2D::Kinematic);
    return sensor;
}

void BuildHpBar(PlayerController& hero) {
    GameObject* bar = engine::CreateObject("HpBar", hero.transform());
    bar->transform().localPosition = kHero.hpBarOffset;
    auto* groove = bar->AddComponent<engine::SpriteRenderer>();
    groove->sprite = "ui/bar_bg";
    groove->sortingLayer = Sorting::kTexts - 1;
    // Scales the art to the wanted size, and the fill inherits it. A wanted width of 64 gives 64 /
    // 128 = 0.5.
    bar->transform().localScale = {kHero.hpBarSize.x / kBarArtSize.x, kHero.hpBarSize.y / kBarArtSize.y};
    GameObject* fill = engine::CreateObject("Fill", &bar->transform());
    // Counted in art units, before the bar's scale applies: -64 is the groove's left edge. With
    // the left-edge pivot below, shrinking the fill along x keeps that edge in place, so the bar
    // empties from the right.
    fill->transform().localPosition = {-kBarArtSize.x * 0.5f, 0.0f};
    auto* red = fill->AddComponent<engine::SpriteRenderer>();
    red->sprite = "ui/bar_fill_hp";
    red->pivot = {0.0f, 0.5f};
    red->sortingLayer = Sorting::kTexts - 1;
    // Groove and fill share a layer, so this order is what puts the fill on top.
    red->sortingOrder = 1;
    hero.hpFill = fill;
}

PlayerController* BuildHero() {
    // Created inactive, so the references below are set before the hero starts to run;
    // BuildBattleScene() switches it on.
    GameObject* object = engine::CreateObject("Player", nullptr, false);
    object->tag = "Player";
    object->layer = Layer::kPlayer;
    auto* hero = object->AddComponent<PlayerController>();
    hero->body = AddBody(*object, engine::RigidbodyType2D::Dynamic, kHero.mass);
    hero->bodyCollider = AddCircle(*object, kHero.bodyRadius, false);
    hero->normalLayer = Layer::kPlayer;
    hero->ghostLayer = Layer::kGhost;
    hero->magneticRange = kHero.magneticRange;
    AddShadow(*object, kHero.bodyRadius * 3.0f);

    GameObject* magnet = engine::CreateObject("Magnetic", &object->transform());
    magnet->tag = std::string(Tag::kMagnetic);
    magnet->layer = Layer::kPlayerSensor;
    // Unlike the ring below, this child gets no body of its own. Its size and the hero's
    // magneticRange come from the same setting, so the two agree at the start.
    auto* capsule = magnet->AddComponent<engine::CapsuleCollider2D>();
    capsule->SetSize(kHero.magneticRange);
    capsule->SetTrigger(true);
    hero->magnetic = capsule;

    // The ring's own body keeps enemies entering it apart from those touching the hero's body
    // circle.
    GameObject* ring = Sensor(*object, "TargetChecker");
    AddCircle(*ring, kHero.targetCheckerRadius, true);
    auto* targets = ring->AddComponent<TargetObjectCheck>();
    // Points at the hero, not at the ring that carries the component.
    targets->tr = object;
    hero->targetChecker = targets;

    // As a child with an offset, this point moves along with the hero.
    GameObject* follow = engine::CreateObject("ChasingTarget", &object->transform());
    follow->transform().localPosition = kHero.chasingTargetOffset;
    hero->chasingTarget = follow;
    BuildHpBar(*hero);
    return hero;
}

// The manager must already exist, because the finished camera is stored in it here; SetUpManager
// does not set that field.
void BuildCamera(GameSceneManager& manager) {
    GameObject* object = engine::CreateObject("Main Camera");
    auto* camera = object->AddComponent<engine::Camera2D>();
    camera->orthographicSize = kManager.cameraOrthographicSize;
    auto* chase = object->AddComponent<ChaseCamera>();
    chase->chasingSpeed = kChaseCamera.chasingSpeed;
    chase->minlimitX = kChaseCamera.minlimitX;
    chase->maxlimitX = kChaseCamera.maxlimitX;
    chase->minlimitY = kChaseCamera.minlimitY;
    chase->maxlimitY = kChaseCamera.maxlimitY;
    manager.MainCam = camera;
}

void SetUpManager(GameSceneManager& manager, PlayerController& hero) {
    manager.playerobj = hero.gameObject();
    manager.StageID = kManager.StageID;
    manager.spawnoffset = kManager.spawnoffset;
    // A single outer entry that holds all gem values, copied from the settings.
    manager.exps = {{.exp = {kManager.gemValues.begin(), kManager.gemValues.end()}}};
    manager.namedColor = kManager.namedColor;
    manager.middleBossColor = kManager.middleBossColor;
    manager.BossColor = kManager.BossColor;
    manager.damageFlashSeconds = kManager.damageFlashSeconds;
}

}  // namespace

// Layer rules come first, so the colliders made afterwards start under them. The HUD and the
// skills follow the hero because both builders take it as an argument.
void BuildBattleScene() {
    SetUpLayers();
    // Needed this early because the following builders write into it, yet it stays inactive until
    // they are done.
    GameObject* managerObject = engine::CreateObject("GameSceneManager", nullptr, false);
    auto* manager = managerObject->AddComponent<GameSceneManager>();
    BuildCamera(*manager);
    MapController* map = MapController::Build(kGround, {});
    // Reads the layout the map has just made, so the map has to be built first.
    manager->pathGrid = PathGrid::Build(kPathGrid, map->layout, {});
    BuildPools();
    PlayerController* hero = BuildHero();
    BattleHud::Build(*manager, *hero);
    SkillScene::Build(*manager, *hero);
    SetUpManager(*manager, *hero);
    engine::CreateObject("CharacterSelectManager")->AddComponent<CharacterSelectManager>()->player = hero;
    // The manager goes first, so it is already active when the hero is switched on.
    managerObject->SetActive(true);
    hero->gameObject()->SetActive(true);
}
