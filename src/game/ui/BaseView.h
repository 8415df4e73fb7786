#pragma once
// The base of every view of the view stack: the lifecycle operations the stack calls, the close
// and mask buttons, click analytics of every button, and the native-ad holders the view shows
// while it is entered.
//
// Order of calls: OnInit once (when the view object wakes), then any number of cycles
// OnEnter → (OnPause → OnResume)* → OnExit. Leaving the stack only exits the view; the object is
// kept for the next push of its entry.
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "game/ads/NativeAdType.h"
#include "game/analytics/AnalyticsValue.h"
#include "game/ui/BaseContext.h"
#include "game/ui/SafeArea.h"

class UGUINativeAdUI;

namespace UI {

class BaseView : public engine::Behaviour {
public:
    // ---- set in the template -----------------------------------------------------------------
    std::vector<NativeAdType> nativeAdTypes;   // native ads this view shows while entered
    engine::Ref<engine::GameObject> adParent;  // handed to the holder look-up; default the view
    engine::Ref<engine::Button> mMaskBtn;      // optional; closes the view
    engine::Ref<engine::Button> mCloseBtn;     // optional; closes the view

    // ---- filled at set-up --------------------------------------------------------------------
    std::map<NativeAdType, engine::Ref<UGUINativeAdUI>> nativeAdUIs;  // the shared holder of each kind
    std::vector<engine::Ref<engine::GameObject>> mCaches;             // objects made by Instantiate
    ContextPtr mContext;  // the context the view was last entered, paused or resumed with
    engine::Ref<SafeArea> safeArea;
    std::vector<engine::Ref<engine::Button>> btns;  // every button of the view, inactive ones too
    std::string source;  // the object's name without "(Clone)": the source of ads shown from it

    virtual void OnInit();
    virtual void OnEnter(const ContextPtr& context);
    virtual void OnExit(const ContextPtr& context);
    virtual void OnPause(const ContextPtr& context);
    virtual void OnResume(const ContextPtr& context);
    // Deactivates the view, then pops type (resuming the view below).
    virtual void UIPopSelf(const UIType& type);
    // UIPopSelf(true).
    virtual void UIPopSelf();
    // Pops the entry of mContext.
    virtual void UIPopSelf(bool needResume);

    // Changes the object's active state only if it differs.
    void SetActive(bool active);
    void ShowNaitve(NativeAdType kind);
    void HideNative(NativeAdType kind, bool needUnReady);
    // Music on or off through the audio manager.
    void SetMusic(bool on);
    // A new copy of a template under parent, remembered in mCaches.
    engine::GameObject* Instantiate(const engine::TemplatePtr& layout, engine::GameObject* parent);
    static void SendAnalytics(std::string_view name, std::initializer_list<AnalyticsValue> args);

    // Whether OnInit has run (the object woke).
    bool IsInitialised() const { return _initialised; }

protected:
    void Awake() override;

private:
    void OnMaskOrCloseClick();
    bool _initialised = false;
};

}  // namespace UI
