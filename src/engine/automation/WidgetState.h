#pragma once
// Reads what a player sees of an object's widgets: its label text and the state dumps report.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {
class GameObject;
}

namespace engine::automation {

// The text of the object's own label, else of the first label below it (inactive ones skipped).
bool ReadLabelText(const GameObject& object, std::string& text);
// Adds the widget members a dump shows: "text" (label), "interactable" (button), "value" and
// "maxValue" (slider), "isOn" (toggle), "alpha" (canvas group), "sprite" and "fillAmount"
// (image), "inputText" (input field), "audio" (each audio source: "playing" and its "clip"'s
// name).
void DescribeWidgets(const GameObject& object, nlohmann::json& node);

}  // namespace engine::automation
