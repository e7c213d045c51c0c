/*
 * Drives a battle with two endless routines: one advances the clock each frame, the other spawns a
 * wave and then waits the interval of the current minute. While isPause is set the clock stands
 * still and no new wave begins; level-ups, the loot box, the continue offer and the result all set
 * it through Pause. Start fills the spawn lists and the experience table before either routine
 * runs. The battle ends in ShowResultWin, which books records and moves the loot into the Temp
 * counters once, and Retry commits those counters before it changes the scene.
 */
#include "battle/GameSceneManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "battle/BattleRewards.h"
#include "battle/EnemyController.h"
#include "battle/GameOver.h"
#include "battle/JoyStickController.h"
#include "battle/ObjectPoolManager.h"
#include "battle/PathGrid.h"
#include "battle/PlayerController.h"
#include "battle/SpawnSchedule.h"
#include "core/AnalyticsManager.h"
#include "core/AppManager.h"
#include "core/BoxManager.h"
#include "core/DBManager.h"
#include "core/Global.h"
#include "core/RewardAdManager.h"
#include "core/ScenesManager.h"
#include "core/SoundManager.h"
#include "skills/SkillsManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/db/Transaction.h"
#include "engine/render/Camera2D.h"
#include "engine/scene/Singleton.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "skills/LootBoxManager.h"
#include "skills/LootPopup.h"

namespace {

// Ties a stored currency to the setter that writes it and the Temp counter that feeds it, so one
// loop in CommitTempGoods serves them all.
struct TempCurrency {
    int Goods::*stored;
    void (BoxManager::*store)(int);
    int* temp;
};

void PlaySound(int id) { SoundManager::Instance()->PlaySFX(id); }

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

void SetActive(const engine::ObjectHandle& object, bool active) {
    if (object) object->SetActive(active);
}

// An object that is active itself but sits under an inactive parent does not count as showing.
bool IsShowing(const engine::ObjectHandle& object) { return object && object->activeInHierarchy(); }

// Adds a run total to a Temp counter without leaving the 32-bit range.
void AddToTemp(int& temp, int amount) {
    if (amount <= 0) return;
    // The sum is made in 64 bits and then capped: 2,147,483,600 plus 100 gives 2,147,483,647
    // instead of wrapping to a negative number.
    temp = static_cast<int>(std::min<int64_t>(int64_t{temp} + amount, std::numeric_limits<int32_t>::max()));
}

}  // namespace

GameSceneManager* GameSceneManager::Instance() { return engine::SingletonInstance(instance, "GameSceneManager"); }

std::string GameSceneManager::ChangeDifficultStr(int difficult) {
    static constexpr std::array<const char*, 4> kNames{"Basic", "Hard", "Extreme", "Hell"};
    return difficult >= 0 && difficult < 4 ? kNames[static_cast<size_t>(difficult)] : "";
}

// ---- Set-up ------------------------------------------------------------------

void GameSceneManager::Awake() {
    instance = this;
    StageID = Global::stageID;
    BattleContext::Publish(*this, *this);
    if (playerobj) player = playerobj->GetComponent<PlayerController>();
    RewardAdManager* ads = RewardAdManager::Instance();
    ads->Reset(ads->adUnitID_InGame);
    // In the spawn time test WaveInterval reads Global::PeriodicSpawnTime, so this table is not
    // needed.
    if (!Global::isSpawnTimeTest) LoadSpawnIntervals();
}

void GameSceneManager::OnDestroy() {
    // Another manager may have taken over instance in its own Awake; only the current holder may
    // clear it.
    if (instance == this) instance.reset();
}

engine::GameObject* GameSceneManager::Hero() const { return player ? player->gameObject() : nullptr; }

engine::GameObject* GameSceneManager::HeroFollowPoint() const {
    if (player && player->chasingTarget) return player->chasingTarget.get();
    return Hero();
}

float GameSceneManager::HeroFacing() const { return PlayerController::switchScale.x; }

void GameSceneManager::LoadSpawnIntervals() {
    // The position in the table is the minute, 0 to 30, so it is emptied before filling; entries
    // left in front would shift every minute.
    periodicTime.clear();
    DBManager* gameData = DBManager::Instance();
    for (int minute = 0; minute < kScheduledMinutes; ++minute) {
        periodicTime.push_back(gameData->GetSpawnTimes(minute, Global::difficult));
    }
}

void GameSceneManager::Start() {
    // The Temp counters are global and outlive the scene, so takings that were not committed
    // before this point are dropped here.
    Global::TempCoin = Global::TempJewel = Global::TempEnhanceStone = 0;
    Global::TempHolyWater = Global::TempFairyDust = 0;
    SetActive(testUI, Global::isTestPlay);
    SetActive(testmodButton, Global::isTestPlay);
    // Has to precede the routines: SpawnEnemy works from the enemy lists, the difficulty and the
    // spawn radii set here.
    PrepareBattle();
    StartRoutine(BattleClock());
    StartRoutine(SpawnEnemy());
}

void GameSceneManager::PrepareBattle() {
    const float orthographicSize = MainCam ? MainCam->orthographicSize : engine::Camera2D::kDefaultOrthographicSize;
    // The width assumes a 16:9 view. A size of 9 with an offset of 1 gives radii of 17 across and
    // 10 up.
    spawnRadiusX = spawnoffset + orthographicSize / 9.0f * 16.0f;
    spawnRadiusY = orthographicSize + spawnoffset;
    Difficult = SpawnSchedule::SpawnDifficulty(Global::difficult);
    const AppManager* app = AppManager::Instance();
    Enemies = app->Enemies;
    spawnEnemyInfos.clear();
    for (const CharStat& row : Enemies) {
        // Rows keep the order of Enemies, and that order matters: SpawnEnemy takes the final boss
        // from the last entry and the middle boss from the one before it.
        if (Global::difficult >= row.SpawnDiff) spawnEnemyInfos.push_back(row);
    }
    needLvUp.clear();
    for (const NeedLvUpAdrenaline& row : app->needLvUps) needLvUp.push_back(row.Need);
    // The first entry is the need of level 0. An empty table leaves maxExp at the value it had.
    maxExp = needLvUp.empty() ? maxExp : static_cast<float>(needLvUp.front());
    if (expSlider) {
        expSlider->SetMaxValue(maxExp);
        expSlider->SetValue(0.0f);
    }
}

// ---- Clock -------------------------------------------------------------------

std::string GameSceneManager::ClockLabel() const {
    return engine::FormatValue(Min, "00") + ":" + engine::FormatValue(Sec, "00");
}

engine::Routine GameSceneManager::BattleClock() {
    for (;;) {
        if (!isPause) Sec += engine::Time::deltaTime;
        ShowClock();
        if (Sec >= kSecondsPerMinute) AddClockMinute();
        if (Global::isTestPlay) FrameCount();
        co_await engine::NextFrame{};
    }
}

// The label changes once a second; rebuilding its text every frame would show the same.
void GameSceneManager::ShowClock() {
    // Rounds to the nearest second, 12.4 to 12 and 12.5 to 13. The remembered values start at -1,
    // so the first call always writes the label.
    const int shownSecond = static_cast<int>(std::lround(Sec));
    if (Min == shownMinute_ && shownSecond == shownSecond_) return;
    shownMinute_ = Min;
    shownSecond_ = shownSecond;
    SetText(Timer, ClockLabel());
}

void GameSceneManager::AddClockMinute() {
    Sec = 0.0f;
    // SpawnEnemy compares Min with lastMin before a wave, so this step is what brings in the
    // enemies of the next minute.
    Min += 1;
    PlaySound(Global::GetCoinSFXId);
    coin += kCoinsPerMinute;
    if (lootsPopup) lootsPopup->AddCoin();
}

// ---- Experience --------------------------------------------------------------

void GameSceneManager::GetExp(int kind) {
    PlaySound(kExpSound);
    // Needs at least one set in exps; a kind beyond the end of that set throws.
    addExp = exps.front().exp.at(static_cast<size_t>(kind));
    // AddAdrenaline is a share on top of the gem: a gem of 10 with 0.2 gives 12.
    exp += addExp + addExp * player->AddAdrenaline;
    if (exp >= maxExp) LevelUP();
    RefreshExpView();
}

void GameSceneManager::RefreshExpView() {
    expPercent = exp / maxExp * 100.0f;
    SetText(ExpPer, engine::CsFormat("{0:F1}{1}", expPercent, "%"));
    if (expSlider) expSlider->SetValue(exp);
}

void GameSceneManager::LevelUP() {
    // Must come before newItemPopup is switched on, because Pause ignores calls while that popup
    // is showing.
    Pause(true);
    PlaySound(kLevelUpSound);
    level += 1;
    SetText(Level, engine::CsFormat("Lv.{0}", level));
    if (expSlider) expSlider->SetValue(maxExp);
    // The surplus carries over, so this uses the old need before it is replaced. With 25 of 20 the
    // new level starts at 5, and if the next need is 40, GetExp then shows 12.5 percent.
    exp -= maxExp;
    // The table must cover the longest battle; past its end the last need repeats.
    maxExp = static_cast<float>(needLvUp.at(std::min<size_t>(static_cast<size_t>(level), needLvUp.size() - 1)));
    if (expSlider) expSlider->SetMaxValue(maxExp);
    SetActive(newItemPopup, true);
}

void GameSceneManager::SkipSelectItem() {
    PlaySound(kExpSound);
    // The same entry that set the current maxExp after a level-up, held at the last one for levels
    // past the end. An empty table throws in the lookup below.
    const size_t entry = std::min<size_t>(static_cast<size_t>(level), needLvUp.size() - 1);
    // Skipping the choice pays a fifth of the current need, so a need of 100 gives 20.
    exp += kSkipExpShare * static_cast<float>(needLvUp.at(entry));
    RefreshExpView();
    // Takes effect only if newItemPopup and lootBox are already hidden; otherwise Pause returns
    // early and the battle stays paused.
    Pause(false);
}

// ---- Pause, kills, loot box ----------------------------------------------------

void GameSceneManager::Pause(bool on) {
    // An open popup holds the pause state, and neither pausing nor resuming gets through. Whoever
    // opens one pauses first, and whoever closes one hides it before resuming.
    if (IsShowing(newItemPopup) || IsShowing(lootBox)) return;
    isPause = on;
    if (stick) stick->RestStick();
    SetActive(stickObject, !on);
    if (player) player->Pause(on);
}

void GameSceneManager::CountingKillEnemy(int) {
    enemyCount += 1;
    SetText(EnemyCount, engine::CsFormat("{0}", enemyCount));
}

void GameSceneManager::ShowLootBox() {
    // Pausing comes first for the same reason as in LevelUP: once lootBox is showing, the call
    // would be ignored.
    Pause(true);
    if (lootBoxManager) lootBoxManager->ShowBox();
}

void GameSceneManager::ShowDamageEffect() {
    if (!DamageEffect) return;
    // A new blow restarts the flash at full strength. Two fades running together would overwrite
    // each other's alpha.
    StopRoutine(damageFlashCo_);
    damageFlashCo_ = StartRoutine(FadeDamageEffect());
}

engine::Routine GameSceneManager::FadeDamageEffect() {
    engine::Image* flash = DamageEffect.get();
    flash->gameObject()->SetActive(true);
    for (float left = damageFlashSeconds; left > 0.0f; left -= engine::Time::deltaTime) {
        // The alpha falls in a straight line with the time left: at 0.07 s of 0.35 s it is 0.2.
        if (flash) flash->color.a = left / damageFlashSeconds;
        co_await engine::NextFrame{};
        // The image may be destroyed during the wait, so the reference is read afresh after each
        // frame instead of trusting the old pointer.
        flash = DamageEffect.get();
        if (!flash) co_return;
    }
    flash->gameObject()->SetActive(false);
}

int GameSceneManager::LivingEnemies() const {
    int living = 0;
    // Searches the whole world on each call, so the cost grows with the field. Enemies already
    // dead but still present are left out.
    for (const EnemyController* enemy : engine::World::Current().FindObjectsOfType<EnemyController>()) {
        if (!enemy->isDead) ++living;
    }
    return living;
}

// ---- Spawning ------------------------------------------------------------------

engine::Routine GameSceneManager::SpawnEnemy() {
    for (;;) {
        if (!isPause) {
            // lastMin starts at -1, so the first wave that is not paused loads the list of its
            // minute.
            if (static_cast<float>(Min) != lastMin) RefreshSpawnList();
            // The index moves on only past regular rows. Erasing a boss row brings the next row to
            // the same index, and the boss is not asked for again until the list is refreshed.
            for (size_t i = 0; i < currentSpawnEnemy.size();) {
                // A copy, so the row stays valid across the waits below even if the list changes
                // meanwhile.
                const CharStat row = currentSpawnEnemy[i];
                if (SpawnSchedule::IsBattleBoss(row, Difficult, SpawnSchedule::kMiddleBossGrade)) {
                    // The boss comes from spawnEnemyInfos, not from the row that triggered it.
                    // This entry is the last but one, so the list needs at least two rows.
                    co_await SpawnBossObject(&middleBoss, spawnEnemyInfos.at(spawnEnemyInfos.size() - 2),
                                             kMiddleBossUpStat, middleBossColor);
                    currentSpawnEnemy.erase(currentSpawnEnemy.begin() + static_cast<std::ptrdiff_t>(i));
                } else if (SpawnSchedule::IsBattleBoss(row, Difficult, SpawnSchedule::kFinalBossGrade)) {
                    // Set before the placement waits, so a defeat from this moment on leads
                    // straight to the result without a continue.
                    appearBoss = true;
                    co_await SpawnBossObject(&Boss, spawnEnemyInfos.back(), kBossUpStat, BossColor);
                    currentSpawnEnemy.erase(currentSpawnEnemy.begin() + static_cast<std::ptrdiff_t>(i));
                } else {
                    // At the cap a regular row is passed over for this wave but stays in the list
                    // for later ones. Bosses are not held back by the cap.
                    if (spawnCount < SpawnSchedule::kMaxLivingEnemies) co_await SpawnRegular(row);
                    ++i;
                }
            }
        }
        // The wait also runs while paused, so after a resume the next wave comes only when the
        // current interval is over.
        co_await engine::Seconds{WaveInterval()};
    }
}

void GameSceneManager::RefreshSpawnList() {
    lastMin = static_cast<float>(Min);
    AnalyticsManager::Instance()->SurvieRecord(Global::difficult, Min);
    // Sets afresh how many regular enemies may be fortified in this minute. Nothing is set in
    // minute 0, and SpawnRegular fortifies none then either.
    if (Min >= 1) spawnFortifiedEnemyCount = engine::Random::Range(1, 3);
    SpawnSchedule::Refresh(currentSpawnEnemy, Enemies, Min);
    enemyLength = static_cast<int>(currentSpawnEnemy.size());
}

float GameSceneManager::WaveInterval() const {
    if (!Global::isSpawnTimeTest) return SpawnSchedule::Interval(periodicTime, Min);
    const std::vector<float> test(Global::PeriodicSpawnTime.begin(), Global::PeriodicSpawnTime.end());
    return SpawnSchedule::Interval(test, Min);
}

engine::Routine GameSceneManager::SpawnRegular(CharStat row) {
    engine::GameObject* object = ObjectPoolManager::Instance()->PopFromPool(row.Name);
    if (!object) co_return;
    // The object can be destroyed while its placement waits. The handle then reads as empty, where
    // the bare pointer would dangle.
    engine::ObjectHandle handle = object;
    co_await PlaceAndActivate(*object);
    if (!handle) co_return;
    auto* enemy = object->GetComponent<EnemyController>();
    if (enemy && Min >= 1 && spawnFortifiedEnemyCount >= 1) FortifiedEnemy(*enemy, kNamedUpStat, namedColor);
    // Counted after placement, so an enemy that the pool could not supply or that vanished while
    // waiting takes no room under the cap.
    spawnCount += 1;
    if (Global::isTestPlay) SetText(spawnEnemyCountText, std::to_string(spawnCount));
}

engine::Routine GameSceneManager::SpawnBossObject(engine::ObjectHandle* slot, CharStat poolRow, float upStat,
                                                  engine::Color color) {
    // The slot is one of the shared boss handles, so the boss stays reachable for others after
    // this routine ends. A boss already held there is used again instead of taking another from
    // the pool.
    if (!*slot) *slot = ObjectPoolManager::Instance()->PopFromPool(poolRow.Name);
    engine::GameObject* object = slot->get();
    // A boss that is already active is left as it is, neither moved nor fortified a second time.
    if (!object || object->activeSelf()) co_return;
    co_await PlaceAndActivate(*object);
    if (!*slot) co_return;
    if (auto* enemy = object->GetComponent<EnemyController>()) FortifiedEnemy(*enemy, upStat, color);
}

// Placement waits at least one frame, so a wave places one enemy per frame.
engine::Routine GameSceneManager::PlaceAndActivate(engine::GameObject& object) {
    engine::ObjectHandle handle = &object;
    SpawnPos(object.transform());
    co_await engine::NextFrame{};
    while (!walkable) co_await engine::NextFrame{};
    // Uses up the flag raised by SpawnPos, so the next placement has to raise it again.
    walkable = false;
    // Switched on after the move, so the enemy starts at its new position and not where the pool
    // left it.
    if (handle) handle->SetActive(true);
}

void GameSceneManager::SpawnPos(engine::Transform& target) {
    const engine::Vec2 hero = player ? player->transform()->position() : engine::Vec2{};
    // Draws points on the edge around the hero until the nearest grid node is walkable. The limit
    // keeps a blocked surrounding from holding up the frame; after the last try the latest point
    // is taken. Without a grid the first point is.
    for (int attempt = 0; attempt < kMaxSpawnPosTries; ++attempt) {
        spawnPos = SpawnSchedule::EdgePoint(hero, spawnRadiusX, spawnRadiusY,
                                            SpawnSchedule::Draw(spawnRadiusX, spawnRadiusY));
        if (!pathGrid) break;
        if (spawnPos != engine::Vec2{}) node = pathGrid->GetNearest(spawnPos);
        if (node.walkable) break;
    }
    // Raised however the search ended, since PlaceAndActivate waits for it before switching the
    // enemy on.
    walkable = true;
    target.SetPosition(spawnPos);
}

void GameSceneManager::FortifiedEnemy(EnemyController& enemy, float upStat, engine::Color color) {
    enemy.UpdateOutline(true, color, 1.0f);
    enemy.Fortify(upStat);
    // Bosses pass through here too and lower the same count, which can fall below zero.
    // SpawnRegular therefore asks for at least 1 instead of testing for zero.
    spawnFortifiedEnemyCount -= 1;
}

// ---- Hero down, continue and result ----------------------------------------------

void GameSceneManager::GameOver() {
    // While this toggle is on, a defeat has no effect at all.
    if (skipGameOver && skipGameOver->isOn()) return;
    // Blows that land after the battle has ended, or while the continue is offered,
    // must not end it twice.
    if (resultShown_ || (gameOver && gameOver->gameObject()->activeSelf())) return;
    // The continue is offered once per battle, and no longer once the final boss has been called.
    if (appearBoss || viewContinueAD) {
        ShowResultWin();
        return;
    }
    Pause(true);
    // With both popups hidden, the Pause(false) at the end of RestartCountdown is not refused.
    SetActive(newItemPopup, false);
    SetActive(lootBox, false);
    if (gameOver) gameOver->gameObject()->SetActive(true);
}

void GameSceneManager::RestartCount(bool isGameOver) { StartRoutine(RestartCountdown(isGameOver)); }

engine::Routine GameSceneManager::RestartCountdown(bool isGameOver) {
    SetActive(restartCountRoot, true);
    SetText(restartCountText, std::to_string(restartCount));
    SetText(m_restartCountText, std::to_string(restartCount));
    while (restartCount > 0) {
        if (restartCountTime < 1.0f) {
            restartCountTime += engine::Time::deltaTime;
            // Shrinks the number from 1.4 to 1.0 within each second, with 1.2 at the half. The
            // clamp covers the frame that overshoots the second.
            const float scale = 1.4f + (1.0f - 1.4f) * std::clamp(restartCountTime, 0.0f, 1.0f);
            if (countRect) countRect->transform()->localScale = {scale, scale};
        } else {
            restartCountTime = 0.0f;
            restartCount -= 1;
            SetText(restartCountText, std::to_string(restartCount));
            SetText(m_restartCountText, std::to_string(restartCount));
        }
        co_await engine::NextFrame{};
    }
    SetActive(restartCountRoot, false);
    // Ready for the next use. restartCountTime needs no reset, as each step down of the count
    // already sets it to zero.
    restartCount = 3;
    SoundManager::Instance()->ReplayBG();
    Pause(false);
    // The flag tells a continue from a plain resume; only the continue revives the hero.
    if (isGameOver && player) player->Resurrection();
}

void GameSceneManager::ShowResultWin() {
    if (resultShown_) return;
    // Set before anything is booked, so a second request, such as the continue countdown running
    // out, cannot book the same loot again.
    resultShown_ = true;
    Pause(true);
    // With no coins there is nothing to double, so the offer stays hidden.
    SetActive(adButton, coin > 0);
    if (gameOver) gameOver->gameObject()->SetActive(false);
    SetActive(resultWin, true);
    if (killBoss) {
        PlaySound(kClearSound);
        SetText(resultTitle, "Clear!");
        SetActive(Fanfare, true);
    } else {
        PlaySound(kLoseSound);
        SetText(resultTitle, "GameOver");
    }
    // Comes before the texts are filled, because booking replaces coin with the total that
    // includes the bonus.
    BookResult(*BoxManager::Instance(), *DBManager::Instance());
    FillResultTexts();
    if (coolDownIcons && SkillList) {
        // The icons are moved, not copied, so they leave the place they had during the battle.
        coolDownIcons->transform()->SetParent(SkillList->transform(), false);
        coolDownIcons->SetAnchoredPosition({0.0f, 0.0f});
    }
}

// The won items, the records, the unlock and the day's kills go in together.
void GameSceneManager::BookResult(BoxManager& box, DBManager& gameData) {
    engine::Transaction transaction(box.Db());
    if (killBoss) BookClear(box);
    BookRewards(box, gameData);
    transaction.Commit();
}

// Reading a stage's record for the first time creates it.
void GameSceneManager::EnsureStageRecord(BoxManager& box) const { box.GetBestScore(StageID); }

void GameSceneManager::BookClear(BoxManager& box) {
    EnsureStageRecord(box);
    // Read a second time because the first read may have been the one that created the record.
    const auto record = box.GetBestScore(StageID);
    // Clearing an easier difficulty leaves the record alone: with Clear at 2, a win on 1 is
    // skipped, while 2 and 3 are recorded.
    if (record && Global::difficult >= record->Clear) box.RecordClear(StageID, Global::difficult);
    AnalyticsManager::Instance()->StageClear(Global::difficultName);
}

void GameSceneManager::BookRewards(BoxManager& box, DBManager& gameData) {
    BattleRewards::StoreEquipment(box, gameData, getEquips);
    // The total is written back to coin, so the result window and the doubling both start from the
    // amount with the bonus. Without a player the hero's share is 0.
    coin = BattleRewards::CoinsWithBonus(coin, Global::difficult, player ? player->AddCoin : 0.0f);
    AddToTemp(Global::TempCoin, coin);
    AddToTemp(Global::TempJewel, jewel);
    AddToTemp(Global::TempEnhanceStone, enhanceStone);
    AddToTemp(Global::TempFairyDust, fairyDust);
    AddToTemp(Global::TempHolyWater, holyWater);
    // After a defeat BookClear has not run, so the record may not exist yet when NewRecordStage
    // needs it.
    EnsureStageRecord(box);
    box.NewRecordStage(StageID, Global::difficult, ClockLabel(), level, enemyCount);
    if (skillsManager) skillsManager->ResultSkillGet();
    BattleRewards::RecordDailyKills(box, gameData, enemyCount, engine::Clock::Now().Day());
}

void GameSceneManager::FillResultTexts() {
    SetText(Mode, ChangeDifficultStr(Global::difficult));
    SetText(playTimeText, ClockLabel());
    SetText(highestLevelText, engine::FormatValue(level, "#,0"));
    SetText(killEnemyText, engine::FormatValue(enemyCount, "#,0"));
    SetText(getCoinText, engine::FormatValue(coin, "#,0"));
}

void GameSceneManager::DoubleCoinAdView() {
    // The visible button is the guard: it is hidden below, so a second call changes nothing.
    if (!IsShowing(adButton)) return;
    // Doubled in 64 bits and capped: 1,500,000,000 becomes 2,147,483,647 instead of overflowing.
    const int doubled = static_cast<int>(std::min<int64_t>(int64_t{coin} * 2, std::numeric_limits<int32_t>::max()));
    coin = doubled;
    if (doubled > 0) {
        // Retry commits TempCoin, not coin, so it has to be doubled as well for the player to
        // receive the extra.
        Global::TempCoin =
            static_cast<int>(std::min<int64_t>(int64_t{Global::TempCoin} * 2, std::numeric_limits<int32_t>::max()));
    }
    SetText(getCoinText, std::to_string(coin));
    SetActive(adButton, false);
    AnalyticsManager::Instance()->AdsView("Get_douvle_Coin_ad");
}

bool GameSceneManager::CommitTempGoods(BoxManager& box) {
    const TempCurrency currencies[] = {
        {&Goods::Coin, &BoxManager::SetCoin, &Global::TempCoin},
        {&Goods::Jewel, &BoxManager::SetJewel, &Global::TempJewel},
        {&Goods::EnhanceStone, &BoxManager::SetEnhanceStone, &Global::TempEnhanceStone},
        {&Goods::HolyWater, &BoxManager::SetHolyWater, &Global::TempHolyWater},
        {&Goods::FairyDust, &BoxManager::SetFairyDust, &Global::TempFairyDust},
    };
    engine::Transaction transaction(box.Db());
    if (!transaction.IsActive()) return false;
    for (const TempCurrency& currency : currencies) {
        if (const auto goods = box.GetGoods()) {
            const int64_t stored = (*goods).*currency.stored;
            const int64_t sum = stored + *currency.temp;
            // The first test skips counters of zero or less. The second skips a sum that is too
            // large instead of capping it: 2,147,483,000 stored plus 1,000 stays as it was, while
            // 10 plus 5 becomes 15.
            if (stored < sum && sum <= std::numeric_limits<int32_t>::max()) {
                (box.*currency.store)(static_cast<int>(sum));
            }
        }
    }
    if (!transaction.Commit()) return false;
    // Only after the commit: clearing earlier would lose the takings when the write fails, and
    // leaving them filled would pay them again next time.
    for (const TempCurrency& currency : currencies) *currency.temp = 0;
    return true;
}

// A commit that cannot be written keeps the takings and the result window; the
// player is told and the next press writes them.
void GameSceneManager::Retry(int sceneId) {
    if (!CommitTempGoods(*BoxManager::Instance())) return;
    // The scene changes only after the commit, because Start of the next battle zeroes the Temp
    // counters.
    ScenesManager::TransScene(sceneId);
}

// ---- Test tools --------------------------------------------------------------------

void GameSceneManager::SetTestMod() {
    if (testUI) testUI->SetActive(!testUI->activeSelf());
}

// Moves the minute on without the coins and sound of AddClockMinute. Sec runs on, and the next
// wave loads the new minute's enemies.
void GameSceneManager::AddMin() { Min += 1; }

void GameSceneManager::SetKnockBack(float value) {
    // The value is a step added to the current power, so a negative one lowers it.
    KnockBackPow += value;
    SetText(KnockBackPowText, engine::FormatValue(KnockBackPow));
}

void GameSceneManager::FrameCount() {
    // Moves a tenth of the way to the latest frame time, which steadies the display: from 16 ms, a
    // frame of 26 ms gives 17 ms. It starts from zero, so the first readings show too many frames
    // per second.
    deltaTime += (engine::Time::deltaTime - deltaTime) * 0.1f;
    msec = deltaTime * 1000.0f;
    fps = 1.0f / deltaTime;
    SetText(FpsChecker, engine::CsFormat("{0:0.0} ms {1:0.} fps", msec, fps));
}
