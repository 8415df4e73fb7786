/*
 * Turns the JSON text of an animator controller into an immutable AnimatorController, or into an
 * error that names the place in the document. ParseController works in two passes: it first reads
 * parameters, clips and layers through small typed accessors, then checks the names that layers,
 * states, transitions and conditions refer to, so entries may refer to others listed later. The
 * path of the value being read is passed down through the calls, and a bad value throws ParseError
 * through Fail. ParseAnimatorController catches that, so no half-built controller gets out.
 * Members with unknown names are skipped without an error.
 */
#include "engine/animation/AnimatorControllerLoader.h"
#include "platform/NumberCast.h"
#include "platform/json/BoundedJson.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

// Thrown only inside this file and turned into an error result at its one entry point.
struct ParseError {
    // Path of the offending value, such as "layers[0].states[2].clip"; empty when the root itself
    // is wrong.
    std::string where;
    std::string message;
};

// Being noreturn lets callers use a value straight after its check, and lets ParseMode and
// ParseParameterType end without a return.
[[noreturn]] void Fail(const std::string& where, const std::string& message) {
    throw ParseError{where, message};
}

// Null means absent. An explicit JSON null counts as present, so "speed": null fails as a wrong
// type instead of taking the fallback. The pointer leads into the parsed document and is valid as
// long as that is.
const json* Member(const json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// The fallback stands in for an absent member only; one of the wrong type fails even when it is
// optional. "Required" asks for presence, not content: an empty text passes.
std::string String(const json& object, const char* key, const std::string& where, bool required,
                   std::string fallback = {}) {
    const json* value = Member(object, key);
    if (!value) {
        if (required) Fail(where, std::string("missing \"") + key + "\"");
        return fallback;
    }
    if (!value->is_string()) Fail(where + "." + key, "expected a text");
    return value->get<std::string>();
}

// A number that fits a float (converting a larger double is undefined).
float AsFloat(const json& value, const std::string& where) {
    // Reading as double first takes whole and fractional JSON numbers the same way. 1e300, for
    // example, is a valid double but lies beyond float's maximum of about 3.4e38, so it has to be
    // refused before the cast.
    const double wide = value.get<double>();
    if (!platform::FitsInFloat(wide)) Fail(where, "a number out of range");
    return static_cast<float>(wide);
}

float Number(const json& object, const char* key, const std::string& where, bool required,
             float fallback = 0) {
    const json* value = Member(object, key);
    if (!value) {
        if (required) Fail(where, std::string("missing \"") + key + "\"");
        return fallback;
    }
    if (!value->is_number()) Fail(where + "." + key, "expected a number");
    return AsFloat(*value, where + "." + key);
}

// Strict about the type: 0 and 1 are refused, not read as false and true.
bool Bool(const json& object, const char* key, const std::string& where, bool fallback) {
    const json* value = Member(object, key);
    if (!value) return fallback;
    if (!value->is_boolean()) Fail(where + "." + key, "expected true or false");
    return value->get<bool>();
}

const json& Array(const json& object, const char* key, const std::string& where) {
    // Static because it is returned by reference and must outlive the call. An absent list thus
    // reads as an empty one, and callers can loop without a null check.
    static const json EMPTY = json::array();
    const json* value = Member(object, key);
    if (!value) return EMPTY;
    if (!value->is_array()) Fail(where + "." + key, "expected a list");
    return *value;
}

// Builds the path of a list element below `where`: ("", "layers", 0) gives "layers[0]", and
// ("layers[0]", "states", 2) gives "layers[0].states[2]". The dot is left out at the root.
std::string Index(const std::string& where, const char* key, size_t i) {
    // Appended piece by piece: g++ 12 at -O3 warns falsely (-Wrestrict) on "[" + temporary.
    std::string text = where;
    if (!text.empty()) text += '.';
    text += key;
    text += '[';
    text += std::to_string(i);
    text += ']';
    return text;
}

// For a path that already ends in the list's name: ("layers[0].anyState", 1) gives
// "layers[0].anyState[1]".
std::string Index(const std::string& where, size_t i) {
    std::string text = where;
    text += '[';
    text += std::to_string(i);
    text += ']';
    return text;
}

// Called before members are read, since a lookup in a non-object finds nothing and would be
// reported as a missing member instead of a wrong type.
void RequireObject(const json& value, const std::string& where) {
    if (!value.is_object()) Fail(where, "expected an object");
}

// The property's dimension count decides the form of "value": a bare number for one dimension,
// leaving y at 0, or exactly [x, y] for two. A one-element list is therefore refused for alpha,
// and a bare number for position.
Keyframe ParseKey(const json& key, int dimensions, const std::string& where) {
    RequireObject(key, where);
    Keyframe out;
    out.time = Number(key, "time", where, true);
    const json* value = Member(key, "value");
    if (!value) Fail(where, "missing \"value\"");
    if (dimensions == 1) {
        if (!value->is_number()) Fail(where + ".value", "expected a number");
        out.x = AsFloat(*value, where + ".value");
    } else {
        // The size test must come before the element tests, because indexing a const JSON array
        // past its end is undefined.
        if (!value->is_array() || value->size() != 2 || !(*value)[0].is_number() ||
            !(*value)[1].is_number()) {
            Fail(where + ".value", "expected [x, y]");
        }
        out.x = AsFloat((*value)[0], where + ".value");
        out.y = AsFloat((*value)[1], where + ".value");
    }
    const std::string interpolation = String(key, "interpolation", where, false, "linear");
    if (interpolation == "linear") {
        out.interpolation = KeyInterpolation::Linear;
    } else if (interpolation == "constant") {
        out.interpolation = KeyInterpolation::Constant;
    } else if (interpolation == "smooth") {
        out.interpolation = KeyInterpolation::Smooth;
    } else {
        Fail(where + ".interpolation", "unknown interpolation '" + interpolation + "'");
    }
    return out;
}

AnimationClipPtr ParseClip(const json& clip, const std::string& where) {
    RequireObject(clip, where);
    const std::string name = String(clip, "name", where, true);
    const float length = Number(clip, "length", where, true);
    // Zero is allowed; only negative lengths are refused.
    if (length < 0) Fail(where + ".length", "must not be negative");
    std::vector<AnimationCurve> curves;
    const json& curveList = Array(clip, "curves", where);
    for (size_t i = 0; i < curveList.size(); ++i) {
        const std::string at = Index(where, "curves", i);
        RequireObject(curveList[i], at);
        AnimationCurve curve;
        curve.path = String(curveList[i], "path", at, false);
        const std::string property = String(curveList[i], "property", at, true);
        // The property has to be known before the keys are read, since it determines how many
        // numbers each key's value holds.
        const auto parsed = AnimatedPropertyFromName(property);
        if (!parsed) Fail(at + ".property", "unknown property '" + property + "'");
        curve.property = *parsed;
        const json& keys = Array(curveList[i], "keys", at);
        // Also catches a curve with no "keys" member, which Array() turns into an empty list. A
        // curve without keys would have no value to evaluate.
        if (keys.empty()) Fail(at + ".keys", "a curve needs at least one key");
        for (size_t k = 0; k < keys.size(); ++k) {
            curve.keys.push_back(
                ParseKey(keys[k], AnimatedPropertyDimensions(curve.property), Index(at, "keys", k)));
        }
        curves.push_back(std::move(curve));
    }
    std::vector<AnimationEvent> events;
    const json& eventList = Array(clip, "events", where);
    for (size_t i = 0; i < eventList.size(); ++i) {
        const std::string at = Index(where, "events", i);
        RequireObject(eventList[i], at);
        events.push_back({Number(eventList[i], "time", at, true), String(eventList[i], "function", at, true),
                          String(eventList[i], "parameter", at, false)});
    }
    return std::make_shared<AnimationClip>(name, length, Bool(clip, "loop", where, false), std::move(curves),
                                           std::move(events));
}

// Names are matched exactly, including case, so "ifnot" is refused.
AnimatorConditionMode ParseMode(const std::string& mode, const std::string& where) {
    if (mode == "if") return AnimatorConditionMode::If;
    if (mode == "ifNot") return AnimatorConditionMode::IfNot;
    if (mode == "greater") return AnimatorConditionMode::Greater;
    if (mode == "less") return AnimatorConditionMode::Less;
    if (mode == "equals") return AnimatorConditionMode::Equals;
    if (mode == "notEqual") return AnimatorConditionMode::NotEqual;
    Fail(where, "unknown condition mode '" + mode + "'");
}

// Serves both a state's own transitions and a layer's any-state list; `where` already includes the
// list's name. Destinations and parameters are taken as plain names here, because the states they
// refer to may not have been read yet.
std::vector<AnimatorTransition> ParseTransitions(const json& list, const std::string& where) {
    std::vector<AnimatorTransition> out;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = Index(where, i);
        RequireObject(list[i], at);
        AnimatorTransition transition;
        transition.destination = String(list[i], "to", at, true);
        // Presence is tested first because an absent exit time differs from 0. Absent leaves the
        // optional empty, so the conditions alone decide; 0 is an exit time at the very start of
        // the state.
        if (Member(list[i], "exitTime")) transition.exitTime = Number(list[i], "exitTime", at, true);
        const json& conditions = Array(list[i], "conditions", at);
        for (size_t c = 0; c < conditions.size(); ++c) {
            const std::string cat = Index(at, "conditions", c);
            RequireObject(conditions[c], cat);
            AnimatorCondition condition;
            condition.parameter = String(conditions[c], "parameter", cat, true);
            // With the mode left out, {"parameter": "open"} means "open is set". A missing
            // threshold reads as 0.
            condition.mode = ParseMode(String(conditions[c], "mode", cat, false, "if"), cat + ".mode");
            condition.threshold = Number(conditions[c], "threshold", cat, false);
            transition.conditions.push_back(std::move(condition));
        }
        out.push_back(std::move(transition));
    }
    return out;
}

AnimatorParameterType ParseParameterType(const std::string& type, const std::string& where) {
    if (type == "bool") return AnimatorParameterType::Bool;
    if (type == "trigger") return AnimatorParameterType::Trigger;
    if (type == "float") return AnimatorParameterType::Float;
    if (type == "int") return AnimatorParameterType::Int;
    Fail(where, "unknown parameter type '" + type + "'");
}

// Reads the whole document, then resolves its names. `sourceName` becomes the controller's name
// when the document gives none.
AnimatorControllerPtr ParseController(const json& root, const std::string& sourceName) {
    RequireObject(root, "");
    std::vector<AnimatorParameter> parameters;
    const json& parameterList = Array(root, "parameters", "");
    for (size_t i = 0; i < parameterList.size(); ++i) {
        const std::string at = Index("", "parameters", i);
        RequireObject(parameterList[i], at);
        AnimatorParameter parameter;
        parameter.name = String(parameterList[i], "name", at, true);
        parameter.type = ParseParameterType(String(parameterList[i], "type", at, true), at + ".type");
        // Either form is accepted whatever the parameter's type: true is stored as 1, false as 0,
        // and a number as it stands. Without a default the value stays 0, which for bools and
        // triggers means not set.
        if (const json* value = Member(parameterList[i], "default")) {
            if (value->is_boolean()) {
                parameter.defaultValue = value->get<bool>() ? 1.0f : 0.0f;
            } else if (value->is_number()) {
                parameter.defaultValue = AsFloat(*value, at + ".default");
            } else {
                Fail(at + ".default", "expected a number or true/false");
            }
        }
        parameters.push_back(std::move(parameter));
    }

    std::vector<AnimationClipPtr> clips;
    const json& clipList = Array(root, "clips", "");
    for (size_t i = 0; i < clipList.size(); ++i)
        clips.push_back(ParseClip(clipList[i], Index("", "clips", i)));

    std::vector<AnimatorLayer> layers;
    const json& layerList = Array(root, "layers", "");
    for (size_t i = 0; i < layerList.size(); ++i) {
        const std::string at = Index("", "layers", i);
        RequireObject(layerList[i], at);
        AnimatorLayer layer;
        layer.name = String(layerList[i], "name", at, true);
        layer.defaultState = String(layerList[i], "default", at, false);
        const json& stateList = Array(layerList[i], "states", at);
        for (size_t s = 0; s < stateList.size(); ++s) {
            const std::string sat = Index(at, "states", s);
            RequireObject(stateList[s], sat);
            AnimatorState state;
            state.name = String(stateList[s], "name", sat, true);
            // Three cases: no "clip" member tries the clip named like the state, an empty text
            // asks for no motion, and any other text must name an existing clip. The second pass
            // settles the first and last.
            state.clip = Member(stateList[s], "clip") ? String(stateList[s], "clip", sat, true) : state.name;
            state.speed = Number(stateList[s], "speed", sat, false, 1.0f);
            state.transitions =
                ParseTransitions(Array(stateList[s], "transitions", sat), sat + ".transitions");
            layer.states.push_back(std::move(state));
        }
        layer.anyStateTransitions = ParseTransitions(Array(layerList[i], "anyState", at), at + ".anyState");
        layers.push_back(std::move(layer));
    }

    // Cross-references, once everything is known.
    auto hasClip = [&](const std::string& name) {
        for (const auto& clip : clips) {
            if (clip->Name() == name) return true;
        }
        return false;
    };
    // A destination is looked up in the transition's own layer, so a state of the same name in
    // another layer does not satisfy it. Parameters are shared by all layers.
    auto checkTransitions = [&](const AnimatorLayer& layer, const std::vector<AnimatorTransition>& list,
                                const std::string& where) {
        for (size_t t = 0; t < list.size(); ++t) {
            const std::string at = Index(where, t);
            if (!layer.FindState(list[t].destination)) Fail(at, "no state '" + list[t].destination + "'");
            for (const auto& condition : list[t].conditions) {
                bool known = false;
                for (const auto& parameter : parameters)
                    known = known || parameter.name == condition.parameter;
                if (!known) Fail(at, "no parameter '" + condition.parameter + "'");
            }
        }
    };
    for (size_t i = 0; i < layers.size(); ++i) {
        const std::string at = Index("", "layers", i);
        // An empty default is left as it is; it stands for the layer's first state.
        if (!layers[i].defaultState.empty() && !layers[i].FindState(layers[i].defaultState)) {
            Fail(at + ".default", "no state '" + layers[i].defaultState + "'");
        }
        for (size_t s = 0; s < layers[i].states.size(); ++s) {
            AnimatorState& state = layers[i].states[s];
            // Asks the JSON again because state.clip no longer tells a written name from one taken
            // from the state. The indices match, since the first pass added exactly one layer and
            // one state per list entry.
            const bool explicitClip = Member(layerList[i]["states"][s], "clip") != nullptr;
            if (!state.clip.empty() && !hasClip(state.clip)) {
                // With no clip "Idle" in the document, a state "Idle" that writes "clip": "Idle"
                // is an error, while one that leaves the member out ends up with an empty clip
                // name and length 0.
                if (explicitClip) Fail(Index(at, "states", s) + ".clip", "no clip '" + state.clip + "'");
                state.clip.clear();  // a state named like no clip simply has no motion
            }
            checkTransitions(layers[i], state.transitions, Index(at, "states", s) + ".transitions");
        }
        checkTransitions(layers[i], layers[i].anyStateTransitions, at + ".anyState");
    }
    // The lists are moved out only here, after the checks above, which still read them.
    return std::make_shared<AnimatorController>(String(root, "name", "", false, sourceName),
                                                std::move(parameters), std::move(layers), std::move(clips));
}

}  // namespace

// The one entry point. Problems in the document come back as an error result prefixed with
// `sourceName`; exceptions other than ParseError are not caught here.
platform::Result<AnimatorControllerPtr> ParseAnimatorController(std::string_view jsonText,
                                                                const std::string& sourceName) {
    // `root` must live until ParseController returns, as the accessors hand out pointers and
    // references into it.
    json root = platform::ParseBoundedJson(jsonText, platform::MAX_LAYOUT_JSON_DEPTH);
    // A discarded value is how the JSON library marks a failed parse without throwing.
    if (root.is_discarded()) return platform::Error{sourceName + ": not valid JSON"};
    try {
        return (ParseController(root, sourceName));
    } catch (const ParseError& error) {
        // For source "Dialog", a layer without a name gives: Dialog: layers[0]: missing "name".
        // With an empty path the middle part is dropped, as in: Dialog: expected an object.
        return platform::Error{sourceName + ": " + (error.where.empty() ? "" : error.where + ": ") +
                               error.message};
    }
}

}  // namespace engine
