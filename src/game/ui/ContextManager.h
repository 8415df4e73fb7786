#pragma once
// The view stack: every screen and pop-up is opened by pushing a context and closed by popping its
// entry. The stack pauses and resumes the views below, hides views covered by a full screen (layer
// "OutUI", which the UI camera does not draw), keeps every view's canvas sorted in stack order and
// reports "Page_Show" / "Page_Close".
//
//   UI::ContextManager::PushContext(std::make_shared<UI::SettingContext>(), true);
//   UI::ContextManager::Instance().Pop(UI::UIType::SettingView, true);
//   UI::ContextManager::PushTip("LB_NETWORK_ERROR", 2.0f);
//
// Views are made from their templates the first time they are needed (see UIManager); a push or
// pop whose view is still loading takes effect when its template has arrived, in request order.
// Main thread only.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Scheduler.h"
#include "game/launch/Singleton.h"
#include "game/ui/BaseContext.h"
#include "game/ui/UIType.h"

namespace engine {
class GameObject;
}

namespace UI {

class BaseView;

class ContextManager : public Singleton<ContextManager> {
    friend class Singleton<ContextManager>;

public:
    // Object layers of views that may be drawn, and of views covered by a full screen.
    const int FORWARD_UI_LAYER;
    const int OUTUI;

    // Shows next on top. A top context of exactly the same class as next is entered again instead
    // (next is dropped): so a second dialog pushed over a dialog, or a tip over a tip, re-enters
    // the one shown with its own data. With isCallPause the view below gets OnPause. A context
    // whose view cannot be made (no template) is logged and leaves the stack again, which is then
    // as it was before the push (the view below resumed), so later pushes still show.
    void Push(ContextPtr next, bool isCallPause = true);
    static void PushContext(ContextPtr next, bool isCallPause = true) {
        Instance().Push(std::move(next), isCallPause);
    }

    // Removes the lowest context of the entry (it need not be the top) and exits its view; then the
    // top view, if any, is resumed (needResume) and the layers refreshed. An entry that is not on
    // the stack still reports "Page_Close" and resumes the top.
    void Pop(const UIType& type, bool needResume = true);
    // Pops, from the top down, every context whose entry is not in `ignores`, each resuming.
    void PopAll(const std::vector<const UIType*>& ignores);

    // The top context, or null.
    ContextPtr PeekOrNull() const;
    // From the top down, the first context that is not a T (with T = TipContext: the top context
    // below any tips); null when there is none.
    template <class T>
    ContextPtr PeekOrNull() const;
    // Some context on the stack is a T.
    template <class T>
    bool IsContentUI() const;
    // From the top down, contexts whose entry is in ignoreType are skipped; the first one left is
    // a T.
    template <class T>
    bool IsTargetContext(const std::vector<const UIType*>& ignoreType) const;
    // The top context is of the same class as context or of a subclass of T (the class named at
    // the call). Pass the context through its own class for the subclass test to mean that class.
    template <class T>
    bool IsTargetContext(const T& context) const;
    // The first context from the bottom whose entry is type; null when none.
    ContextPtr GetUIType(const UIType& type) const;
    int GetCount() const { return static_cast<int>(_contextStack.size()); }
    // The context removed by the last pop.
    ContextPtr GetPopPreContext() const { return popPreContext; }
    const std::vector<ContextPtr>& Contexts() const { return _contextStack; }

    // A tip with the text of key (or text) `content` over everything for `duration` seconds; a new
    // tip replaces the one shown.
    static void PushTip(const std::string& content, float duration);
    // A 2-second tip: the localized "网络异常", followed by ":" and msg when msg is not empty.
    static void HintNetError(const std::string& msg);

private:
    ContextManager();

    void RefreshLayers();
    void EnterTopAgain(const ContextPtr& top);
    void PauseTop(const ContextPtr& top, bool isCallPause);
    void EnterNext(const ContextPtr& next, bool pausedBelow);
    // A pushed context whose view could not be made leaves the stack (logged), and the one below
    // it is resumed if the push paused it.
    void DropUnmade(const ContextPtr& next, bool pausedBelow);
    void ExitPopped(const ContextPtr& popped);
    void ResumeTop(const ContextPtr& last, bool needResume);
    void AnnounceCutout(const ContextPtr& context, BaseView* view);
    static void SendPageEvent(const char* event, const UIType& type);

    std::vector<ContextPtr> _contextStack;  // the last element is the top
    ContextPtr popPreContext;
    engine::TimerHandle _timer;  // the delayed cutout announcement of the last pop
};

// ---- template definitions ---------------------------------------------------------------------

template <class T>
ContextPtr ContextManager::PeekOrNull() const {
    for (auto it = _contextStack.rbegin(); it != _contextStack.rend(); ++it) {
        if (!dynamic_cast<const T*>(it->get())) return *it;
    }
    return nullptr;
}

template <class T>
bool ContextManager::IsContentUI() const {
    for (const ContextPtr& context : _contextStack) {
        if (dynamic_cast<const T*>(context.get())) return true;
    }
    return false;
}

template <class T>
bool ContextManager::IsTargetContext(const std::vector<const UIType*>& ignoreType) const {
    for (auto it = _contextStack.rbegin(); it != _contextStack.rend(); ++it) {
        bool ignored = false;
        for (const UIType* type : ignoreType)
            ignored = ignored || type == &(*it)->ViewType;
        if (ignored) continue;
        return dynamic_cast<const T*>(it->get()) != nullptr;
    }
    return false;
}

template <class T>
bool ContextManager::IsTargetContext(const T& context) const {
    if (_contextStack.empty()) return false;
    const BaseContext& top = *_contextStack.back();
    if (typeid(top) == typeid(context)) return true;
    return typeid(context) == typeid(T) && dynamic_cast<const T*>(&top) != nullptr;
}

}  // namespace UI
