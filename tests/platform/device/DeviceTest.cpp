/*
 * Checks the desktop versions of three device services: the device id, network reachability and
 * opening a store page. The id tests build new objects on the same folder to show that the value
 * lives in a file. Reachability gets a counted probe in place of a look at the real interfaces, so
 * the tests can tell when it asks. The store page tests replace the opener, first with a function
 * and then with a script found through PATH.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "platform/device/DesktopDeviceSupport.h"
#include "platform/device/DesktopReachability.h"
#include "platform/device/DesktopStorePage.h"
#include "platform/support/ScopedEnv.h"
#include "platform/support/TempDir.h"

namespace {

using platform::DesktopReachability;
using platform::NetworkReachableMode;

TEST(DesktopDeviceSupport, DeviceIdIsMadeOnceAndKeptInTheDataFolder) {
    test::TempDir dir;
    std::string first;
    {
        platform::DesktopDeviceSupport device(dir.Path());
        first = device.GetDeviceId();
        EXPECT_EQ(first.size(), 32u);
        EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos) << first;
        EXPECT_EQ(device.GetDeviceId(), first);
        EXPECT_EQ(device.GetMacAddress(), "");
        EXPECT_EQ(device.GetIDFA(), "");
    }
    // A new object has no memory of the first, so an equal id must come from the file.
    EXPECT_EQ(platform::DesktopDeviceSupport(dir.Path()).GetDeviceId(), first) << "stable across runs";
    struct stat info {};
    ::stat((dir / "device_id").c_str(), &info);
    // The mask drops the file type bits and leaves the permissions: only the owner may read or
    // write the id.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    test::TempDir other;
    EXPECT_NE(platform::DesktopDeviceSupport(other.Path()).GetDeviceId(), first) << "random per device";

    // Content that is not a valid id is replaced by a new one, and the second object shows that
    // the replacement was saved.
    test::WriteFile(dir / "device_id", "garbage\n");
    const std::string remade = platform::DesktopDeviceSupport(dir.Path()).GetDeviceId();
    EXPECT_EQ(remade.size(), 32u);
    EXPECT_EQ(platform::DesktopDeviceSupport(dir.Path()).GetDeviceId(), remade);
}

TEST(DesktopReachability, FollowsTheSetting) {
    int probes = 0;
    bool interfaceUp = false;
    auto probe = [&] {
        ++probes;
        return interfaceUp;
    };
    const std::vector<std::string> local = {"https://127.0.0.1:8443", "https://localhost/songs/"};
    const std::vector<std::string> remote = {"https://127.0.0.1:8443", "https://cdn.example.com/songs/"};

    // Each fixed mode is paired with the servers that would suggest the opposite, so the setting
    // must win over the addresses.
    EXPECT_TRUE(DesktopReachability(NetworkReachableMode::Reachable, remote, probe).IsNetworkReachable());
    EXPECT_FALSE(DesktopReachability(NetworkReachableMode::Unreachable, local, probe).IsNetworkReachable());
    EXPECT_TRUE(DesktopReachability(NetworkReachableMode::Auto, local, probe).IsNetworkReachable())
        << "servers on this machine need no network";
    // None of the three cases above had to look at the interfaces.
    EXPECT_EQ(probes, 0);

    // One remote server in the list is enough to make Auto depend on the probe.
    DesktopReachability automatic(NetworkReachableMode::Auto, remote, probe);
    EXPECT_FALSE(automatic.IsNetworkReachable());
    interfaceUp = true;
    // The interface is up now, but these calls come within a second of the first probe and reuse
    // its answer.
    for (int frame = 0; frame < 100; ++frame)
        automatic.IsNetworkReachable();
    EXPECT_EQ(probes, 1) << "asked every frame, the interfaces are looked at once a second at most";
    // Just over the one-second limit, so the next call probes again and sees the change.
    std::this_thread::sleep_for(std::chrono::milliseconds(1050));
    EXPECT_TRUE(automatic.IsNetworkReachable());
    EXPECT_EQ(probes, 2);
}

TEST(DesktopReachability, KnowsLoopbackAddresses) {
    for (const char* url :
         {"https://127.0.0.1:8443", "https://127.9.8.7/x", "https://localhost", "https://[::1]:1/"})
        EXPECT_TRUE(DesktopReachability::IsLoopbackUrl(url)) << url;
    // The whole host must match: 127.0.0.1.example.com and localhost.example merely begin like
    // local names.
    for (const char* url : {"https://128.0.0.1", "https://127.0.0.1.example.com/",
                            "https://localhost.example", "https://[::2]/", "https://10.0.0.1", "no scheme"})
        EXPECT_FALSE(DesktopReachability::IsLoopbackUrl(url)) << url;
}

TEST(DesktopStorePage, OpensTheAddressOrLogsIt) {
    std::vector<std::string> opened;
    bool desktop = true;
    // The placeholder {0} takes the package id. The opener's result says whether a desktop took
    // the address.
    platform::DesktopStorePage page("https://store.example/details?id={0}", [&](const std::string& url) {
        opened.push_back(url);
        return desktop;
    });
    page.Open("com.corvex.lyricanto");
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/details?id=com.corvex.lyricanto"});
    desktop = false;
    page.Open("com.corvex.lyricanto");
    // The address is kept even when the opener reports failure.
    EXPECT_EQ(page.LastUrl(), "https://store.example/details?id=com.corvex.lyricanto");
}

TEST(DesktopStorePage, XdgOpenGetsTheUrlAsOneArgumentAndOnlyWithADesktop) {
    test::TempDir dir;
    const auto record = dir / "opened.txt";
    const auto script = dir / "xdg-open";
    // The script stands in for xdg-open and records its argument count and first argument, so "1|"
    // followed by the address means it arrived whole.
    test::WriteFile(script, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" + record.string() + "'\n");
    ::chmod(script.c_str(), 0755);
    // PATH holds only the temporary folder, so the lookup finds the script and not an installed
    // xdg-open.
    test::ScopedEnv path("PATH", dir.Path().c_str());
    // A shell would split this at the space and the semicolon and expand the $( ) part.
    const std::string url = "https://store.example/details?id=a b;$(touch pwned)";

    {
        test::ScopedEnv x11("DISPLAY", nullptr);
        test::ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
        EXPECT_FALSE(platform::DesktopStorePage::OpenWithXdgOpen(url)) << "no desktop session";
    }
    test::ScopedEnv x11("DISPLAY", ":99");
    ASSERT_TRUE(platform::DesktopStorePage::OpenWithXdgOpen(url));
    // The launch does not wait for the program to finish, so the test polls for up to 5 seconds.
    for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The shell creates the file before printf fills it, so existing is not yet the same as
    // complete.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(test::ReadFile(record), "1|" + url);
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
}

}  // namespace
