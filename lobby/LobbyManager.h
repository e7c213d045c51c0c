#pragma once
// The lobby shell. When the lobby starts it sets the scene up from the save: the
// community invitation at the very first start, the test panel in test mode, and a
// moment later the selected hero's figure, its ridden mount, the accompanying pet, the
// equipment and the "new" markers. It also shows the companions: the ridden mount
// carries the hero at the hero's place; without one the best owned horse (or the first,
// as an invitation to the horse shop) waits aside. Tapping the hero makes it swing (or
// cast, when riding); tapping the pet makes it jump.
#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "core/records/Login.h"
#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

class EqiupManager;
class InfoPopup;
class InventoryManager;

class LobbyManager : public engine::Behaviour {
public:
    using SwitchChar = std::function<void(int)>;

    static constexpr int kMountCount = 4;
    static constexpr int kHeroCount = 2;
    static constexpr float kSetUpDelay = 0.03f;
    static constexpr int kActionLayer = 1;
    inline static constexpr std::string_view kAttackNormal = "Attack_Normal";
    inline static constexpr std::string_view kSkillMagic = "Skill_Magic";
    inline static constexpr std::string_view kJump = "Jump";

    // The hero switch, bound to SwitchCharacter by the set-up (class-wide, as the
    // inventory's switch button reaches it without a lobby reference).
    inline static SwitchChar switchChar;

    engine::ObjectHandle communityPopup;
    engine::ObjectHandle petShopButton;
    std::array<engine::ObjectHandle, kMountCount> horses;  // lobby mount figures by mount Idx
    engine::ObjectHandle setter;                            // the horse shown
    bool isRiding = false;
    engine::Ref<engine::Animator> playerAnim;  // the hero's, or the ridden horse's
    engine::Ref<engine::Animator> petAnim;
    engine::Ref<engine::SpriteRenderer> petSprite;
    std::array<engine::Ref<EqiupManager>, kHeroCount> figures;  // lobby figures by hero id
    engine::ObjectHandle heroStand;  // where the figure stands on foot
    engine::Ref<InventoryManager> inventory;
    std::array<engine::ObjectHandle, 2> newMarkers;  // 0 inventory, 1 skill collection
    engine::Ref<InfoPopup> infoPopup;
    engine::ObjectHandle testPanel;
    engine::Ref<engine::InputField> sameSkillField;
    engine::Ref<engine::InputField> killCountField;
    engine::Vec2 defaultPos{160.0f, -70.0f};
    engine::Vec2 playerPos{0.0f, -90.0f};
    engine::Vec2 petPos{-56.0f, -96.0f};

    static LobbyManager* Instance();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowNewMarker(int index, bool active);
    void Community(bool show);
    void ActionPlayer();
    void RideHorse();
    void AccomPet();
    void JumpPet();
    // False, with nothing changed, for an index that is not a hero of the catalogue.
    bool SwitchCharacter(int index);

private:
    engine::Routine SetUp();
    engine::Routine EndSwing(float seconds);
    void ShowTestPanel();
    void StoreTodayKills(const std::string& typed);
    void ShowNewMarkers();
    void Dress();
    EqiupManager* Figure() const;
    void ShowRiddenHorse(int ridden);
    void ShowWaitingHorse();
    void PlaceHorse(engine::GameObject& horse, engine::Vec2 position);

    std::optional<Login> login_;  // as stored when the lobby was created
    bool ownsSwitch_ = false;
    engine::RoutineHandle swingCo_;
    inline static engine::Ref<LobbyManager> instance;
};
