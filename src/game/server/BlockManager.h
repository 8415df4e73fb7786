#pragma once
// The facade through which the game starts every reward-server request. It serialises a request
// record and hands it to the transport (MonkeyHttp), keeps the account record in use, and applies
// the answers of the account start, red-packet query and pay-out and cash-out to that record
// (its listeners are added first, so they run before any screen's).
//
//   BlockManager::inst().Init(NumberConfig::Instance().blockAB.empty());
//   BlockManager::inst().Login();
//
// While disabled (Init(false), or before Init) every request is dropped without an answer.
#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/launch/Singleton.h"
#include "game/server/MonkeyUserData.h"
#include "game/server/OPERATION.h"

class MonkeyHttp;
struct PostCheckIn;
struct PostRedrawInfo;
struct PostRewardInfo;
struct PostUserInfo;

class BlockManager : public Singleton<BlockManager> {
public:
    static BlockManager& inst() { return Instance(); }
    ~BlockManager();

    // isEnable on every call; the transport, the listeners and the stored account only once.
    void Init(bool enable);
    bool isWorking() const { return isEnable; }

    // The account record; an empty one (not saved) when there is none.
    MonkeyUserData& UserData();
    void SetUserData(MonkeyUserData data) { _userData = std::move(data); }
    bool HasUserData() const { return _userData.has_value(); }

    // Sends one request when enabled: the record as JSON text to the transport.
    template <class T>
    void SendHttpPost(OPERATION op, const T& obj) {
        if (!isEnable) return;
        SendText(op, ToJsonText(obj));
    }

    // The account start, unless an answer to it has been handled already.
    void Login();
    void QueryReward(std::int32_t type);
    // Adds the pending packet to the balance (saved) before asking the server to credit it.
    void PerformReward(std::int32_t type);
    // Binds the account (saved) and asks for a cash-out to it.
    void PerformRedraw(std::string_view payNumber, std::string_view phoneNumber, std::string_view name);
    void CheckIn(std::int32_t day);
    void QueryCheckInHistory();
    void RedrawHistory();

    PostRewardInfo CreatePostReward(std::int32_t type) const;
    PostRedrawInfo CreateRewardInfo(std::string_view payNumber, std::string_view phoneNumber,
                                    std::string_view name) const;
    PostCheckIn CreatePostCheckIn(std::int32_t day) const;
    // The stored device identity (made and stored on the first login) with product 1 and the
    // app version.
    PostUserInfo CreatePostUser() const;

    bool isLogin = false;  // an account start answer has been handled; stays true for the run
    bool isEnable = false;
    bool isInited = false;

private:
    friend class Singleton<BlockManager>;
    BlockManager() = default;

    void SendText(OPERATION op, std::string text);

    void OnStartUser(const std::any& payload);
    void OnQueryReward(const std::any& payload);
    void OnPerformRedraw(const std::any& payload);
    void OnPerformReward(const std::any& payload);

    std::optional<MonkeyUserData> _userData;
    engine::Ref<MonkeyHttp> _monkeyHttp;
};
