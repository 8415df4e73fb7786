/*
 * Pays a gold bonus once per time window of the afternoon. Start drops the claims of an earlier
 * day, turns the hour into a slider value and that into the window kept in current, then marks the
 * windows up to it as claimed or expired. The button claims the window in current, and the stored
 * keys carry the claims over to the next start of the panel.
 */
#include "game/tasks/EveryDaySignIn.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/config/GameData.h"
#include "game/config/HPrefs.h"
#include "game/tasks/TaskParts.h"
#include "game/ui/LangProxy.h"
#include "platform/storage/PreferenceStore.h"

using namespace task_parts;

namespace {

constexpr const char* KEY_DATE = "oldDate2";
constexpr const char* CLAIMED = "已领取";
constexpr const char* EXPIRED = "已过期";
const engine::Color GREY{0.3f, 0.3f, 0.3f, 1.0f};

// A window counts as claimed when its key exists; the stored value is not looked at.
std::string WindowKey(int index) {
    return "hour" + std::to_string(index);
}

}  // namespace

// Hours 13 to 19 become 1 to 7. With WindowOfValue, 13:00 gives 1 and window 0, 15:00 gives 3 and
// window 1, 18:00 gives 6 and window 2.
int EveryDaySignIn::ValueOfHour(int hour) {
    if (hour >= 20) return 8;
    if (hour <= 12) return 0;
    return hour - 12;
}

int EveryDaySignIn::WindowOfValue(int value) {
    if (value >= 6) return 2;
    if (value >= 3) return 1;
    if (value > 0) return 0;
    return -1;
}

void EveryDaySignIn::Start() {
    const auto last =
        GameData::ParseDate(HPrefs::GetValue<std::string>(KEY_DATE, GameData::DEFAULT_OLD_DATE));
    // Has to come before the HasKey tests below, or yesterday's claims would show as today's. An
    // unreadable date also clears the keys.
    if (!last || (DateTime::Today() - *last).TotalDays() >= 1.0)
        for (int i = 0; i < WINDOWS; ++i)
            HPrefs::Store().DeleteKey(WindowKey(i));

    const int value = ValueOfHour(DateTime::Now().Hour());
    if (engine::Slider* s = slider.Get()) s->SetValue(static_cast<float>(value));
    current = WindowOfValue(value);
    engine::Button* claim = button.Get();
    if (claim) {
        claim->onClick.AddListener([this] { OnButtonClick(); });
        claim->SetInteractable(current >= 0);
    }
    // Windows up to the current one; before 13:00 there is none (window 0 has not begun, it has
    // not expired).
    for (int i = 0; i <= current && i < static_cast<int>(text2.size()); ++i) {
        engine::Text* state = text2[static_cast<size_t>(i)].Get();
        const bool claimed = HPrefs::HasKey(WindowKey(i));
        if (i == current) {
            // An unclaimed current window keeps its text and its enabled button. At 16:00 current
            // is 1: window 0 without a key reads as expired, while window 1 is left alone.
            if (!claimed) continue;
            if (claim) claim->SetInteractable(false);
        }
        if (state) state->text = LangProxy::Shown(claimed ? CLAIMED : EXPIRED);
        if (claimed) Grey(i);
    }
}

void EveryDaySignIn::OnButtonClick() {
    if (current >= 0) SignInOnClick(current);
}

// Either the claimed text or the stored key blocks the payment, but the texts turn grey in both
// cases.
void EveryDaySignIn::SignInOnClick(int index) {
    if (index < 0 || index >= WINDOWS) return;
    engine::Text* state =
        index < static_cast<int>(text2.size()) ? text2[static_cast<size_t>(index)].Get() : nullptr;
    const bool shownClaimed = state && state->text == LangProxy::Shown(CLAIMED);
    if (!shownClaimed && !HPrefs::HasKey(WindowKey(index))) {
        GameData& data = GameData::Instance();
        data.SetGoldNumber(data.GoldNumber() + GOLD);
        Announce(EVENT_GOLD_CHANGE);
        PlayTaskSound();
        Tip(TIP_CLAIMED);
        // The date says which day the window keys belong to. With an old date left in place, the
        // next start on the same day would delete the key written below.
        HPrefs::SetValue(KEY_DATE, GameData::FormatDate(DateTime::Today()));
        HPrefs::SetInt(WindowKey(index), 0);
        if (state) state->text = LangProxy::Shown(CLAIMED);
        if (engine::Button* claim = button.Get()) claim->SetInteractable(false);
    }
    Grey(index);
}

// The two lists are checked separately because they may differ in length. The index must not be
// negative.
void EveryDaySignIn::Grey(int index) {
    for (auto* texts : {&text1, &text2})
        if (index < static_cast<int>(texts->size()))
            if (engine::Text* t = (*texts)[static_cast<size_t>(index)].Get()) t->color = GREY;
}
