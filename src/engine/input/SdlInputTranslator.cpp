#include "engine/input/SdlInputTranslator.h"

#include <string>

namespace engine {
namespace {

// Anything but right or middle, extra side buttons included, counts as Left.
PointerButton ButtonOf(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_RIGHT:
            return PointerButton::Right;
        case SDL_BUTTON_MIDDLE:
            return PointerButton::Middle;
        default:
            return PointerButton::Left;
    }
}

void Paste(const std::function<std::string()>& clipboard, InputQueue& input) {
    std::string text = clipboard ? clipboard() : std::string();
    if (text.size() > MAX_PASTE_BYTES) {
        size_t cut = MAX_PASTE_BYTES;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;  // not mid-character
        text.resize(cut);
    }
    if (!text.empty()) input.Text(std::move(text));
}

bool TranslateKey(const SDL_KeyboardEvent& key, InputQueue& input,
                  const std::function<std::string()>& clipboard) {
    if (key.repeat && (key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK)) return true;
    const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
    const bool shift = (key.keysym.mod & KMOD_SHIFT) != 0;
    if ((ctrl && key.keysym.sym == SDLK_v) || (shift && key.keysym.sym == SDLK_INSERT)) {
        Paste(clipboard, input);
        return true;
    }
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            input.Back();
            return true;
        case SDLK_BACKSPACE:
            input.Key(EditKey::Backspace);
            return true;
        case SDLK_DELETE:
            input.Key(EditKey::Delete);
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            input.Key(EditKey::Enter);
            return true;
        case SDLK_LEFT:
            input.Key(EditKey::Left);
            return true;
        case SDLK_RIGHT:
            input.Key(EditKey::Right);
            return true;
        case SDLK_HOME:
            input.Key(EditKey::Home);
            return true;
        case SDLK_END:
            input.Key(EditKey::End);
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string SdlClipboardText() {
    if (!SDL_HasClipboardText()) return {};
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

bool TranslateSdlInput(const SDL_Event& event, const PointerScale& scale, InputQueue& input,
                       const std::function<std::string()>& clipboard) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return true;
            const float x = event.button.x * scale.windowToOutputX;
            const float y = event.button.y * scale.windowToOutputY;
            if (event.type == SDL_MOUSEBUTTONDOWN)
                input.PointerDown(x, y, MOUSE_POINTER_ID, ButtonOf(event.button.button));
            else
                input.PointerUp(x, y, MOUSE_POINTER_ID, ButtonOf(event.button.button));
            return true;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
            input.PointerMove(event.motion.x * scale.windowToOutputX, event.motion.y * scale.windowToOutputY);
            return true;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return true;
            int mx = 0;
            int my = 0;
            SDL_GetMouseState(&mx, &my);
            const float lines = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                                : event.wheel.preciseY;
            input.Scroll(mx * scale.windowToOutputX, my * scale.windowToOutputY, lines);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger ids are small non-negative numbers, never the mouse's id.
            const int64_t id = static_cast<int64_t>(event.tfinger.fingerId) & 0x7fffffffffffffffLL;
            const float x = event.tfinger.x * scale.outputWidth;
            const float y = event.tfinger.y * scale.outputHeight;
            if (event.type == SDL_FINGERDOWN)
                input.PointerDown(x, y, id);
            else if (event.type == SDL_FINGERUP)
                input.PointerUp(x, y, id);
            else
                input.PointerMove(x, y, id);
            return true;
        }
        case SDL_KEYDOWN:
            return TranslateKey(event.key, input, clipboard);
        case SDL_TEXTINPUT:
            input.Text(event.text.text);
            return true;
        case SDL_TEXTEDITING:
            input.Composition(event.edit.text, event.edit.start);
            return true;
        default:
            return false;
    }
}

}  // namespace engine
