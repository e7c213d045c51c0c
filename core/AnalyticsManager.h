/*
 * Declares a persistent behaviour that owns the analytics service and lets events through only
 * once it is ready. SetService hands over the service, Init starts its dependency check, and
 * Update acts on the answer; from then on the event methods reach the service through Send.
 */
#pragma once
// Reports player activity to the analytics service. Events raised before the
// service is ready are dropped, not queued.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/AnalyticsService.h"
#include "engine/scene/GameObject.h"

class AnalyticsManager : public engine::Behaviour {
public:
    static constexpr int kSessionTimeoutMinutes = 30;

    bool analyticsInitialized = false;
    // Holds the answer of the last finished dependency check; "available" is the one value that
    // starts the service.
    std::string dependencyStatus = "unavailable";
    std::string signType = "Normal";
    bool isAutoJoin = false;
    bool isUpdate = false;

    static AnalyticsManager* Instance();
    // Takes ownership. Call it before Init, which starts no check without a service.
    void SetService(std::unique_ptr<engine::AnalyticsService> service) { service_ = std::move(service); }

    void Init(const std::string& sign_type, bool is_autoJoin, bool is_update);

    void StageStart(const std::string& Difficult);
    void PlayUsingCharacter();
    void SurvieRecord(int Difficult, int min);
    void StageClear(const std::string& Difficult);
    void EvolveSkillOnStage(const std::string& Difficult);
    void GetSkill(const std::string& name);
    void FirstLogin();
    void ClearGuideQuest(int Number);
    void DrawEquip(const std::string& action_ea);
    void DrawEgg(const std::string& action_ea);
    void HatchEgg();
    void UpgradeItem(int level);
    void DismantleItem();
    void GetHorse(const std::string& Name);
    void UseJewel(const std::string& action_ea);
    void AdsView(const std::string& ads_position);
    void AdsRewarded(const std::string& ads_position);

    // The minute suffix of a survival event, empty when that minute sends nothing.
    static std::string SurvivalSuffix(int difficult, int minute);

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void InitializeService();
    void Send(const char* debugName, const std::string& eventName,
              std::vector<engine::AnalyticsParameter> parameters = {});

    // True between Init's request and the answer Update receives; Update relies on service_ being
    // set in the meantime.
    bool checkPending_ = false;
    std::unique_ptr<engine::AnalyticsService> service_;
    inline static engine::Ref<AnalyticsManager> instance;
};
