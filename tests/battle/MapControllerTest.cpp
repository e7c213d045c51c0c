/*
 * Walks the hero over a ground made of a fixed block of tiles and checks that the block follows,
 * that the view stays covered and that a place looks the same when it is visited again.
 * MapController moves whole lines of tiles during physics steps, so the tests place the hero, run
 * steps and then survey the tiles. ObstacleLayout is also tested by itself, since it derives
 * obstacles from tile coordinates and a seed without needing a scene.
 */
#include "battle/MapController.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/battle/BattleTestScene.h"

namespace battle_test {
namespace {

using battle_settings::kGround;
using engine::Vec2;

// Half of a 640 by 360 view. The block of 9 by 7 tiles reaches 576 and 448 from its centre, which
// leaves 256 spare units sideways and 268 up and down.
constexpr Vec2 kHalfView{320.0f, 180.0f};

class MapControllerTest : public BattleScene {
protected:
    MapController* map = StartMap();

    MapController* StartMap() {
        // The behaviours are started here so that the tiles are in place before a test body reads
        // them.
        MapController* built = MapController::Build(kGround, {});
        StartBehaviours();
        return built;
    }

    // Goes through the columns only. The rows in gridY cover the same block, so adding them would
    // list tiles twice.
    std::vector<MapTile*> Tiles() const {
        std::vector<MapTile*> tiles;
        for (const MapInfo& column : map->gridX) {
            for (const auto& tile : column.grid) tiles.push_back(tile.get());
        }
        return tiles;
    }

    // The ground's covered rectangle: tile centres plus half a tile.
    std::pair<Vec2, Vec2> Covered() const {
        // The start values lie beyond any tile, so the first tile replaces both corners.
        Vec2 low{1e30f, 1e30f};
        Vec2 high{-1e30f, -1e30f};
        for (const MapTile* tile : Tiles()) {
            const Vec2 c = tile->transform()->position();
            low = {std::min(low.x, c.x), std::min(low.y, c.y)};
            high = {std::max(high.x, c.x), std::max(high.y, c.y)};
        }
        const Vec2 half{kGround.tileSize * 0.5f, kGround.tileSize * 0.5f};
        return {low - half, high + half};
    }

    bool ViewCovered(Vec2 centre) const {
        const auto [low, high] = Covered();
        return low.x <= centre.x - kHalfView.x && centre.x + kHalfView.x <= high.x &&
               low.y <= centre.y - kHalfView.y && centre.y + kHalfView.y <= high.y;
    }

    // Tile coordinate -> what stands on it.
    using Look = std::tuple<std::string, bool, std::string, float, float>;
    // Keyed by tile coordinate and not by tile object, because a moved tile stands for a different
    // coordinate. A tile without an active obstacle reports an empty sprite and a zero foot, so
    // leftovers from its previous place cannot make two equal tiles look different.
    std::map<std::pair<int, int>, Look> Survey() const {
        std::map<std::pair<int, int>, Look> looks;
        for (const MapTile* tile : Tiles()) {
            const engine::GridCell c = map->layout->TileAt(tile->transform()->position());
            const engine::GameObject* obstacle = tile->obstacle();
            const auto* art = obstacle->GetComponent<engine::SpriteRenderer>();
            const Vec2 foot = obstacle->activeSelf() ? obstacle->transform().position() : Vec2{};
            looks[{c.x, c.y}] = {tile->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite,
                                 obstacle->activeSelf(), obstacle->activeSelf() ? art->sprite : "", foot.x, foot.y};
        }
        return looks;
    }

    // Walks in steps of `stride`, checking the view after every physics step.
    void Walk(Vec2 to, float stride, int& uncoveredSteps) {
        Vec2 at = hero->transform().position();
        while (at != to) {
            at = Vec2::MoveTowards(at, to, stride);
            PlaceHero(at);
            Steps(1);
            if (!ViewCovered(at)) ++uncoveredSteps;
        }
    }
};

TEST_F(MapControllerTest, BuildsTheBlockAroundTheNearestLatticePoint) {
    EXPECT_EQ(map->gridX.size(), 9u);
    EXPECT_EQ(map->gridY.size(), 7u);
    for (const MapInfo& row : map->gridY) EXPECT_EQ(row.grid.size(), 9u);
    const auto [low, high] = Covered();
    EXPECT_EQ(low, (Vec2{-4.5f * 128.0f, -3.5f * 128.0f}));
    EXPECT_EQ(high, (Vec2{4.5f * 128.0f, 3.5f * 128.0f}));
    EXPECT_FLOAT_EQ(map->width, 128.0f);
    EXPECT_FLOAT_EQ(map->height, 128.0f);
}

TEST_F(MapControllerTest, KeepsTheViewOnGroundHoweverFarTheHeroWalks) {
    int uncovered = 0;
    // 13 units a step overshoots each tile edge a little: the block must not drift.
    Walk({30000.0f, 0.0f}, 13.0f, uncovered);
    Walk({30000.0f, -20000.0f}, 13.0f, uncovered);
    Walk({-5000.0f, 9000.0f}, 13.0f, uncovered);
    EXPECT_EQ(uncovered, 0);
}

TEST_F(MapControllerTest, ShiftsOneLinePerStepAndOnlyPastATile) {
    const auto before = Covered();
    // A hero 127 from the centre is still within one tile, so even three steps shift nothing. At
    // 129 both axes are due: the first step moves the block by 128 in x, and the second by 128 in
    // y.
    PlaceHero({127.0f, 127.0f});
    Steps(3);
    EXPECT_EQ(Covered(), before);

    PlaceHero({129.0f, 129.0f});
    Steps(1);
    EXPECT_EQ(Covered().first, (before.first + Vec2{128.0f, 0.0f}));
    EXPECT_EQ(Covered().second, (before.second + Vec2{128.0f, 0.0f}));
    Steps(1);
    EXPECT_EQ(Covered().first, (before.first + Vec2{128.0f, 128.0f}));
    EXPECT_EQ(map->verticalCount, 1);
    EXPECT_EQ(map->horizontalCount, 6);
}

TEST_F(MapControllerTest, ATileLooksTheSameEveryTimeItComesBack) {
    const auto start = Survey();
    int uncovered = 0;
    Walk({-3000.0f, 2000.0f}, 40.0f, uncovered);
    Walk({0.0f, 0.0f}, 40.0f, uncovered);
    int compared = 0;
    for (const auto& [coordinate, look] : Survey()) {
        const auto before = start.find(coordinate);
        // The block may come to rest up to one tile off on each axis, because it only shifts once
        // the hero is past a tile. Some coordinates then have no counterpart, but at least 8 * 6 =
        // 48 of the 63 remain, enough for the minimum of 40 below.
        if (before == start.end()) continue;
        EXPECT_EQ(look, before->second) << coordinate.first << "," << coordinate.second;
        ++compared;
    }
    EXPECT_GE(compared, 40);
}

TEST_F(MapControllerTest, ObstaclesYSortWithTheFieldAndAreSolid) {
    engine::GameObject* obstacle = nullptr;
    for (MapTile* tile : Tiles()) {
        if (tile->obstacle()->activeSelf()) obstacle = tile->obstacle();
    }
    ASSERT_NE(obstacle, nullptr);
    const auto* art = obstacle->GetComponent<engine::SpriteRenderer>();
    EXPECT_TRUE(art->ySort);
    EXPECT_EQ(art->sortingLayer, battle_settings::kFieldSortingLayer);
    EXPECT_EQ(obstacle->layer, battle_settings::kObstacleLayer);

    const Vec2 foot = obstacle->transform().position();
    engine::GameObject* ball = world.CreateObject("Ball");
    ball->transform().SetPosition(foot + Vec2{0.0f, -40.0f});
    auto* body = ball->AddComponent<engine::Rigidbody2D>();
    ball->AddComponent<engine::CircleCollider2D>()->SetRadius(4.0f);
    for (int step = 0; step < 60; ++step) {
        // The velocity is set again before each step because a collision would take it away.
        // Unhindered, 60 steps at 200 would carry the ball about 240 units, far past the foot that
        // is only 40 above it.
        body->SetVelocity({0.0f, 200.0f});
        Steps(1);
    }
    EXPECT_LT(body->position().y, foot.y);
}

TEST(ObstacleLayoutTest, TheSeedDecidesTheFieldAndTheStartStaysClear) {
    const ObstacleLayout layout(kGround);
    battle_settings::GroundSettings reseeded = kGround;
    reseeded.seed += 1;
    const ObstacleLayout other(reseeded);
    int placed = 0;
    int differing = 0;
    for (int y = -20; y < 20; ++y) {
        for (int x = -20; x < 20; ++x) {
            const auto here = layout.ObstacleAt({x, y});
            const auto again = layout.ObstacleAt({x, y});
            // Must be an ASSERT: the foot comparison below dereferences both optionals.
            ASSERT_EQ(here.has_value(), again.has_value());
            if (here) {
                EXPECT_EQ(here->foot, again->foot);
            }
            placed += here.has_value();
            differing += here.has_value() != other.ObstacleAt({x, y}).has_value();
        }
    }
    // The scan covers 40 * 40 = 1600 tiles, so between 480 and 800 of them must carry an obstacle.
    // Another seed must change whether there is one on more than 200 tiles.
    EXPECT_GT(placed, 1600 * 0.3);
    EXPECT_LT(placed, 1600 * 0.5);
    EXPECT_GT(differing, 200);
    // The nine tiles around the origin, where the hero starts, stay empty.
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) EXPECT_FALSE(layout.ObstacleAt({x, y})) << x << "," << y;
    }
}

TEST(ObstacleLayoutTest, FootprintsKeepTheirGapToTheTileEdges) {
    const ObstacleLayout layout(kGround);
    for (int y = -30; y < 30; ++y) {
        for (int x = -30; x < 30; ++x) {
            const auto obstacle = layout.ObstacleAt({x, y});
            if (!obstacle) continue;
            const Vec2 half = kGround.obstacles[obstacle->kind].footprint * 0.5f;
            const Vec2 offset = obstacle->foot - layout.TileCentre({x, y});
            // 64 is half a tile. The distance from the tile centre to the foot plus half the
            // footprint gives the outer edge, which may come no closer to the tile border than
            // edgeGap; the small extra absorbs float rounding.
            EXPECT_LE(std::abs(offset.x) + half.x, 64.0f - kGround.edgeGap + 1e-3f);
            EXPECT_LE(std::abs(offset.y) + half.y, 64.0f - kGround.edgeGap + 1e-3f);
        }
    }
}

}  // namespace
}  // namespace battle_test
