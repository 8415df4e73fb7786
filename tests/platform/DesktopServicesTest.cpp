/*
 * Checks that DesktopServices::Create builds the whole set of platform services around one data
 * folder, and that it reports an unusable folder as an error. The first test writes through the
 * services made current by ScopedServices, runs one frame, lets everything go out of scope and
 * then reads the files back. That order matters, because the last checks must see what reached the
 * disk and not what an open object remembers.
 */
#include "platform/DesktopServices.h"

#include <gtest/gtest.h>

#include "platform/analytics/EventAnalyticsPlugin.h"
#include "platform/device/DeviceSupport.h"
#include "platform/device/Reachability.h"
#include "platform/http/HttpClient.h"
#include "platform/storage/SaveFileStore.h"
#include "platform/storage/SqlitePreferenceStore.h"
#include "platform/support/TempDir.h"

namespace {

TEST(DesktopServices, WiresEveryServiceIntoTheDataFolder) {
    test::TempDir dir;
    platform::Settings settings;
    settings.caFile = dir / "ca.pem";
    test::WriteFile(settings.caFile, "pem");
    const auto data = dir / "data";
    std::int64_t frame = 7;
    {
        // The counter is captured by reference and must outlive the services; its value 7 shows up
        // again in the analytics line.
        auto made = platform::DesktopServices::Create(settings,
                                                      {data, dir / "analytics.jsonl", [&] { return frame; }});
        ASSERT_TRUE(made) << made.ErrorMessage();
        // Declared after made, so the scope ends before the object that supplied its services.
        platform::ScopedServices scope((*made)->GetServices());
        auto& s = platform::Services::Current();
        ASSERT_TRUE(s.http && s.preferences && s.saveFile && s.settings && s.device && s.reachability &&
                    s.vibration && s.storePage && s.eventAnalytics && s.attribution);
        EXPECT_EQ(s.FrameCount(), 7);
        EXPECT_TRUE(s.reachability->IsNetworkReachable()) << "the default servers are on this machine";
        EXPECT_EQ(s.settings->rewardServerOrigin, settings.rewardServerOrigin);

        s.preferences->SetInt("goldNumber", 5);
        s.saveFile->SetBool("enable_push", true);
        s.eventAnalytics->Track("GameStart", "GameStart", {{"source", "x"}});
        const std::string id = s.device->GetDeviceId();
        (*made)->BeginFrame();
        (*made)->EndFrame();
        // One BeginFrame and EndFrame pair is enough to leave no preference write waiting.
        EXPECT_EQ((*made)->Preferences().PendingWrites(), 0u);
        EXPECT_EQ(test::ReadFile(data / "device_id"), id + "\n");
    }
    // The first instance is gone by now, so these values can only come from the files.
    auto prefs = platform::SqlitePreferenceStore::Open(data / "preferences.db");
    ASSERT_TRUE(prefs);
    EXPECT_EQ((*prefs)->GetInt("goldNumber"), 5);
    EXPECT_TRUE(platform::SaveFileStore::Open(data / "prefsData.txt")->GetBool("enable_push", false));
    EXPECT_NE(test::ReadFile(dir / "analytics.jsonl").find("\"frame\":7"), std::string::npos);
}

TEST(DesktopServices, AnUnusableDataFolderIsAnError) {
    test::TempDir dir;
    test::WriteFile(dir / "not-a-folder", "x");
    // A plain file stands where the folder should be, so nothing can be created beneath it.
    auto made = platform::DesktopServices::Create(platform::Settings(), {dir / "not-a-folder", {}, nullptr});
    ASSERT_FALSE(made);
    EXPECT_NE(made.ErrorMessage().find("data folder"), std::string::npos);
}

}  // namespace
