#pragma once
// A headless engine with one empty scene, a UI system on an off-screen display, and helpers to
// build canvases and widgets at known places. Layout coordinates in the helpers are canvas units
// from the parent's top-left corner, y down, as one reads a mock-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/HeadlessDisplay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiSystem.h"

namespace engine::test {

class UiTestWorld {
public:
    explicit UiTestWorld(int width = 540, int height = 960) : engine(std::make_unique<ManualClock>()) {
        engine.Scenes().Register("UiTest", [](Scene&) {});
        engine.Scenes().LoadScene("UiTest");
        UiSystemOptions options;
        options.headless = true;
        options.width = width;
        options.height = height;
        auto made = UiSystem::Create(engine, options);
        if (!made)
            ADD_FAILURE() << made.ErrorMessage();
        else
            ui = std::move(made.Value());
        automation = std::make_unique<UiAutomation>(*ui);
    }

    // A root overlay canvas scaled against 1080 × 1920 (so 540 × 960 pixels show it at half size).
    GameObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        GameObject* go = GameObject::Create(name);
        auto* canvas = go->AddComponent<Canvas>();
        canvas->sortingOrder = sortingOrder;
        auto* scaler = go->AddComponent<CanvasScaler>();
        scaler->screenMatchMode = ScreenMatchMode::Expand;
        return go;
    }

    // A child at (x, y) from the parent's top-left, w × h, canvas units.
    static GameObject* Place(GameObject* parent, const std::string& name, float x, float y, float w,
                             float h) {
        GameObject* go = parent->CreateChild(name);
        RectTransform& rt = go->rectTransform;
        rt.anchorMin = rt.anchorMax = {0.0f, 1.0f};
        rt.pivot = {0.0f, 1.0f};
        rt.anchoredPosition = {x, -y};
        rt.sizeDelta = {w, h};
        return go;
    }

    HeadlessDisplay& Display() { return static_cast<HeadlessDisplay&>(ui->GetDisplay()); }

    // The pixel at display (x, y) of the last drawn frame, 0xAARRGGBB.
    uint32_t Pixel(int x, int y) {
        SDL_Surface* s = Display().Surface();
        return static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
    }

    Engine engine;
    std::unique_ptr<UiSystem> ui;
    std::unique_ptr<UiAutomation> automation;
};

}  // namespace engine::test
