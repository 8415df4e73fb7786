#pragma once
// The two song lists of the store ("musicname.csv", "top50.csv") are plain texts of names
// separated by ",". Entries are used exactly as they stand: no trimming, no de-duplication.
#include <string>
#include <string_view>
#include <vector>

class MusicNameList {
public:
    // Questions draw from the Top-50 list while fewer than this many questions are finished.
    static constexpr int TOP50_QUESTION_LIMIT = 50;
    // One right title and three others.
    static constexpr int NAMES_PER_QUESTION = 4;

    // Every entry between commas; an empty body is one empty entry.
    static std::vector<std::string> Split(std::string_view body);
    // The entries that pass the name filter, in list order.
    static std::vector<std::string> Accepted(const std::vector<std::string>& list);
    // Whether questions can always be filled from this list: it holds at least four different
    // accepted names (with fewer, the draw of three other titles could never complete).
    static bool CanFillQuestions(const std::vector<std::string>& list);
    // The list questions draw from at this count of finished questions.
    static const std::vector<std::string>& Active(int musicNumber, const std::vector<std::string>& full,
                                                  const std::vector<std::string>& top50);
};
