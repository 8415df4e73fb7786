/*
 * Builds object trees from JSON layouts and checks their fields, references, event calls and error
 * messages. A test writes its files into a temporary asset folder, then Build refreshes the
 * resources, finds the template and instantiates it below a shared canvas object. Scene layouts
 * take another path: they are registered with the scene manager and built when their scene loads.
 * The Probe component notes what it saw in Awake and which of its methods were called, which is
 * how the tests observe order. Files must be written before the refresh, and component types
 * registered before a layout naming them is built.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFixtures.h"
#include "engine/core/Engine.h"
#include "engine/core/Layer.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLayouts.h"
#include "engine/resources/TempAssets.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;
using testing_media::TempAssets;

// A game-style component with one field of every kind layouts support.
class Probe : public Behaviour {
public:
    enum class Mode { Fade, Slide };
    float speed = 0.0f;
    int count = 0;
    bool flag = false;
    std::string label;
    Vector2 offset;
    Color tint;
    Mode mode = Mode::Fade;
    Ref<GameObject> target;
    // A layout gives this as the path of an object, and the reference is to the Text on that
    // object. An object without a Text is an error, as the ReferenceWithoutTheComponent case
    // shows.
    Ref<Text> caption;
    std::vector<Ref<GameObject>> items;
    AudioClipPtr clip;
    TemplatePtr cell;
    std::string title;  // through a setter

    // What Awake saw: fields must be filled before any component wakes.
    float speedInAwake = -1.0f;
    // Becomes true only if caption was already resolved when Awake ran.
    bool captionInAwake = false;
    // Counts instead of just noting that Awake ran, so that a second wake shows up as 2.
    int awakeCount = 0;
    // One entry per call in the order received, which lets a test compare both the arguments and
    // the sequence.
    std::vector<std::string> calls;

    // The brackets prove that the setter ran: a value written straight into the field would arrive
    // without them.
    void SetTitle(std::string value) { title = "[" + value + "]"; }
    void Hit() { calls.push_back("Hit"); }
    void Say(std::string text) { calls.push_back("Say " + text); }
    // The cast keeps the text short: 7.0f becomes "Speed 7", where std::to_string on the float
    // would give "Speed 7.000000".
    void Speed(float value) { calls.push_back("Speed " + std::to_string(static_cast<int>(value))); }

protected:
    void Awake() override {
        speedInAwake = speed;
        captionInAwake = caption != nullptr;
        ++awakeCount;
    }
};

class TemplateTest : public ::testing::Test {
protected:
    // Resources receives the asset root and the address of the registry, so assets and registry
    // are declared before it and outlive it. The registry is filled here, before any test can
    // build a layout.
    TemplateTest() : engine(std::make_unique<ManualClock>()), resources(assets.Root(), &registry) {
        RegisterBuiltinComponents(registry);
        // The names given here are the ones layouts write. Field fills the member directly,
        // Property goes through a function, and Method makes a function available to event entries
        // such as onClick. The enum table also supplies the choices listed in the error for an
        // unknown name, in this order: "fade, slide".
        registry.Register<Probe>("Probe")
            .Field("speed", &Probe::speed)
            .Field("count", &Probe::count)
            .Field("flag", &Probe::flag)
            .Field("label", &Probe::label)
            .Field("offset", &Probe::offset)
            .Field("tint", &Probe::tint)
            .Field("mode", &Probe::mode, {{"fade", Probe::Mode::Fade}, {"slide", Probe::Mode::Slide}})
            .Field("target", &Probe::target)
            .Field("caption", &Probe::caption)
            .Field("items", &Probe::items)
            .Field("clip", &Probe::clip)
            .Field("cell", &Probe::cell)
            .Property("title", &Probe::SetTitle)
            .Method("Hit", &Probe::Hit)
            .Method("Say", &Probe::Say)
            .Method("Speed", &Probe::Speed);
        engine.Scenes().Register("Main", [](Scene&) {});
        engine.Scenes().LoadScene("Main");
        // A plain object that serves as the parent of what Build creates. An error test can
        // therefore check for leftovers by counting its children.
        canvas = GameObject::Create("CanvasRoot");
    }

    // Returns the root of the new tree, or the error of whichever step failed. The path has no
    // file extension: "View/Bad" finds View/Bad.json.
    platform::Result<GameObject*> Build(const std::string& path) {
        // Tests write their files after the fixture is constructed, so the resources have to be
        // scanned again before the lookup.
        resources.Refresh();
        auto layout = resources.Find<Template>(path);
        // The two results hold different value types, so the message is moved over into a new
        // error.
        if (!layout) return platform::Error{layout.ErrorMessage()};
        // The resources are passed along because a layout can name others, such as an audio clip
        // or a nested template.
        return layout.Value()->Instantiate(canvas, resources);
    }

    TempAssets assets;
    Engine engine;
    ComponentRegistry registry;
    Resources resources;
    GameObject* canvas = nullptr;
};

// The Probe on the root refers to Panel, Label and Close, which appear further down in the file,
// so the references can only be resolved once the whole tree exists. Paths start below the root,
// and "." is the root itself. Close is inactive and the Image on Panel is disabled, to show that
// both states come from the file and that neither stops a reference from being found.
constexpr const char* TIP_VIEW = R"({
  "name": "TipView", "layer": "ForwardUI", "tag": "tip",
  "rect": {"stretch": true, "pivot": [0.5, 1]},
  "components": [
    {"component": "Probe", "speed": 2.5, "count": 3, "flag": true, "label": "提示", "offset": [4, -8],
     "tint": "#FF000080", "mode": "slide", "target": "Panel/Close", "caption": "Panel/Label",
     "items": ["Panel", "Panel/Label", "."], "clip": "Sound/right", "cell": "View/Cell", "title": "标题"}
  ],
  "children": [
    {"name": "Panel", "rect": {"anchoredPosition": [0, 120], "sizeDelta": [800, 300], "localRotationZ": 15},
     "components": [{"component": "Image", "enabled": false}],
     "children": [
       {"name": "Label", "components": [{"component": "Text", "text": "网络错误", "fontSize": 40, "alignment": "MiddleCenter"}]},
       {"name": "Close", "active": false, "components": [{"component": "Image", "color": [1, 1, 1, 0.5]},
                                                         {"component": "Button", "interactable": false}]}
     ]}
  ]
})";

TEST_F(TemplateTest, BuildsTheTreeWithEveryFieldSetBeforeAnythingWakes) {
    assets.Resource("View/Dialogs/TipView.json", TIP_VIEW);
    assets.Resource("View/Cell.json", R"({"name": "Cell"})");
    // The clip lasts a quarter of a second, which the Length check further down compares against.
    assets.CopyResource("Sound/right.wav", testing_media::MakeTone("right.wav", 0.25));
    auto built = Build("View/Dialogs/TipView");
    ASSERT_TRUE(built) << built.ErrorMessage();
    GameObject* root = built.Value();
    EXPECT_EQ(root->Parent(), canvas);
    EXPECT_EQ(root->Name(), "TipView");
    EXPECT_EQ(root->GetLayer(), Layer::FORWARD_UI);
    EXPECT_EQ(root->Tag(), "tip");
    // The layout gives no anchors, just "stretch": true, which puts the upper anchor at (1, 1).
    EXPECT_EQ(root->rectTransform.anchorMax, (Vector2{1, 1}));
    EXPECT_EQ(root->rectTransform.pivot, (Vector2{0.5f, 1}));
    EXPECT_TRUE(root->ActiveInHierarchy());
    GameObject* panel = root->Find("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->rectTransform.sizeDelta, (Vector2{800, 300}));
    EXPECT_FLOAT_EQ(panel->rectTransform.localRotationZ, 15.0f);
    EXPECT_FALSE(panel->GetComponent<Image>()->Enabled());
    EXPECT_FALSE(root->Find("Panel/Close")->ActiveSelf());

    auto* probe = root->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_FLOAT_EQ(probe->speed, 2.5f);
    EXPECT_EQ(probe->count, 3);
    EXPECT_TRUE(probe->flag);
    EXPECT_EQ(probe->label, "提示");
    EXPECT_EQ(probe->offset, (Vector2{4, -8}));
    // The packed form has the same digits as the text "#FF000080": red, green, blue, then alpha.
    EXPECT_EQ(probe->tint.Packed(), 0xFF000080u);
    EXPECT_EQ(probe->mode, Probe::Mode::Slide);
    EXPECT_EQ(probe->target.Get(), root->Find("Panel/Close"));
    ASSERT_NE(probe->caption.Get(), nullptr);
    EXPECT_EQ(probe->caption->text, "网络错误");
    EXPECT_EQ(probe->caption->alignment, TextAnchor::MiddleCenter);
    ASSERT_EQ(probe->items.size(), 3u);
    EXPECT_EQ(probe->items[0].Get(), panel);
    EXPECT_EQ(probe->items[2].Get(), root);
    ASSERT_NE(probe->clip, nullptr);
    EXPECT_NEAR(probe->clip->Length(), 0.25f, 1e-3);
    ASSERT_NE(probe->cell, nullptr);
    EXPECT_EQ(probe->cell->Name(), "Cell");
    EXPECT_EQ(probe->title, "[标题]");
    // The tree has woken by the time Build returns; no frame has been run yet.
    EXPECT_EQ(probe->awakeCount, 1);
    EXPECT_FLOAT_EQ(probe->speedInAwake, 2.5f);
    EXPECT_TRUE(probe->captionInAwake);
    // The fields of a component on an inactive object are filled as well.
    EXPECT_FALSE(root->Find("Panel/Close")->GetComponent<Button>()->interactable);

    // A second instance is a separate tree with its own references.
    auto again = Build("View/Dialogs/TipView");
    ASSERT_TRUE(again);
    EXPECT_NE(again.Value(), root);
    // A reference that had been resolved once and stored in the template would still point into
    // the first tree here.
    EXPECT_EQ(again.Value()->GetComponent<Probe>()->target.Get(), again.Value()->Find("Panel/Close"));
}

// Both layouts carry a Probe with a target, and each path is resolved from the root of the file it
// is written in. "Icon" in CloseButton.json starts at the button, while "Close/Icon" in
// Dialog.json starts at the dialog, uses the name given to the instance and reaches into the
// nested tree. Both end at the same object.
TEST_F(TemplateTest, NestedTemplatesTakeOverridesAndKeepTheirOwnReferences) {
    assets.Resource("View/Common/CloseButton.json", R"({
      "name": "CloseButton", "rect": {"sizeDelta": [80, 80]},
      "components": [{"component": "Probe", "target": "Icon"}],
      "children": [{"name": "Icon", "components": [{"component": "Image"}]}]})");
    assets.Resource("View/Dialog.json", R"({
      "name": "Dialog",
      "components": [{"component": "Probe", "target": "Close/Icon", "items": ["Close", "Title"]}],
      "children": [
        {"template": "View/Common/CloseButton", "name": "Close", "rect": {"anchoredPosition": [300, 400]},
         "children": [{"name": "Badge"}]},
        {"name": "Title"}]})");
    auto built = Build("View/Dialog");
    ASSERT_TRUE(built) << built.ErrorMessage();
    GameObject* close = built.Value()->Find("Close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->rectTransform.sizeDelta, (Vector2{80, 80}));           // from the nested file
    EXPECT_EQ(close->rectTransform.anchoredPosition, (Vector2{300, 400}));  // from the instance
    // Children listed at the instance are added to those of the nested file, so Badge stands
    // beside Icon instead of replacing it.
    EXPECT_NE(close->Find("Badge"), nullptr);
    EXPECT_EQ(close->GetComponent<Probe>()->target.Get(), close->Find("Icon"));
    EXPECT_EQ(built.Value()->GetComponent<Probe>()->target.Get(), close->Find("Icon"));
}

// The first onClick entry names no target and still reaches the Probe on the root, just as the
// second does with ".". An entry with "argument" passes that fixed value, and the slider's entry
// has none, so Speed receives the new slider value.
TEST_F(TemplateTest, EventFieldsCallRegisteredMethodsWithFixedOrEventArguments) {
    assets.Resource("View/Panel.json", R"({
      "name": "Panel", "components": [{"component": "Probe"}],
      "children": [
        {"name": "Ok", "components": [{"component": "Image"}, {"component": "Button", "onClick": [
            {"component": "Probe", "method": "Say", "argument": "好"},
            {"target": ".", "component": "Probe", "method": "Hit"}]}]},
        {"name": "Volume", "components": [{"component": "Slider", "maxValue": 10, "onValueChanged": [
            {"component": "Probe", "method": "Speed"}]}]}]})");
    auto built = Build("View/Panel");
    ASSERT_TRUE(built) << built.ErrorMessage();
    built.Value()->Find("Ok")->GetComponent<Button>()->onClick.Invoke();
    // 7 lies below the maxValue of 10 set in the layout, so it reaches the handler unchanged.
    built.Value()->Find("Volume")->GetComponent<Slider>()->SetValue(7.0f);
    // "Say" comes before "Hit" because the entries of one event run in the order they are listed.
    EXPECT_EQ(built.Value()->GetComponent<Probe>()->calls,
              (std::vector<std::string>{"Say 好", "Hit", "Speed 7"}));
    // The receiver is held weakly: once it is gone the call does nothing.
    auto* probe = built.Value()->GetComponent<Probe>();
    Destroy(probe);
    // The frame runs between Destroy and the click so that the component is gone by the time the
    // event fires.
    engine.RunFrame();
    // Nothing is compared afterwards, since the call log went away with the Probe; the check is
    // that this call returns normally.
    built.Value()->Find("Ok")->GetComponent<Button>()->onClick.Invoke();
}

// One row of the table below. The name becomes part of the test name, so it must be unique and
// made of letters, digits or underscores. The message is compared in full, so a change of wording
// in the loader has to be repeated here.
struct LayoutError {
    const char* name;
    const char* layout;
    const char* message;
};

// GoogleTest finds this function through the namespace of its argument. Without it a failing case
// would be printed as the raw bytes of the struct.
void PrintTo(const LayoutError& c, std::ostream* out) {
    *out << c.name;
}

class TemplateErrors : public TemplateTest, public ::testing::WithParamInterface<LayoutError> {};

TEST_P(TemplateErrors, NameTheFileTheObjectPathAndTheField) {
    assets.Resource("View/Bad.json", GetParam().layout);
    // Written for every case, although just the TemplateContainingItself case refers to it.
    assets.Resource("View/Loop.json", R"({"name": "Loop", "children": [{"template": "View/Loop"}]})");
    // Taken before the build, so the comparison at the end covers components of the failed layout
    // wherever they were attached.
    const int before = engine.ComponentCount();
    auto built = Build("View/Bad");
    ASSERT_FALSE(built);
    EXPECT_EQ(built.ErrorMessage(), GetParam().message);
    // Nothing half-built survives, and nothing of it woke.
    engine.RunFrame();
    EXPECT_EQ(canvas->ChildCount(), 0);
    EXPECT_EQ(engine.ComponentCount(), before);
}

// A message names the file, the object path, the field, then the problem; a bad list element adds
// its index, as in "items: [1]". In TemplateContainingItself the file named is View/Loop.json,
// because the first use of Loop is allowed and the one inside it is refused. That child has no
// name, so its template path stands in: "Loop/View/Loop". The numeric cases sit beyond the target
// type: 1e39 exceeds the largest float, about 3.4e38, and 4294967296 is 2^32, which would become 0
// if cut to 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateErrors,
    ::testing::Values(
        LayoutError{
            "UnknownComponentType",
            R"({"name": "Root", "children": [{"name": "Panel", "components": [{"component": "Imagee"}]}]})",
            "View/Bad.json: Root/Panel: components[0].component: unknown component type 'Imagee'"},
        LayoutError{"MissingReference",
                    R"({"name": "Root", "components": [{"component": "Probe", "target": "Panel/Nope"}],
                        "children": [{"name": "Panel"}]})",
                    "View/Bad.json: Root: Probe.target: no object 'Panel/Nope' in this layout"},
        LayoutError{
            "WrongFieldType",
            R"({"name": "Root", "children": [{"name": "Panel", "components": [{"component": "Probe", "speed": "fast"}]}]})",
            "View/Bad.json: Root/Panel: Probe.speed: expected a number, got text \"fast\""},
        LayoutError{"UnknownField", R"({"name": "Root", "components": [{"component": "Probe", "sped": 1}]})",
                    "View/Bad.json: Root: Probe.sped: unknown field"},
        LayoutError{"ReferenceWithoutTheComponent",
                    R"({"name": "Root", "components": [{"component": "Probe", "caption": "Panel"}],
                        "children": [{"name": "Panel"}]})",
                    "View/Bad.json: Root: Probe.caption: object 'Panel' has no Text"},
        LayoutError{"BadListElement",
                    R"({"name": "Root", "components": [{"component": "Probe", "items": [".", 3]}]})",
                    "View/Bad.json: Root: Probe.items: [1]: expected a path of this layout (\"Panel/Label\", "
                    "\".\" for the root), got number 3"},
        LayoutError{"MissingResource",
                    R"({"name": "Root", "components": [{"component": "Probe", "clip": "Sound/none"}]})",
                    "View/Bad.json: Root: Probe.clip: no audio clip resource 'Sound/none'"},
        LayoutError{"WholeNumberExpected",
                    R"({"name": "Root", "components": [{"component": "Probe", "count": 2.5}]})",
                    "View/Bad.json: Root: Probe.count: expected a whole number, got number 2.5"},
        LayoutError{"UnknownEnumName",
                    R"({"name": "Root", "components": [{"component": "Probe", "mode": "spin"}]})",
                    "View/Bad.json: Root: Probe.mode: unknown value text \"spin\" (one of: fade, slide)"},
        LayoutError{"UnknownMethod",
                    R"({"name": "Root", "components": [{"component": "Probe"},
                        {"component": "Button", "onClick": [{"component": "Probe", "method": "Jump"}]}]})",
                    "View/Bad.json: Root: Button.onClick: [0]: Probe has no method 'Jump'"},
        LayoutError{"BadRectMember", R"({"name": "Root", "rect": {"size": [1, 2]}})",
                    "View/Bad.json: Root: rect.size: unknown member"},
        LayoutError{"UnknownLayer", R"({"name": "Root", "children": [{"name": "A", "layer": "Nowhere"}]})",
                    "View/Bad.json: Root/A: layer: unknown layer 'Nowhere'"},
        LayoutError{"MissingNestedTemplate",
                    R"({"name": "Root", "children": [{"template": "View/Gone", "name": "G"}]})",
                    "View/Bad.json: Root/G: template: no template resource 'View/Gone'"},
        LayoutError{"TemplateContainingItself",
                    R"({"name": "Root", "children": [{"template": "View/Loop"}]})",
                    "View/Loop.json: Loop/View/Loop: template: template 'View/Loop.json' contains itself"},
        // Converting these to the field's type was undefined behaviour.
        LayoutError{"WholeNumberBeyondAnyInteger",
                    R"({"name": "Root", "components": [{"component": "Probe", "count": 1e300}]})",
                    "View/Bad.json: Root: Probe.count: expected a whole number, got number 1e+300"},
        LayoutError{"NumberBeyondAFloat",
                    R"({"name": "Root", "components": [{"component": "Probe", "speed": -1e300}]})",
                    "View/Bad.json: Root: Probe.speed: expected a number in range, got number -1e+300"},
        LayoutError{"PairBeyondAFloat",
                    R"({"name": "Root", "components": [{"component": "Probe", "offset": [0, 1e300]}]})",
                    "View/Bad.json: Root: Probe.offset: expected [x, y], got a list"},
        LayoutError{"ColourBeyondAFloat",
                    R"({"name": "Root", "components": [{"component": "Probe", "tint": [1, 1, 1e39]}]})",
                    "View/Bad.json: Root: Probe.tint: expected [r, g, b, a] numbers, got a list"},
        LayoutError{"LayerIndexBeyondThirtyTwoBits", R"({"name": "Root", "layer": 4294967296})",
                    "View/Bad.json: Root: layer: expected a layer name or index 0…31"},
        LayoutError{"NotJson", R"({"name": "Root",)",
                    "View/Bad.json: not valid JSON (or nested too deeply)"}),
    [](const ::testing::TestParamInfo<LayoutError>& info) { return std::string(info.param.name); });

// A scene layout has a list of root objects, so its paths begin with the name of a root:
// "CanvasRoot/Panel". GameManager comes first and refers to a root listed last, so references have
// to wait until all the roots are built.
TEST_F(TemplateTest, SceneLayoutsBuildTheirSceneWhenItLoads) {
    assets.Resource("Scenes/SampleScene.json", R"({
      "scene": "SampleScene",
      "objects": [
        {"name": "GameManager", "components": [{"component": "Probe", "target": "CanvasRoot/Panel", "speed": 4}]},
        {"name": "UICamera", "tag": "uiCamera", "components": [{"component": "Camera"}]},
        {"name": "CanvasRoot", "components": [{"component": "Canvas", "renderMode": "ScreenSpaceCamera",
                                               "worldCamera": "UICamera"}],
         "children": [{"name": "Panel"}]}]})");
    resources.Refresh();
    EXPECT_EQ(RegisterSceneLayouts(engine.Scenes(), resources, "Scenes"),
              std::vector<std::string>{"SampleScene"});
    ASSERT_TRUE(engine.Scenes().LoadScene("SampleScene"));
    Scene* scene = engine.Scenes().GetActiveScene();
    // Three roots are those of the file. The fixture's own object, also called CanvasRoot, is not
    // among them, so the path lookups below cannot find it by mistake.
    ASSERT_EQ(scene->RootCount(), 3);
    auto* probe = engine.FindObjectOfType<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->target.Get(), scene->FindByPath("CanvasRoot/Panel"));
    // As with Build, Awake has already run once when LoadScene returns.
    EXPECT_EQ(probe->awakeCount, 1);
    EXPECT_FLOAT_EQ(probe->speedInAwake, 4.0f);
    auto* canvasComponent = scene->FindByPath("CanvasRoot")->GetComponent<Canvas>();
    // The layout names just the object "UICamera"; the field holds the Camera component found on
    // it.
    EXPECT_EQ(canvasComponent->worldCamera.Get(), scene->FindWithTag("uiCamera")->GetComponent<Camera>());
}

// The mistake is "flag": 1, since a number is not accepted for a bool. There is no caller to hand
// the error to while a scene loads, so the test reads it from the log.
TEST_F(TemplateTest, ABrokenSceneLayoutLeavesTheSceneEmptyAndSaysWhy) {
    assets.Resource("Scenes/Broken.json",
                    R"({"objects": [{"name": "A", "components": [{"component": "Probe", "flag": 1}]}]})");
    resources.Refresh();
    std::vector<std::string> lines;
    // The line arrives as a string_view, so it is copied into a string that lasts beyond the call.
    Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    // This layout has no "scene" member; the scene name is passed in separately from the resource
    // path.
    RegisterSceneLayout(engine.Scenes(), resources, "Broken", "Scenes/Broken");
    engine.Scenes().LoadScene("Broken");
    engine.RunFrame();
    // The sink refers to the local vector, so it is removed before the assertions, one of which
    // can leave the function early.
    Log::SetSink({});
    EXPECT_EQ(engine.Scenes().GetActiveScene()->RootCount(), 0);
    // Exactly one line, even though a frame has been run since the load: the error is reported
    // once.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0],
              "scene 'Broken': Scenes/Broken.json: A: Probe.flag: expected true or false, got number 1");
}

}  // namespace
