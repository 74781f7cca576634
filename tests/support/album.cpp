/*
 * Describes the screens a walk is made in and saves numbered pictures of it. The environment
 * decides both how many screens are walked and whether pictures are written, so the same test
 * serves as a quick check or a full album.
 */
#include "support/album.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

namespace test {

std::string Screen::Name() const { return fmt::format("{}/{}x{}", language, width, height); }

JourneyOptions Screen::Options(const std::string& settings) const {
  // Other keys in `settings` are kept, but a language given there is overwritten.
  nlohmann::json merged = nlohmann::json::parse(settings);
  merged["device.language"] = language;
  return {.settings = merged.dump(), .arguments = {"--size", fmt::format("{}x{}", width, height)}};
}

engine::Vec2 Screen::Scaled(engine::Vec2 pixel) const {
  // On a 1080 by 2400 screen, (270, 480) becomes (540, 1200).
  return {pixel.x * static_cast<float>(width) / 540, pixel.y * static_cast<float>(height) / 960};
}

std::optional<std::filesystem::path> PictureFolder() {
  const char* folder = std::getenv("PUDDLEWHISK_PICTURES");
  // An empty variable counts as unset.
  if (!folder || !*folder) return std::nullopt;
  return std::filesystem::absolute(folder);
}

std::vector<Screen> ScreensToWalk() {
  if (!PictureFolder()) return {{"en", 540, 960}};
  std::vector<Screen> screens;
  for (const char* language : {"en", "es"}) {
    for (const auto& [width, height] : {std::pair{540, 960}, {1080, 2400}, {768, 1024}})
      screens.push_back({language, width, height});
  }
  return screens;
}

void Album::Take(Player& game, std::string_view name, double settle) {
  // Settling comes before the folder check, so the walk keeps its timing without pictures.
  game.Wait(settle);
  const auto folder = PictureFolder();
  if (!folder) return;
  const auto into = *folder / screen_.Name();
  std::filesystem::create_directories(into);
  game.Shot(into / fmt::format("{}-{:02}-{}.png", walk_, ++count_, name));
}

}  // namespace test
