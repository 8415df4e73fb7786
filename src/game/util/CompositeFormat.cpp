/*
 * Expands a format string into out in one left-to-right pass. Plain text and doubled braces are
 * copied, while each item is parsed, checked and handed to its argument, which writes straight
 * onto the end of out. Padding is worked out afterwards from how much the argument wrote. Errors
 * surface only when the scan reaches them, so out keeps whatever was appended before the throw.
 */
#include "game/util/CompositeFormat.h"

#include <stdexcept>

namespace {

[[noreturn]] void Malformed(std::string_view format) {
    throw std::invalid_argument("malformed composite format \"" + std::string(format) + "\"");
}

}  // namespace

void CompositeFormat::Append(std::string& out, std::string_view format, std::span<const FormatArg> args) {
    const std::size_t n = format.size();
    std::size_t i = 0;
    while (i < n) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            Malformed(format);
        }
        if (c != '{') {
            std::size_t next = format.find_first_of("{}", i);
            if (next == std::string_view::npos) next = n;
            out.append(format.substr(i, next - i));
            i = next;
            continue;
        }
        // Must be tested before item parsing: "{{0}}" gives "{0}" as text and never looks at an
        // argument.
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // An item: index, optional alignment, optional format text, closing brace.
        ++i;
        std::size_t index = 0;
        bool hasDigit = false;
        while (i < n && format[i] >= '0' && format[i] <= '9') {
            index = index * 10 + static_cast<std::size_t>(format[i] - '0');
            hasDigit = true;
            // Checked after every digit, so a long run of digits is refused before the
            // multiplication can overflow.
            if (index > 1'000'000) Malformed(format);
            ++i;
        }
        if (!hasDigit) Malformed(format);
        // Spaces are accepted after the index and around the alignment, as in "{0 , 5 :x}", but
        // not before the index: "{ 0}" has no digit there and throws.
        while (i < n && format[i] == ' ')
            ++i;
        int alignment = 0;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ')
                ++i;
            bool negative = false;
            if (i < n && format[i] == '-') {
                negative = true;
                ++i;
            }
            bool alignDigit = false;
            while (i < n && format[i] >= '0' && format[i] <= '9') {
                alignment = alignment * 10 + (format[i] - '0');
                alignDigit = true;
                if (alignment > 100'000) Malformed(format);
                ++i;
            }
            if (!alignDigit) Malformed(format);
            if (negative) alignment = -alignment;
            while (i < n && format[i] == ' ')
                ++i;
        }
        std::string_view itemFormat;
        if (i < n && format[i] == ':') {
            // The item's format text ends at the first closing brace, so it cannot contain one
            // itself.
            std::size_t close = format.find('}', i + 1);
            if (close == std::string_view::npos) Malformed(format);
            itemFormat = format.substr(i + 1, close - i - 1);
            i = close;
        }
        if (i >= n || format[i] != '}') Malformed(format);
        ++i;
        // Must come before the subscript below, since std::span does not promise a bounds check.
        if (index >= args.size()) {
            throw std::invalid_argument("composite format \"" + std::string(format) + "\" names argument " +
                                        std::to_string(index) + " of " + std::to_string(args.size()));
        }
        const std::size_t start = out.size();
        args[index].AppendTo(out, itemFormat);
        const std::size_t width = out.size() - start;
        const std::size_t wanted = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        if (width < wanted) {
            // With "42" as the argument, "{0,5}" inserts three spaces at start and "{0,-5}"
            // appends three. Longer text is never cut.
            if (alignment > 0) {
                out.insert(start, wanted - width, ' ');
            } else {
                out.append(wanted - width, ' ');
            }
        }
    }
}
