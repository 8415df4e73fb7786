// The award table (CSV lines).
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "game/rewards/AwardTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> lines;
    std::string line;
    for (const char c : FuzzText(data, size)) {
        if (c == '\n') {
            lines.push_back(std::move(line));
            line.clear();
        } else {
            line += c;
        }
    }
    // The text after the last newline counts as a line too: "a\nb" gives two lines, and empty
    // input gives one empty line.
    lines.push_back(std::move(line));
    (void)AwardTable::Parse(lines);
    return 0;
}
