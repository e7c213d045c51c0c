/*
 * Checks text entry: which typed characters a field accepts, and how pointer clicks start and end
 * an edit. Fields built by MakeField share one list, ended, that collects the text of each
 * finished edit, so its contents show both how many edits ended and with what text.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/ui/UiTestScene.h"

namespace engine::test {
namespace {

class UiInputField : public UiScene {
protected:
    InputField* MakeField(const char* name, float x, bool numeric) {
        Image* box = MakeImage(canvas->rectTransform(), name, {x, 0, 80, 30});
        auto* field = box->gameObject()->AddComponent<InputField>();
        field->numeric = numeric;
        field->textComponent = MakeRect(box->rectTransform(), "Text", {0, 0, 80, 30})->gameObject()->AddComponent<Text>();
        field->onEndEdit.AddListener([this](const std::string& text) { ended.push_back(text); });
        return field;
    }
    Canvas* canvas = MakeCanvas();
    std::vector<std::string> ended;
};

TEST_F(UiInputField, ANumberFieldKeepsOnlyNumberCharactersAndShowsThem) {
    InputField* field = MakeField("Number", 0, true);
    // Characters are filtered one at a time, not validated as a number: the letters drop out, but
    // the minus sign stays even after digits.
    field->Type("1a2.5-x");
    EXPECT_EQ(field->text(), "12.5-");
    EXPECT_EQ(field->textComponent->text, "12.5-");
    InputField* free = MakeField("Free", 100, false);
    free->Type("이름 a");
    EXPECT_EQ(free->text(), "이름 a");
}

TEST_F(UiInputField, AClickFocusesAndAClickOnAnotherFieldEndsTheEdit) {
    InputField* first = MakeField("First", 0, true);
    InputField* second = MakeField("Second", 100, true);
    Frame();
    Tap({40, 15});
    EXPECT_TRUE(first->isFocused());
    // Changing the text while the field has focus must not count as finishing the edit; the entry
    // appears only when the click on the second field takes the focus away.
    first->SetTextWithoutNotify("42");
    EXPECT_TRUE(ended.empty());
    Tap({140, 15});
    EXPECT_FALSE(first->isFocused());
    EXPECT_TRUE(second->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"42"});
    second->gameObject()->SetActive(false);
    EXPECT_FALSE(second->isFocused()) << "a hidden field stops editing";
}

}  // namespace
}  // namespace engine::test
