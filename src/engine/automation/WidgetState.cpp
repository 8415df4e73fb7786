/*
 * Reads an object's widget components and changes none of them. ReadLabelText yields a single
 * string and may look below the object for it, while DescribeWidgets writes JSON members for the
 * object's own components only, so describing a subtree takes one call per object. A key is
 * written only when it applies, so a missing "isOn" means no toggle, not a toggle that is off.
 */
#include "engine/automation/WidgetState.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::automation {

// On false, text keeps its old content, so test the result first. An own label that is empty still
// wins: the result is true with "", and the children are not searched.
bool ReadLabelText(const GameObject& object, std::string& text) {
    const Text* label = object.GetComponent<Text>();
    if (!label) label = object.GetComponentInChildren<Text>(false);
    if (!label) return false;
    text = label->GetText();
    return true;
}

void DescribeWidgets(const GameObject& object, nlohmann::json& node) {
    if (const Text* label = object.GetComponent<Text>()) node["text"] = label->GetText();
    // Turned objects (wheels, pointers) say by how much; unturned ones stay quiet.
    if (object.rectTransform.localRotationZ != 0.0f) node["rotationZ"] = object.rectTransform.localRotationZ;
    if (const Button* button = object.GetComponent<Button>()) node["interactable"] = button->Interactable();
    if (const Slider* slider = object.GetComponent<Slider>()) {
        node["value"] = slider->Value();
        node["maxValue"] = slider->maxValue;
    }
    if (const Toggle* toggle = object.GetComponent<Toggle>()) node["isOn"] = toggle->IsOn();
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>()) node["alpha"] = group->alpha;
    if (const Image* image = object.GetComponent<Image>()) {
        // Sprites carry their resource path, so a dump tells which picture is on show.
        if (image->sprite) node["sprite"] = image->sprite->Name();
        // Other image types leave the key out, although the field exists on them too.
        if (image->type == ImageType::Filled) node["fillAmount"] = image->fillAmount;
    }
    if (const InputField* field = object.GetComponent<InputField>()) {
        node["inputText"] = field->GetText();
        node["readOnly"] = field->readOnly;
    }
    // An object may carry several sources, hence an array, left out altogether when there are
    // none.
    std::vector<AudioSource*> sources;
    object.GetComponents<AudioSource>(sources);
    if (!sources.empty()) {
        nlohmann::json audio = nlohmann::json::array();
        for (const AudioSource* source : sources) {
            // The double braces matter: they make an object, {"playing": true}, where single ones
            // would make the array ["playing", true].
            nlohmann::json entry = {{"playing", source->IsPlaying()}};
            if (source->Clip()) entry["clip"] = source->Clip()->Name();
            audio.push_back(std::move(entry));
        }
        node["audio"] = std::move(audio);
    }
}

}  // namespace engine::automation
