/*
 * Writes the message of a failed UI handler to the log.
 */
#include "engine/ui/UiEvent.h"

#include "engine/core/Log.h"

namespace engine::detail {

void ReportUiHandlerException(const char* what) {
    LogError("UI event handler failed: {}", what);
}

}  // namespace engine::detail
