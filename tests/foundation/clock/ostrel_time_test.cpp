/*
 * Tests fetching the time over UDP against a small server on two loopback addresses, and the clock
 * that runs on from the fetched time. The server's thread uses up one scripted reply for each
 * request, so a test has to send as many requests as it gives replies. A sandbox is pointed at the
 * server by its settings, which carry the port chosen at run time.
 */
#include "foundation/clock/ostrel_time.h"

#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>

#include "engine/host/posix/descriptor.h"
#include "support/sandbox.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using testing::Contains;

/// Answers datagrams on one port of two loopback addresses, 127.0.0.1 and 127.0.0.2, with the given replies
/// in turn, whichever address each request comes to; an empty one is withheld. The settings name the two as
/// the two servers, by number, so that no hosts file is needed.
class TimeServer {
 public:
  explicit TimeServer(std::vector<std::string> replies) {
    // Port 0 lets the system pick a free one. The second address must then use the same, as the
    // settings have room for one port.
    port_ = Bind(sockets_[0], INADDR_LOOPBACK, 0);
    Bind(sockets_[1], INADDR_LOOPBACK + 1, port_);
    // Started after both sockets are bound. The replies are copied, since the parameter ends with
    // the constructor.
    thread_ =
        std::jthread([this, replies] { std::ranges::for_each(replies, [&](auto& reply) { Serve(reply); }); });
  }
  ~TimeServer() {
    // Wakes a thread still waiting in poll, which could not be joined otherwise. As thread_ is the
    // last member, it is joined before the sockets close.
    for (const auto& socket : sockets_) shutdown(socket.Number(), SHUT_RD);
  }

  std::string Settings() const {
    return fmt::format(R"({{"time": {{"ntpServer": "127.0.0.1", "secondServer": "127.0.0.2", "port": {}}}}})",
                       port_);
  }

 private:
  /// Gives the port bound to.
  static int Bind(const engine::Descriptor& socket, in_addr_t host, int port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(host)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(socket.Number(), reinterpret_cast<sockaddr*>(&address), size), 0);
    // Reads the address back, because after binding to port 0 only the system knows the real port.
    getsockname(socket.Number(), reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
  }

  void Serve(const std::string& reply) {
    pollfd waiting[] = {{.fd = sockets_[0].Number(), .events = POLLIN},
                        {.fd = sockets_[1].Number(), .events = POLLIN}};
    // Waits without a time limit for a request on either socket.
    poll(waiting, 2, -1);
    const int socket = waiting[0].revents ? waiting[0].fd : waiting[1].fd;
    char request[100];
    sockaddr client{};
    socklen_t size = sizeof client;
    const ssize_t length = recvfrom(socket, request, sizeof request, 0, &client, &size);
    // A failed read gives -1, which must not become a huge string length; it counts as an empty
    // request and fails the comparison.
    EXPECT_EQ(std::string(request, std::max<ssize_t>(length, 0)), '\x1B' + std::string(47, '\0'));
    // Answers from the socket that was asked, so the reply comes from the address the client wrote
    // to.
    if (!reply.empty()) sendto(socket, reply.data(), reply.size(), 0, &client, size);
  }

  engine::Descriptor sockets_[2] = {engine::Descriptor(socket(AF_INET, SOCK_DGRAM, 0)),
                                    engine::Descriptor(socket(AF_INET, SOCK_DGRAM, 0))};
  int port_;
  std::jthread thread_;
};

// A reply of 48 bytes: 40 zeros, then the seconds and the fraction in network byte order. The
// fraction counts in steps of 1/2^32 of a second.
std::string Reply(std::uint32_t seconds, std::uint32_t fraction) {
  const std::uint32_t words[] = {htonl(seconds), htonl(fraction)};
  return std::string(40, '\0').append(reinterpret_cast<const char*>(words), sizeof words);
}

TEST(OstrelTime, SilenceShortRepliesAndClosedPortsAreFailures) {
  auto server =
      std::make_unique<TimeServer>(std::vector<std::string>{Reply(1, 1U << 31), "", Reply(1, 0).substr(1)});
  test::Sandbox sandbox({.settings = server->Settings()});
  EXPECT_EQ(OstrelTime::NtpTime(), 1500);
  EXPECT_EQ(OstrelTime::NtpTime(), -1);
  EXPECT_EQ(OstrelTime::NtpTime(), -1);
  server.reset();
  EXPECT_EQ(OstrelTime::NtpTime(), -1);
  EXPECT_EQ(OstrelTime::NetTime(""), -1);
}

TEST(OstrelTime, TriesTheServersInTurnAndThenRunsOnByFrames) {
  const DateTime noon(2030, 6, 1, 12);
  // The protocol counts seconds from 1900. Noon here is about 4.1 billion, which fits an unsigned
  // 32-bit number but not a signed one.
  const TimeServer server({"short", Reply(std::uint32_t((noon - DateTime(1900, 1, 1)).TotalSeconds()), 0)});
  {
    test::Sandbox sandbox({.settings = server.Settings(), .utcOffset = TimeSpan::FromHours(2)});
    const auto drive = [&](int frames) {
      for (; frames > 0; --frames) sandbox.RunFrames(), OstrelTime::UpdateCache();
    };
    drive(90);
    EXPECT_THAT(sandbox.log.TakeInfos(), Contains("Could not get 127.0.0.2 time"));
    // Until a server has answered, the device's time is given.
    EXPECT_EQ(OstrelTime::Now(), DateTime::Now());
    drive(630);
    EXPECT_THAT(sandbox.log.TakeInfos(), Contains("Time pulled from 127.0.0.1"));
    // The fetched time is UTC, so the two hours of the zone are added; since then the clock has
    // run on by 10 seconds.
    EXPECT_NEAR((OstrelTime::Now() - noon.AddHours(2)).TotalSeconds(), 10, 0.02);
  }
  // The next world fetches a time of its own, from the first server again.
  const test::Sandbox next;
  EXPECT_EQ(OstrelTime::Now(), DateTime::Now());
}

TEST(OstrelTime, DaysTurnExactlyAtMidnightAndAtEight) {
  test::Sandbox sandbox({.localTime = {2026, 12, 20, 23, 59, 59}});
  // 46376 is the number of days from 1899-12-30 to 2026-12-20, and the last second of the day
  // still belongs to it.
  EXPECT_EQ(OstrelTime::Today(), 46376);
  OstrelTime::SetSimulatedTime({2026, 12, 22, 7, 59});
  // Day turns at eight: at 7:59 on the 22nd it still gives the 21st.
  EXPECT_EQ(OstrelTime::Day(), 46377);
  OstrelTime::SetSimulatedTime({2026, 12, 22, 8});
  EXPECT_EQ(OstrelTime::Day(), 46378);
  // The simulated time moves Day but not Today.
  EXPECT_EQ(OstrelTime::Today(), 46376);
}

}  // namespace
