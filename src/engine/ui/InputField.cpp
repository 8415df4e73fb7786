/*
 * Keeps a UTF-8 string with a byte caret and turns input events into edits of both. OnTextInput
 * hands typed text to Append and editing keys to EditAtCaret while the field is focused.
 * LateUpdate then rebuilds the shown string, passes it to the label with a caret index, and shows
 * or hides the caret bar. Tap, selection and direct calls start an edit in ActivateInputField; the
 * ways out of it meet in EndEdit, where the _focused check lets onEndEdit fire once per edit.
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

// `current` is the text standing before the new character. For IntegerNumber a '-' passes after ""
// but not after "1"; for DecimalNumber a '.' is refused after "1.5". Standard and Password take
// everything but control characters.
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

// Judges each character against what has been kept so far, not against the raw input: "1-2" as
// IntegerNumber gives "12", since the '-' comes after "1". Refused characters do not count towards
// the limit.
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
    _caretPos = text.size();
}

void InputField::SetText(const std::string& value) {
    const std::string filtered = Filter(value);
    _caretPos = filtered.size();
    // The caret goes to the end even when the text is unchanged, but listeners hear only of a real
    // change. A listener that sets the same text again returns here instead of looping.
    if (filtered == text) return;
    text = filtered;
    onValueChanged.Invoke(text);
}

void InputField::Append(const std::string& typed) {
    if (readOnly) return;
    // `text` is a public field and may have been shortened since the last edit; insert throws when
    // the position is past the end.
    if (_caretPos > text.size()) _caretPos = text.size();
    std::string inserted;
    // The limit counts the whole text, also the part behind the caret. With a limit of 5, typing
    // "xyz" into "abcd" inserts only "x". What passes is collected first, so one paste gives one
    // notification.
    size_t count = utf8::CountCodePoints(text);
    size_t pos = 0;
    while (pos < typed.size()) {
        const char32_t c = utf8::Next(typed, pos);
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
        if (!Accepts(text.substr(0, _caretPos) + inserted, c)) continue;
        utf8::Append(inserted, c);
        ++count;
    }
    if (inserted.empty()) return;
    text.insert(_caretPos, inserted);
    _caretPos += inserted.size();
    onValueChanged.Invoke(text);
}

void InputField::EditAtCaret(EditKey key) {
    if (_caretPos > text.size()) _caretPos = text.size();
    // Both steps are whole characters measured in bytes, which keeps the caret on a character
    // boundary: with the caret after "é", Backspace erases two bytes. At either end the step is
    // zero, so erasing returns without a notification and moving does nothing. readOnly blocks
    // erasing but not moving.
    const size_t before = utf8::LastCharLength(std::string_view(text).substr(0, _caretPos));
    size_t after = _caretPos;
    if (after < text.size()) utf8::Next(text, after);
    switch (key) {
        case EditKey::Backspace:
            if (readOnly || before == 0) return;
            text.erase(_caretPos - before, before);
            _caretPos -= before;
            onValueChanged.Invoke(text);
            return;
        case EditKey::Delete:
            if (readOnly || after == _caretPos) return;
            text.erase(_caretPos, after - _caretPos);
            onValueChanged.Invoke(text);
            return;
        case EditKey::Left:
            _caretPos -= before;
            return;
        case EditKey::Right:
            _caretPos = after;
            return;
        case EditKey::Home:
            _caretPos = 0;
            return;
        case EditKey::End:
            _caretPos = text.size();
            return;
        case EditKey::Enter:
            DeactivateInputField();
            return;
    }
}

// Called each frame by PlaceCaret, and returns at once when the caret exists. Without a label
// nothing is made, and the next frame tries again.
void InputField::EnsureCaret() {
    if (_caret) return;
    Text* label = textComponent.Get();
    if (!label) return;
    // A child of the label covering it, so it draws right after the label (a cloned field brings
    // its own along).
    GameObject* caretObject = label->GetGameObject().Find("Caret");
    if (!caretObject) {
        caretObject = label->GetGameObject().CreateChild("Caret");
        caretObject->rectTransform.StretchToParent();
    }
    InputCaret* caret = caretObject->GetComponent<InputCaret>();
    if (!caret) caret = caretObject->AddComponent<InputCaret>();
    caret->raycastTarget = false;
    caret->label = label;
    caret->SetEnabled(false);
    _caret = caret;
}

void InputField::OnDisable() {
    // A field disabled in mid-edit still stops text input and reports onEndEdit.
    if (_focused) EndEdit();
    Selectable::OnDisable();
}

void InputField::ActivateInputField() {
    if (_focused || !IsActiveAndEnabled() || !IsInteractable()) return;
    // Set before the object is selected, because OnSelect calls this method too and must return at
    // the check above.
    _focused = true;
    _blink = 0.0f;
    _caretPos = text.size();
    if (EventSystem* events = EventSystem::Current()) {
        events->SetSelectedGameObject(&GetGameObject());
        if (!readOnly) {
            ObjectGeometry g;
            SDL_Rect area{0, 0, 0, 0};
            if (ComputeGeometry(GetGameObject(), g)) {
                // With y upwards, y + height is the top edge, so `a` is the top-left corner and
                // `b` the bottom-right one. SDL's y runs down, which makes both differences
                // positive sizes.
                const Vector2 a = g.toScreen.Apply({g.rect.x, g.rect.y + g.rect.height});
                const Vector2 b = g.toScreen.Apply({g.rect.x + g.rect.width, g.rect.y});
                area = {int(a.x), int(a.y), int(b.x - a.x), int(b.y - a.y)};
            }
            events->StartTextInput(area);
        }
    }
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    if (EventSystem* events = EventSystem::Current()) {
        if (events->CurrentSelectedGameObject() == &GetGameObject()) {
            events->SetSelectedGameObject(nullptr);
            return;  // the deselect ends the edit
        }
    }
    // Without an event system, or with another object selected, no deselect would follow, so the
    // edit ends directly.
    EndEdit();
}

void InputField::EndEdit() {
    if (!_focused) return;
    // Cleared before anything is called, so a listener that deactivates the field again finds the
    // edit already over. An unfinished composition is dropped, not added to the text.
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
            // Committed text takes the place of the composition; keeping both would show it twice.
            _composition.clear();
            Append(event.text);
            break;
        case InputEventType::TextEditing:
            if (!readOnly) _composition = event.text;
            break;
        case InputEventType::EditKey:
            // While the IME composes, its own keys edit the composition, not the text.
            if (_composition.empty()) EditAtCaret(event.key);
            break;
        default:
            break;
    }
    // Restarts the cycle in its visible half, so the caret does not vanish while typing.
    _blink = 0.0f;
}

// Joins the text before the caret, the composition and the text after it: "abcd" with the caret at
// 2 and "x" composing shows "abxcd" with the caret at 3. Hidden types show one '*' per code point,
// so the caret index is taken from the shown string and can differ from _caretPos.
void InputField::UpdateDisplay() {
    if (_caretPos > text.size()) _caretPos = text.size();
    _shown.clear();
    size_t caretShown = 0;
    if (contentType == ContentType::Password || contentType == ContentType::Pin) {
        _shown.assign(utf8::CountCodePoints(std::string_view(text).substr(0, _caretPos)), '*');
        _shown += _composition;
        caretShown = _shown.size();
        _shown.append(utf8::CountCodePoints(std::string_view(text).substr(_caretPos)), '*');
    } else {
        _shown.append(text, 0, _caretPos);
        _shown += _composition;
        caretShown = _shown.size();
        _shown.append(text, _caretPos, std::string::npos);
    }
    if (Text* label = textComponent.Get()) {
        if (label->text != _shown) label->text = _shown;
        // Typed text is shown as typed, never as markup.
        label->supportRichText = false;
        // -1 tells the label that the caret is at the end, where its layout already knows the
        // position and no extra measuring is needed.
        label->caretIndex = caretShown < _shown.size() ? static_cast<int>(caretShown) : -1;
    }
    if (Graphic* ph = placeholder.Get()) {
        // Tests the shown string, so the placeholder also goes away while only a composition is
        // there.
        const bool show = _shown.empty();
        if (ph->Enabled() != show) ph->SetEnabled(show);
    }
}

void InputField::PlaceCaret() {
    EnsureCaret();
    InputCaret* caret = _caret.Get();
    if (!caret) return;
    // On for the first half of each period: visible at 0.3 s, hidden at 0.7 s, visible again at
    // 1.2 s.
    const bool visible = _focused && !readOnly && std::fmod(_blink, BLINK_PERIOD) < BLINK_PERIOD * 0.5f;
    if (caret->Enabled() != visible) caret->SetEnabled(visible);
    caret->color = caretColor;
    caret->width = caretWidth;
}

void InputField::LateUpdate() {
    // Unscaled time keeps the caret blinking when game time is slowed or stopped. The display is
    // refreshed each frame, focused or not, so a direct write to `text` also reaches the label.
    _blink += GetEngine().GetTime().UnscaledDeltaTime();
    UpdateDisplay();
    PlaceCaret();
}

}  // namespace engine
