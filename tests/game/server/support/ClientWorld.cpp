#include "game/server/support/ClientWorld.h"

#include <memory>

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "game/ads/ADDefine.h"
#include "game/launch/GameSetup.h"
#include "game/launch/Message.h"
#include "game/launch/SingletonRegistry.h"
#include "game/server/AESEncryption.h"
#include "game/server/BlockManager.h"
#include "game/server/MonkeyDefine.h"
#include "game/server/UserSetting.h"
#include "game/ui/ContextManager.h"
#include "game/ui/TipContext.h"
#include "platform/crypto/Md5.h"

namespace {

// Filled by the first ClientWorld and kept for the later ones; the world's destructor withdraws it
// as Current but does not destroy it.
std::unique_ptr<engine::Resources>& SourceResources() {
    static std::unique_ptr<engine::Resources> resources;
    return resources;
}

void FreshProcessState() {
    singleton_registry::ResetAll();
    Message::RemoveAllListeners();
    ADDefine::ResetCache();
    UserSetting::SetToken("");
}

}  // namespace

// The listener is registered by this object's address, which is why copying is deleted. Create
// recorders after the world, because its constructor removes all listeners.
OperationRecorder::OperationRecorder(OPERATION op) : _op(op) {
    Message::AddListener(_op, {this, &OperationRecorder::OnAnswer});
}

OperationRecorder::~OperationRecorder() {
    Message::RemoveListener(_op, {this, &OperationRecorder::OnAnswer});
}

ClientWorld::ClientWorld() : saveFile_(platform::SaveFileStore::InMemory()) {
    FreshProcessState();
    settings_.rewardServerOrigin = ORIGIN;
    settings_.cipherKey = CIPHER_KEY;
    settings_.cipherIv = CIPHER_IV;
    settings_.appVersion = "2.0.10";
    services_.http = &http_;
    services_.preferences = &preferences_;
    services_.saveFile = saveFile_.get();
    services_.settings = &settings_;
    services_.device = &device_;
    services_.eventAnalytics = &analytics_;
    scope_ = std::make_unique<platform::ScopedServices>(services_);

    if (!SourceResources())
        SourceResources() =
            std::make_unique<engine::Resources>(std::filesystem::path(LYRICANTO_SOURCE_DIR) / "assets");
    engine::Resources::SetCurrent(SourceResources().get());
    // The tip and dialog views the client shows are made from their templates, which name the
    // game's components.
    game::RegisterGameComponents(engine::ComponentRegistry::Default());
    Engine().AddPlatformPoller([this] { http_.Poll(); });
    RegisterScene("SampleScene", [](engine::Scene&) {});
    LoadScene("SampleScene");
}

// The engine stops first, while http_, which its poller uses, still exists. The services stay in
// force until the singletons are emptied.
ClientWorld::~ClientWorld() {
    Engine().Shutdown();
    engine::Resources::SetCurrent(nullptr);
    FreshProcessState();
    scope_.reset();
}

void ClientWorld::Frames(int count) {
    for (int i = 0; i < count; ++i)
        Engine().RunFrame();
}

std::string ClientWorld::ApiUrl(OPERATION op) {
    return std::string(ORIGIN) + "//api/app/fc/" + std::string(MonkeyDefine::mURLs().at(op));
}

std::string ClientWorld::Encrypted(const std::string& plain) {
    return AESEncryption::AESEncrypt(plain, platform::Md5::Digest(CIPHER_KEY), CIPHER_IV).Value();
}

std::string ClientWorld::Decrypted(const std::string& base64) {
    auto plain = AESEncryption::AESDecrypt(base64, platform::Md5::Digest(CIPHER_KEY), CIPHER_IV);
    return plain ? plain.Value() : std::string("<undecryptable>");
}

void ClientWorld::AnswerEnvelope(OPERATION op, const std::string& envelopeJson, int delayFrames) {
    AnswerRaw(op, platform::HttpResponse{200, Encrypted(envelopeJson), ""}, delayFrames);
}

// dataJson is pasted in as it stands and must be a whole JSON value: {"a":1} ends up as
// "data":{"a":1}.
void ClientWorld::AnswerData(OPERATION op, const std::string& dataJson, int delayFrames) {
    AnswerEnvelope(op, R"({"msg":"success","code":200,"data":)" + dataJson + "}", delayFrames);
}

void ClientWorld::AnswerRaw(OPERATION op, platform::HttpResponse response, int delayFrames) {
    http_.AddAnswer(platform::HttpMethod::Post, ApiUrl(op) + "?*", std::move(response), delayFrames);
}

std::vector<platform::ScriptedHttpClient::RecordedRequest> ClientWorld::RequestsTo(OPERATION op) const {
    std::vector<platform::ScriptedHttpClient::RecordedRequest> found;
    // The question mark ends the path, so an operation whose path merely starts with this one is
    // not counted.
    const std::string prefix = ApiUrl(op) + "?";
    for (const auto& r : http_.Requests())
        if (r.request.url.rfind(prefix, 0) == 0) found.push_back(r);
    return found;
}

std::string ClientWorld::LastBody(OPERATION op) const {
    const auto requests = RequestsTo(op);
    return requests.empty() ? std::string() : Decrypted(requests.back().request.body);
}

std::string ClientWorld::ShownTip() const {
    for (const auto& context : UI::ContextManager::Instance().Contexts())
        if (const auto* tip = dynamic_cast<const UI::TipContext*>(context.get())) return tip->content;
    return {};
}

void ClientWorld::EnableClient(bool enable) {
    BlockManager::inst().Init(enable);
}
