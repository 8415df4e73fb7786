// SDL events as the window back-end sees them, turned into our input events.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/input/SdlInputTranslator.h"

namespace engine {
namespace {

// Mouse and finger events use different halves of this scale. A mouse position is multiplied by
// windowToOutput, while a finger position runs from 0 to 1 and is multiplied by the output side.
// Both halves must describe the same window: 540 × 2 is 1080 and 960 × 2 is 1920.
PointerScale HalfDensity() {
    // A 540 × 960 point window drawn at 1080 × 1920 pixels.
    PointerScale s;
    s.windowToOutputX = 2.0f;
    s.windowToOutputY = 2.0f;
    s.outputWidth = 1080.0f;
    s.outputHeight = 1920.0f;
    return s;
}

// A fresh queue per call means the result holds what this one event produced, and an empty vector
// means the event was dropped.
std::vector<InputEvent> Translate(const SDL_Event& e) {
    InputQueue q;
    TranslateSdlInput(e, HalfDensity(), q);
    std::vector<InputEvent> out;
    q.TakeAll(out);
    return out;
}

SDL_Event Key(SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

TEST(SdlInputTranslator, EscapeAndThePhoneBackKeyAreBack) {
    for (SDL_Keycode sym : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        const auto events = Translate(Key(sym));
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].type, InputEventType::Back);
        EXPECT_TRUE(Translate(Key(sym, true)).empty()) << "a held key is one press";
    }
    const auto enter = Translate(Key(SDLK_RETURN));
    ASSERT_EQ(enter.size(), 1u);
    EXPECT_EQ(enter[0].key, EditKey::Enter);
}

TEST(SdlInputTranslator, CtrlVAndShiftInsertPasteTheClipboardAsTypedText) {
    std::string clipboard = "支付宝 user@example.com";
    // The clipboard is captured by reference, so changing the string between calls changes what
    // the next call pastes.
    auto translate = [&](SDL_Keycode sym, Uint16 mod) {
        SDL_Event e = Key(sym);
        e.key.keysym.mod = mod;
        InputQueue q;
        TranslateSdlInput(e, HalfDensity(), q, [&] { return clipboard; });
        std::vector<InputEvent> out;
        q.TakeAll(out);
        return out;
    };
    for (auto [sym, mod] : {std::pair{SDLK_v, KMOD_LCTRL}, std::pair{SDLK_v, KMOD_RCTRL},
                            std::pair{SDLK_INSERT, KMOD_LSHIFT}}) {
        const auto events = translate(sym, static_cast<Uint16>(mod));
        ASSERT_EQ(events.size(), 1u) << sym;
        EXPECT_EQ(events[0].type, InputEventType::TextInput);
        EXPECT_EQ(events[0].text, clipboard);
    }
    EXPECT_TRUE(translate(SDLK_v, KMOD_NONE).empty()) << "a plain v is the text event's business";

    // The last character takes three bytes, so the string is MAX_PASTE_BYTES + 2 bytes long. A
    // plain cut at the cap would keep one of the three and leave invalid UTF-8, so the whole
    // character has to go.
    clipboard = std::string(MAX_PASTE_BYTES - 1, 'a') + "支";  // the cap falls inside the last character
    const auto capped = translate(SDLK_v, KMOD_LCTRL);
    ASSERT_EQ(capped.size(), 1u);
    EXPECT_EQ(capped[0].text, std::string(MAX_PASTE_BYTES - 1, 'a'));
    clipboard.clear();
    EXPECT_TRUE(translate(SDLK_v, KMOD_LCTRL).empty()) << "an empty clipboard types nothing";
}

TEST(SdlInputTranslator, MouseIsScaledAndTouchMouseIsDropped) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100;
    down.button.y = 200;
    auto events = Translate(down);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, InputEventType::PointerDown);
    EXPECT_EQ(events[0].pointerId, MOUSE_POINTER_ID);
    EXPECT_FLOAT_EQ(events[0].x, 200.0f);
    EXPECT_FLOAT_EQ(events[0].y, 400.0f);
    // The same event is reused with a changed source, so nothing but the mouse id can cause the
    // drop.
    down.button.which = SDL_TOUCH_MOUSEID;  // SDL's copy of a touch
    EXPECT_TRUE(Translate(down).empty());
}

TEST(SdlInputTranslator, FingersAreNormalisedToOutputPixels) {
    SDL_Event finger{};
    finger.type = SDL_FINGERUP;
    finger.tfinger.fingerId = 3;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    const auto events = Translate(finger);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, InputEventType::PointerUp);
    EXPECT_EQ(events[0].pointerId, 3);
    // 0.5 of 1080 is 540 and 0.25 of 1920 is 480; windowToOutput plays no part, or both would come
    // out doubled.
    EXPECT_FLOAT_EQ(events[0].x, 540.0f);
    EXPECT_FLOAT_EQ(events[0].y, 480.0f);
}

}  // namespace
}  // namespace engine
