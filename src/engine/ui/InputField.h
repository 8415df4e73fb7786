#pragma once
// A one-line text entry. A tap focuses it (the platform keyboard or IME opens) with the caret at
// the end; typed, pasted and composed text goes in at the caret, filtered by the content type
// and the character limit; Backspace and Delete remove the character before and after it, the
// arrow keys, Home and End move it; Enter or a tap elsewhere ends the edit (onEndEdit). The shown text goes
// to textComponent, the placeholder shows while it is empty.
#include <cstddef>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class InputCaret;

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public ITextInputHandler {
public:
    // Numbered as layout files store them.
    enum class ContentType {
        Standard = 0,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
    };

    std::string text;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    bool readOnly = false;
    int characterLimit = 0;  // code points; 0 = no limit
    ContentType contentType = ContentType::Standard;
    Color caretColor = Color::FromBytes(50, 50, 50);
    float caretWidth = 3.0f;  // canvas units
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& GetText() const { return text; }
    // Replaces the text (filtered and limited like typing) and notifies onValueChanged.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);

    bool IsFocused() const { return _focused; }
    // Focus as a tap would (also through the event system's selection).
    void ActivateInputField();
    void DeactivateInputField();
    // The IME's composition shown at the caret, not yet part of the text.
    const std::string& Composition() const { return _composition; }
    // The caret as a byte offset in text.
    size_t CaretPosition() const { return _caretPos; }

    void OnPointerClick(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(const InputEvent& event) override;

    // Whether `c` may be typed after `current` under the content type.
    bool Accepts(const std::string& current, char32_t c) const;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    std::string Filter(const std::string& value) const;
    void Append(const std::string& typed);
    void EditAtCaret(EditKey key);
    void EndEdit();
    void UpdateDisplay();
    void PlaceCaret();
    void EnsureCaret();

    bool _focused = false;
    std::string _composition;
    size_t _caretPos = 0;  // byte offset in text, always at a character boundary
    std::string _shown;
    Ref<InputCaret> _caret;
    float _blink = 0.0f;
};

}  // namespace engine
