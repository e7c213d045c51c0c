// The battle frame in its steady state: the game booted headless as it runs (null
// renderer, UI events, physics), a crowd of living enemies chasing a hero who keeps
// swinging, and gems lying about. Measured per second of battle against, in the same
// run, two bare b2Worlds: one holding every body of the battle's world (enemies, hero,
// sensors, gems, skill objects, walls) on the same layers, the other only the enemy
// circles. What the battle costs beyond the first is the game's own share; the second
// also counts the physics the battle asks for beyond a crowd.
//
// The crowd is placed here rather than waited for, so counts beyond the spawner's cap
// of 600 need no change to the game: the spawner simply adds nobody.
//
// The skills case gives the hero eight active skills at their highest level; with the
// hero's attack at 0 they hit, push and debuff without felling the crowd. It counts the
// live skill objects each frame, outside both clocks.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "app/SceneRegistry.h"
#include "battle/EnemyController.h"
#include "battle/GameSceneManager.h"
#include "battle/ObjectPoolManager.h"
#include "battle/PlayerController.h"
#include "core/AppManager.h"
#include "core/GameFiles.h"
#include "core/Global.h"
#include "core/ScenesManager.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Services.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "skills/SkillCaster.h"
#include "skills/SkillController.h"
#include "skills/SkillsManager.h"

namespace {

using Clock = std::chrono::steady_clock;
using engine::Vec2;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerSecond = 60;
constexpr float kStep = 0.02f;
constexpr int kStepsPerSecond = 50;
constexpr int kGems = 300;
constexpr int kWarmUpSeconds = 3;
constexpr int kMeasuredSeconds = 40;
// The kinds of a mid-battle wave.
constexpr int kWaveKinds[] = {2, 3, 4, 5, 6, 7, 8, 9};
// Eight active skills of every move type: Meteor, MagicBolt, Spirit, Orb, WindCutter,
// FireBall, FlameRoad, PhantomBlade.
constexpr int kBenchSkills[] = {4, 10, 11, 12, 13, 18, 21, 26};

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// Spread on a disc around the hero, as the crowd stands after a few waves.
Vec2 AroundHero(int index, float inner, float outer) {
    const float angle = static_cast<float>(index) * 2.39996f;
    const float t = engine::Random::value();
    return Vec2{std::cos(angle), std::sin(angle)} * (inner + (outer - inner) * t);
}

class BattleRun {
public:
    explicit BattleRun(int enemies, bool skills = false) {
        Global::ResetToDefaults();
        engine::Random::InitState(11);
        files_.dataDir = DUSKHOLLOW_DATA_DIR;
        files_.saveDir = saveDir_.string();
        std::filesystem::remove_all(saveDir_);
        std::string error;
        ok_ = files_.Prepare(error) && renderer_.LoadSprites(files_.ArtDir(), 1.0f);
        if (!ok_) return;
        engine::Services::renderer = &renderer_;
        world_ = std::make_unique<engine::World>();
        physics_ = std::make_unique<engine::PhysicsWorld>(*world_);
        events_ = std::make_unique<engine::EventSystem>(*world_);
        render_ = std::make_unique<engine::RenderSystem>(*world_, renderer_);
        RegisterScenes(*world_, files_);
        world_->LoadSceneImmediately(ScenesManager::kTitleScene);
        while (!AppManager::Instance()->isInitialized()) Frame();
        world_->LoadScene(ScenesManager::kBattleScene);
        Frame();
        while (GameSceneManager::Instance()->isPause) Frame();
        Populate(enemies);
        if (skills) LearnSkills();
        for (int i = 0; i < kWarmUpSeconds * kFramesPerSecond; ++i) Frame();
    }

    ~BattleRun() {
        render_.reset();
        events_.reset();
        physics_.reset();
        world_.reset();
        engine::Services::renderer = nullptr;
        std::filesystem::remove_all(saveDir_);
    }

    bool ok() const { return ok_; }
    void Frame() { world_->Frame(kFrame); }

    std::vector<EnemyController*> Enemies() const {
        std::vector<EnemyController*> living;
        for (EnemyController* enemy : world_->FindObjectsOfType<EnemyController>()) {
            if (!enemy->isDead) living.push_back(enemy);
        }
        return living;
    }

    Vec2 HeroPosition() const { return GameSceneManager::player->transform()->position(); }

    int SkillsAtHighestLevel() const {
        int held = 0;
        for (const int index : kBenchSkills) {
            const SkillCaster* caster = SkillsManager::Instance()->Caster(index);
            if (caster && caster->level == caster->MaxLv()) ++held;
        }
        return held;
    }

    // Skill objects are pooled: every one made so far, switched on or off, looked for once
    // a second; a search of every behaviour each frame would stir the caches between the
    // game's frames.
    std::vector<engine::ObjectHandle> SkillObjects() const {
        std::vector<engine::ObjectHandle> objects;
        for (const SkillController* skill : world_->FindObjectsOfType<SkillController>(true)) {
            objects.emplace_back(skill->gameObject());
        }
        return objects;
    }

    static int LiveAmong(const std::vector<engine::ObjectHandle>& objects) {
        return static_cast<int>(std::count_if(objects.begin(), objects.end(), [](const engine::ObjectHandle& object) {
            return object && object->activeInHierarchy();
        }));
    }

private:
    // The hero never falls and never kills, so the crowd stays as placed.
    void Populate(int enemies) {
        GameSceneManager* manager = GameSceneManager::Instance();
        manager->skipGameOver->SetIsOn(true);
        GameSceneManager::player->stat.ATK = 0.0f;
        ObjectPoolManager* pools = ObjectPoolManager::Instance();
        const Vec2 hero = HeroPosition();
        for (int i = 0; i < enemies; ++i) {
            const int kind = kWaveKinds[i % std::size(kWaveKinds)];
            Place(*pools->PopFromPool(manager->Enemies[static_cast<size_t>(kind)].Name), hero + AroundHero(i, 60, 380));
        }
        manager->spawnCount = enemies;
        for (int i = 0; i < kGems; ++i) Place(*pools->PopFromPool("ExpWhite"), hero + AroundHero(i, 120, 400));
    }

    void LearnSkills() {
        // Evolved hits add their debuff damage on top: once its activation has set its life,
        // the crowd gets the life to take them.
        while (!SkillsManager::Instance()->isReady()) Frame();
        for (int i = 0; i < kFramesPerSecond; ++i) Frame();
        for (EnemyController* enemy : Enemies()) enemy->MaxHP = enemy->Hp = 1e9f;
        SkillsManager* skills = SkillsManager::Instance();
        for (const int index : kBenchSkills) {
            SkillCaster* caster = skills->Caster(index);
            if (!caster) continue;
            // The casters took the hero's attack before the crowd came; the crowd must stay.
            caster->damage = 0.0f;
            skills->GetSkill(index);
            while (caster->level < caster->MaxLv()) caster->Levelup();
        }
    }

    static void Place(engine::GameObject& object, Vec2 at) {
        object.transform().SetPosition(at);
        object.SetActive(true);
    }

    std::filesystem::path saveDir_ = std::filesystem::temp_directory_path() / "duskhollow-bench-battle";
    GameFiles files_;
    engine::NullRenderer renderer_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::PhysicsWorld> physics_;
    std::unique_ptr<engine::EventSystem> events_;
    std::unique_ptr<engine::RenderSystem> render_;
    bool ok_ = false;
};

// The battle's layer matrix as Box2D filter bits, for the layers of the given objects.
class LayerBits {
public:
    explicit LayerBits(const std::vector<int>& layers) {
        for (const int layer : layers) {
            if (std::find(layers_.begin(), layers_.end(), layer) == layers_.end()) layers_.push_back(layer);
        }
    }

    bool fits() const { return layers_.size() <= 16; }

    b2Filter FilterOf(int layer) const {
        const engine::PhysicsWorld& physics = engine::PhysicsWorld::Current();
        b2Filter filter;
        filter.maskBits = 0;
        for (size_t i = 0; i < layers_.size(); ++i) {
            if (layers_[i] == layer) filter.categoryBits = static_cast<uint16_t>(1u << i);
            if (!physics.GetIgnoreLayerCollision(layer, layers_[i])) filter.maskBits |= static_cast<uint16_t>(1u << i);
        }
        return filter;
    }

private:
    std::vector<int> layers_;
};

const engine::Collider2D* ColliderOf(const b2Fixture& fixture) {
    // Box2D hands out user data only through a mutable fixture.
    return reinterpret_cast<const engine::Collider2D*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

int LayerOf(const b2Fixture& fixture) { return ColliderOf(fixture)->gameObject()->layer; }

std::vector<int> LayersOf(const b2World& world) {
    std::vector<int> layers;
    for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            layers.push_back(LayerOf(*fixture));
        }
    }
    return layers;
}

// Every body of the battle's world copied into a world of their own. The enemies are
// pushed toward the hero at the speed they move, as in the crowd below; every other
// body is put where the battle has it, once per frame and outside both clocks, and
// bodies the battle adds, removes, switches on or off come and go here too.
class BareMirror {
public:
    BareMirror(const std::vector<EnemyController*>& enemies, Vec2 hero)
        : world_(b2Vec2(0.0f, 0.0f)), hero_(hero), layers_(LayersOf(Battle())) {
        for (const EnemyController* enemy : enemies) speeds_.emplace(enemy->gameObject(), enemy->defaultSPD * kFrame);
        world_.SetContinuousPhysics(false);
    }

    bool ok() const { return layers_.fits(); }

    void Sync() {
        ++generation_;
        for (const b2Body* body = Battle().GetBodyList(); body; body = body->GetNext()) SyncBody(*body);
        std::erase_if(mirrors_, [this](auto& entry) {
            if (entry.second.generation == generation_) return false;
            world_.DestroyBody(entry.second.body);
            return true;
        });
    }

    void Step() {
        for (const auto& [battleBody, mirror] : mirrors_) {
            if (mirror.chaseSpeed <= 0.0f || !mirror.body->IsEnabled()) continue;
            const Vec2 at = engine::ToUnits(mirror.body->GetPosition());
            mirror.body->SetLinearVelocity(engine::ToMeters((hero_ - at).normalized() * mirror.chaseSpeed));
        }
        world_.Step(kStep, engine::PhysicsWorld::kVelocityIterations, engine::PhysicsWorld::kPositionIterations);
    }

private:
    struct Mirror {
        b2Body* body = nullptr;
        std::vector<float> shape;  // what the fixtures are: a changed one is built again
        float chaseSpeed = 0.0f;
        uint64_t generation = 0;
    };

    static const b2World& Battle() { return engine::PhysicsWorld::Current().box2dWorld(); }

    static std::vector<float> ShapeOf(const b2Body& body) {
        std::vector<float> shape{static_cast<float>(body.GetType())};
        for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            shape.insert(shape.end(), {static_cast<float>(fixture->GetType()), fixture->GetShape()->m_radius,
                                       fixture->IsSensor() ? 1.0f : 0.0f, static_cast<float>(LayerOf(*fixture))});
            AddPoints(*fixture->GetShape(), shape);
        }
        return shape;
    }

    static void AddPoints(const b2Shape& shape, std::vector<float>& out) {
        if (shape.GetType() == b2Shape::e_circle) {
            const b2Vec2 centre = static_cast<const b2CircleShape&>(shape).m_p;
            out.insert(out.end(), {centre.x, centre.y});
        } else if (shape.GetType() == b2Shape::e_polygon) {
            const auto& polygon = static_cast<const b2PolygonShape&>(shape);
            for (int i = 0; i < polygon.m_count; ++i) out.insert(out.end(), {polygon.m_vertices[i].x, polygon.m_vertices[i].y});
        }
    }

    void SyncBody(const b2Body& battle) {
        Mirror& mirror = mirrors_[&battle];
        std::vector<float> shape = ShapeOf(battle);
        if (!mirror.body || mirror.shape != shape) {
            if (mirror.body) world_.DestroyBody(mirror.body);
            mirror.body = Copy(battle);
            mirror.shape = std::move(shape);
            mirror.chaseSpeed = ChaseSpeedOf(battle);
        }
        mirror.generation = generation_;
        b2Body& bare = *mirror.body;
        if (bare.IsEnabled() != battle.IsEnabled()) bare.SetEnabled(battle.IsEnabled());
        if (mirror.chaseSpeed > 0.0f) return;
        if (bare.GetPosition() != battle.GetPosition() || bare.GetAngle() != battle.GetAngle()) {
            bare.SetTransform(battle.GetPosition(), battle.GetAngle());
        }
        bare.SetLinearVelocity(battle.GetLinearVelocity());
        if (bare.IsAwake() != battle.IsAwake()) bare.SetAwake(battle.IsAwake());
    }

    float ChaseSpeedOf(const b2Body& battle) const {
        const b2Fixture* fixture = battle.GetFixtureList();
        if (!fixture) return 0.0f;
        const auto speed = speeds_.find(ColliderOf(*fixture)->gameObject());
        return speed != speeds_.end() ? speed->second : 0.0f;
    }

    b2Body* Copy(const b2Body& battle) {
        b2BodyDef def;
        def.type = battle.GetType();
        def.position = battle.GetPosition();
        def.angle = battle.GetAngle();
        def.linearVelocity = battle.GetLinearVelocity();
        def.fixedRotation = battle.IsFixedRotation();
        def.awake = battle.IsAwake();
        def.enabled = battle.IsEnabled();
        def.linearDamping = battle.GetLinearDamping();
        def.gravityScale = battle.GetGravityScale();
        b2Body* body = world_.CreateBody(&def);
        for (const b2Fixture* fixture = battle.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            b2FixtureDef copy;
            copy.shape = fixture->GetShape();
            copy.isSensor = fixture->IsSensor();
            copy.density = fixture->GetDensity();
            copy.friction = fixture->GetFriction();
            copy.restitution = fixture->GetRestitution();
            copy.filter = layers_.FilterOf(LayerOf(*fixture));
            body->CreateFixture(&copy);
        }
        b2MassData mass;
        battle.GetMassData(&mass);
        body->SetMassData(&mass);
        return body;
    }

    b2World world_;
    Vec2 hero_;
    LayerBits layers_;
    std::map<const engine::GameObject*, float> speeds_;
    // Keyed by the battle's body; walked only to push the enemies, in no order that matters.
    std::unordered_map<const b2Body*, Mirror> mirrors_;
    uint64_t generation_ = 0;
};

// The battle's enemy bodies copied into a world of their own, each pushed toward the
// hero at the speed its enemy moves.
class BareCrowd {
public:
    BareCrowd(const std::vector<EnemyController*>& enemies, Vec2 hero) : world_(b2Vec2(0.0f, 0.0f)), hero_(hero) {
        const LayerBits layers(LayersOf(enemies));
        for (const EnemyController* enemy : enemies) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position = engine::ToMeters(enemy->transform()->position());
            def.fixedRotation = true;
            b2Body* body = world_.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = engine::ToMeters(enemy->gameObject()->GetComponent<engine::CircleCollider2D>()->radius());
            b2FixtureDef fixture;
            fixture.shape = &circle;
            fixture.density = 1.0f;
            fixture.filter = layers.FilterOf(enemy->gameObject()->layer);
            body->CreateFixture(&fixture);
            b2MassData mass;
            body->GetMassData(&mass);
            mass.mass = 1.0f;
            body->SetMassData(&mass);
            bodies_.push_back({body, enemy->defaultSPD * kFrame});
        }
        world_.SetContinuousPhysics(false);
    }

    void Step() {
        for (const Chaser& chaser : bodies_) {
            const Vec2 at = engine::ToUnits(chaser.body->GetPosition());
            chaser.body->SetLinearVelocity(engine::ToMeters((hero_ - at).normalized() * chaser.speed));
        }
        world_.Step(kStep, engine::PhysicsWorld::kVelocityIterations, engine::PhysicsWorld::kPositionIterations);
    }

private:
    static std::vector<int> LayersOf(const std::vector<EnemyController*>& enemies) {
        std::vector<int> layers;
        for (const EnemyController* enemy : enemies) layers.push_back(enemy->gameObject()->layer);
        return layers;
    }

    struct Chaser {
        b2Body* body;
        float speed;
    };
    b2World world_;
    Vec2 hero_;
    std::vector<Chaser> bodies_;
};

// One iteration is one second of battle (60 frames) and one second of each bare world
// (50 steps), interleaved frame by frame so that all see the same machine load.
void RunBattleSeconds(benchmark::State& state, bool skills) {
    const int count = static_cast<int>(state.range(0));
    BattleRun battle(count, skills);
    if (!battle.ok()) {
        state.SkipWithError("the game data or art is missing");
        return;
    }
    if (skills && battle.SkillsAtHighestLevel() != static_cast<int>(std::size(kBenchSkills))) {
        state.SkipWithError("the hero does not hold all eight skills at their highest level");
        return;
    }
    const std::vector<EnemyController*> enemies = battle.Enemies();
    BareMirror mirror(enemies, battle.HeroPosition());
    if (!mirror.ok()) {
        state.SkipWithError("the battle uses more layers than Box2D has filter bits");
        return;
    }
    BareCrowd crowd(enemies, battle.HeroPosition());
    double battleSeconds = 0.0;
    double mirrorSeconds = 0.0;
    double crowdSeconds = 0.0;
    double bareDue = 0.0;
    double skillObjects = 0.0;
    for (auto _ : state) {
        const std::vector<engine::ObjectHandle> skillObjectsMade =
            skills ? battle.SkillObjects() : std::vector<engine::ObjectHandle>{};
        double iterationSeconds = 0.0;
        for (int i = 0; i < kFramesPerSecond; ++i) {
            const Clock::time_point start = Clock::now();
            battle.Frame();
            iterationSeconds += Seconds(start, Clock::now());
            // Outside the clocks: the count is the benchmark's, the copying the mirror's.
            skillObjects += BattleRun::LiveAmong(skillObjectsMade);
            mirror.Sync();
            int steps = 0;
            for (bareDue += kFrame; bareDue >= kStep - 1e-6; bareDue -= kStep) ++steps;
            const Clock::time_point mirrorStart = Clock::now();
            for (int step = 0; step < steps; ++step) mirror.Step();
            const Clock::time_point crowdStart = Clock::now();
            for (int step = 0; step < steps; ++step) crowd.Step();
            mirrorSeconds += Seconds(mirrorStart, crowdStart);
            crowdSeconds += Seconds(crowdStart, Clock::now());
        }
        battleSeconds += iterationSeconds;
        state.SetIterationTime(iterationSeconds);
    }
    const double frames = static_cast<double>(state.iterations()) * kFramesPerSecond;
    state.counters["enemies"] = static_cast<double>(battle.Enemies().size());
    state.counters["frame_ms"] = battleSeconds * 1e3 / frames;
    state.counters["box2d_ms_per_60th"] = mirrorSeconds * 1e3 / frames;
    state.counters["crowd_box2d_ms_per_60th"] = crowdSeconds * 1e3 / frames;
    state.counters["ratio"] = battleSeconds / mirrorSeconds;
    state.counters["ratio_vs_crowd"] = battleSeconds / crowdSeconds;
    state.counters["frame_us_per_enemy"] = battleSeconds * 1e6 / (frames * count);
    state.counters["game_us_per_enemy"] = (battleSeconds - mirrorSeconds) * 1e6 / (frames * count);
    if (skills) {
        state.counters["skill_objects"] = skillObjects / frames;
        state.counters["skills_at_max"] = battle.SkillsAtHighestLevel();
    }
}

void BM_BattleSecondVsBareBox2D(benchmark::State& state) { RunBattleSeconds(state, false); }

void BM_BattleSecondWithEightSkillsVsBareBox2D(benchmark::State& state) { RunBattleSeconds(state, true); }

BENCHMARK(BM_BattleSecondVsBareBox2D)
    ->Arg(150)->Arg(300)->Arg(600)->Arg(1200)->Arg(2400)
    ->Iterations(kMeasuredSeconds)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_BattleSecondWithEightSkillsVsBareBox2D)
    ->Arg(600)
    ->Iterations(kMeasuredSeconds)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
