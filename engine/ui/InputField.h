#pragma once
// A one-line text field: a click puts it in editing, typed characters are appended
// (only digits, a sign and a point when `numeric`), Backspace removes the last
// character; Return, or a click on another field, ends the edit and reports the text.
// Only one field edits at a time.
#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler {
public:
    Ref<Text> textComponent;
    bool numeric = false;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Shows a text without reporting it.
    void SetTextWithoutNotify(std::string value);
    bool isFocused() const;

    void OnPointerClick(const PointerEventData& eventData) override;
    void Update() override;
    void OnDisable() override;

    // Editing from code, as the keyboard would.
    void Type(const std::string& typed);
    void EndEdit();

private:
    void Show();

    std::string text_;
    inline static Ref<InputField> focused_;
};

}  // namespace engine
