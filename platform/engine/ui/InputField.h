#pragma once

#include <string>

#include "platform/engine/Handle.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UIEvent.h"

namespace plat {

class Text;

// A one-line text entry. A tap focuses it (the caret goes to the end) and asks the system for typed text;
// typing inserts at the caret or replaces the selection, Backspace and Delete remove, Left/Right/Home/End
// move the caret (with Shift they extend the selection); Return, a tap outside or Deactivate ends the
// edit, Escape ends it with the text it had when it was focused. `onValueChanged` runs for every change
// of the text, `onEndEdit` when an edit ends. The value shows in `textComponent` without markup (typed
// "<" never becomes a tag); the caret blinks as a bar and the selection is tinted. Positions count
// characters (code points), not bytes.
class InputField : public Selectable, public IPointerClickHandler {
    PLAT_COMPONENT("InputField")
public:
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;
    Handle<Text> textComponent;
    Handle<Graphic> placeholder;  // shown while the value is empty
    int characterLimit = 0;       // 0: no limit
    bool readOnly = false;
    float caretBlinkRate = 0.85f;  // blinks per second
    std::string selectionColor = "#A8CEFF";

    const std::string& text() const { return m_text; }
    // Sets the value (cut to the limit), moves the caret to its end and runs onValueChanged when it changed.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);

    bool isFocused() const { return m_focused; }
    void ActivateInputField();
    void DeactivateInputField();

    int caretPosition() const { return m_caret; }
    void SetCaretPosition(int position);
    int selectionAnchorPosition() const { return m_anchor; }
    int selectionFocusPosition() const { return m_caret; }
    void SetSelection(int anchor, int focus);
    bool HasSelection() const { return m_anchor != m_caret; }
    std::string SelectedText() const;

    // What the frame's typed text and editing keys do, applied in that order (Update calls it).
    void ProcessFrameInput();

    void OnPointerClick(PointerEventData& e) override;
    void Fields(FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int Length() const;
    void Insert(const std::string& typed);
    void DeleteSelection();
    void Changed();
    void Refresh();

    std::u32string m_chars;  // the value, one element per character
    std::string m_text;      // the same in UTF-8
    std::u32string m_charsAtFocus;
    int m_caret = 0;
    int m_anchor = 0;
    bool m_focused = false;
    bool m_focusedThisFrame = false;
    float m_blink = 0.0f;
};

}  // namespace plat
