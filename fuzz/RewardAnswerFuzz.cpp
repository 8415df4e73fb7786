// The reward server's answers: base64 and cipher, the envelope, then every record the handlers
// decode (the envelope's data, or the input itself, so a fuzzer need not break the cipher).
#include <exception>
#include <nlohmann/json.hpp>
#include <string>

#include "FuzzTarget.h"
#include "game/battle/BattleJson.h"
#include "game/server/AesUtil.h"
#include "game/server/HttpPackage.h"
#include "game/server/MonkeyDefine.h"
#include "game/server/MonkeyHttp.h"
#include "game/server/ServerJson.h"
#include "platform/Services.h"
#include "platform/json/BoundedJson.h"
#include "platform/settings/Settings.h"

namespace {

template <class T>
void Decode(const nlohmann::json& j) {
    try {
        (void)j.get<T>();
    } catch (const std::exception&) {
    }
}

void Records(std::string_view text) {
    const nlohmann::json j = platform::ParseBoundedJson(text);
    if (j.is_discarded()) return;
    Decode<UserAccountSettings>(j);
    Decode<BaseResponseInfo>(j);
    Decode<RedrawHistoryData>(j);
    Decode<CheckinInfo>(j);
    Decode<BattleUserInfo>(j);
    Decode<BattleInfos>(j);
    Decode<BattleHeart>(j);
    Decode<BattleResult>(j);
    Decode<HistoryInfos>(j);
    Decode<BattleInfo>(j);
    (void)j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Envelope(std::string_view text) {
    auto package = HttpPackage::Parse(text);
    if (package && package->data) Records(*package->data);
    (void)MonkeyHttp::WithoutToken(std::string(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The built-in cipher settings (those of the dev server), as a game without a settings file has.
    static const platform::Settings settings;
    static const platform::Services services = [] {
        platform::Services s;
        s.settings = &settings;
        return s;
    }();
    static const platform::ScopedServices scope(services);
    const std::string_view text = FuzzText(data, size);
    if (auto plain = AesUtil::decryptWithAES(MonkeyDefine::KEY(), text)) Envelope(*plain);
    Envelope(text);
    Records(text);
    return 0;
}
