#pragma once
// Draws laid-out text into a new straight-alpha ARGB surface, one SDL_ttf call per run.
#include "engine/render/SdlHandles.h"
#include "engine/render/text/TextLayout.h"

namespace engine {

// Null for text with nothing to show (empty, or all spaces on zero-width lines).
SurfacePtr RasterizeText(const ParsedText& text, const TextLayoutResult& layout, HorizontalAlign align,
                         FontLibrary& fonts, std::string& scratch);

// Left edge of a line inside a block of `blockWidth` for the alignment.
int LineOffset(int blockWidth, int lineWidth, HorizontalAlign align);

}  // namespace engine
