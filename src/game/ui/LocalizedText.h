#pragma once
// A label that shows the text-table text of a key, with "%name%" placeholders filled from its
// replaces. It shows again when the table arrives (if it woke before that) and whenever the
// language changes. Sits on the object of an engine::Text.
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/LangReplaces.h"

namespace UI {

class LocalizedText : public engine::Behaviour {
public:
    const std::string& TextID() const { return _textID; }
    // A non-empty key is stored and shown; an empty one is ignored.
    void SetTextID(std::string textID);

    // Shows the current key's text again.
    void Refresh();
    // With an even, non-zero number of texts: sets placeholders from (name, value) pairs first.
    void Refresh(const std::vector<std::string>& eventParams);
    // The same, then switches to textId and shows it.
    void RefreshTextID(std::string textId, const std::vector<std::string>& eventParams);
    // Shows the text of textID with the label's placeholder values.
    void SetupTextID(std::string textID);

    LangReplaces replaces;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Show();
    void SetReplaces(const std::vector<std::string>& eventParams);
    void OnChangeLanguage(const std::any& param);
    void OnInitLangCompleted(const std::any& param);

    std::string _textID;
    engine::Ref<engine::Text> _label;
    bool _waitingForTable = false;
};

}  // namespace UI
