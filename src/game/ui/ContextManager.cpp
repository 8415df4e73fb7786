/*
 * Changes the stack at once and lets the views follow: each step asks UIManager for the view's
 * object and does its work in the callback, which may run later if the template is still loading.
 * The callbacks hold their context by shared pointer, so it outlives its removal from the stack,
 * and they reach the manager through Instance(). Push pauses the old top, appends and enters the
 * new context; Pop removes, exits and then resumes whatever is on top. Entering and resuming both
 * end in RefreshLayers, which derives object layers from the stack as it is at that moment.
 */
#include "game/ui/ContextManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Layer.h"
#include "engine/core/Log.h"
#include "game/analytics/AnalyticsTool.h"
#include "game/launch/EventManager.h"
#include "game/launch/HUIEventManager.h"
#include "game/ui/AnimateView.h"
#include "game/ui/BaseView.h"
#include "game/ui/LangProxy.h"
#include "game/ui/TipContext.h"
#include "game/ui/UIManager.h"

namespace UI {

namespace {

// A missing object and an object without a view component both give null. Apart from EnterNext,
// callers then just skip the view call, and the stack change already made stands.
BaseView* ViewOf(engine::GameObject* object, const UIType& type) {
    BaseView* view = object ? object->GetComponent<BaseView>() : nullptr;
    if (!view) engine::LogError("view stack: {} has no view component", type.ToString());
    return view;
}

}  // namespace

// Layer numbers are looked up by name once, when the singleton is built, and stay constant.
ContextManager::ContextManager()
    : FORWARD_UI_LAYER(engine::Layer::NameToLayer("ForwardUI")), OUTUI(engine::Layer::NameToLayer("OutUI")) {}

void ContextManager::SendPageEvent(const char* event, const UIType& type) {
    AnalyticsTool::inst().EventBuild(event, {"Page", type.Name});
}

ContextPtr ContextManager::PeekOrNull() const {
    return _contextStack.empty() ? nullptr : _contextStack.back();
}

ContextPtr ContextManager::GetUIType(const UIType& type) const {
    for (const ContextPtr& context : _contextStack) {
        // Entries are matched by address, here and in Pop, PopAll and RefreshLayers, so a copy of
        // a UIType with equal contents would not be found.
        if (&context->ViewType == &type) return context;
    }
    return nullptr;
}

// ---- push -------------------------------------------------------------------------------------

void ContextManager::Push(ContextPtr next, bool isCallPause) {
    if (!next) return;
    const ContextPtr top = PeekOrNull();
    // Reported before the class test, so a push that only enters the shown view again still counts
    // as a page show for the pushed entry.
    SendPageEvent("Page_Show", next->ViewType);
    // A context of exactly the same class as the shown one enters that one again.
    const BaseContext* shown = top.get();
    const BaseContext* pushed = next.get();
    // typeid compares the exact dynamic class, so a subclass does not match. Two plain BaseContext
    // objects do match even with different entries: the second is dropped and the first one's view
    // is entered.
    if (shown && typeid(*shown) == typeid(*pushed)) {
        EnterTopAgain(top);
        return;
    }
    if (top) PauseTop(top, isCallPause);
    // Appended before EnterNext, because its callback reads the stack: RefreshLayers takes the
    // last element as the top, and DropUnmade must find the context to remove it.
    _contextStack.push_back(next);
    EnterNext(next, isCallPause);
}

void ContextManager::EnterTopAgain(const ContextPtr& top) {
    UIManager::Instance().GetSingleUI(
        top->ViewType,
        [top](engine::GameObject* object) {
            BaseView* view = ViewOf(object, top->ViewType);
            if (!view) return;
            view->mContext = top;
            view->OnEnter(top);
            Instance().RefreshLayers();
        },
        true);
}

void ContextManager::PauseTop(const ContextPtr& top, bool isCallPause) {
    UIManager::Instance().GetSingleUI(
        top->ViewType,
        [top, isCallPause](engine::GameObject* object) {
            BaseView* view = ViewOf(object, top->ViewType);
            if (!view) return;
            view->mContext = top;
            // Without isCallPause the view still receives its context, but no OnPause.
            if (isCallPause) view->OnPause(top);
        },
        false);
}

void ContextManager::EnterNext(const ContextPtr& next, bool pausedBelow) {
    UIManager::Instance().GetSingleUI(
        next->ViewType,
        [next, pausedBelow](engine::GameObject* object) {
            BaseView* view = ViewOf(object, next->ViewType);
            if (!view) {
                Instance().DropUnmade(next, pausedBelow);
                return;
            }
            view->mContext = next;
            view->OnEnter(next);
            Instance().RefreshLayers();
        },
        true);
}

void ContextManager::DropUnmade(const ContextPtr& next, bool pausedBelow) {
    // Left on the stack, a context without a view would be entered again by every later push of
    // its class, and none of them would ever show.
    engine::LogError("view stack: {} cannot be shown; the stack stays as it was", next->ViewType.ToString());
    // Looks for this very context, not just its entry. It may have been popped while its template
    // was loading, and then there is nothing to undo.
    const auto it = std::find(_contextStack.begin(), _contextStack.end(), next);
    if (it == _contextStack.end()) return;
    // Worked out before erase, which invalidates the iterator. If another context was pushed above
    // in the meantime, that one is the current view and nothing below needs resuming.
    const bool wasTop = it + 1 == _contextStack.end();
    _contextStack.erase(it);
    if (wasTop && !_contextStack.empty()) ResumeTop(_contextStack.back(), pausedBelow);
}

// ---- pop --------------------------------------------------------------------------------------

void ContextManager::Pop(const UIType& type, bool needResume) {
    SendPageEvent("Page_Close", type);
    if (_contextStack.empty()) return;
    for (auto it = _contextStack.begin(); it != _contextStack.end(); ++it) {
        if (&(*it)->ViewType != &type) continue;
        // The copy keeps the context alive past erase, which also invalidates the iterator; the
        // break below ends the loop before it is used again.
        const ContextPtr popped = *it;
        popPreContext = popped;
        _contextStack.erase(it);
        ExitPopped(popped);
        break;
    }
    // Also runs when the popped context was not the top: with A, B, C on the stack, popping B
    // exits B and resumes C.
    if (!_contextStack.empty()) ResumeTop(_contextStack.back(), needResume);
}

void ContextManager::PopAll(const std::vector<const UIType*>& ignores) {
    // Pop edits the live stack, so the walk uses a copy. With A, B, C and A ignored, C is popped
    // and B resumed, then B is popped and A resumed; views in between thus get OnResume before
    // their OnExit.
    const std::vector<ContextPtr> snapshot = _contextStack;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        bool ignored = false;
        for (const UIType* type : ignores)
            ignored = ignored || type == &(*it)->ViewType;
        if (!ignored) Pop((*it)->ViewType, true);
    }
}

void ContextManager::ExitPopped(const ContextPtr& popped) {
    UIManager::Instance().GetSingleUI(
        popped->ViewType,
        [popped](engine::GameObject* object) {
            BaseView* view = ViewOf(object, popped->ViewType);
            if (!view) return;
            view->mContext = popped;
            view->OnExit(popped);
        },
        false);
}

void ContextManager::ResumeTop(const ContextPtr& last, bool needResume) {
    UIManager::Instance().GetSingleUI(
        last->ViewType,
        [last, needResume](engine::GameObject* object) {
            BaseView* view = ViewOf(object, last->ViewType);
            if (!view) return;
            ContextManager& self = Instance();
            view->mContext = last;
            // needResume governs only OnResume and the layer change here; the cutout announcement
            // and the layer refresh follow in either case.
            if (needResume) {
                view->OnResume(last);
                if (last->ViewType.canvansConfig.cameraType == CameraType::Normal)
                    object->SetLayer(self.FORWARD_UI_LAYER);
            }
            self.AnnounceCutout(last, view);
            self.RefreshLayers();
        },
        false);
}

void ContextManager::AnnounceCutout(const ContextPtr& context, BaseView* view) {
    // Points into the catalogue entry, which the context merely refers to, so the delayed callback
    // does not depend on the context staying alive.
    const CutoutConfig* cutout = &context->ViewType.cutoutConfig;
    auto* animated = dynamic_cast<AnimateView*>(view);
    if (!animated) {
        stUIEventParams params;
        params.cutoutConfig_param1 = cutout;
        HUIEventManager::Instance().DispatchUIEvent(enUIEventID::UI_UPDATE_CUTOUT, params);
        return;
    }
    // The view that became current keeps its look until its own exit length has passed.
    _timer.Cancel();
    // Animated views announce through EventManager after the delay, the others through
    // HUIEventManager at once, so a listener needs both to see every change. Cancelling first
    // means that of two quick pops onto animated views only the last is announced. Real time keeps
    // the delay independent of the game's time scale.
    _timer = engine::Engine::Current().GetScheduler().After(
        animated->exitAnimationLength,
        [cutout] {
            EventParams params;
            params.cutoutConfig_param1 = cutout;
            EventManager::Instance().DispatchUIEvent(EventID::UI_UPDATE_CUTOUT, params);
        },
        nullptr, engine::TimeKind::Real);
}

// ---- layers -----------------------------------------------------------------------------------

void ContextManager::RefreshLayers() {
    if (_contextStack.empty()) return;
    UIManager& views = UIManager::Instance();
    const ContextPtr& top = _contextStack.back();
    if (engine::GameObject* object = views.GetLiveUI(top->ViewType)) object->SetLayer(FORWARD_UI_LAYER);
    // Only the top decides: a Normal top moves all the other views to OUTUI, while a Dialog or
    // Overlay top puts them all back on the drawn layer.
    const bool covered = top->ViewType.canvansConfig.cameraType == CameraType::Normal;
    // Starts just below the top: with 3 contexts i runs 1, 0, and with a single one the body never
    // runs.
    for (size_t i = _contextStack.size() - 1; i-- > 0;) {
        const UIType& type = _contextStack[i]->ViewType;
        // Without this skip, a Normal top whose entry also lies deeper in the stack would send its
        // own shown object to OUTUI.
        if (&type == &top->ViewType) continue;  // one object serves both contexts
        if (engine::GameObject* object = views.GetLiveUI(type))
            object->SetLayer(covered ? OUTUI : FORWARD_UI_LAYER);
    }
}

// ---- tips -------------------------------------------------------------------------------------

void ContextManager::PushTip(const std::string& content, float duration) {
    auto tip = std::make_shared<TipContext>(content, duration);
    ContextManager& self = Instance();
    // Tips never pause the view below, so taking the old one away resumes nothing.
    if (self.GetUIType(UIType::TipView)) self.Pop(UIType::TipView, false);
    self.Push(std::move(tip), false);
}

void ContextManager::HintNetError(const std::string& msg) {
    std::string text = LangProxy::Instance()->getText(LangProxy::LANG_NETWORK_ERROR);
    if (!msg.empty()) text += ":" + msg;
    PushTip(text, 2.0f);
}

}  // namespace UI
