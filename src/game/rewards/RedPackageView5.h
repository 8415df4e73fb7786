#pragma once
// The cash-out form: Alipay account, phone number and the holder's name. Saved details come back
// read-only; the first binding is confirmed once. Sends PERFORM_REDRAW.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseView.h"

class RedPackageView5 : public UI::BaseView {
public:
    engine::Ref<engine::Button> continueBtn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::InputField> zfbIF;      // Alipay account
    engine::Ref<engine::InputField> contactIF;  // phone number
    engine::Ref<engine::InputField> nameIF;     // the account holder's name
    engine::Ref<engine::Text> hintTxt;

    void OnInit() override;
    void OnEnter(const UI::ContextPtr& context) override;
    void OnExit(const UI::ContextPtr& context) override;
    void OnClick();
    void SendRedrawMsg();

    // The saved value, editable only when there is none.
    static void SetInputText(engine::InputField* field, const std::string& saved);
};
