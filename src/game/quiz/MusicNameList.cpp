/*
 * Cuts a song list's text at its commas, keeps the names the filter accepts and picks the list
 * that questions draw from. Nothing is kept between calls.
 */
#include "game/quiz/MusicNameList.h"

#include <set>

#include "game/quiz/MusicNameFilter.h"

std::vector<std::string> MusicNameList::Split(std::string_view body) {
    std::vector<std::string> entries;
    size_t start = 0;
    for (;;) {
        const size_t comma = body.find(',', start);
        if (comma == std::string_view::npos) {
            entries.emplace_back(body.substr(start));
            return entries;
        }
        // Neighbouring commas give an empty entry: "a,,b" becomes "a", "" and "b".
        entries.emplace_back(body.substr(start, comma - start));
        start = comma + 1;
    }
}

std::vector<std::string> MusicNameList::Accepted(const std::vector<std::string>& list) {
    std::vector<std::string> accepted;
    accepted.reserve(list.size());
    for (const std::string& name : list) {
        if (MusicNameFilter::IsAccepted(name)) accepted.push_back(name);
    }
    return accepted;
}

// The set holds views into `list`, so duplicates count once and no text is copied: A, A, B, C
// gives three names and false.
bool MusicNameList::CanFillQuestions(const std::vector<std::string>& list) {
    std::set<std::string_view> distinct;
    for (const std::string& name : list) {
        if (MusicNameFilter::IsAccepted(name)) distinct.insert(name);
        if (static_cast<int>(distinct.size()) >= NAMES_PER_QUESTION) return true;
    }
    return false;
}

// Returns a reference to one of the arguments, so both must outlive its use. 49 finished questions
// still give top50, 50 give full.
const std::vector<std::string>& MusicNameList::Active(int musicNumber, const std::vector<std::string>& full,
                                                      const std::vector<std::string>& top50) {
    return musicNumber < TOP50_QUESTION_LIMIT ? top50 : full;
}
