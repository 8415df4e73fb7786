#pragma once
// The parameter block of the platform's UI events. It carries exactly the fields of the game's
// own UI event parameters, so it is the same record under the platform's name.
#include "game/launch/EventParams.h"

using stUIEventParams = EventParams;
