/*
 * Runs code in a process of its own and brings its text back through a file in a temporary folder.
 */
#include "support/own_process.h"

#include <fstream>

#include "support/sandbox.h"

namespace test {

std::istringstream FromOwnProcess(const std::function<void(std::ostream& said)>& launch) {
  const TemporaryFolder folder;
  InOwnProcess([&] {
    std::ofstream said(folder.Path() / "said");
    launch(said);
  });
  std::ostringstream text;
  text << std::ifstream(folder.Path() / "said").rdbuf();
  return std::istringstream(text.str());
}

}  // namespace test
