/*
 * Moves a focus between UI controls by keys and shows it with a highlight frame. Submit merges
 * input, PollInput hands it to Handle, and AfterLateUpdate repairs the focus and places or hides
 * the frame once the frame's updates are done. A control can take the focus only if a pointer at
 * its centre would reach it, which HitTest decides from the paint order. Controls that lose the
 * focus go into history_, from which Refocus brings them back; pointerMode_ keeps the frame hidden
 * until a steering key is used.
 */
#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TabBar.h"
#include "engine/ui/UiPaintOrder.h"

namespace engine {

namespace {

bool IsInside(const GameObject& object, const GameObject& root) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        if (&t->gameObject() == &root) return true;
    }
    return false;
}

Vec2 Centre(const Selectable& control) { return control.rectTransform().WorldBounds().center(); }

float Area(const Selectable& control) {
    const Rect bounds = control.rectTransform().WorldBounds();
    return bounds.width * bounds.height;
}

// The pointer's view of the screen, collected once for many questions.
class HitTest {
public:
    explicit HitTest(World& world) : painted_(CollectPaintOrder(world)) {}

    GameObject* At(Vec2 point) const {
        // Walks from the last painted graphic to the first, so the topmost one under the point
        // decides, even if it belongs to no control.
        for (auto it = painted_.rbegin(); it != painted_.rend(); ++it) {
            if (!it->graphic->raycastTarget || !it->blocksRaycasts) continue;
            if (it->clip && !it->clip->Contains(point)) continue;
            if (it->graphic->rectTransform().Contains(point)) return it->graphic->gameObject();
        }
        return nullptr;
    }

    bool Reaches(const Selectable& control) const {
        if (!control.navigable || !control.isActiveAndEnabled() || !control.IsInteractable()) return false;
        // Only the centre is tested. A popup over it makes the control unreachable, while a label
        // or icon inside the control still counts as the control.
        const GameObject* hit = At(Centre(control));
        return hit && IsInside(*hit, *control.gameObject());
    }

private:
    std::vector<PaintedGraphic> painted_;
};

}  // namespace

FocusNavigator::FocusNavigator(World& world) : world_(world) {
    world_.AddSystem(this);
    current_ = this;
}

FocusNavigator::~FocusNavigator() {
    world_.RemoveSystem(this);
    if (current_ == this) current_ = nullptr;
}

void FocusNavigator::Submit(const NavigationInput& input) {
    // The latest move or tab step wins, whereas submit and pointer use stay set once any input
    // reports them.
    if (input.move != Vec2{}) pending_.move = input.move;
    pending_.submit = pending_.submit || input.submit;
    if (input.tabStep != 0) pending_.tabStep = input.tabStep;
    pending_.keys.insert(pending_.keys.end(), input.keys.begin(), input.keys.end());
    pending_.pointerUsed = pending_.pointerUsed || input.pointerUsed;
}

void FocusNavigator::PollInput() {
    // Taken out even while suspended, so keys pressed during that time are dropped and not
    // replayed afterwards.
    const NavigationInput input = std::exchange(pending_, {});
    if (suspended || input.Empty()) return;
    Handle(input);
}

void FocusNavigator::SceneUnloaded() {
    focused_.reset();
    history_.clear();
    highlight_.reset();
}

// The first key press after pointer use only brings the highlight back.
void FocusNavigator::Handle(const NavigationInput& input) {
    if (input.pointerUsed) pointerMode_ = true;
    // Shortcuts work in pointer mode too and leave it on. They come before Refocus, so the focus
    // is chosen from what they opened or closed.
    PressShortcuts(input.keys);
    const bool steering = input.move != Vec2{} || input.submit || input.tabStep != 0;
    if (!steering) return;
    // Has to be read before the next two lines, which clear pointer mode and may replace the
    // focus.
    const bool wasHidden = pointerMode_ || !focused_ || !IsReachable(*focused_);
    pointerMode_ = false;
    Refocus();
    // A tab step acts at once, even when the highlight was hidden.
    if (wasHidden && !input.tabStep) return;
    if (input.tabStep != 0) SwitchTab(input.tabStep);
    else if (input.submit) PressFocused();
    else Step(input.move);
}

void FocusNavigator::AfterLateUpdate() {
    if (suspended || pointerMode_) {
        HideHighlight();
        return;
    }
    Refocus();
    PlaceHighlight();
}

// Collects the whole paint order for one question; Reachable shares one collection among all
// controls.
bool FocusNavigator::IsReachable(const Selectable& control) const { return HitTest(world_).Reaches(control); }

std::vector<Selectable*> FocusNavigator::Reachable() const {
    const HitTest hits(world_);
    std::vector<Selectable*> reachable;
    for (Selectable* control : world_.FindObjectsOfType<Selectable>()) {
        if (hits.Reaches(*control)) reachable.push_back(control);
    }
    return reachable;
}

bool FocusNavigator::Focus(Selectable& control) {
    // A refused control leaves the present focus as it was.
    if (!IsReachable(control)) return false;
    SetFocus(&control);
    // Shows the frame at once, though in pointer mode AfterLateUpdate hides it again.
    PlaceHighlight();
    return true;
}

// Keeps a reachable focus; else goes back to the latest earlier one that is reachable
// again (a popup closed), else to the default of what is on screen.
void FocusNavigator::Refocus() {
    const std::vector<Selectable*> reachable = Reachable();
    auto isReachable = [&](const Selectable* control) {
        return control && std::find(reachable.begin(), reachable.end(), control) != reachable.end();
    };
    if (isReachable(focused_.get())) return;
    for (auto it = history_.rbegin(); it != history_.rend(); ++it) {
        if (isReachable(it->get())) {
            Selectable* earlier = it->get();
            // Turns the reverse iterator into a forward one to the same entry: in A, B, C with it
            // at B, std::next(it) is at A and its base is B. The entry goes before SetFocus, which
            // edits the history itself.
            history_.erase(std::next(it).base());
            SetFocus(earlier);
            return;
        }
    }
    // Null if nothing is reachable. The lost focus still enters the history, so it can return once
    // it is reachable.
    SetFocus(DefaultOf(reachable));
}

void FocusNavigator::SetFocus(Selectable* control) {
    if (focused_.get() == control) return;
    if (focused_) {
        // Drops empty entries and any older entry for the same control, so each control appears
        // once, at its latest place.
        std::erase_if(history_, [&](const Ref<Selectable>& entry) { return !entry || entry == focused_; });
        history_.push_back(focused_);
        if (history_.size() > kHistory) history_.erase(history_.begin());
    }
    focused_ = control;
}

Selectable* FocusNavigator::DefaultOf(const std::vector<Selectable*>& controls) {
    for (Selectable* control : controls) {
        if (control->defaultFocus) return control;
    }
    // Without a marked default, small controls are left out: only those with at least kLargeShare
    // of the largest area compete, and the topmost, then leftmost, of them wins.
    float largest = 0.0f;
    for (const Selectable* control : controls) largest = std::max(largest, Area(*control));
    Selectable* first = nullptr;
    Vec2 firstAt;
    for (Selectable* control : controls) {
        if (Area(*control) < largest * kLargeShare) continue;
        const Vec2 at = Centre(*control);
        // Canvas y points up, so a greater y is higher. Centres within half a unit count as one
        // row: at y 100.3 and 100.0 the one further left wins.
        const bool earlier = !first || at.y > firstAt.y + 0.5f || (std::abs(at.y - firstAt.y) <= 0.5f && at.x < firstAt.x);
        if (earlier) {
            first = control;
            firstAt = at;
        }
    }
    return first;
}

Selectable* FocusNavigator::NearestInDirection(const std::vector<Selectable*>& controls, const Selectable& from,
                                               Vec2 direction) {
    const Vec2 origin = Centre(from);
    Selectable* nearest = nullptr;
    float best = 0.0f;
    for (Selectable* control : controls) {
        if (control == &from) continue;
        const Vec2 offset = Centre(*control) - origin;
        // The part of the offset along the direction; controls beside or behind the origin are
        // passed over.
        const float ahead = offset.x * direction.x + offset.y * direction.y;
        if (ahead <= 0.5f) continue;
        const float side = std::abs(offset.x * direction.y - offset.y * direction.x);
        // Lower is better. Moving right by (1, 0) with an offset of (30, 10), ahead is 30 and side
        // is 10, so the score is 30 + 10 * kSideWeight: a control straight ahead beats one equally
        // far ahead but off to the side.
        const float score = ahead + kSideWeight * side;
        if (!nearest || score < best) {
            nearest = control;
            best = score;
        }
    }
    return nearest;
}

void FocusNavigator::Step(Vec2 direction) {
    if (!focused_) return;
    // With nothing in that direction the focus stays; it does not wrap round.
    if (Selectable* next = NearestInDirection(Reachable(), *focused_, direction)) SetFocus(next);
}

void FocusNavigator::PressFocused() {
    Selectable* control = focused_.get();
    // Calls the click handler directly with default event data, so no down or up events are sent.
    // The cast gives null without a focus or for a control that takes no clicks.
    if (auto* clickable = dynamic_cast<IPointerClickHandler*>(control)) clickable->OnPointerClick(PointerEventData{});
}

// The tab bar around the focus, else the first one on screen.
void FocusNavigator::SwitchTab(int step) {
    const HitTest hits(world_);
    TabBar* chosen = nullptr;
    for (TabBar* bar : world_.FindObjectsOfType<TabBar>()) {
        if (!bar->isActiveAndEnabled()) continue;
        // One reachable tab is enough for the bar to count as on screen.
        const bool onScreen = std::any_of(bar->tabs().begin(), bar->tabs().end(),
                                          [&](const Ref<Button>& tab) { return tab && hits.Reaches(*tab); });
        if (!onScreen) continue;
        if (focused_ && IsInside(*focused_->gameObject(), *bar->gameObject())) {
            chosen = bar;
            break;
        }
        if (!chosen) chosen = bar;
    }
    if (chosen) chosen->Step(step);
}

void FocusNavigator::PressShortcuts(const std::vector<std::string>& keys) {
    // Spares collecting the paint order in frames without keys.
    if (keys.empty()) return;
    std::vector<Button*> pressed;
    const HitTest hits(world_);
    for (KeyShortcut* shortcut : world_.FindObjectsOfType<KeyShortcut>()) {
        if (!shortcut->isActiveAndEnabled() || std::find(keys.begin(), keys.end(), shortcut->key) == keys.end()) continue;
        auto* button = shortcut->gameObject()->GetComponent<Button>();
        // A shortcut obeys the same rule as the focus, so a button covered by a popup does not
        // react to its key.
        if (button && hits.Reaches(*button)) pressed.push_back(button);
    }
    // Pressed after the search: a press may open or close what the search walked.
    for (Button* button : pressed) button->OnPointerClick(PointerEventData{});
}

void FocusNavigator::PlaceHighlight() {
    Selectable* control = focused_.get();
    if (!control || highlightSprite.empty()) {
        HideHighlight();
        return;
    }
    // One frame object serves all controls: it is made on first need and then moved from control
    // to control.
    if (!highlight_) {
        RectTransform* frame = RectTransform::Create("FocusHighlight", &control->rectTransform());
        auto* image = frame->gameObject()->AddComponent<Image>();
        image->sprite = highlightSprite;
        image->border = highlightBorder;
        image->type = ImageType::Sliced;
        // Otherwise the frame itself would be hit by pointers and by the reach test.
        image->raycastTarget = false;
        highlight_ = frame->gameObject();
    }
    Transform& frame = highlight_->transform();
    if (frame.parent() != control->transform()) frame.SetParent(control->transform(), false);
    // Repeated on every call, since the control may have gained children in the meantime.
    frame.SetAsLastSibling();
    RectTransform& rect = RectTransform::Of(*highlight_);
    // Anchored to the control's corners, the frame follows its size and extends past it by the
    // padding: with 4, a 100 by 30 control gets a frame of 108 by 38.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetOffsetMin({-highlightPadding, -highlightPadding});
    rect.SetOffsetMax({highlightPadding, highlightPadding});
    highlight_->SetActive(true);
}

void FocusNavigator::HideHighlight() {
    // Only switched off, so PlaceHighlight can use it again.
    if (highlight_) highlight_->SetActive(false);
}

}  // namespace engine
