/*
 * Evaluates a number over sorted keys and converts curves from and to content. Evaluate finds the
 * two keys around a time, then follows the ease of the later one or a smooth cubic whose slopes
 * come from the neighbouring keys. ReadKeys leaves the values undecoded, so that curves, gradients
 * and tracks can share it.
 */
#include "engine/animation/curve.h"

#include <algorithm>

namespace engine {
namespace {

float SlopeBetween(const Curve::Key& from, const Curve::Key& to) {
  // Keys may share a time, which makes a jump; the slope there counts as 0 instead of dividing by
  // 0.
  return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

/// The cubic from 0 to `rise` that leaves and arrives with these slopes.
float Hermite(float rise, float leaving, float arriving, float t) {
  // The second term vanishes at 0 and 1, so the slopes never move the ends. They are meant per
  // whole span, which is why the caller multiplies them by it.
  return t * t * (3 - 2 * t) * rise + t * (1 - t) * ((1 - t) * leaving - t * arriving);
}

WrittenKey ReadKey(const Reader& in) {
  const auto parts = in.Items();
  if (parts.size() != 2 && parts.size() != 3) in.Expected("[time, value] or [time, value, ease]");
  WrittenKey key{Read<float>(parts[0]), parts[1]};
  if (parts.size() == 3) key.ease = Read<Ease>(parts[2]);
  return key;
}

}  // namespace

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // The first key strictly later than the time. Of two keys at the same time the second one
  // therefore wins, and the span below is never 0.
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return next->value;
  const Key& from = next[-1];
  if (next == keys_.end()) return from.value;

  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  // Unclamped, so that eases such as OutBack can pass the key's value.
  if (next->ease) return LerpUnclamped(from.value, next->value, Eased(*next->ease, t));
  const std::size_t index = next - keys_.begin();
  return from.value + Hermite(next->value - from.value, SlopeAt(index - 1) * span, SlopeAt(index) * span, t);
}

// The harmonic mean of the slopes on both sides is small enough to keep the curve between its keys.
float Curve::SlopeAt(std::size_t index) const {
  if (index == 0 || index + 1 == keys_.size()) return 0;
  const float before = SlopeBetween(keys_[index - 1], keys_[index]);
  const float after = SlopeBetween(keys_[index], keys_[index + 1]);
  // Slopes of 1 and 3 give 6 / 4 = 1.5. At a peak, a dip or the edge of a flat stretch the product
  // is not positive, and the curve levels out.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

std::vector<WrittenKey> ReadKeys(const Reader& in) {
  const auto items = in.IsArray() ? in.Items() : std::vector<Reader>{};
  // A list whose first item is no list is itself a value, such as the vector [1, 2], and becomes
  // one key at time 0.
  if (items.empty() || !items.front().IsArray()) return {{0, in}};
  std::vector<WrittenKey> keys;
  for (const Reader& item : items) {
    const WrittenKey key = ReadKey(item);
    if (!keys.empty() && key.time < keys.back().time) item.Expected("keys in the order of their times");
    keys.push_back(key);
  }
  return keys;
}

void Codec<Curve>::Read(const Reader& in, Curve& curve) {
  std::vector<Curve::Key> keys;
  if (in.IsText()) {
    keys = {{0, 0}, {1, 1, engine::Read<Ease>(in)}};
  } else if (!in.IsArray() || !in.Items().empty()) {
    // An empty list never gets here and leaves the curve without keys, since ReadKeys would take
    // it for a value.
    for (const auto& key : ReadKeys(in)) keys.push_back({key.time, engine::Read<float>(key.value), key.ease});
  }
  curve = Curve(std::move(keys));
}

void Codec<Curve>::Write(const Writer& out, const Curve& curve) {
  out.BeginArray();
  for (const Curve::Key& key : curve.Keys()) {
    const Writer parts = out.Append();
    parts.BeginArray();
    parts.Append().Number(key.time);
    parts.Append().Number(key.value);
    if (key.ease) parts.Append().Text(EnumName(*key.ease));
  }
}

}  // namespace engine
