/*
 * Edits one line of text: system typing and key presses change an array of code points, and each
 * change is then shown through a Text component. While focused, Update feeds the frame's input to
 * ProcessFrameInput, which edits m_chars, lets Changed rebuild the UTF-8 copy and notify, then
 * calls Refresh to redraw. Caret and anchor are indices into m_chars from 0 to Length(), and the
 * selection lies between them in either order. A file-wide pointer names the one focused field, so
 * focusing another ends the first one's edit.
 */
#include "platform/engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "platform/core/MainLoop.h"
#include "platform/core/TextEncoding.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/ui/Text.h"

namespace plat {

PLAT_REGISTER_COMPONENT(InputField);

namespace {
// The field that has the typed text; only one at a time.
InputField* g_focused = nullptr;
}  // namespace

int InputField::Length() const {
    return static_cast<int>(m_chars.size());
}

// Cleaning comes before cutting, so dropped characters use up none of the limit: with a limit of
// 3, "a", a line break and "bcd" give "abc". Caret and anchor move to the new end because their
// old indices may lie beyond it.
void InputField::SetTextWithoutNotify(const std::string& value) {
    m_chars = TextEncoding::DecodeUtf8(TextEncoding::SanitizeUtf8(value));
    // One line: line breaks and other control characters do not belong in the value.
    std::erase_if(m_chars, [](char32_t c) { return c < 0x20 || c == 0x7F; });
    if (characterLimit > 0 && Length() > characterLimit)
        m_chars.resize(static_cast<std::size_t>(characterLimit));
    m_text = TextEncoding::EncodeUtf8(m_chars);
    m_caret = m_anchor = Length();
    Refresh();
}

// Compares the stored text, not the argument, so a value that comes out the same after cleaning
// and cutting raises no event.
void InputField::SetText(const std::string& value) {
    const std::string before = m_text;
    SetTextWithoutNotify(value);
    if (m_text != before) onValueChanged.Invoke(m_text);
}

void InputField::SetCaretPosition(int position) {
    m_caret = m_anchor = std::clamp(position, 0, Length());
    m_blink = 0;
    Refresh();
}

// The two ends may come in either order; the caret takes `focus`, and the anchor stays put when
// Shift and an arrow extend the selection.
void InputField::SetSelection(int anchor, int focus) {
    m_anchor = std::clamp(anchor, 0, Length());
    m_caret = std::clamp(focus, 0, Length());
    Refresh();
}

std::string InputField::SelectedText() const {
    const int from = std::min(m_anchor, m_caret), to = std::max(m_anchor, m_caret);
    return TextEncoding::EncodeUtf8(std::u32string_view(m_chars).substr(from, to - from));
}

void InputField::ActivateInputField() {
    if (m_focused || !IsInteractable()) return;
    // The former field lets go first: it turns text input off and runs its onEndEdit before this
    // field takes the focus and turns input on again.
    if (g_focused && g_focused != this) g_focused->DeactivateInputField();
    g_focused = this;
    m_focused = true;
    m_focusedThisFrame = true;
    // Kept for Escape, which puts this value back.
    m_charsAtFocus = m_chars;
    m_caret = m_anchor = Length();
    m_blink = 0;
    Input::SetTextInputWanted(true);
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!m_focused) return;
    // Cleared before anything else, so a repeated call returns early and onEndEdit runs once per
    // edit.
    m_focused = false;
    if (g_focused == this) {
        g_focused = nullptr;
        Input::SetTextInputWanted(false);
    }
    m_anchor = m_caret;
    Refresh();
    // Comes last, so a handler finds the field already unfocused and redrawn.
    onEndEdit.Invoke(m_text);
}

// With nothing selected this erases zero characters, so Insert can call it without a check. It
// leaves m_text behind m_chars; the caller must see that Changed runs.
void InputField::DeleteSelection() {
    const int from = std::min(m_anchor, m_caret), to = std::max(m_anchor, m_caret);
    m_chars.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    m_caret = m_anchor = from;
}

void InputField::Insert(const std::string& typed) {
    std::u32string chars = TextEncoding::DecodeUtf8(TextEncoding::SanitizeUtf8(typed));
    std::erase_if(chars, [](char32_t c) { return c < 0x20 || c == 0x7F; });
    // Input made up only of control characters stops here and leaves the selection in place.
    if (chars.empty()) return;
    DeleteSelection();
    if (characterLimit > 0) {
        // Measured after the selection is gone, so replaced characters free their room. With a
        // limit of 5 and "ell" selected in "hello", typing "abcd" leaves "ho", has room for 3 and
        // gives "habco" with the caret at 4. The lower bound of 0 covers a limit set below the
        // present length.
        const int room = std::max(0, characterLimit - Length());
        if (static_cast<int>(chars.size()) > room) chars.resize(static_cast<std::size_t>(room));
    }
    m_chars.insert(static_cast<std::size_t>(m_caret), chars);
    m_caret = m_anchor = m_caret + static_cast<int>(chars.size());
}

// m_text is rebuilt before the event, so handlers that call text() see the new value. The blink
// restarts to keep the bar visible while typing.
void InputField::Changed() {
    m_text = TextEncoding::EncodeUtf8(m_chars);
    m_blink = 0;
    onValueChanged.Invoke(m_text);
}

void InputField::ProcessFrameInput() {
    if (!m_focused) return;
    // Compared at the end, so several edits in one frame raise a single onValueChanged, and edits
    // that cancel out raise none.
    const std::u32string before = m_chars;
    if (!readOnly && !Input::inputString().empty()) Insert(Input::inputString());
    const bool shift = Input::GetKey(KeyCode::LeftShift);
    bool end = false, cancel = false;
    for (KeyCode key : Input::FrameKeyPresses()) {
        switch (key) {
            case KeyCode::Backspace:
                if (readOnly) break;
                if (HasSelection())
                    DeleteSelection();
                else if (m_caret > 0) {
                    m_chars.erase(static_cast<std::size_t>(m_caret - 1), 1);
                    m_caret = m_anchor = m_caret - 1;
                }
                break;
            case KeyCode::Delete:
                if (readOnly) break;
                if (HasSelection())
                    DeleteSelection();
                else if (m_caret < Length())
                    m_chars.erase(static_cast<std::size_t>(m_caret), 1);
                break;
            case KeyCode::LeftArrow:
            case KeyCode::RightArrow:
            case KeyCode::Home:
            case KeyCode::End: {
                // Without Shift, an arrow drops the selection and goes to its edge: with anchor 2
                // and caret 5, Left gives 2 and Right gives 5. With Shift, Left moves the caret to
                // 4 and leaves the anchor at 2.
                int to = m_caret;
                if (key == KeyCode::Home) to = 0;
                if (key == KeyCode::End) to = Length();
                if (key == KeyCode::LeftArrow)
                    to = (!shift && HasSelection()) ? std::min(m_anchor, m_caret) : std::max(0, m_caret - 1);
                if (key == KeyCode::RightArrow)
                    to = (!shift && HasSelection()) ? std::max(m_anchor, m_caret)
                                                    : std::min(Length(), m_caret + 1);
                m_caret = to;
                if (!shift) m_anchor = to;
                m_blink = 0;
                break;
            }
            case KeyCode::Return:
                end = true;
                break;
            case KeyCode::Escape:
                cancel = true;
                break;
            default:
                break;
        }
        // Keys pressed after Return or Escape in the same frame are dropped, as the edit is over.
        if (end || cancel) break;
    }
    if (cancel) {
        m_chars = m_charsAtFocus;
        m_caret = m_anchor = Length();
    }
    // Runs after the Escape restore and before deactivation, so a value changed back is reported
    // by onValueChanged before onEndEdit.
    if (m_chars != before) Changed();
    Refresh();
    if (cancel || end) DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::Start() {
    Selectable::Start();
    Refresh();
}

void InputField::Update() {
    Selectable::Update();
    if (!m_focused) return;
    // A tap that lands anywhere else ends the edit.
    if (Input::GetMouseButtonDown(0) && !isPointerInside() && !isPointerDown() && !m_focusedThisFrame) {
        DeactivateInputField();
        return;
    }
    // Set on activation and cleared here, so the press test above is skipped in the first Update
    // after focusing; a press in that frame cannot end the edit it began.
    m_focusedThisFrame = false;
    if (MainLoop* loop = MainLoop::Current()) m_blink += loop->Time().realElapsed;
    ProcessFrameInput();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

// Drops the shared pointer so that a later activation does not call into a destroyed field. No
// event runs here.
void InputField::OnDestroy() {
    if (g_focused == this) {
        g_focused = nullptr;
        Input::SetTextInputWanted(false);
    }
}

// Builds the shown string as text before the selection, the selection, the text after it, and the
// caret at whichever end it stands.
void InputField::Refresh() {
    // The placeholder goes away on focus, even while the value is still empty.
    if (Graphic* p = placeholder.get()) p->gameObject()->SetActive(m_chars.empty() && !m_focused);
    Text* shown = textComponent.get();
    if (!shown) return;
    // The bar shows in the first half of each blink period, so setting m_blink to 0 shows it at
    // once. At a rate of 0.85, 0.5 s gives 0.425 (on) and 1 s gives 0.85 (off).
    const bool caretOn = m_focused && std::fmod(m_blink * caretBlinkRate, 1.0f) < 0.5f;
    // Markup only when the value itself has none to be mistaken for it.
    const bool markup = m_chars.find(U'<') == std::u32string::npos;
    const int from = std::min(m_anchor, m_caret), to = std::max(m_anchor, m_caret);
    const std::u32string_view chars(m_chars);
    std::string out = TextEncoding::EncodeUtf8(chars.substr(0, from));
    auto caret = [&] {
        if (!m_focused) return;
        if (markup)
            out += caretOn ? "|" : "<color=#00000000>|</color>";  // the bar keeps its place while it blinks
        else if (caretOn)
            out += "|";
    };
    if (m_caret == from) caret();
    if (to > from) {
        std::string selected = TextEncoding::EncodeUtf8(chars.substr(from, to - from));
        out += (markup && m_focused) ? "<color=" + selectionColor + ">" + selected + "</color>" : selected;
    }
    // Needs a real selection; otherwise both ends are equal and the bar would be drawn twice.
    if (m_caret == to && to > from) caret();
    out += TextEncoding::EncodeUtf8(chars.substr(to));
    shown->SetRichText(markup);
    shown->SetText(out);
}

void InputField::Fields(FieldVisitor& v) {
    v.Ref("textComponent", textComponent);
    v.Ref("placeholder", placeholder);
    v.Field("characterLimit", characterLimit);
    v.Field("readOnly", readOnly);
    v.Field("caretBlinkRate", caretBlinkRate);
    v.Field("selectionColor", selectionColor);
    // The loaded value gets the same cleaning as any other and raises no event. It is cut to the
    // limit in force at that moment, and characterLimit is listed before it.
    v.Custom("text", [this](const nlohmann::json& value, TemplateReader& reader) {
        std::string initial;
        if (!reader.Read(value, initial)) return false;
        SetTextWithoutNotify(initial);
        return true;
    });
    Selectable::Fields(v);
}

}  // namespace plat
