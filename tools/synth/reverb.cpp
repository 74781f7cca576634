#include "synth/reverb.h"

#include <array>

#include "synth/filter.h"

namespace synth {
namespace {

/// Delays in samples. They are primes, so that the echoes never line up.
constexpr std::array<size_t, 8> kWallDelays = {1129, 1427, 1693, 1979, 2311, 2657, 3041, 3457};
constexpr std::array<size_t, 4> kDiffuserDelays = {131, 241, 389, 563};
constexpr double kDiffusion = 0.6;
constexpr double kBrightness = 0.55;
constexpr double kLowCutHertz = 220;
constexpr double kWallGain = 0.35;

class Delay {
 public:
  explicit Delay(size_t length) : samples_(length) {}

  double Oldest() const { return samples_[at_]; }
  void Push(double sample) {
    samples_[at_] = sample;
    if (++at_ == samples_.size()) at_ = 0;
  }

 private:
  std::vector<double> samples_;
  size_t at_ = 0;
};

/// One path across the room, which swallows high notes sooner than low ones.
struct Wall {
  Delay delay;
  double feedback;
  double echo = 0;
};

/// Smears a click into a wash without changing its colour.
double Diffuse(std::vector<Delay>& diffusers, double sample) {
  for (Delay& diffuser : diffusers) {
    const double fed = sample + kDiffusion * diffuser.Oldest();
    sample = diffuser.Oldest() - kDiffusion * fed;
    diffuser.Push(fed);
  }
  return sample;
}

/// Feeds every wall from all the others by a reflection, which keeps the energy. Gives left and right.
std::array<double, 2> Reflect(std::vector<Wall>& walls, double input) {
  std::array<double, 2> sides{};
  double sum = 0;
  for (size_t i = 0; i < walls.size(); ++i) {
    Wall& wall = walls[i];
    wall.echo += kBrightness * (wall.delay.Oldest() * wall.feedback - wall.echo);
    sum += wall.echo;
    sides[i % 2] += i & 2 ? wall.echo : -wall.echo;
  }
  for (Wall& wall : walls) wall.delay.Push(input + wall.echo - sum * 2 / kWallDelays.size());
  return sides;
}

}  // namespace

void AddReverb(const Signal& send, double seconds, Stereo& mix) {
  std::vector<Delay> diffusers(kDiffuserDelays.begin(), kDiffuserDelays.end());
  std::vector<Wall> walls;
  walls.reserve(kWallDelays.size());
  for (const size_t length : kWallDelays)
    walls.push_back({Delay(length), FromDecibels(-60 * ToSeconds(length) / seconds)});
  Filter lowCut(kLowCutHertz);
  for (size_t i = 0; i < send.size(); ++i) {
    const auto [left, right] = Reflect(walls, Diffuse(diffusers, lowCut.Process(send[i]).high));
    mix.left[i] += static_cast<float>(left * kWallGain);
    mix.right[i] += static_cast<float>(right * kWallGain);
  }
}

}  // namespace synth
