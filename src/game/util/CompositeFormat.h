#pragma once
// Composite formatting: "{index[,alignment][:format]}" items replaced by arguments, "{{" and "}}"
// for literal braces. A positive alignment pads on the left, a negative one on the right.
// A malformed item, a lone brace or an index without an argument throws std::invalid_argument,
// as such a format is a fault of the code that wrote it.
#include <span>
#include <string>
#include <string_view>

#include "game/util/FormatArg.h"

class CompositeFormat {
public:
    static void Append(std::string& out, std::string_view format, std::span<const FormatArg> args);
};
