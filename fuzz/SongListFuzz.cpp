// The song lists and the name filter.
#include "FuzzTarget.h"
#include "game/quiz/MusicNameList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto names = MusicNameList::Split(FuzzText(data, size));
    (void)MusicNameList::Accepted(names);
    (void)MusicNameList::CanFillQuestions(names);
    return 0;
}
