// Software rendering of a full-screen layout (reference 1080 × 1920) with 50 labels and 40 images,
// headless, at half and at full resolution; labels unchanged between frames, or all changing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ShapeBaker.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine;

// Takes x and y as distances from the parent's top left corner. The layout's y axis points up, so
// y is negated: 80 becomes -80, which is 80 units below the top edge. With both anchors on the
// same point, sizeDelta is the plain width and height.
GameObject* Place(GameObject* parent, const std::string& name, float x, float y, float w, float h) {
    GameObject* go = parent->CreateChild(name);
    go->rectTransform.anchorMin = go->rectTransform.anchorMax = {0.0f, 1.0f};
    go->rectTransform.pivot = {0.0f, 1.0f};
    go->rectTransform.anchoredPosition = {x, -y};
    go->rectTransform.sizeDelta = {w, h};
    return go;
}

// Member order matters: ui is built on engine, and members are destroyed in reverse, so ui goes
// first. The label pointers are borrowed from the scene's objects and are not to be deleted here.
struct RenderScene {
    RenderScene(int width, int height) : engine(std::make_unique<ManualClock>()) {
        // The scene's builder does nothing, because the constructor places all the objects by hand
        // afterwards.
        engine.Scenes().Register("Bench", [](Scene&) {});
        engine.Scenes().LoadScene("Bench");
        UiSystemOptions options;
        options.width = width;
        options.height = height;
        ui = std::move(UiSystem::Create(engine, options).Value());

        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        // Positions below are in reference units. At 540 × 960 both sides are half the reference,
        // so the same layout is drawn at scale 0.5 and the two sizes compare like with like.
        canvas->AddComponent<CanvasScaler>()->screenMatchMode = ScreenMatchMode::Expand;
        Place(canvas, "Background", 0, 0, 1080, 1920)->AddComponent<Image>()->color =
            Color::FromBytes(246, 246, 246);

        // A sprite for a quarter of the images, the rest rounded colour boxes (cards, buttons).
        SpritePtr icon =
            Sprite::FromSurface(
                BakeBox(96, 96, 20.0f, Color::FromBytes(250, 180, 40), Color::FromBytes(230, 90, 20)), "icon")
                .Value();
        // Four columns by ten rows. The last image, i = 39, lies at x = 40 + 3 * 255 = 805 and y =
        // 80 + 9 * 180 = 1700, so it ends at 1035 × 1850, inside the reference area.
        for (int i = 0; i < 40; ++i) {
            const float x = 40.0f + (i % 4) * 255.0f;
            const float y = 80.0f + (i / 4) * 180.0f;
            auto* image = Place(canvas, "Image" + std::to_string(i), x, y, 230, 150)->AddComponent<Image>();
            if (i % 4 == 0) {
                image->sprite = icon;
            } else {
                // The colour differs from box to box, and the largest i, 39, gives 216 and 198,
                // which still fit in a byte.
                image->color = Color::FromBytes(uint8_t(60 + i * 4), uint8_t(120 + i * 2), 200);
                image->cornerRadius = 24.0f;
            }
        }
        // Two columns of 25 rows; the last label starts at x = 560, y = 1788 and ends at 1040 ×
        // 1852, so none is pushed off the screen.
        for (int i = 0; i < 50; ++i) {
            const float x = 40.0f + (i % 2) * 520.0f;
            const float y = 60.0f + (i / 2) * 72.0f;
            auto* label = Place(canvas, "Label" + std::to_string(i), x, y, 480, 64)->AddComponent<Text>();
            label->text = "第" + std::to_string(i) + "关 <color=#E04020>奖励</color> 金币";
            label->fontSize = 40;
            label->color = Color::FromBytes(40, 40, 40);
            labels.push_back(label);
        }
        ui->RenderNow();  // warm the caches
    }

    Engine engine;
    std::unique_ptr<UiSystem> ui;
    std::vector<Text*> labels;
};

void RenderUnchanged(benchmark::State& state) {
    RenderScene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // Read after the constructor's warming frame, so the reported counter covers the timed frames
    // only. It is a total over all iterations, not a figure per frame.
    const uint64_t before = scene.ui->Renderer().Texts().RasterizedCount();
    for (auto _ : state)
        scene.ui->RenderNow();
    state.counters["rasterised"] = double(scene.ui->Renderer().Texts().RasterizedCount() - before);
}

void RenderTextChanging(benchmark::State& state) {
    RenderScene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (size_t i = 0; i < scene.labels.size(); ++i) {
            // No text ever comes back: frame 1 shows 100 to 149, frame 2 shows 200 to 249, and so
            // on. A cache keyed by text therefore cannot answer from an earlier frame.
            scene.labels[i]->text = "得分 " + std::to_string(frame * 100 + int(i));
        }
        scene.ui->RenderNow();
    }
}

BENCHMARK(RenderUnchanged)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
BENCHMARK(RenderTextChanging)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace
