#include "battle/GameSceneManager.h"

#include <cstdint>
#include <limits>

#include "core/BoxManager.h"
#include "core/Global.h"
#include "core/ScenesManager.h"
#include "engine/scene/Singleton.h"

namespace {

struct TempCurrency {
    int Goods::*stored;
    void (BoxManager::*store)(int);
    int* temp;
};

}  // namespace

GameSceneManager* GameSceneManager::Instance() { return engine::SingletonInstance(instance, "GameSceneManager"); }

void GameSceneManager::CommitTempGoods(BoxManager& box) {
    const TempCurrency currencies[] = {
        {&Goods::Coin, &BoxManager::SetCoin, &Global::TempCoin},
        {&Goods::Jewel, &BoxManager::SetJewel, &Global::TempJewel},
        {&Goods::EnhanceStone, &BoxManager::SetEnhanceStone, &Global::TempEnhanceStone},
        {&Goods::HolyWater, &BoxManager::SetHolyWater, &Global::TempHolyWater},
        {&Goods::FairyDust, &BoxManager::SetFairyDust, &Global::TempFairyDust},
    };
    for (const TempCurrency& currency : currencies) {
        if (const auto goods = box.GetGoods()) {
            const int64_t stored = (*goods).*currency.stored;
            const int64_t sum = stored + *currency.temp;
            if (stored < sum && sum <= std::numeric_limits<int32_t>::max()) {
                (box.*currency.store)(static_cast<int>(sum));
            }
        }
        *currency.temp = 0;
    }
}

void GameSceneManager::Retry(int sceneId) {
    CommitTempGoods(*BoxManager::Instance());
    ScenesManager::TransScene(sceneId);
}
