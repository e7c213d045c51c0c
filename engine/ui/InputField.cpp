/*
 * Keeps the edited text and a single focus shared by all fields. A click moves the focus, Update
 * feeds the frame's input to the focused field, and each change is copied to the text component.
 * The end-edit event fires from EndEdit alone.
 */
#include "engine/ui/InputField.h"

#include "engine/platform/PlatformInput.h"

namespace engine {

namespace {

bool Accepts(char c, bool numeric) {
    if (!numeric) return true;
    return (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// Drops the last UTF-8 character.
void PopCharacter(std::string& text) {
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        // UTF-8 continuation bytes look like 10xxxxxx; removal stops after the lead byte, so a
        // two-byte character goes whole.
        if ((byte & 0xC0) != 0x80) break;
    }
}

}  // namespace

void InputField::SetTextWithoutNotify(std::string value) {
    text_ = std::move(value);
    Show();
}

bool InputField::isFocused() const { return focused_.get() == this; }

void InputField::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable() || isFocused()) return;
    // The other field's listeners run before this one takes the focus.
    if (InputField* other = focused_.get()) other->EndEdit();
    focused_ = this;
}

void InputField::Update() {
    if (!isFocused()) return;
    const InputState& input = PlatformInput::state();
    if (!input.text.empty()) Type(input.text);
    // Typed text goes in first, so a Backspace in the same frame removes its last character.
    if (input.KeyPressed("Backspace")) {
        PopCharacter(text_);
        Show();
    }
    if (input.KeyPressed("Return") || input.KeyPressed("Keypad Enter")) EndEdit();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Disabling drops the focus without reporting the text.
    if (isFocused()) focused_ = nullptr;
}

void InputField::Type(const std::string& typed) {
    for (const char c : typed) {
        if (Accepts(c, numeric)) text_.push_back(c);
    }
    Show();
}

void InputField::EndEdit() {
    // Cleared before the listeners run, so they see the field as no longer editing.
    if (isFocused()) focused_ = nullptr;
    onEndEdit.Invoke(text_);
}

void InputField::Show() {
    if (textComponent) textComponent->text = text_;
}

}  // namespace engine
