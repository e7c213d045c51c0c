/*
 * Passes game events to an analytics service once that service has reported itself ready. Init
 * starts a dependency check, Update polls it until an answer comes, and "available" leads to
 * InitializeService, which turns collection on and opens the gate. The event methods build a name
 * and optional parameters and go through Send, where events are printed for debugging, then
 * dropped or logged.
 */
#include "core/AnalyticsManager.h"

#include <fmt/format.h>

#include "core/DebugLog.h"
#include "core/Global.h"
#include "engine/scene/Singleton.h"

namespace {

void AnalyticsDebug(const std::string& line) {
    if (Global::isAnalyticsDebug) std::printf("%s\n", line.c_str());
}

}  // namespace

AnalyticsManager* AnalyticsManager::Instance() { return engine::SingletonInstance(instance, "AnalyticsManager"); }

void AnalyticsManager::Awake() { engine::RegisterPersistent(instance, this); }

void AnalyticsManager::Init(const std::string& sign_type, bool is_autoJoin, bool is_update) {
    // A repeated call does nothing once the service is up. SetService has to come before Init, or
    // no check starts and events keep being dropped.
    if (analyticsInitialized) return;
    isAutoJoin = is_autoJoin;
    isUpdate = is_update;
    if (Global::isAnalyticsSkip) return;
    signType = sign_type;
    if (!service_) return;
    checkPending_ = true;
    service_->CheckAndFixDependencies();
}

void AnalyticsManager::Update() {
    // checkPending_ is set only after Init has found a service, so service_ is used below without
    // a null check.
    if (!checkPending_) return;
    const auto status = service_->PollDependencyCheck();
    // No answer yet, so the check stays pending and is polled again on the next update.
    if (!status) return;
    checkPending_ = false;
    dependencyStatus = *status;
    if (dependencyStatus == "available") {
        InitializeService();
    } else {
        ErrorLog("Could not resolve all analytics dependencies: " + dependencyStatus);
    }
}

void AnalyticsManager::InitializeService() {
    service_->SetCollectionEnabled(true);
    service_->SetSessionTimeoutMinutes(kSessionTimeoutMinutes);
    analyticsInitialized = true;
    // An auto-join launch records at most the sign-up property and logs no event here.
    // Init("None", true, true) sets sign_up_method to None and skips both app_update and login,
    // even though isUpdate is true.
    if (isAutoJoin) {
        if (!signType.empty()) service_->SetUserProperty("sign_up_method", signType);
        return;
    }
    if (isUpdate) service_->LogEvent("app_update", {});
    service_->LogEvent("login", {});
}

void AnalyticsManager::OnApplicationPause(bool paused) { AnalyticsDebug(paused ? "------Pause" : "------Resume"); }

void AnalyticsManager::OnApplicationQuit() {
    // Another instance that is quitting must not clear the registered one.
    if (instance == this) instance.reset();
}

void AnalyticsManager::Send(const char* debugName, const std::string& eventName,
                            std::vector<engine::AnalyticsParameter> parameters) {
    // Printed before the checks, so the debug line also appears for events that are dropped.
    AnalyticsDebug(debugName);
    if (Global::isAnalyticsSkip || !analyticsInitialized || !service_) return;
    service_->LogEvent(eventName, parameters);
}

void AnalyticsManager::StageStart(const std::string& Difficult) { Send("------StageStart", "Play_" + Difficult); }

void AnalyticsManager::PlayUsingCharacter() {
    static const char* const kHeroNames[] = {"Swordman", "Archer"};
    const int hero = Global::selectedCharId;
    // Ids other than 0 and 1 send the bare name "Play_".
    const std::string name = hero >= 0 && hero < 2 ? kHeroNames[hero] : "";
    Send("------PlayUsingCharacter", "Play_" + name);
}

std::string AnalyticsManager::SurvivalSuffix(int difficult, int minute) {
    // The early minutes count at every difficulty, 15 and 18 from difficulty 2, and 21 to 30 at
    // exactly 3. So (2, 18) gives "_18m", while (1, 18) and (2, 21) give an empty string.
    const bool sent = [&] {
        switch (minute) {
            case 1: case 3: case 6: case 9: case 12: return true;
            case 15: case 18: return difficult >= 2;
            case 21: case 24: case 27: case 30: return difficult == 3;
            default: return false;
        }
    }();
    return sent ? fmt::format("_{}m", minute) : std::string();
}

void AnalyticsManager::SurvieRecord(int Difficult, int min) {
    const std::string suffix = SurvivalSuffix(Difficult, min);
    if (suffix.empty()) return;
    Send("------SurvieRecord", "Play_" + Global::difficultName + suffix);
}

void AnalyticsManager::StageClear(const std::string& Difficult) { Send("------StageClear", "Clear_" + Difficult); }

void AnalyticsManager::EvolveSkillOnStage(const std::string& Difficult) {
    Send("------EvolveSkillOnStage", "Evolve_Magic_" + Difficult);
}

void AnalyticsManager::GetSkill(const std::string& name) { Send("------GetSkill", "Get_" + name); }

void AnalyticsManager::FirstLogin() { Send("------Welcom to Duskhollow", "Start_App"); }

void AnalyticsManager::ClearGuideQuest(int Number) {
    Send("------ClearGuideQuest", "Clear_Guide_Quest_" + std::to_string(Number), {{"Guide Quest Clear", Number}});
}

void AnalyticsManager::DrawEquip(const std::string& action_ea) {
    Send("------DrawEquip", "Gacha_Item_" + action_ea, {{"CachaItem" + action_ea, action_ea}});
}

void AnalyticsManager::DrawEgg(const std::string& action_ea) {
    Send("------DrawEgg", "Gacha_egg_" + action_ea, {{"CachaEgg" + action_ea, action_ea}});
}

void AnalyticsManager::HatchEgg() { Send("------HatchEgg", "Hatch_egg"); }

void AnalyticsManager::UpgradeItem(int level) {
    // Two event names cover all levels, split after 50: level 50 sends Upgrade_Item_50 and level
    // 51 sends Upgrade_Item_100. The exact level travels as a parameter.
    Send("------UpgradeItem", level > 50 ? "Upgrade_Item_100" : "Upgrade_Item_50", {{"Upgrade Item to", level}});
}

void AnalyticsManager::DismantleItem() { Send("------DismantleItem", "Dismantle_Item"); }

void AnalyticsManager::GetHorse(const std::string& Name) { Send("------GetHorse", "Get_Horse_" + Name); }

void AnalyticsManager::UseJewel(const std::string& action_ea) {
    Send("------UseJewel", "UseJewel", {{"action_ea", action_ea}});
}

void AnalyticsManager::AdsView(const std::string& ads_position) { Send("------AdsView", ads_position); }

void AnalyticsManager::AdsRewarded(const std::string& ads_position) {
    Send("------AdsRewarded", "AdsRewarded", {{"adsPosition", ads_position}});
}
