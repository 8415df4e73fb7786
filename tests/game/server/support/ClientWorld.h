#pragma once
// A headless game world for the reward-server client: the engine on a manual clock, the scripted
// HTTP transport polled at the frame's first step, in-memory stores, deployment settings of a
// test server, a fixed device and a recorder of the analytics events. Every singleton slot and
// message listener is emptied before and after, as a new process would have them.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/server/OPERATION.h"
#include "game/support/EngineFixture.h"
#include "platform/Services.h"
#include "platform/device/DeviceSupport.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/settings/Settings.h"
#include "platform/storage/MemoryPreferenceStore.h"
#include "platform/storage/SaveFileStore.h"
#include "platform/support/RecordingAnalytics.h"

using test::RecordingAnalytics;
using test::TrackedEvent;

struct FixedDevice final : platform::IDeviceSupport {
    std::string GetDeviceId() override { return "device-7"; }
    std::string GetIDFA() override { return ""; }
    std::string GetMacAddress() override { return "02:00:00:00:00:07"; }
};

// Records what the message bus announces under one operation (an empty std::any: no payload).
class OperationRecorder {
public:
    explicit OperationRecorder(OPERATION op);
    ~OperationRecorder();
    OperationRecorder(const OperationRecorder&) = delete;
    OperationRecorder& operator=(const OperationRecorder&) = delete;

    const std::vector<std::any>& Payloads() const { return _payloads; }
    template <class T>
    const T* Last() const {
        return _payloads.empty() ? nullptr : std::any_cast<T>(&_payloads.back());
    }

private:
    void OnAnswer(const std::any& payload) { _payloads.push_back(payload); }
    OPERATION _op;
    std::vector<std::any> _payloads;
};

class ClientWorld : public EngineFixture {
public:
    static constexpr const char* ORIGIN = "https://api.test";
    static constexpr const char* CIPHER_KEY = "client-key-14b";  // 14 bytes, like the shipped key
    static constexpr const char* CIPHER_IV = "iv-of-16-bytes!!";

    // The API URL of op without the time query.
    static std::string ApiUrl(OPERATION op);
    // The answer body the server would send for an envelope: base64 of the cipher text.
    static std::string Encrypted(const std::string& plain);
    static std::string Decrypted(const std::string& base64);

protected:
    ClientWorld();
    ~ClientWorld() override;

    // Runs frames (the transport is polled at the start of each).
    void Frames(int count = 1);

    // Scripts the next request of op to be answered with this envelope (encrypted).
    void AnswerEnvelope(OPERATION op, const std::string& envelopeJson, int delayFrames = 0);
    // Scripts a success envelope with this data.
    void AnswerData(OPERATION op, const std::string& dataJson, int delayFrames = 0);
    // Scripts the next request of op to get this raw answer.
    void AnswerRaw(OPERATION op, platform::HttpResponse response, int delayFrames = 0);

    // Requests sent so far to op's path.
    std::vector<platform::ScriptedHttpClient::RecordedRequest> RequestsTo(OPERATION op) const;
    // The plain JSON of the last request to op (empty when none).
    std::string LastBody(OPERATION op) const;

    // The text of the tip now shown, or empty.
    std::string ShownTip() const;

    // Puts BlockManager in service (as the end of a configuration fetch does).
    void EnableClient(bool enable = true);

    platform::ScriptedHttpClient http_;
    platform::MemoryPreferenceStore preferences_;
    std::unique_ptr<platform::SaveFileStore> saveFile_;
    platform::Settings settings_;
    RecordingAnalytics analytics_;
    FixedDevice device_;
    platform::Services services_;
    std::unique_ptr<platform::ScopedServices> scope_;
};
