// Clients that connect and then send nothing must not starve the others: each such connection
// held a worker thread until a 5-second read time-out, so 80 of them made every other request
// wait about 9 s.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include "devserver/support/RunningServer.h"

namespace {

using namespace std::chrono_literals;

int Connect(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

TEST(SlowClients, EightyIdleConnectionsDoNotHoldUpOtherRequests) {
    devtest::TempFolder state;
    devtest::RunningServer server{devtest::TestOptions(state.Path())};
    std::vector<int> idle;
    for (int i = 0; i < 80; ++i)
        idle.push_back(Connect(server.Port()));
    std::this_thread::sleep_for(100ms);

    const auto started = std::chrono::steady_clock::now();
    const auto answer = server.Call("user/start", {{"uuid", "device-1"}});
    EXPECT_EQ(answer.code, 200);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
    for (int fd : idle)
        if (fd >= 0) ::close(fd);
}

}  // namespace
