#pragma once
// A daily free summon (equipment or eggs): five a day, ten minutes apart, then a wait
// until midnight. A use shows a rewarded ad and grants one summon when it was watched.
// The count and the next free moment live in AdsData (row 3 equipment, row 4 eggs) and
// in their Global mirrors.
#include <string>

#include "core/AlertPopup.h"
#include "core/RewardAdManager.h"
#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class SummonPopup;
class DrawBox;

enum class AdsType { Equip = 0, Pet = 1 };

class AdsButton : public engine::Behaviour {
public:
    static constexpr int kDailyUses = 5;
    static constexpr int kCoolDownMinutes = 10;
    static constexpr float kStartDelaySeconds = 0.03f;
    static constexpr int kEquipRow = 3;
    static constexpr int kPetRow = 4;
    inline static const std::string kCountFormat = "({0} / 5)";
    inline static const std::string kUsedUp = "횟수 소진 ";

    AdsType adsType = AdsType::Equip;
    int type = kEquipRow;
    engine::Ref<SummonPopup> summonPopup;
    engine::Ref<DrawBox> drawBox;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> buttonText;
    engine::Ref<AlertPopup> infoPopup;
    engine::Ref<RewardAdClient> adClient;
    engine::RoutineHandle AdsTimerCo;
    std::string typeString;

    void Start() override;
    void OnEnable() override;

    void Clicked();
    // Books one use: one fewer left, and the next free moment.
    void CompleteAds();
    // One pass of the label routine: a new day refills the count, then the count or the
    // time left shows.
    void RefreshLabel();

    // The moment after a use: midnight once no use is left, else ten minutes on.
    static engine::DateTime NextFreeMoment(int usesLeft, engine::DateTime now);

private:
    engine::Routine StartTimerAfterDelay();
    engine::Routine AdsTimer();
    void Grant();
    std::string& StoredDate() const;
    int StoredCount() const;
    void RestartTimer();
};
