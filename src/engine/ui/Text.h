#pragma once
// A label. Fields are plain; the renderer compares them with what it drew last frame and only an
// actual change re-rasterises (and identical runs share one texture across labels).
#include <memory>
#include <string>

#include "engine/render/text/TextCache.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Numbered as layout files store them.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

class Text : public Graphic {
public:
    Text() { color = Color::FromBytes(50, 50, 50); }

    std::string text;
    int fontSize = 14;  // canvas units
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;  // drop lines that do not fit
    float lineSpacing = 1.0f;
    bool supportRichText = true;

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    void Draw(UiPainter& painter, const DrawItem& item) override;
    uint64_t VisualStamp() const override;
    // Size of the text as last drawn, canvas units (0 before the first draw).
    float PreferredWidth() const override { return _drawnWidth; }
    float PreferredHeight() const override { return _drawnHeight; }

    // Where the caret was placed when the text was drawn last (canvas units), for an input
    // field: at caretIndex, or at the end of the text.
    bool LastCaret(Vector2& bottom, float& height) const;
    // Byte offset in text where an input field's caret stands; -1 (or past the end): the end.
    int caretIndex = -1;

private:
    bool KeyMatches(const TextKey& key, float pixelsPerUnit, int wrapWidth) const;

    std::shared_ptr<const TextTexture> _drawn;
    TextKey _drawnKey;
    float _drawnWidth = 0.0f;
    float _drawnHeight = 0.0f;
    Vector2 _caretBottom;
    float _caretHeight = 0.0f;
    bool _hasCaret = false;
};

HorizontalAlign HorizontalOf(TextAnchor anchor);
// 0 upper, 1 middle, 2 lower.
int VerticalOf(TextAnchor anchor);

}  // namespace engine
