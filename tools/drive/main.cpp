/*
 * Serves driver commands over standard input and output: each line read goes to Driver::Execute,
 * and its answer is printed before the next is read.
 */
#include <iostream>

#include "app/game.h"
#include "app/options.h"
#include "app/program.h"
#include "drive/driver.h"

namespace {

void Drive(const app::Options<engine::HeadlessOptions>& options) {
  engine::HeadlessHost host(options.host);
  const auto game = app::MakeGame(host, options.content);
  game->Start(options.scene);
  drive::Driver driver(host, *game);
  // The host is asked first, so a command that closes it ends the loop without waiting for another
  // line.
  for (std::string line; !host.IsClosing() && std::cout && std::getline(std::cin, line);) {
    // The flush lets a program at the other end of a pipe see the answer before it sends more.
    std::cout << driver.Execute(line) << std::endl;
  }
  game->Close();
}

}  // namespace

int main(int count, char** words) {
  return app::RunProgram([&] {
    if (const auto options = app::ReadDriverOptions(count, words)) Drive(*options);
  });
}
