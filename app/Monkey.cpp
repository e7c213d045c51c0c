/*
 * Plays the game at random by injecting input events. Step counts scenes and battles, then either
 * moves the current gesture along or, once the pause is over, rolls a new action. Taps and drags
 * become a Gesture that Continue spreads over several frames, while keys and gamepad presses go in
 * at once. Button targets come from the paint order and are confirmed with a raycast. The random
 * draws share one generator, so adding, removing or reordering a draw changes the rest of the run
 * for a given seed.
 */
#include "app/Monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "battle/GameSceneManager.h"
#include "core/AlertPopup.h"
#include "core/ScenesManager.h"
#include "core/SimpleButtonManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiPaintOrder.h"
#include "lobby/LobbyLayout.h"

namespace {

using engine::Vec2;

// How a restless player's hand moves, in seconds of game time.
constexpr float kShortestPause = 0.25f;
constexpr float kLongestPause = 1.2f;
constexpr float kShortestTap = 0.05f;
constexpr float kLongestTap = 0.2f;
constexpr float kShortestDrag = 0.15f;
constexpr float kLongestDrag = 1.5f;

// Out of 100: what the next action is.
constexpr int kButtonTapShare = 50;
constexpr int kAnywhereTapShare = 12;
constexpr int kDragShare = 18;
// The four shares add up to 90; the 10 left over go to gamepad presses, so raising a share here
// takes from those.
constexpr int kKeyShare = 10;

constexpr std::array kKeys{"Escape", "W", "A", "S", "D", "Up", "Down", "Left", "Right", "Space", "Return"};
constexpr std::array kPadButtons{"a", "b", "x", "y", "back", "start", "dpup", "dpdown", "dpleft", "dpright"};

// Climbs from the object through its parents to the nearest Button, since the graphic that is hit
// may be a label or icon inside one. Null in, or no button on the way up, gives null.
engine::Button* ButtonAround(engine::GameObject* object) {
    for (engine::Transform* at = object ? &object->transform() : nullptr; at; at = at->parent()) {
        if (auto* button = at->gameObject().GetComponent<engine::Button>()) return button;
    }
    return nullptr;
}

bool Pressable(const engine::Button* button) {
    return button && button->enabled() && button->IsInteractable() && button->gameObject()->activeInHierarchy();
}

// Buttons that end the game or leave it for another program: the lobby's quit
// question and the community page.
bool EndsThePlay(engine::World& world, const engine::Button* button) {
    // A spot with no button under it cannot end the play, so taps on empty space stay allowed.
    if (!button) return false;
    if (button->gameObject()->GetComponent<SimpleButtonManager>()) return true;
    for (const AlertPopup* alert : world.FindObjectsOfType<AlertPopup>()) {
        // An alert's button is barred only while its text is the quit question; with any other
        // text it stays a fair target.
        if (alert->basicButton.get() == button && alert->alertText &&
            alert->alertText->text == LobbyLayout::kQuitQuestion) {
            return true;
        }
    }
    return false;
}

engine::Button* ButtonAt(engine::World& world, Vec2 canvasPoint) {
    return ButtonAround(engine::RaycastUi(world, canvasPoint));
}

struct Target {
    engine::Button* button;
    Vec2 point;
};

// Every button a finger could press now: shown, interactable, not covered, and at
// its visible centre.
std::vector<Target> PressableButtons(engine::World& world) {
    std::vector<Target> targets;
    for (const engine::PaintedGraphic& painted : engine::CollectPaintOrder(world)) {
        if (!painted.graphic->raycastTarget || !painted.blocksRaycasts) continue;
        engine::Button* button = ButtonAround(painted.graphic->gameObject());
        if (!Pressable(button)) continue;
        // A button may be painted as several graphics. The first one that passes all the checks
        // supplies the point, and the rest are skipped so that the button is not drawn more often
        // than others.
        if (std::any_of(targets.begin(), targets.end(), [&](const Target& t) { return t.button == button; })) continue;
        // Only the unclipped part counts: a graphic spanning x 0 to 200 inside a clip of 100 to
        // 200 is pressed at x 150, not at 100 on the clip's edge.
        const engine::Rect area = engine::Rect::Intersect(painted.clip, painted.graphic->rectTransform().WorldBounds());
        if (area.isEmpty()) continue;
        const Vec2 centre = area.center();
        // Raycasting back at the centre drops buttons covered by something else there, such as a
        // popup.
        if (ButtonAt(world, centre) != button || EndsThePlay(world, button)) continue;
        targets.push_back({button, centre});
    }
    return targets;
}

}  // namespace

Monkey::Monkey(std::uint32_t seed) : random_(seed) {}

void Monkey::Step(engine::World& world, engine::PlatformInput& input) {
    CountScene(world);
    const double now = engine::Time::timeAsDouble;
    // A gesture under way blocks new actions, so there is never more than one pointer press at a
    // time.
    if (gesture_) {
        Continue(input, now);
        return;
    }
    if (now >= nextActionAt_) Act(world, input, now);
}

void Monkey::Act(engine::World& world, engine::PlatformInput& input, double now) {
    // Worked through the shares: 0 to 49 taps a button, 50 to 61 taps anywhere, 62 to 79 drags, 80
    // to 89 presses a key and 90 to 99 a gamepad button.
    const int roll = Index(100);
    bool acted = true;
    if (roll < kButtonTapShare) {
        // With no button to press, the tap lands anywhere instead; it counts as refused only if
        // that spot is barred too.
        acted = TapAButton(world) || TapAnywhere(world);
    } else if (roll < kButtonTapShare + kAnywhereTapShare) {
        acted = TapAnywhere(world);
    } else if (roll < kButtonTapShare + kAnywhereTapShare + kDragShare) {
        acted = Drag(world);
    } else if (roll < kButtonTapShare + kAnywhereTapShare + kDragShare + kKeyShare) {
        input.InjectKey(kKeys[static_cast<size_t>(Index(static_cast<int>(kKeys.size())))]);
        ++keys_;
    } else {
        input.InjectButton(kPadButtons[static_cast<size_t>(Index(static_cast<int>(kPadButtons.size())))]);
        ++padPresses_;
    }
    if (!acted) ++refused_;
    // A new gesture gets its pause from Continue when it ends. Keys, gamepad presses and refusals
    // are over already, so their pause starts now.
    if (!gesture_) nextActionAt_ = now + Uniform(kShortestPause, kLongestPause);
}

void Monkey::Continue(engine::PlatformInput& input, double now) {
    using Kind = engine::PointerEvent::Kind;
    constexpr auto kPointer = engine::InputState::kMousePointer;
    Gesture& g = *gesture_;
    // The first call only presses. Returning here keeps Down and Up in different frames, and
    // taking the start time now makes the hold last its full length from the press itself.
    if (!g.begun) {
        input.InjectPointer({Kind::Down, kPointer, g.from});
        g.begun = true;
        g.start = now;
        return;
    }
    // A 0.6 second drag is a quarter of the way along after 0.15 seconds. The cap at 1 makes a
    // long frame end exactly on the target, and a zero length finishes at once without dividing by
    // it.
    const double progress = g.seconds > 0.0 ? std::min(1.0, (now - g.start) / g.seconds) : 1.0;
    const Vec2 at = g.from + (g.to - g.from) * static_cast<float>(progress);
    // A tap has equal ends, so it sends no Move; a drag sends its last Move before the Up at the
    // same point.
    if (at != g.from) input.InjectPointer({Kind::Move, kPointer, at});
    if (progress < 1.0) return;
    input.InjectPointer({Kind::Up, kPointer, at});
    // g refers into gesture_, so it must not be used after this reset.
    gesture_.reset();
    nextActionAt_ = now + Uniform(kShortestPause, kLongestPause);
}

bool Monkey::TapAButton(engine::World& world) {
    const std::vector<Target> targets = PressableButtons(world);
    if (targets.empty()) return false;
    const Vec2 point = targets[static_cast<size_t>(Index(static_cast<int>(targets.size())))].point;
    gesture_ = Gesture{.from = point, .to = point, .seconds = Uniform(kShortestTap, kLongestTap)};
    ++taps_;
    return true;
}

bool Monkey::TapAnywhere(engine::World& world) {
    const Vec2 point = AnyPoint();
    // The spot is checked before the gesture exists, so a refusal leaves nothing to undo and sends
    // no event.
    if (EndsThePlay(world, ButtonAt(world, point))) return false;
    gesture_ = Gesture{.from = point, .to = point, .seconds = Uniform(kShortestTap, kLongestTap)};
    ++taps_;
    return true;
}

// A drag that starts or ends on a button may still click it, so neither end may
// rest on one that ends the play.
bool Monkey::Drag(engine::World& world) {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    if (EndsThePlay(world, ButtonAt(world, from)) || EndsThePlay(world, ButtonAt(world, to))) return false;
    gesture_ = Gesture{.from = from, .to = to, .seconds = Uniform(kShortestDrag, kLongestDrag)};
    ++drags_;
    return true;
}

// Retry loads the battle scene again, so a battle counts when its manager is new.
void Monkey::CountScene(const engine::World& world) {
    // While battle_ still refers to a manager the search is skipped, so one battle is counted once
    // however many frames it lasts.
    if (!battle_) {
        if (GameSceneManager* manager = world.FindObjectOfType<GameSceneManager>()) {
            battle_ = manager;
            ++battles_;
        }
    }
    const int scene = world.activeSceneIndex();
    // Counts entries, not frames. lastScene_ starts at -1, so a run that begins in the lobby has
    // that counted as its first visit.
    if (scene == lastScene_) return;
    lastScene_ = scene;
    if (scene == ScenesManager::kLobbyScene) ++lobbyVisits_;
}

std::string Monkey::Summary() const {
    return fmt::format("monkey: {} taps, {} drags, {} keys, {} gamepad presses, {} refused; "
                       "lobby entered {} times, {} battles\n",
                       taps_, drags_, keys_, padPresses_, refused_, lobbyVisits_, battles_);
}

float Monkey::Uniform(float min, float max) { return engine::Random::FloatFromRaw(random_(), min, max); }

int Monkey::Index(int count) { return engine::Random::IntFromRaw(random_(), 0, count); }

Vec2 Monkey::AnyPoint() {
    // Braces evaluate left to right, so x is drawn before y. As plain function arguments the order
    // would be unspecified and a seed might not repeat across compilers.
    return {Uniform(0.0f, engine::Canvas::kReferenceSize.x), Uniform(0.0f, engine::Canvas::kReferenceSize.y)};
}
