#pragma once
// Reads an animator controller from its JSON text (a ".controller" resource):
//
//   { "name": "Dialog",
//     "parameters": [ {"name": "isPlay", "type": "bool", "default": false},
//                     {"name": "Pressed", "type": "trigger"} ],         // bool|trigger|float|int
//     "clips": [ { "name": "OnEnter", "length": 0.3, "loop": false,
//                  "curves": [ { "path": "Panel", "property": "scale",  // alpha|position|scale|rotation
//                                "keys": [ {"time": 0, "value": [0.8, 0.8]},
//                                          {"time": 0.3, "value": [1, 1], "interpolation": "smooth"} ] } ],
//                  "events": [ {"time": 0.3, "function": "Shown", "parameter": ""} ] } ],
//     "layers": [ { "name": "Base Layer", "default": "Idle",
//                   "states": [ {"name": "Idle"},
//                               {"name": "OnEnter", "speed": 1,
//                                "transitions": [ {"to": "Idle", "exitTime": 1} ]} ],
//                   "anyState": [ {"to": "OnEnter",
//                                  "conditions": [ {"parameter": "Pressed", "mode": "if"} ]} ] } ] }
//
// A state without "clip" plays the clip of its own name when there is one. "interpolation" is
// linear (default), constant or smooth; condition modes are if, ifNot, greater, less, equals,
// notEqual (with "threshold"). Errors name the source and the element, e.g.
// "Anim/Dialog.controller: layers[0].states[1].transitions[0]: no state 'Idel'".
#include <string>
#include <string_view>

#include "engine/animation/AnimatorController.h"
#include "platform/Result.h"

namespace engine {

platform::Result<AnimatorControllerPtr> ParseAnimatorController(std::string_view jsonText,
                                                                const std::string& sourceName);

}  // namespace engine
