#pragma once
// Reads the game's CSV tables from the streaming assets ("MusicTaskData", "Award"): the text of
// `path` + ".csv" with every "\r" removed, split at "\n". A missing file reads as one empty line,
// so callers always get at least one line. The read is synchronous.
#include <string>
#include <string_view>
#include <vector>

class LoadDate {
public:
    static std::vector<std::string> Load(std::string_view path);
    // The same split for a text already read.
    static std::vector<std::string> SplitLines(std::string_view text);
    // One line split at ",".
    static std::vector<std::string> SplitFields(std::string_view line);
};
