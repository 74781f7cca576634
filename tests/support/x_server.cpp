/*
 * Runs a private X server whose screen is kept in a file, so that a test can start programs on it,
 * drive them with xdotool and read the pixels back. The server picks its own display number, which
 * the commands then carry in their environment.
 */
#include "support/x_server.h"

#include <csignal>

#include "engine/core/strings.h"
#include "engine/host/posix/posix_file_system.h"

namespace test {

XServer::XServer(engine::Vec2Int size)
    : size_(size),
      server_({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", size.x, size.y), "-fbdir",
               folder_.Path(), "-nocursor", "-noreset", "-nolisten", "tcp"}) {
  // With "-displayfd 1" the server prints its number once it is ready, so this also waits for the
  // start.
  const auto number = server_.ReadLine();
  if (!number)
    throw std::runtime_error(fmt::format("Xvfb did not start: {}", fmt::join(server_.TakeLog(), " ")));
  display_ = ":" + *number;
}

// Killed outright, it would leave its socket behind.
XServer::~XServer() {
  server_.Signal(SIGTERM);
  server_.Wait();
}

std::vector<std::string> XServer::Command(const std::vector<std::string>& words) const {
  std::vector<std::string> command{"env", "DISPLAY=" + display_, "SDL_VIDEODRIVER=x11",
                                   "SDL_AUDIODRIVER=dummy"};
  command.insert(command.end(), words.begin(), words.end());
  return command;
}

std::string XServer::Do(const std::string& arguments) const {
  // The arguments are split at spaces, so none of them can contain one.
  Process tool(Command(engine::Split("xdotool " + arguments, " ")));
  const auto answer = tool.ReadLine();
  if (tool.Wait() != 0) throw std::runtime_error("xdotool failed: " + arguments);
  return answer.value_or("");
}

/// The server keeps its screen in a file that ends with the pixels, four bytes each, blue first.
engine::Bitmap XServer::Picture() const {
  const std::string dump = engine::PosixFileSystem().Read(folder_.Path() / "Xvfb_screen0").value;
  engine::Bitmap picture(size_);
  const std::span pixels(picture.Data(), size_.x * size_.y);
  // Only the tail is copied: a screen of 540 by 960 takes the last 2,073,600 bytes. A file shorter
  // than that makes `at` throw.
  std::memcpy(pixels.data(), &dump.at(dump.size() - pixels.size_bytes()), pixels.size_bytes());
  // The copy put blue where `r` is, so the two change places; the fourth byte becomes full
  // opacity.
  for (engine::Color32& pixel : pixels) pixel = {pixel.b, pixel.g, pixel.r, 255};
  return picture;
}

}  // namespace test
