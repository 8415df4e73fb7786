#pragma once
// What is pushed on the view stack: the catalogue entry of the view to show and, in subclasses,
// the data that view needs. Bound to its entry at construction. Contexts are shared: the stack,
// the view that shows one and GetPopPreContext() may all hold the same object.
#include <memory>

#include "game/ui/UIType.h"

namespace UI {

class BaseContext {
public:
    explicit BaseContext(const UIType& viewType) : ViewType(viewType) {}
    virtual ~BaseContext() = default;
    BaseContext(const BaseContext&) = delete;
    BaseContext& operator=(const BaseContext&) = delete;

    const UIType& ViewType;
};

using ContextPtr = std::shared_ptr<BaseContext>;

}  // namespace UI
