#pragma once
// The wallet: each change is a signed amount added to the stored total, written at
// once and mirrored in the currency bar's labels.
#include <string>

#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

class BoxManager;
struct Goods;

class GoodsManager : public engine::Behaviour {
public:
    static constexpr float kRefreshWaitSeconds = 0.01f;

    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> jewelText;
    engine::Ref<engine::Text> enhanceStoneText;
    engine::Ref<engine::Text> holywaterText;
    engine::Ref<engine::Text> fairyDustText;

    inline static engine::Ref<engine::Text> coint;
    inline static engine::Ref<engine::Text> jewelt;
    inline static engine::Ref<engine::Text> enhanceStone;
    inline static engine::Ref<engine::Text> holywatert;
    inline static engine::Ref<engine::Text> fairyDustt;

    // Each returns the stored amount after the change.
    static int SetCoin(int coin);
    static int SetJewel(int jewel);
    static int SetEnhanceStone(int EnhanceStone);
    static int SetHolyWater(int holywater);
    static int SetFairyDust(int fairyDust);

    // Plain digits below a million, then "{0:F1}M", from a billion "{0:F1}B".
    static std::string LabelText(int amount);
    // The stored amount plus the change, held inside the 32-bit range.
    static int SaturatedSum(int stored, int change);

    void Start() override;

private:
    engine::Routine RefreshLabels();
    static int Change(int Goods::*column, void (BoxManager::*store)(int), int change,
                      const engine::Ref<engine::Text>& label);
};
