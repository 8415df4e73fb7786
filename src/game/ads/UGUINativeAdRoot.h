#pragma once
// The root of the shared native-ad canvas "Prefabs/NativeAd": made on first use, kept for the
// run (it survives scene changes), drawn above every view (sorting layer "ForwardUI", order
// 30000). Every view gets the same holder of a kind, whatever parent it asks for.
//
//   UGUINativeAdUI* card = UGUINativeAdRoot::GetNativeUI(NativeAdType::LevelComplete);
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ads/NativeAdType.h"

namespace engine {
class CanvasScaler;
class GameObject;
}  // namespace engine
namespace UI {
class BaseView;
}
class UGUINativeAdUI;

class UGUINativeAdRoot : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/NativeAd";
    static constexpr int SORTING_ORDER = 30000;

    // The live root (instantiating the template on first use); null when the template is
    // missing or no engine runs.
    static UGUINativeAdRoot* inst();
    // The holder of a kind, or null (no such holder, or no canvas).
    static UGUINativeAdUI* GetNativeUI(NativeAdType adType);
    // Null for None; the view and parent are not used (one shared holder per kind).
    static UGUINativeAdUI* Create(UI::BaseView* baseView, engine::GameObject* parent,
                                  NativeAdType nativeAdType);

    std::map<NativeAdType, engine::Ref<UGUINativeAdUI>> adDic;
    engine::Ref<engine::CanvasScaler> canvasScaler;
    bool isInit = false;

    // Once: sets up the canvas and enters every child holder under its kind.
    void Init();

    // Forgets the live root (a fresh start of the game inside one process; tests).
    static void ResetInstance();
};
