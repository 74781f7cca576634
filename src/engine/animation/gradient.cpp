/*
 * Evaluates a colour between sorted keys and reads the three written forms into that one list of
 * keys. Writing gives the explicit form with times, which reads back whatever the spacing.
 */
#include "engine/animation/gradient.h"

#include <algorithm>

#include "engine/animation/curve.h"

namespace engine {
namespace {

std::vector<Gradient::Key> SpacedEvenly(const std::vector<Reader>& colors) {
  std::vector<Gradient::Key> keys;
  keys.reserve(colors.size());
  for (const Reader& color : colors) {
    // The number of keys so far is the index of this colour, so three colours land at 0, 0.5 and
    // 1.
    keys.push_back({InverseLerp(0, float(colors.size() - 1), float(keys.size())), Read<Color>(color)});
  }
  return keys;
}

}  // namespace

Color Gradient::Evaluate(float time) const {
  if (keys.empty()) return Color::White();
  // At the exact time of a key that key already counts as the earlier one, so from and next always
  // enclose the time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->color;
  const Key& from = next[-1];
  if (next == keys.end()) return from.color;
  return Lerp(from.color, next->color, InverseLerp(from.time, next->time, time));
}

void Codec<Gradient>::Read(const Reader& in, Gradient& gradient) {
  // Explicit keys are lists themselves, and one of them is enough to rule out plain colours. An
  // empty list passes and leaves no keys.
  if (in.IsArray() && std::ranges::none_of(in.Items(), &Reader::IsArray)) {
    gradient.keys = SpacedEvenly(in.Items());
    return;
  }
  gradient.keys.clear();
  for (const WrittenKey& key : ReadKeys(in)) {
    // A gradient key has no place for an ease and blends evenly.
    if (key.ease) in.Expected("keys without an ease");
    gradient.keys.push_back({key.time, engine::Read<Color>(key.value)});
  }
}

void Codec<Gradient>::Write(const Writer& out, const Gradient& gradient) {
  out.BeginArray();
  for (const Gradient::Key& key : gradient.keys) {
    const Writer parts = out.Append();
    parts.BeginArray();
    parts.Append().Number(key.time);
    WriteValue(parts.Append(), key.color);
  }
}

}  // namespace engine
