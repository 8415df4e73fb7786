#include "game/ui/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/launch/Message.h"
#include "game/launch/MsgType.h"
#include "game/ui/LangProxy.h"

namespace UI {

void LocalizedText::Awake() {
    Message::AddListener(MsgType::CHANGE_LANGUAGE, {this, &LocalizedText::OnChangeLanguage});
    LangProxy* proxy = LangProxy::Instance();
    if (!proxy || !proxy->HasInit()) {
        _waitingForTable = true;
        Message::AddListener(MsgType::INIT_LANG_COMPLETED, {this, &LocalizedText::OnInitLangCompleted});
    } else if (!_textID.empty()) {
        Show();
    }
}

void LocalizedText::OnDestroy() {
    Message::RemoveListener(MsgType::CHANGE_LANGUAGE, {this, &LocalizedText::OnChangeLanguage});
    if (_waitingForTable) {
        Message::RemoveListener(MsgType::INIT_LANG_COMPLETED, {this, &LocalizedText::OnInitLangCompleted});
        _waitingForTable = false;
    }
}

void LocalizedText::OnChangeLanguage(const std::any&) {
    Show();
}

void LocalizedText::OnInitLangCompleted(const std::any&) {
    // Once only: later reloads reach the label through Refresh or a language change.
    Message::RemoveListener(MsgType::INIT_LANG_COMPLETED, {this, &LocalizedText::OnInitLangCompleted});
    _waitingForTable = false;
    Show();
}

void LocalizedText::SetTextID(std::string textID) {
    if (textID.empty()) return;
    _textID = std::move(textID);
    Show();
}

void LocalizedText::Refresh() {
    Show();
}

void LocalizedText::Refresh(const std::vector<std::string>& eventParams) {
    SetReplaces(eventParams);
    Show();
}

void LocalizedText::RefreshTextID(std::string textId, const std::vector<std::string>& eventParams) {
    Refresh(eventParams);
    _textID = std::move(textId);
    Show();
}

void LocalizedText::SetupTextID(std::string textID) {
    _textID = std::move(textID);
    Show();
}

void LocalizedText::SetReplaces(const std::vector<std::string>& eventParams) {
    if (eventParams.empty() || eventParams.size() % 2 != 0) return;
    for (std::size_t i = 0; i + 1 < eventParams.size(); i += 2)
        replaces.Set(eventParams[i], eventParams[i + 1]);
}

void LocalizedText::Show() {
    if (!_label) _label = GetComponent<engine::Text>();
    engine::Text* label = _label.Get();
    if (!label) {
        engine::LogWarning("LocalizedText on \"{}\" has no Text to show \"{}\" on", GetGameObject().Name(),
                           _textID);
        return;
    }
    LangProxy* proxy = LangProxy::Instance();
    label->SetText(proxy ? proxy->getText(_textID, replaces) : _textID);
}

}  // namespace UI
