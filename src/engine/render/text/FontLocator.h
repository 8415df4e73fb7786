#pragma once
// Finds the font file for a fontconfig pattern. The CJK fonts ship as collections, so the face
// index inside the file matters as much as the path.
#include <string>

#include "platform/Result.h"

namespace engine {

struct FontFace {
    std::string path;
    int index = 0;               // face inside a collection (.ttc); 0 for single-face files
    bool coversChinese = false;  // fontconfig falls back to any font when no CJK font is installed
};

// The pattern that gives a face with Simplified Chinese coverage.
inline constexpr const char* CHINESE_FONT_PATTERN = "sans:lang=zh-cn";

// The best match fontconfig knows for `pattern`; an error when nothing is installed.
platform::Result<FontFace> LocateFont(const std::string& pattern = CHINESE_FONT_PATTERN);

}  // namespace engine
