/*
 * Holds a line of UTF-8 text that changes only at its end, and keeps a label, a placeholder and a
 * caret bar in step with it. Input events reach the text only while the field is focused, and
 * additions pass the content type's test one code point at a time. Focus is tied to the event
 * system's selection: activating selects this object, and losing the selection ends the edit. The
 * display is rebuilt from the text and the composition in the late update, so text written
 * straight to the field shows up too.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/text/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputCaret.h"
#include "engine/ui/UiGeometry.h"

namespace engine {
namespace {

bool IsAsciiDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
constexpr float BLINK_PERIOD = 1.0f;  // seconds for one on-off cycle

}  // namespace

// The answer depends on what precedes the character: a minus passes only while `current` is empty,
// and a decimal point only while there is none yet.
bool InputField::Accepts(const std::string& current, char32_t c) const {
    if (c < 0x20 || c == 0x7F) return false;  // control characters never enter a one-line field
    switch (contentType) {
        case ContentType::IntegerNumber:
            return IsAsciiDigit(c) || (c == U'-' && current.empty());
        case ContentType::DecimalNumber:
            return IsAsciiDigit(c) || (c == U'-' && current.empty()) ||
                   (c == U'.' && current.find('.') == std::string::npos);
        case ContentType::Pin:
            return IsAsciiDigit(c);
        case ContentType::Alphanumeric:
            return IsAsciiDigit(c) || IsAsciiLetter(c);
        case ContentType::Name:
            return !IsAsciiDigit(c) && (c >= 0x80 || IsAsciiLetter(c) || c == U' ' || c == U'.');
        case ContentType::EmailAddress:
            return IsAsciiDigit(c) || IsAsciiLetter(c) ||
                   std::u32string_view(U"!#$%&'*+-/=?^_`{|}~@.").find(c) != std::u32string_view::npos;
        default:
            return true;
    }
}

// Each code point is tested against the output so far, not the raw input, and rejected ones don't
// count towards the limit. With IntegerNumber, "a-5-2" becomes "-52": the first minus still finds
// the output empty, the second doesn't.
std::string InputField::Filter(const std::string& value) const {
    std::string out;
    size_t count = 0;
    size_t pos = 0;
    while (pos < value.size()) {
        const char32_t c = utf8::Next(value, pos);
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
        if (!Accepts(out, c)) continue;
        utf8::Append(out, c);
        ++count;
    }
    return out;
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    text = Filter(value);
}

void InputField::SetText(const std::string& value) {
    // Compared after filtering, so a value that differs only in rejected characters raises no
    // event.
    const std::string filtered = Filter(value);
    if (filtered == text) return;
    text = filtered;
    onValueChanged.Invoke(text);
}

// Continues from the existing text, so its length counts towards the limit and its characters
// affect what is accepted. With a limit of 5 and 3 code points present, only the first 2
// acceptable ones go in. The whole batch raises one event, or none if nothing was accepted.
void InputField::Append(const std::string& typed) {
    if (readOnly) return;
    std::string next = text;
    size_t count = utf8::CountCodePoints(text);
    size_t pos = 0;
    while (pos < typed.size()) {
        const char32_t c = utf8::Next(typed, pos);
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
        if (!Accepts(next, c)) continue;
        utf8::Append(next, c);
        ++count;
    }
    if (next == text) return;
    text = std::move(next);
    onValueChanged.Invoke(text);
}

void InputField::EnsureCaret() {
    if (_caret) return;
    Text* label = textComponent.Get();
    if (!label) return;
    // A child of the label covering it, so it draws right after the label (a cloned field brings
    // its own along).
    GameObject* caretObject = label->GetGameObject().Find("Caret");
    // Looked up by name first, so a clone reuses the caret it was copied with and doesn't gain a
    // second one.
    if (!caretObject) {
        caretObject = label->GetGameObject().CreateChild("Caret");
        caretObject->rectTransform.StretchToParent();
    }
    InputCaret* caret = caretObject->GetComponent<InputCaret>();
    if (!caret) caret = caretObject->AddComponent<InputCaret>();
    // The bar covers the whole label, so it must not take the pointer hits meant for the field.
    caret->raycastTarget = false;
    caret->label = label;
    caret->SetEnabled(false);
    _caret = caret;
}

void InputField::OnDisable() {
    // Ends the edit directly, without going through the selection, so onEndEdit still fires when a
    // focused field is switched off.
    if (_focused) EndEdit();
    Selectable::OnDisable();
}

void InputField::ActivateInputField() {
    if (_focused || !IsActiveAndEnabled() || !IsInteractable()) return;
    // Set before the selection call below: OnSelect calls this method again, and the guard above
    // then stops it.
    _focused = true;
    _blink = 0.0f;
    if (EventSystem* events = EventSystem::Current()) {
        events->SetSelectedGameObject(&GetGameObject());
        if (!readOnly) {
            ObjectGeometry g;
            SDL_Rect area{0, 0, 0, 0};
            if (ComputeGeometry(GetGameObject(), g)) {
                // The rectangle's y is its bottom edge, so `a` is the top-left corner and `b` the
                // bottom-right one. If the geometry can't be computed, text input still starts,
                // with an empty area.
                const Vector2 a = g.toScreen.Apply({g.rect.x, g.rect.y + g.rect.height});
                const Vector2 b = g.toScreen.Apply({g.rect.x + g.rect.width, g.rect.y});
                area = {int(a.x), int(a.y), int(b.x - a.x), int(b.y - a.y)};
            }
            events->StartTextInput(area);
        }
    }
}

// While this object is the selected one, clearing the selection ends the edit through OnDeselect.
// Otherwise the edit is ended here directly.
void InputField::DeactivateInputField() {
    if (!_focused) return;
    if (EventSystem* events = EventSystem::Current()) {
        if (events->CurrentSelectedGameObject() == &GetGameObject()) {
            events->SetSelectedGameObject(nullptr);
            return;  // the deselect ends the edit
        }
    }
    EndEdit();
}

void InputField::EndEdit() {
    if (!_focused) return;
    // Cleared before the callbacks, so a nested call returns at the guard and onEndEdit fires once
    // per edit. A composition not yet committed is dropped.
    _focused = false;
    _composition.clear();
    if (EventSystem* events = EventSystem::Current()) events->StopTextInput();
    onEndEdit.Invoke(text);
}

void InputField::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    ActivateInputField();
}

void InputField::OnSelect() {
    ActivateInputField();
}

void InputField::OnDeselect() {
    EndEdit();
}

void InputField::OnTextInput(const InputEvent& event) {
    if (!_focused) return;
    switch (event.type) {
        case InputEventType::TextInput:
            // Committed text takes the place of the composition, which would otherwise be shown
            // after it as well.
            _composition.clear();
            Append(event.text);
            break;
        case InputEventType::TextEditing:
            if (!readOnly) _composition = event.text;
            break;
        case InputEventType::EditKey:
            // During a composition Backspace is left to the IME and must not eat into the
            // committed text.
            if (event.key == EditKey::Backspace && !readOnly && _composition.empty() && !text.empty()) {
                // Removes all bytes of the last character, since cutting a single byte could leave
                // broken UTF-8.
                text.erase(text.size() - utf8::LastCharLength(text));
                onValueChanged.Invoke(text);
            } else if (event.key == EditKey::Enter) {
                DeactivateInputField();
            }
            break;
        default:
            break;
    }
    // Restarts the blink cycle, so the caret is visible right after each input event.
    _blink = 0.0f;
}

void InputField::UpdateDisplay() {
    _shown.clear();
    if (contentType == ContentType::Password || contentType == ContentType::Pin) {
        // One asterisk per code point, not per byte, so the length matches what was typed.
        _shown.assign(utf8::CountCodePoints(text), '*');
    } else {
        _shown = text;
    }
    _shown += _composition;
    if (Text* label = textComponent.Get()) {
        if (label->text != _shown) label->text = _shown;
        // Typed text is shown as typed, never as markup.
        label->supportRichText = false;
    }
    if (Graphic* ph = placeholder.Get()) {
        // The composition counts as shown text, so the placeholder hides as soon as composing
        // begins.
        const bool show = _shown.empty();
        if (ph->Enabled() != show) ph->SetEnabled(show);
    }
}

void InputField::PlaceCaret() {
    EnsureCaret();
    InputCaret* caret = _caret.Get();
    if (!caret) return;
    // Visible in the first half of each cycle: at 1.3 s the remainder is 0.3 and the bar shows, at
    // 1.7 s it is 0.7 and the bar is hidden.
    const bool visible = _focused && !readOnly && std::fmod(_blink, BLINK_PERIOD) < BLINK_PERIOD * 0.5f;
    if (caret->Enabled() != visible) caret->SetEnabled(visible);
    caret->color = caretColor;
    caret->width = caretWidth;
}

void InputField::LateUpdate() {
    _blink += GetEngine().GetTime().UnscaledDeltaTime();
    // The label gets its text before the caret is switched on or off, and both happen before
    // drawing, when the caret reads the label's end position.
    UpdateDisplay();
    PlaceCaret();
}

}  // namespace engine
