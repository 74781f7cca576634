#include "engine/text/text_effects.h"

#include "engine/scene/time.h"
#include "engine/text/any_label.h"
#include "engine/text/layout/rich_text.h"

namespace engine {
namespace {

/// One character's moment in an effect.
struct Beat {
  double seconds;
  int character;

  /// Between -1 and 1, with each character lagging behind the one before it by a share of the cycle.
  float Swing(double hertz, double lag) const {
    return float(std::sin(2 * kPi * (seconds * hertz - character * lag)));
  }
  /// Rises from 0 to 1 in each cycle.
  float Phase(double hertz, double lag) const { return float(glm::fract(seconds * hertz - character * lag)); }
};

Color Rainbow(float hue, float alpha) {
  const auto channel = [hue](float turn) { return 0.6F + 0.35F * std::cos(2 * kPi * (hue - turn)); };
  return {channel(0), channel(1.0F / 3), channel(2.0F / 3), alpha};
}

/// Turns a character about a point that lies `height` ems above its middle.
void Hinge(CharacterPose& pose, float degrees, float height) {
  const float turn = glm::radians(degrees);
  pose.angle += degrees;
  pose.offset += Vec2(std::sin(turn), 1 - std::cos(turn)) * height;
}

struct Effect {
  std::string_view tag;
  void (*apply)(CharacterPose& pose, Beat beat);
};

// The lags of "shake" and "wiggle" are far from any simple fraction, so that neighbours move unlike each
// other.
constexpr Effect kEffects[] = {
    {"pend", [](CharacterPose& pose, Beat beat) { Hinge(pose, 14 * beat.Swing(0.8, 0.05), 0.5F); }},
    {"dangle", [](CharacterPose& pose, Beat beat) { Hinge(pose, 8 * beat.Swing(0.6, 0.2), 0.35F); }},
    {"fade", [](CharacterPose& pose, Beat beat) { pose.color.a *= 0.6F + 0.4F * beat.Swing(0.6, 0.04); }},
    {"rainb",
     [](CharacterPose& pose, Beat beat) { pose.color = Rainbow(beat.Phase(0.5, 0.08), pose.color.a); }},
    {"rot", [](CharacterPose& pose, Beat beat) { pose.angle -= 360 * beat.Phase(0.4, 0.03); }},
    {"bounce",
     [](CharacterPose& pose, Beat beat) { pose.offset.y += 0.2F * std::max(beat.Swing(1.2, 0.07), 0.0F); }},
    {"slide", [](CharacterPose& pose, Beat beat) { pose.offset.x += 0.1F * beat.Swing(0.9, 0); }},
    {"swing", [](CharacterPose& pose, Beat beat) { pose.angle += 12 * beat.Swing(0.9, 0.05); }},
    {"wave", [](CharacterPose& pose, Beat beat) { pose.offset.y += 0.09F * beat.Swing(1.1, 0.1); }},
    {"incr", [](CharacterPose& pose, Beat beat) { pose.scale *= 1.08F + 0.12F * beat.Swing(1, 0.07); }},
    {"shake", [](CharacterPose& pose,
                 Beat beat) { pose.offset += 0.03F * Vec2(beat.Swing(11, 0.38), beat.Swing(14, 0.71)); }},
    {"wiggle", [](CharacterPose& pose,
                  Beat beat) { pose.offset += 0.05F * Vec2(beat.Swing(1.3, 0.38), beat.Swing(1.9, 0.71)); }},
};

}  // namespace

void TextEffects::OnCreate() {
  if (const auto label = GetComponent<AnyLabel>()) label->animator = this;
}

bool TextEffects::KnowsTag(std::string_view name) const {
  return std::ranges::count(kEffects, name, &Effect::tag) > 0;
}

void TextEffects::Animate(const RichText& text, std::span<CharacterPose> poses) const {
  if (!Enabled()) return;
  for (const Effect& effect : kEffects) {
    int next = 0;  // Spans come in the order of their starts; a tag nested in its like counts once.
    for (const TagSpan& span : text.customTags) {
      if (span.name != effect.tag) continue;
      const int end = std::min(span.end, int(poses.size()));
      for (next = std::max(next, span.first); next < end; ++next)
        effect.apply(poses[next], {Time::UnscaledNow(), next});
    }
  }
}

}  // namespace engine
