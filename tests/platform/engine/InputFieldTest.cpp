/*
 * Plays taps, keys and typed text into an InputField and checks its value, caret, selection, focus
 * and the text it shows. The fixture wires the field to a Text child and records both of its
 * events in lists. Type and Press queue input and then run one frame, and the field's reaction is
 * read after that frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/Text.h"

using namespace plat;

namespace {

class InputFieldTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* o = GameObject::Create("NameInput", nullptr, true);
        field = o->AddComponent<InputField>();
        shown = GameObject::Create("Text", o->transform(), true)->AddComponent<Text>();
        field->textComponent.Reset(shown);
        // The listeners capture the fixture, so the lists hold events in the order they were
        // raised.
        field->onValueChanged.AddListener([this](const std::string& v) { changes.push_back(v); });
        field->onEndEdit.AddListener([this](const std::string& v) { ends.push_back(v); });
        Frame();
    }
    void Type(const std::string& text) {
        Input::QueueText(text);
        Frame();
    }
    // All keys go down and up within one frame, so their order in the queue has to be kept:
    // Backspace, Left, Left act one after the other.
    void Press(std::initializer_list<KeyCode> keys) {
        for (KeyCode k : keys) {
            Input::QueueKey(k, true);
            Input::QueueKey(k, false);
        }
        Frame();
    }
    InputField* field = nullptr;
    Text* shown = nullptr;
    std::vector<std::string> changes, ends;
};

}  // namespace

TEST_F(InputFieldTest, ATapFocusesItAndTypingEditsAtTheCaret) {
    PointerEventData e;
    field->OnPointerClick(e);
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(Input::TextInputWanted()) << "the system is asked for typed text";
    Type("Hero");
    Type("ï");  // characters, not bytes
    EXPECT_EQ(field->text(), "Heroï");
    EXPECT_EQ(field->caretPosition(), 5);
    // Backspace takes the whole two-byte ï and leaves the caret at 4; two steps left put it at 2,
    // so X lands between "He" and "ro".
    Press({KeyCode::Backspace, KeyCode::LeftArrow, KeyCode::LeftArrow});
    Type("X");
    EXPECT_EQ(field->text(), "HeXro");
    Press({KeyCode::Home, KeyCode::Delete});
    EXPECT_EQ(field->text(), "eXro");
    Press({KeyCode::End});
    EXPECT_EQ(field->caretPosition(), 4);
    // One entry for each edit; the caret moves in between report nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"Hero", "Heroï", "Hero", "HeXro", "eXro"}));
    EXPECT_TRUE(ends.empty());
    Press({KeyCode::Return});
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(Input::TextInputWanted());
    EXPECT_EQ(ends, (std::vector<std::string>{"eXro"}));
    Type("ignored");
    EXPECT_EQ(field->text(), "eXro") << "no typing without the focus";
}

TEST_F(InputFieldTest, ShiftSelectsAndTypingReplacesTheSelection) {
    field->SetText("abcdef");
    field->ActivateInputField();
    Frame();
    // Queued without a frame of its own: it is handled in the frame Press runs and stays held, so
    // the arrows extend the selection from 6 down to 3.
    Input::QueueKey(KeyCode::LeftShift, true);
    Press({KeyCode::LeftArrow, KeyCode::LeftArrow, KeyCode::LeftArrow});
    EXPECT_EQ(field->selectionAnchorPosition(), 6);
    EXPECT_EQ(field->selectionFocusPosition(), 3);
    EXPECT_EQ(field->SelectedText(), "def");
    // The release is queued ahead of the text and takes effect in the frame that Type runs.
    Input::QueueKey(KeyCode::LeftShift, false);
    Type("Z");
    EXPECT_EQ(field->text(), "abcZ");
    EXPECT_FALSE(field->HasSelection());
    field->SetSelection(0, 2);
    Press({KeyCode::Backspace});
    EXPECT_EQ(field->text(), "cZ");
    // Left without Shift drops a selection at its start.
    field->SetSelection(2, 0);
    // The selection was given backwards, 2 then 0; RightArrow still collapses it to its higher
    // end, 2.
    Press({KeyCode::RightArrow});
    EXPECT_EQ(field->caretPosition(), 2);
    EXPECT_FALSE(field->HasSelection());
}

TEST_F(InputFieldTest, LimitEscapeAndMarkupAreHandledSafely) {
    field->characterLimit = 5;
    field->ActivateInputField();
    Frame();
    Type("abc\ndefgh");  // a line break is no part of a one-line value
    // The dropped line break uses up none of the limit of 5; otherwise only "abcd" would fit.
    EXPECT_EQ(field->text(), "abcde");
    Press({KeyCode::Escape});
    EXPECT_EQ(field->text(), "") << "Escape gives back the text it had when focused";
    EXPECT_FALSE(field->isFocused());
    // Escape ends the edit too, and the event carries the restored text, not the abandoned one.
    EXPECT_EQ(ends, (std::vector<std::string>{""}));

    // Typed markup stays text: shown without rich text, so "<b>" is no tag.
    field->characterLimit = 0;
    field->ActivateInputField();
    Frame();
    Type("<b>x");
    EXPECT_FALSE(shown->richText());
    // While the field is focused the value is only searched for, as the shown string may hold
    // more; after the edit it must match exactly.
    EXPECT_NE(shown->text().find("<b>x"), std::string::npos);
    field->DeactivateInputField();
    EXPECT_EQ(shown->text(), "<b>x");
    field->SetText("plain");
    EXPECT_TRUE(shown->richText());
    EXPECT_EQ(shown->text(), "plain");

    // Read-only moves the caret but never edits.
    field->readOnly = true;
    field->ActivateInputField();
    Frame();
    Type("zz");
    Press({KeyCode::Backspace});
    EXPECT_EQ(field->text(), "plain");
    // A second field taking the focus ends the first one's edit.
    InputField* other = GameObject::Create("Other", nullptr, true)->AddComponent<InputField>();
    other->ActivateInputField();
    // No frame runs in between: the focus has already moved when ActivateInputField returns.
    EXPECT_FALSE(field->isFocused());
    EXPECT_TRUE(other->isFocused());
}
