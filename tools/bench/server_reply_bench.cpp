/*
 * Times how long large inputs from a server take to read: a cross promotion reply and a PNG
 * picture. Both are made before the timed loop, so making them does not count.
 */
#include <benchmark/benchmark.h>

#include "engine/core/errors.h"
#include "engine/types/field_json.h"
#include "monetization/crosspromo/cross_promo_data.h"
#include "monetization/servers/remote_picture.h"
#include "monetization/servers/server_reply.h"

namespace {

/// The most records that fit in a reply.
void ReadFullestReply(benchmark::State& state) {
  const auto reply = [](int records) {
    std::string json = R"({"data": {"application": {"crossSale": [{})";
    for (int record = 1; record < records; ++record) json += ",{}";
    return json + "]}}}";
  };
  // Halving steps find the largest count that passes, given that one record does. If the limit
  // were 6, step 4 would reach 5, step 2 would fail at 7 and step 1 would reach 6.
  int records = 1;
  for (int step = 1 << 16; step > 0; step /= 2) {
    try {
      ServerReply::Vetted(reply(records + step));
      records += step;
    } catch (const engine::JsonError&) {
    }
  }
  const std::string json = reply(records);
  for (auto _ : state) benchmark::DoNotOptimize(engine::FromJson<CrossPromoData>(ServerReply::Vetted(json)));
}
BENCHMARK(ReadFullestReply)->Unit(benchmark::kMillisecond);

/// What a promotion does off the frame, before a view shows the picture.
void DecodeLargestPicture(benchmark::State& state) {
  const std::string png = engine::Bitmap({2048, 2048}, {90, 60, 40, 255}).EncodePng();
  for (auto _ : state) benchmark::DoNotOptimize(RemotePicture::Decode(png));
}
BENCHMARK(DecodeLargestPicture)->Unit(benchmark::kMillisecond);

}  // namespace
