// The engine's own components as layout files name them, with their fields. Field names are the
// members' names; enumerations take their member names ("ScreenSpaceOverlay") or their numbers.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// Padding: {"left": 10, "right": 10, "top": 5, "bottom": 5} (missing sides 0) or [l, r, t, b].
template <>
struct FieldReader<RectOffset> {
    // Both spellings go through the same table of side pointers. A list runs left, right, top,
    // bottom: [10, 20, 5, 8] gives left 10, right 20, top 5, bottom 8. The result is nullopt on
    // success and the message otherwise. This specialisation, like the ColorBlock one below, has
    // to be declared before any code that would instantiate FieldReader for its type.
    static FieldError Read(const LayoutValue& value, RectOffset& out, LayoutContext&) {
        // The order here is the order of the list form and must also match NAMES below, because
        // both are walked with the same index. Reordering one without the other would store sides
        // under the wrong name.
        float* sides[] = {&out.left, &out.right, &out.top, &out.bottom};
        // A list of any other length skips this branch and is turned away by the object check,
        // whose message names both accepted forms.
        if (value.IsArray() && value.Size() == 4) {
            for (size_t i = 0; i < 4; ++i) {
                // The check comes before the cast because narrowing a double too large for a float
                // has no defined result. The message is given the whole list, not just the element
                // that failed.
                if (!IsFloatNumber(value.At(i))) return Expected("[left, right, top, bottom]", value);
                *sides[i] = static_cast<float>(value.At(i).AsNumber());
            }
            return std::nullopt;
        }
        if (!value.IsObject())
            return Expected("{\"left\", \"right\", \"top\", \"bottom\"} or a list of four", value);
        static const char* const NAMES[] = {"left", "right", "top", "bottom"};
        // Resets in place, so the pointers in `sides` stay valid, and a side the object leaves out
        // does not keep an earlier value: {"left": 10} read over a padding of 5 on every side
        // gives 10, 0, 0, 0. The list form needs no reset because it sets all four.
        out = {};
        // Walks the names the file wrote, not the four known ones, so a misspelt "letf" is
        // reported instead of being passed over as a missing side.
        for (const std::string& name : value.MemberNames()) {
            bool known = false;
            for (size_t i = 0; i < 4; ++i) {
                if (name != NAMES[i]) continue;
                known = true;
                // The name comes from this object's own MemberNames, so the lookup finds a value
                // to dereference.
                const LayoutValue side = *value.Member(name);
                if (!IsFloatNumber(side))
                    return "padding." + name + ": " + *Expected("a number in range", side);
                *sides[i] = static_cast<float>(side.AsNumber());
            }
            if (!known) return "unknown padding side '" + name + "'";
        }
        return std::nullopt;
    }
};

// A selectable's colours: {"normalColor": "#FFFFFF", "pressedColor": …, "fadeDuration": 0.1};
// members left out keep their defaults.
template <>
struct FieldReader<ColorBlock> {
    // Writes straight into `out` without resetting it, unlike padding: {"fadeDuration": 0.2}
    // changes that one member and leaves the colours as they were. Parsing of each value is left
    // to the Color and float readers, and this method only picks the target and puts the member's
    // name in front of their message. Reading stops at the first error, with the members before it
    // already stored.
    static FieldError Read(const LayoutValue& value, ColorBlock& out, LayoutContext& context) {
        if (!value.IsObject()) return Expected("an object of colours", value);
        // Pairs a layout name with a pointer to member, which holds no address until it is applied
        // to a particular ColorBlock. That is why the table below can be static and shared by all
        // calls.
        struct ColorMember {
            const char* name;
            Color ColorBlock::*member;
        };
        static const ColorMember COLORS[] = {{"normalColor", &ColorBlock::normalColor},
                                             {"highlightedColor", &ColorBlock::highlightedColor},
                                             {"pressedColor", &ColorBlock::pressedColor},
                                             {"selectedColor", &ColorBlock::selectedColor},
                                             {"disabledColor", &ColorBlock::disabledColor}};
        for (const std::string& name : value.MemberNames()) {
            const LayoutValue member = *value.Member(name);
            // Starts empty for every member. The names in the table and the two below are all
            // different, so at most one reader sets it.
            FieldError error;
            bool known = false;
            for (const ColorMember& color : COLORS) {
                if (name != color.name) continue;
                known = true;
                // Member access binds tighter than .*, so this reads as out.*(color.member): the
                // colour inside `out` that the table row points to.
                error = FieldReader<Color>::Read(member, out.*color.member, context);
            }
            // The two numbers are handled apart because the table's pointers can refer only to
            // members of type Color.
            if (name == "colorMultiplier") {
                known = true;
                error = FieldReader<float>::Read(member, out.colorMultiplier, context);
            } else if (name == "fadeDuration") {
                known = true;
                error = FieldReader<float>::Read(member, out.fadeDuration, context);
            }
            // An unknown name has run no reader, so `error` is empty and the name itself must be
            // reported here. A known name with a bad value falls to the next line and reads like
            // "pressedColor: " followed by the colour reader's message.
            if (!known) return "unknown colour '" + name + "'";
            if (error) return name + ": " + *error;
        }
        return std::nullopt;
    }
};

namespace {

// The fields shared by Button, Toggle, Slider and InputField. The builder comes in by reference,
// so the caller's own builder receives them and the caller then adds what is particular to its
// type. A field added here appears in all four, and each of them must have a member of that name.
template <class T>
void SelectableFields(ComponentTypeBuilder<T>& type) {
    // `interactable` is offered twice: as a field bound to the data member, and as the method
    // SetInteractable, which goes through the component's own function.
    type.Field("interactable", &T::interactable)
        .Field("transition", &T::transition,
               {{"None", Transition::None}, {"ColorTint", Transition::ColorTint}})
        .Field("colors", &T::colors)
        .Field("targetGraphic", &T::targetGraphic)
        .Method("SetInteractable", &T::SetInteractable);
}

// The fields shared by Image and Text, added to the caller's builder in the same way.
template <class T>
void GraphicFields(ComponentTypeBuilder<T>& type) {
    type.Field("color", &T::color).Field("raycastTarget", &T::raycastTarget);
}

// Text alignment and a layout's child alignment name the same nine anchors.
template <class T, class C>
ComponentTypeBuilder<T>& AnchorField(ComponentTypeBuilder<T>& type, const char* name, TextAnchor C::*member) {
    // C is deduced apart from T because the address of an inherited member has the type of the
    // class that declares it: &T::childAlignment can be a pointer into a base of T, and a single
    // parameter would then fail to deduce. Returning the builder lets a caller go on chaining, as
    // Text does after its alignment.
    return type.Field(name, member,
               {{"UpperLeft", TextAnchor::UpperLeft},
                {"UpperCenter", TextAnchor::UpperCenter},
                {"UpperRight", TextAnchor::UpperRight},
                {"MiddleLeft", TextAnchor::MiddleLeft},
                {"MiddleCenter", TextAnchor::MiddleCenter},
                {"MiddleRight", TextAnchor::MiddleRight},
                {"LowerLeft", TextAnchor::LowerLeft},
                {"LowerCenter", TextAnchor::LowerCenter},
                {"LowerRight", TextAnchor::LowerRight}});
}

// Shared by the vertical and grid layouts. A padding error starts with "padding." because the
// RectOffset reader writes that prefix itself.
template <class T>
void LayoutGroupFields(ComponentTypeBuilder<T>& type) {
    type.Field("padding", &T::padding);
    AnchorField(type, "childAlignment", &T::childAlignment);
}

// Each Register call ties a layout name to a C++ type and returns a builder, on which Field ties a
// field name to a member. These strings are what layout files contain, so changing one breaks
// files that use it, while a C++ member can be renamed freely if its string stays.
void RegisterRendering(ComponentRegistry& registry) {
    registry.Register<Camera>("Camera")
        .Field("cullingMask", &Camera::cullingMask)
        .Field("depth", &Camera::depth)
        .Field("clearFlags", &Camera::clearFlags,
               {{"Skybox", CameraClearFlags::Skybox},
                {"SolidColor", CameraClearFlags::SolidColor},
                {"Depth", CameraClearFlags::Depth},
                {"Nothing", CameraClearFlags::Nothing}})
        .Field("backgroundColor", &Camera::backgroundColor);
    // An enumeration field carries its own table of names. A new enumerator cannot be written by
    // name in a layout until it is added to the table.
    registry.Register<Canvas>("Canvas")
        .Field("renderMode", &Canvas::renderMode,
               {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera}})
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("sortingLayerName", &Canvas::sortingLayerName)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting);
    registry.Register<CanvasScaler>("CanvasScaler")
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode,
               {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}})
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode,
               {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
                {"Expand", ScreenMatchMode::Expand},
                {"Shrink", ScreenMatchMode::Shrink}})
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("scaleFactor", &CanvasScaler::scaleFactor);
    // Field names need to be distinct only within one component: `interactable` is registered here
    // and again for the selectable widgets.
    registry.Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    // This and the next type declare no fields, but must still be registered for layouts to name
    // them.
    registry.Register<GraphicRaycaster>("GraphicRaycaster");
    registry.Register<RectMask2D>("RectMask2D");
}

void RegisterGraphics(ComponentRegistry& registry) {
    // The builder is kept in a variable because two steps add to it: the shared helper, which
    // takes a non-const reference, and the chain below.
    auto image = registry.Register<Image>("Image");
    GraphicFields(image);
    // `fillOrigin` has no table of names, unlike `type` and `fillMethod`, so it is read as
    // whatever type the member has.
    image.Field("sprite", &Image::sprite)
        .Field("type", &Image::type, {{"Simple", ImageType::Simple}, {"Filled", ImageType::Filled}})
        .Field("fillMethod", &Image::fillMethod,
               {{"Horizontal", FillMethod::Horizontal},
                {"Vertical", FillMethod::Vertical},
                {"Radial360", FillMethod::Radial360}})
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("cornerRadius", &Image::cornerRadius)
        .Field("useGradient", &Image::useGradient)
        .Field("gradientBottom", &Image::gradientBottom)
        .Method("SetNativeSize", &Image::SetNativeSize)
        .Method("SetFillAmount", &Image::SetFillAmount);

    auto text = registry.Register<Text>("Text");
    GraphicFields(text);
    // Each name stands for one enumerator, so bold and italic together need the separate name
    // "BoldAndItalic".
    text.Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("fontStyle", &Text::fontStyle,
               {{"Normal", FontStyle::Normal},
                {"Bold", FontStyle::Bold},
                {"Italic", FontStyle::Italic},
                {"BoldAndItalic", FontStyle::BoldAndItalic}});
    // AnchorField is a free function and cannot sit inside a chain, so the chain ends before it
    // and resumes on the builder it returns. "Overflow" occurs in both tables below but maps to a
    // different enumeration in each, so they cannot be merged.
    AnchorField(text, "alignment", &Text::alignment)
        .Field("horizontalOverflow", &Text::horizontalOverflow,
               {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}})
        .Field("verticalOverflow", &Text::verticalOverflow,
               {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}})
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("supportRichText", &Text::supportRichText)
        .Method("SetText", &Text::SetText);
}

// Both layout groups take padding and child alignment from the shared helper first, then add their
// own fields.
void RegisterLayout(ComponentRegistry& registry) {
    auto vertical = registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    LayoutGroupFields(vertical);
    vertical.Field("spacing", &VerticalLayoutGroup::spacing)
        .Field("childControlWidth", &VerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &VerticalLayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &VerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &VerticalLayoutGroup::childForceExpandHeight);

    auto grid = registry.Register<GridLayoutGroup>("GridLayoutGroup");
    LayoutGroupFields(grid);
    // "UpperLeft" for `startCorner` is GridLayoutGroup::Corner, not the TextAnchor that
    // `childAlignment` uses. Only the four corners are listed here, so "MiddleLeft" fits the
    // alignment but not the corner.
    grid.Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("startCorner", &GridLayoutGroup::startCorner,
               {{"UpperLeft", GridLayoutGroup::Corner::UpperLeft},
                {"UpperRight", GridLayoutGroup::Corner::UpperRight},
                {"LowerLeft", GridLayoutGroup::Corner::LowerLeft},
                {"LowerRight", GridLayoutGroup::Corner::LowerRight}})
        .Field("startAxis", &GridLayoutGroup::startAxis,
               {{"Horizontal", GridLayoutGroup::Axis::Horizontal},
                {"Vertical", GridLayoutGroup::Axis::Vertical}})
        .Field("constraint", &GridLayoutGroup::constraint,
               {{"Flexible", GridLayoutGroup::Constraint::Flexible},
                {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
                {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}})
        .Field("constraintCount", &GridLayoutGroup::constraintCount);

    using FitMode = ContentSizeFitter::FitMode;
    // The two axes repeat the same table, so a new FitMode has to be added to both.
    registry.Register<ContentSizeFitter>("ContentSizeFitter")
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit,
               {{"Unconstrained", FitMode::Unconstrained},
                {"MinSize", FitMode::MinSize},
                {"PreferredSize", FitMode::PreferredSize}})
        .Field("verticalFit", &ContentSizeFitter::verticalFit,
               {{"Unconstrained", FitMode::Unconstrained},
                {"MinSize", FitMode::MinSize},
                {"PreferredSize", FitMode::PreferredSize}});
}

// The four selectable widgets follow one pattern: register, add the shared selectable fields, then
// add their own. ToggleGroup and ScrollRect skip the middle step and so accept no `interactable`
// or `colors`.
void RegisterWidgets(ComponentRegistry& registry) {
    auto button = registry.Register<Button>("Button");
    SelectableFields(button);
    button.Field("onClick", &Button::onClick).Method("Press", &Button::Press);

    auto toggle = registry.Register<Toggle>("Toggle");
    SelectableFields(toggle);
    // `isOn` is bound to the data member, while the SetIsOn method runs the component's function.
    // Slider's `value` with SetValue and InputField's `text` with SetText are paired in the same
    // way.
    toggle.Field("isOn", &Toggle::isOn)
        .Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::group)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn);
    registry.Register<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);

    auto slider = registry.Register<Slider>("Slider");
    SelectableFields(slider);
    slider.Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value)
        .Field("direction", &Slider::direction,
               {{"LeftToRight", Slider::Direction::LeftToRight},
                {"RightToLeft", Slider::Direction::RightToLeft},
                {"BottomToTop", Slider::Direction::BottomToTop},
                {"TopToBottom", Slider::Direction::TopToBottom}})
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue);

    using ContentType = InputField::ContentType;
    auto input = registry.Register<InputField>("InputField");
    SelectableFields(input);
    input.Field("text", &InputField::text)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("readOnly", &InputField::readOnly)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("contentType", &InputField::contentType,
               {{"Standard", ContentType::Standard},
                {"IntegerNumber", ContentType::IntegerNumber},
                {"DecimalNumber", ContentType::DecimalNumber},
                {"Alphanumeric", ContentType::Alphanumeric},
                {"Name", ContentType::Name},
                {"EmailAddress", ContentType::EmailAddress},
                {"Password", ContentType::Password},
                {"Pin", ContentType::Pin}})
        .Field("caretColor", &InputField::caretColor)
        .Field("caretWidth", &InputField::caretWidth)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Method("SetText", &InputField::SetText);

    using MovementType = ScrollRect::MovementType;
    registry.Register<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType,
               {{"Unrestricted", MovementType::Unrestricted},
                {"Elastic", MovementType::Elastic},
                {"Clamped", MovementType::Clamped}})
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("onValueChanged", &ScrollRect::onValueChanged);
}

// Property is given a setter where Field is given a data member, so values registered that way
// reach the component through its own function.
void RegisterMedia(ComponentRegistry& registry) {
    // The lambdas take the string argument named in Method<std::string> and drop anything the
    // Animator call returns, so both registered methods return nothing.
    registry.Register<Animator>("Animator")
        .Property("controller", &Animator::SetController)
        .Field("updateMode", &Animator::updateMode,
               {{"Normal", AnimatorUpdateMode::Normal}, {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}})
        .Field("speed", &Animator::speed)
        .Method<std::string>("SetTrigger", [](Animator& a, const std::string& name) { a.SetTrigger(name); })
        .Method<std::string>("Play", [](Animator& a, const std::string& state) { a.Play(state); });
    // Clip, volume, loop and mute go through setters. `playOnAwake` is bound directly to its
    // member.
    registry.Register<AudioSource>("AudioSource")
        .Property("clip", &AudioSource::SetClip)
        .Property("volume", &AudioSource::SetVolume)
        .Property("loop", &AudioSource::SetLoop)
        .Property("mute", &AudioSource::SetMute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Method("Play", &AudioSource::Play)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause)
        .Method("Stop", &AudioSource::Stop);
}

}  // namespace

// The only function here that other source files can call, since the helpers above have internal
// linkage. No helper uses a builder made by another, and each registers different types. A new
// helper has no effect until it is called from here.
void RegisterBuiltinComponents(ComponentRegistry& registry) {
    RegisterRendering(registry);
    RegisterGraphics(registry);
    RegisterLayout(registry);
    RegisterWidgets(registry);
    RegisterMedia(registry);
}

}  // namespace engine
