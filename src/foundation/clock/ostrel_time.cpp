/*
 * Fetches the time over SNTP from two servers in turn and lets frames carry it on. `UpdateCache`
 * calls `Init` about once a second until a fetch succeeds; `Init` picks the server by the parity
 * of the failure count, which `NetTime` raises. After that the cached time advances only through
 * `UpdateCache`, so skipped calls make the clock lag.
 */
#include "foundation/clock/ostrel_time.h"

#include <cerrno>

#include "engine/core/log.h"
#include "engine/core/rounding.h"
#include "engine/host/host.h"
#include "engine/host/network.h"
#include "engine/scene/time.h"

using engine::DateTime;
using engine::Host;
using engine::TimeSpan;

namespace {

// The SNTP packet.
constexpr int kPort = 123;
constexpr std::size_t kPacketSize = 48;
// In bits 00 011 011: no leap warning, version 3, mode 3 for a client.
constexpr char kVersion3Client = 0x1B;
constexpr std::size_t kTransmitSeconds = 40;
constexpr std::size_t kTransmitFraction = 44;

constexpr double kFailed = -1;
constexpr int kHourOfNewDay = 8;

// 1900-01-01 is day 2.
int DayNumber(DateTime date) { return (date.Date() - DateTime(1899, 12, 30)).Days(); }

// Network byte order, highest byte first: 00 00 01 02 gives 258. The bytes must be unsigned, or
// one above 127 would be sign-extended and spoil the word.
std::uint64_t WordAt(std::string_view packet, std::size_t offset) {
  std::uint64_t word = 0;
  for (const unsigned char byte : packet.substr(offset, 4)) word = word << 8 | byte;
  return word;
}

engine::UdpReply Ask(const std::string& server) {
  std::string packet(kPacketSize, '\0');
  packet[0] = kVersion3Client;
  const auto port =
      engine::SaturatingCast<std::uint16_t>(Host::Current().GetSettings().Number("time.port", kPort));
  engine::UdpReply reply = Host::Current().Net().Exchange({server, port, packet}).get();
  // A short reply becomes an error here, so `NetTime` reads its two words only from a full packet.
  if (reply.errorCode == 0 && reply.datagram.size() < kPacketSize) reply.errorCode = EBADMSG;
  return reply;
}

}  // namespace

int OstrelTime::Today() { return DayNumber(CurrentTime()); }

int OstrelTime::Day() {
  const DateTime now = Now();
  // 07:59 on the 10th still counts as the 9th.
  return DayNumber(now) - (now.Hour() < kHourOfNewDay ? 1 : 0);
}

void OstrelTime::SetSimulatedTime(DateTime date) {
  clock_->simulatedOstrelTime = date;
  clock_->simulatedTime = true;
}

void OstrelTime::UpdateCache() {
  const float seconds = engine::Time::DeltaTime();
  // In ticks: rounding each frame to milliseconds would gain over a minute an hour.
  clock_->cachedTime += TimeSpan(std::llround(double{seconds} * TimeSpan::kTicksPerSecond));
  if (clock_->isInitialized) return;
  clock_->tryInitTimer += seconds;
  if (clock_->tryInitTimer <= 1) return;
  // Taking off one second instead of clearing keeps the surplus, so 1.02 leaves 0.02 towards the
  // next try.
  clock_->tryInitTimer -= 1;
  Init();
}

void OstrelTime::Init() {
  // With no failures yet the count is even, so the second server is asked first.
  const double milliseconds = clock_->failNum % 2 == 1 ? NtpTime() : GoogleTime();
  clock_->isInitialized = milliseconds != kFailed;
  if (clock_->isInitialized) engine::Log("Time pulled from the internet!");
  clock_->cachedTime = clock_->isInitialized
                           ? DateTime(1900, 1, 1).AddMilliseconds(milliseconds).ToLocalTime()
                           : DateTime::Now();
}

double OstrelTime::NtpTime() { return NetTime(Host::Current().GetSettings().Text("time.ntpServer")); }
double OstrelTime::GoogleTime() { return NetTime(Host::Current().GetSettings().Text("time.secondServer")); }

double OstrelTime::NetTime(const std::string& server) {
  const engine::UdpReply reply = Ask(server);
  if (reply.errorCode != 0) {
    engine::Log("Could not get {} time", server);
    engine::Log("{}", reply.errorCode);
    ++clock_->failNum;
    return kFailed;
  }
  engine::Log("Time pulled from {}", server);
  // The fraction counts in units of 1/2^32 second: 0x80000000 * 1000 >> 32 is 500 ms. 64-bit words
  // keep both products from overflowing.
  return double(WordAt(reply.datagram, kTransmitSeconds) * 1000 +
                (WordAt(reply.datagram, kTransmitFraction) * 1000 >> 32));
}
