/*
 * Builds a hero out of layered sprite parts, builds the mount it can ride, and swaps item pictures
 * on the hero. Create makes a mirrored visual root holding the body, hands and item renderers,
 * with a hit box beside it; the item renderers stay blank until Equip gives them a picture.
 * CreateMount makes a similar tree with a seat node, and SeatOn hangs the hero's root on that seat
 * and switches off what remains of the on-foot model. Parts take their depth from the parent
 * object given at creation, plus a small bias per layer.
 */
#include "battle/HeroFigure.h"

#include "battle/BattleAnimations.h"
#include "battle/BattleSettings.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Services.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using engine::Vec2;

// Every part shares one canvas whose pivot is the feet; the hands turn about their centres.
constexpr Vec2 kPartPivot{0.5f, 0.047f};
// Hand positions in the root's space, before mirroring. They lie 13 apart in x, which is why
// kHandSwap carries a picture exactly from one hand to the other.
constexpr Vec2 kFrontHand{6.5f, 8.5f};
constexpr Vec2 kBackHand{-6.5f, 8.5f};
constexpr float kHandSwap = 13.0f;  // a back-hand weapon or a front-hand shield is moved a hand across
constexpr Vec2 kSlashArt{48.0f, 32.0f};
constexpr float kSlashCover = 1.2f;

// Draw order of the figure, back to front. The parts sort at the figure's feet, each
// a hair nearer than the one before, so figures as a whole pass behind each other.
enum PartOrder { kMount = 0, kBackItem, kBackArm, kBody, kArmour, kShoulders, kHair, kHelmet, kFrontArm, kFrontItem,
                 kSlash };
constexpr float kPartSortStep = 0.05f;

// One value is shared by the parts of a figure, so they have the same depth anchor and only the
// bias orders them among themselves.
struct Sorting {
    int layer = 0;
    engine::GameObject* feet = nullptr;
};

void SortAt(engine::SpriteRenderer& renderer, const Sorting& sorting, int order) {
    renderer.sortingLayer = sorting.layer;
    renderer.ySort = true;
    renderer.sortAnchor = sorting.feet;
    // The body at order 3 gets a bias of 0.15 and a front-hand item at order 9 gets 0.45, so the
    // item covers the body.
    renderer.sortBias = order * kPartSortStep;
}

engine::GameObject* Node(const std::string& name, engine::Transform& parent, Vec2 position = {}) {
    engine::GameObject* node = engine::CreateObject(name, &parent);
    node->transform().localPosition = position;
    return node;
}

// A part shows a picture only when there is one: an empty or missing picture leaves it
// blank rather than drawing the placeholder.
void ShowPicture(engine::SpriteRenderer* part, const std::string& sprite) {
    if (!part) return;
    part->sprite = sprite;
    const engine::Renderer* renderer = engine::Services::renderer;
    // With no renderer service the picture can't be looked up, so a non-empty name is then enough
    // to enable the part.
    part->SetEnabled(!sprite.empty() && (!renderer || renderer->Sprites().Contains(sprite)));
}

engine::SpriteRenderer* Part(const std::string& name, engine::Transform& parent, Vec2 position, int order,
                             const Sorting& sorting, const std::string& sprite = {}) {
    auto* renderer = Node(name, parent, position)->AddComponent<engine::SpriteRenderer>();
    ShowPicture(renderer, sprite);
    renderer->pivot = kPartPivot;
    SortAt(*renderer, sorting, order);
    return renderer;
}

// The hit box the swing switches on, under a scaled root so the reach-driven placement
// lands at arm's length.
engine::GameObject* CreateAttackPoint(engine::Transform& model, const battle_settings::AttackRoot& root,
                                      const Sorting& sorting) {
    engine::GameObject* attackRoot = Node("AttackRoot", model, root.position);
    attackRoot->transform().localScale = {root.scale, root.scale};
    engine::GameObject* point = Node("AttackPoint", attackRoot->transform());
    point->tag = std::string(battle_settings::Tag::kWeapon);
    point->layer = battle_settings::Layer::kPlayerAttack;
    auto* box = point->AddComponent<engine::BoxCollider2D>();
    box->SetSize(root.boxSize);
    box->SetTrigger(true);
    // The arc covers the hit box, whatever the reach scales it to; the art sweeps to the
    // right, the hit box lies to the figure's left at its default scale.
    engine::GameObject* arc = Node("Slash", point->transform());
    // Dividing by the art size leaves an arc 1.2 local units wide and high: 1.2 / 48 = 0.025
    // across and 1.2 / 32 = 0.0375 up. The minus sign turns the sweep to the left.
    arc->transform().localScale = {-kSlashCover / kSlashArt.x, kSlashCover / kSlashArt.y};
    auto* slash = arc->AddComponent<engine::SpriteRenderer>();
    slash->sprite = "battle/slash";
    SortAt(*slash, sorting, kSlash);
    slash->color = {1.0f, 1.0f, 1.0f, 0.8f};
    // The box starts inactive, and the arc is its child, so switching the box on or off shows or
    // hides both together.
    point->SetActive(false);
    return point;
}

}  // namespace

// For(1, 7) gives "items/slot0/item_7" and "items/slot0/item_7_2". The second name is built
// whether or not such a picture exists; ShowPicture deals with a missing one.
ItemSprites ItemSprites::For(int slot, int id) {
    const int kind = slot <= 1 ? 0 : slot;
    const std::string base = "items/slot" + std::to_string(kind) + "/item_" + std::to_string(id);
    return {base, base + "_2"};
}

HeroFigure* HeroFigure::Create(engine::Transform& parent, int heroId, int sortingLayer) {
    const Sorting sorting{sortingLayer, &parent.gameObject()};
    engine::GameObject* model = Node("Hero", parent);
    model->transform().localScale = {battle_settings::kHero.modelScale, battle_settings::kHero.modelScale};
    auto* figure = model->AddComponent<HeroFigure>();
    engine::GameObject* root = Node("Root", model->transform());
    // Only this root is mirrored. The hit box hangs from the model itself, so its placement is not
    // flipped.
    root->transform().localScale = {-1.0f, 1.0f};
    figure->Root = root;
    engine::Transform& r = root->transform();

    engine::Transform& backHand = Node("HandL", r, kBackHand)->transform();
    EquipParts& parts = figure->equipParts;
    // Pictures are placed from the feet, so a part under a hand is shifted back by the hand's
    // position: -6.5 + 6.5 = 0 returns it to the root's origin, while turning the hand node still
    // swings arm and item about the hand. The weapon goes 13 further left because its picture is
    // drawn for the front hand.
    const Vec2 fromBackHand = -kBackHand;
    parts.weapon_L = Part("weapon_L", backHand, fromBackHand + Vec2{-kHandSwap, 0}, kBackItem, sorting);
    parts.shiled_L = Part("shiled_L", backHand, fromBackHand, kBackItem, sorting);
    parts.arm_L = Part("arm_L", backHand, fromBackHand, kBackArm, sorting, "hero/hand_left");
    Part("body", r, {}, kBody, sorting, "hero/body");
    parts.armor = Part("armor", r, {}, kArmour, sorting);
    parts.back = Part("back", r, {}, kArmour, sorting);
    parts.shoulder_L = Part("shoulder_L", r, {}, kShoulders, sorting);
    parts.shoulder_R = Part("shoulder_R", r, {}, kShoulders, sorting);
    // Hair is kept as an object, not a renderer, because Equip hides it by deactivating the whole
    // node.
    figure->Hair = Part("Hair", r, {}, kHair, sorting, "hero/hair_" + std::to_string(heroId))->gameObject();
    parts.helmet_1 = Part("helmet_1", r, {}, kHelmet, sorting);
    parts.helmet_2 = Part("helmet_2", r, {}, kHelmet, sorting);
    engine::Transform& frontHand = Node("HandR", r, kFrontHand)->transform();
    const Vec2 fromFrontHand = -kFrontHand;
    parts.arm_R = Part("arm_R", frontHand, fromFrontHand, kFrontArm, sorting, "hero/hand_right");
    parts.weapon_R = Part("weapon_R", frontHand, fromFrontHand, kFrontItem, sorting);
    parts.shiled_R = Part("shiled_R", frontHand, fromFrontHand + Vec2{kHandSwap, 0}, kFrontItem, sorting);

    figure->attackPoint = CreateAttackPoint(model->transform(), battle_settings::kHero.onFoot, sorting);
    figure->animator = model->AddComponent<engine::Animator>();
    figure->animator->SetController(BattleAnimations::Hero());
    return figure;
}

engine::GameObject* HeroFigure::CreateMount(engine::Transform& parent, int mountIdx, int sortingLayer) {
    const Sorting sorting{sortingLayer, &parent.gameObject()};
    engine::GameObject* mount = Node("Mount", parent);
    engine::GameObject* root = Node("Root", mount->transform());
    root->transform().localScale = {-1.0f, 1.0f};
    auto* horse = Node("Horse", root->transform())->AddComponent<engine::SpriteRenderer>();
    ShowPicture(horse, "pets/mount_" + std::to_string(mountIdx));
    horse->pivot = {0.5f, 0.05f};
    SortAt(*horse, sorting, kMount);
    // SeatOn finds this node by the path "Root/Seat", so neither name can change alone. Being
    // under the mirrored root, the saddle offset is given for right-facing art.
    Node("Seat", root->transform(), battle_settings::kHero.saddle);
    CreateAttackPoint(mount->transform(), battle_settings::kHero.mounted, sorting);
    mount->AddComponent<engine::Animator>()->SetController(BattleAnimations::Mount());
    return mount;
}

// Leaves the figure untouched, still on foot, when the mount has no seat node or the figure has no
// root.
void HeroFigure::SeatOn(engine::GameObject& mount) {
    engine::Transform* seat = mount.transform().Find("Root/Seat");
    if (!seat || !Root) return;
    engine::Transform& root = Root->transform();
    root.SetParent(seat, false);
    root.localPosition = {};
    // The mount's root is already mirrored; keeping the hero's own -1 as well would turn the rider
    // to face right.
    root.localScale = {1.0f, 1.0f};
    // This must follow the reparenting, or the visible parts would vanish with the model. The
    // on-foot animator and hit box go inactive here.
    gameObject()->SetActive(false);
}

// Renderers are reached through stored references, not by path, so equipping still works after
// SeatOn has moved them. Slots outside 0 to 3 are ignored.
void HeroFigure::Equip(int slot, const ItemSprites& sprites, const EquipStat& item) {
    EquipParts& p = equipParts;
    switch (slot) {
        case 0: EquipHand(p.weapon_R.get(), p.shiled_R.get(), sprites.first, item); break;
        case 1: EquipHand(p.weapon_L.get(), p.shiled_L.get(), sprites.first, item); break;
        case 2:
            ShowPicture(p.armor.get(), sprites.first);
            ShowPicture(p.shoulder_L.get(), sprites.second);
            ShowPicture(p.shoulder_R.get(), sprites.second);
            break;
        case 3:
            ShowPicture(p.helmet_1.get(), sprites.first);
            // Any helmet other than item 11 hides the hair, and equipping item 11 brings it back.
            if (Hair) Hair->SetActive(item.ID == kHelmetKeepingHair);
            break;
        default: break;
    }
}

// Attack is tested first, so an item with ATK 5 and DEF 3 is held as a weapon. Showing one kind
// blanks the other in the same hand; an item with neither value above zero leaves the hand as it
// was.
void HeroFigure::EquipHand(engine::SpriteRenderer* weapon, engine::SpriteRenderer* shield, const std::string& sprite,
                           const EquipStat& item) {
    if (!weapon || !shield) return;
    if (item.ATK > 0.0f) {
        ShowPicture(weapon, sprite);
        ShowPicture(shield, {});
    } else if (item.DEF > 0.0f) {
        ShowPicture(shield, sprite);
        ShowPicture(weapon, {});
    }
}
