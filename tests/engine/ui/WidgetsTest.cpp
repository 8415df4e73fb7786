// Widgets driven through the real input path and checked by what a player sees or what their
// handlers receive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiTestWorld.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::test {
namespace {

class Widgets : public ::testing::Test {
protected:
    void SetUp() override { canvas = world.MakeCanvas(); }

    // Press at display pixels, optionally move, release.
    void Drag(float x0, float y0, float x1, float y1, int steps = 4) {
        InputQueue& q = world.ui->Queue();
        q.PointerDown(x0, y0);
        for (int i = 1; i <= steps; ++i)
            q.PointerMove(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
        q.PointerUp(x1, y1);
        world.ui->RouteInput();
    }

    UiTestWorld world;
    GameObject* canvas = nullptr;
};

TEST_F(Widgets, ToggleGroupKeepsOneOn) {
    auto* group = canvas->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        GameObject* go = UiTestWorld::Place(canvas, "T" + std::to_string(i), 100, 100 + i * 300.0f, 200, 200);
        go->AddComponent<Image>();
        auto* t = go->AddComponent<Toggle>();
        t->isOn = i == 0;
        t->SetGroup(group);
        t->onValueChanged.AddListener(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    world.automation->Tap(toggles[2]->GetGameObject());
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));
    // Tapping the one that is on does not switch it off while the group forbids it.
    world.automation->Tap(toggles[2]->GetGameObject());
    EXPECT_TRUE(toggles[2]->IsOn());
    group->allowSwitchOff = true;
    world.automation->Tap(toggles[2]->GetGameObject());
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(Widgets, SliderFollowsTheDraggedPointer) {
    GameObject* sliderObject = UiTestWorld::Place(canvas, "Slider", 100, 100, 800, 80);
    sliderObject->AddComponent<Image>();
    GameObject* fill = sliderObject->CreateChild("Fill");
    fill->rectTransform.sizeDelta = {0, 0};
    fill->AddComponent<Image>()->color = Color::FromBytes(0, 200, 0);
    auto* slider = sliderObject->AddComponent<Slider>();
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    slider->fillRect = fill;
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // The slider spans display x 50..450 at y 70.
    Drag(100, 70, 350, 70);
    EXPECT_FLOAT_EQ(slider->Value(), 8.0f);  // 300 of 400 px → 7.5 → 8
    EXPECT_FLOAT_EQ(fill->rectTransform.anchorMax.x, 0.8f);
    EXPECT_FALSE(seen.empty());
    Drag(350, 70, 600, 70);  // past the end clamps
    EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
    slider->SetValue(-4);
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
}

TEST_F(Widgets, InputFieldTypingFiltersAndEndsEdit) {
    GameObject* fieldObject = UiTestWorld::Place(canvas, "Phone", 100, 100, 800, 120);
    fieldObject->AddComponent<Image>();
    GameObject* label = UiTestWorld::Place(fieldObject, "Text", 0, 0, 800, 120);
    auto* text = label->AddComponent<Text>();
    GameObject* hint = UiTestWorld::Place(fieldObject, "Placeholder", 0, 0, 800, 120);
    auto* placeholder = hint->AddComponent<Text>();
    placeholder->text = "请输入手机号";
    auto* field = fieldObject->AddComponent<InputField>();
    field->textComponent = text;
    field->placeholder = placeholder;
    field->contentType = InputField::ContentType::IntegerNumber;
    field->characterLimit = 11;
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });

    world.automation->Tap(*fieldObject);
    ASSERT_TRUE(field->IsFocused());
    InputQueue& q = world.ui->Queue();
    q.Composition("138", 3);  // IME composing: shown, not yet in the text
    world.ui->RouteInput();
    world.engine.RunFrame();
    EXPECT_EQ(field->GetText(), "");
    EXPECT_EQ(text->text, "138");
    EXPECT_FALSE(placeholder->Enabled());
    q.Text("138a0013800x1234");  // letters dropped, then cut at 11 digits
    q.Key(EditKey::Backspace);
    q.Key(EditKey::Enter);
    world.ui->RouteInput();
    EXPECT_EQ(field->GetText(), "1380013800");
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"1380013800"}));

    // The automation path replaces the text the same way.
    EXPECT_TRUE(world.automation->Type(*field, "12345678901234"));
    EXPECT_EQ(field->GetText(), "12345678901");
    field->readOnly = true;
    EXPECT_FALSE(world.automation->Type(*field, "1"));
    // A tap elsewhere ends an edit too.
    field->readOnly = false;
    world.automation->Tap(*fieldObject);
    world.automation->TapAt(500, 900);
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(Widgets, InputFieldEditsAtTheCaret) {
    GameObject* fieldObject = UiTestWorld::Place(canvas, "Name", 100, 100, 800, 120);
    fieldObject->AddComponent<Image>();
    GameObject* label = UiTestWorld::Place(fieldObject, "Text", 0, 0, 800, 120);
    auto* text = label->AddComponent<Text>();
    text->alignment = TextAnchor::MiddleLeft;
    auto* field = fieldObject->AddComponent<InputField>();
    field->textComponent = text;
    world.automation->Tap(*fieldObject);
    ASSERT_TRUE(field->IsFocused());
    InputQueue& q = world.ui->Queue();
    auto send = [&](const std::vector<EditKey>& keys, const std::string& typed = "") {
        for (EditKey key : keys)
            q.Key(key);
        if (!typed.empty()) q.Text(typed);
        world.ui->RouteInput();
        world.engine.RunFrame();
    };
    struct Step {
        std::vector<EditKey> keys;
        std::string typed;
        std::string text;
        size_t caret;  // bytes
    };
    const Step steps[] = {
        {{}, "张三丰", "张三丰", 9},
        {{EditKey::Left, EditKey::Left, EditKey::Backspace}, "", "三丰", 0},
        {{}, "李", "李三丰", 3},
        {{EditKey::Delete}, "", "李丰", 3},
        {{EditKey::Home, EditKey::Backspace}, "", "李丰", 0},  // nothing before the caret
        {{EditKey::End, EditKey::Delete}, "", "李丰", 6},      // nothing after it
        {{EditKey::Left}, "a", "李a丰", 4},
        {{EditKey::Right, EditKey::Right}, "", "李a丰", 7},  // stops at the end
    };
    for (const Step& step : steps) {
        send(step.keys, step.typed);
        EXPECT_EQ(field->GetText(), step.text) << step.typed;
        EXPECT_EQ(field->CaretPosition(), step.caret) << step.text;
    }

    // The caret is drawn where it stands: at the start, after the first character, at the end.
    auto drawnCaretX = [&] {
        world.ui->RenderNow();
        Vector2 bottom;
        float height = 0.0f;
        EXPECT_TRUE(text->LastCaret(bottom, height));
        return bottom.x;
    };
    const float atEnd = drawnCaretX();
    send({EditKey::Home});
    const float atStart = drawnCaretX();
    send({EditKey::Right});
    EXPECT_EQ(text->caretIndex, 3);
    const float afterFirst = drawnCaretX();
    EXPECT_LT(atStart, afterFirst);
    EXPECT_LT(afterFirst, atEnd);

    // The IME's composition shows at the caret and its keys do not edit the text.
    q.Composition("zh", 2);
    send({EditKey::Backspace});
    EXPECT_EQ(text->text, "李zha丰");
    EXPECT_EQ(field->GetText(), "李a丰");
}

TEST_F(Widgets, ScrollRectDragsContentAndClampsAtTheEnds) {
    GameObject* view = UiTestWorld::Place(canvas, "Scroll", 0, 0, 1080, 1000);
    view->AddComponent<Image>()->color = Color::Clear();
    view->AddComponent<RectMask2D>();
    GameObject* content = view->CreateChild("Content");
    content->rectTransform.anchorMin = {0, 1};
    content->rectTransform.anchorMax = {1, 1};
    content->rectTransform.pivot = {0.5f, 1};
    content->rectTransform.sizeDelta = {0, 3000};
    auto* list = content->AddComponent<VerticalLayoutGroup>();
    list->spacing = 10;
    Button* first = nullptr;
    for (int i = 0; i < 20; ++i) {
        GameObject* row = content->CreateChild("Row" + std::to_string(i));
        row->rectTransform.sizeDelta = {1000, 140};
        row->AddComponent<Image>();
        auto* b = row->AddComponent<Button>();
        if (i == 0) first = b;
    }
    int clicks = 0;
    first->onClick.AddListener([&]() { ++clicks; });
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;

    world.ui->RenderNow();
    // Drag up by 200 display px = 400 canvas units, starting on the first row's button.
    EXPECT_EQ(world.ui->Events().HitTest(270, 30), &first->GetGameObject());
    Drag(270, 30, 270, -170, 8);
    EXPECT_EQ(clicks, 0) << "a drag must not click the button it started on";
    EXPECT_NEAR(content->rectTransform.anchoredPosition.y, 400.0f, 1.0f);
    // Dragging down past the top stops at the top.
    Drag(270, 100, 270, 400, 8);
    EXPECT_NEAR(content->rectTransform.anchoredPosition.y, 0.0f, 0.5f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content->rectTransform.anchoredPosition.y, 2000.0f, 1.0f);  // 3000 − 1000 view
    // A plain tap still clicks.
    scroll->SetVerticalNormalizedPosition(1.0f);
    world.automation->Tap(first->GetGameObject());
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, LayoutGroupsPlaceChildren) {
    GameObject* column = UiTestWorld::Place(canvas, "Column", 0, 0, 500, 1000);
    auto* vertical = column->AddComponent<VerticalLayoutGroup>();
    vertical->padding = {10, 10, 20, 0};
    vertical->spacing = 5;
    std::vector<GameObject*> rows;
    for (int i = 0; i < 3; ++i) {
        GameObject* row = column->CreateChild("R" + std::to_string(i));
        row->rectTransform.sizeDelta = {100, 50};
        row->AddComponent<Image>();
        rows.push_back(row);
    }
    rows[1]->SetActive(false);  // inactive children take no room
    GameObject* grid = UiTestWorld::Place(canvas, "Grid", 500, 0, 580, 1000);
    auto* cells = grid->AddComponent<GridLayoutGroup>();
    cells->cellSize = {200, 100};
    cells->spacing = {20, 10};
    std::vector<GameObject*> items;
    for (int i = 0; i < 5; ++i) {
        GameObject* item = grid->CreateChild("C" + std::to_string(i));
        item->AddComponent<Image>();
        items.push_back(item);
    }
    world.ui->RenderNow();
    ObjectGeometry g;
    ASSERT_TRUE(ComputeGeometry(*rows[2], g));
    // Canvas y is up from the bottom of the 1920-high canvas.
    EXPECT_FLOAT_EQ(g.rect.x, 10.0f);
    EXPECT_FLOAT_EQ(g.rect.y + g.rect.height, 1920.0f - 20.0f - 50.0f - 5.0f);
    EXPECT_FLOAT_EQ(vertical->PreferredHeight(500), 20.0f + 50.0f + 5.0f + 50.0f);
    // 580 wide fits two 200-wide cells with 20 between: items 0,1 / 2,3 / 4.
    ASSERT_TRUE(ComputeGeometry(*items[3], g));
    EXPECT_FLOAT_EQ(g.rect.x, 500.0f + 220.0f);
    EXPECT_FLOAT_EQ(g.rect.y + g.rect.height, 1920.0f - 110.0f);
    EXPECT_FLOAT_EQ(cells->PreferredHeight(580), 3 * 100.0f + 2 * 10.0f);
}

TEST_F(Widgets, FindClickableByTextPrefersTheTopMostInteractableOne) {
    auto makeButton = [&](GameObject* parent, const std::string& name, float y, const std::string& caption) {
        GameObject* go = UiTestWorld::Place(parent, name, 100, y, 600, 150);
        go->AddComponent<Image>();
        auto* b = go->AddComponent<Button>();
        auto* t = UiTestWorld::Place(go, "Text", 0, 0, 600, 150)->AddComponent<Text>();
        t->text = caption;
        return b;
    };
    Button* under = makeButton(canvas, "Under", 100, "<color=red>继续游戏</color>");
    GameObject* dialog = world.MakeCanvas("Dialog", 10);
    Button* over = makeButton(dialog, "Over", 600, "继续游戏");
    makeButton(canvas, "Exit", 400, "退出游戏")->interactable = false;
    EXPECT_EQ(world.automation->FindClickableByText(" 继续游戏 "), &over->GetGameObject());
    dialog->SetActive(false);
    EXPECT_EQ(world.automation->FindClickableByText("继续游戏"), &under->GetGameObject());
    EXPECT_EQ(world.automation->FindClickableByText("退出游戏"), nullptr);
    EXPECT_EQ(world.automation->FindClickableByText("继续"), nullptr);
}

// Headless runs draw only for screenshots; a colour fade must still be as far along at the next
// drawing as it would be in a window that drew every frame.
TEST_F(Widgets, ColourFadesAdvanceByTheTimeSinceTheLastDrawing) {
    GameObject* go = UiTestWorld::Place(canvas, "Button", 100, 100, 300, 120);
    auto* image = go->AddComponent<Image>();
    auto* button = go->AddComponent<Button>();
    button->targetGraphic = image;
    world.ui->RenderNow();
    ASSERT_EQ(image->Tint(), Color::White());

    button->SetInteractable(false);  // fades to the disabled colour in 0.1 s
    for (int i = 0; i < 30; ++i)
        world.engine.RunFrame();  // half a second, nothing drawn
    world.ui->RenderNow();
    EXPECT_EQ(image->Tint(), button->colors.disabledColor);
}

}  // namespace
}  // namespace engine::test
