#pragma once
// The game's reward-server client, in-process and headless, against a real dev server over real
// HTTPS (libcurl, verified against the server's own CA). The engine runs frames while the test
// waits for answers; a watchdog ends every wait.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "e2e/support/DevServerProcess.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "game/server/OPERATION.h"
#include "platform/Services.h"
#include "platform/device/DeviceSupport.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/settings/Settings.h"
#include "platform/storage/MemoryPreferenceStore.h"
#include "platform/storage/SaveFileStore.h"
#include "platform/support/RecordingAnalytics.h"

namespace e2e {

using Tracked = test::TrackedEvent;
using Analytics = test::RecordingAnalytics;

struct Device final : platform::IDeviceSupport {
    std::string GetDeviceId() override { return "e2e-device"; }
    std::string GetIDFA() override { return ""; }
    std::string GetMacAddress() override { return ""; }
};

// What the message bus announces under one operation.
class Answers {
public:
    explicit Answers(OPERATION op);
    ~Answers();
    Answers(const Answers&) = delete;
    Answers& operator=(const Answers&) = delete;
    std::size_t Count() const { return _payloads.size(); }
    const std::any& Last() const { return _payloads.back(); }
    template <class T>
    const T* LastAs() const {
        return _payloads.empty() ? nullptr : std::any_cast<T>(&_payloads.back());
    }

private:
    void On(const std::any& payload) { _payloads.push_back(payload); }
    OPERATION _op;
    std::vector<std::any> _payloads;
};

class GameClientWorld : public ::testing::Test {
protected:
    explicit GameClientWorld(std::vector<std::string> serverArguments = {});
    ~GameClientWorld() override;

    // Frames until done() holds; false after `seconds` of real time.
    bool RunUntil(const std::function<bool()>& done, double seconds = 15.0);
    // Runs one request of the game and waits for its answer (true when one arrived).
    bool Await(Answers& answers, const std::function<void()>& send, double seconds = 15.0);
    // The remote configuration fetch and the login it starts.
    void StartClient();

    // A call to the server's test endpoints; its HTTP status (0 when it failed).
    long TestHook(const std::string& path, const std::string& body);
    std::string ShownTip() const;

    DevServerProcess server_;
    platform::Settings settings_;
    std::unique_ptr<platform::CurlHttpClient> http_;
    platform::MemoryPreferenceStore preferences_;
    std::unique_ptr<platform::SaveFileStore> saveFile_;
    Analytics analytics_;
    Device device_;
    platform::Services services_;
    std::unique_ptr<platform::ScopedServices> scope_;
    std::unique_ptr<engine::Resources> resources_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace e2e
