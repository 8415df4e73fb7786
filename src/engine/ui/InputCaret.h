#pragma once
// The blinking bar of a focused input field, drawn right after its label in the same frame, at
// the end of the text the label has just drawn (or at the label's start when it is empty).
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text;

class InputCaret : public Graphic {
public:
    Ref<Text> label;
    float width = 3.0f;  // canvas units

    void Draw(UiPainter& painter, const DrawItem& item) override;
    // Also the label's: the caret stands where the label's text ends.
    uint64_t VisualStamp() const override;
};

}  // namespace engine
