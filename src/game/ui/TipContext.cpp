#include "game/ui/TipContext.h"

#include "game/ui/LangProxy.h"

namespace UI {

TipContext::TipContext(const std::string& text, float duration, const UIType& viewType)
    : BaseContext(viewType),
      id(nextId++),
      content(LangProxy::Instance()->getText(text)),
      duraction(duration) {}

}  // namespace UI
