#include "support/process.h"

#include <csignal>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/host/posix/this_device.h"

namespace test {
namespace {

struct Pipe {
  int from = -1;
  int to = -1;

  static Pipe Open() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot open a pipe");
    return {ends[0], ends[1]};
  }
};

pid_t Launch(const std::vector<std::string>& words, int input, int output, int log) {
  std::vector<char*> arguments;
  for (const std::string& word : words) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start " + words.front());
  if (child > 0) return child;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  dup2(input, STDIN_FILENO);
  dup2(output, STDOUT_FILENO);
  dup2(log, STDERR_FILENO);
  execvp(arguments.front(), arguments.data());
  _exit(127);
}

}  // namespace

std::string BuiltProgram(std::string_view name) { return engine::ExecutableFolder() / name; }

Process::Process(const std::vector<std::string>& words) {
  std::signal(SIGPIPE, SIG_IGN);
  const Pipe input = Pipe::Open();
  const Pipe output = Pipe::Open();
  id_ = Launch(words, input.from, output.to, fileno(log_.get()));
  close(input.from);
  close(output.to);
  input_.reset(fdopen(input.to, "w"));
  output_.reset(fdopen(output.from, "r"));
}

Process::~Process() {
  Signal(SIGKILL);
  Wait();
}

void Process::WriteLine(const std::string& line) {
  std::fputs((line + '\n').c_str(), input_.get());
  std::fflush(input_.get());
}

std::optional<std::string> Process::ReadLine() {
  std::string line;
  for (int letter; (letter = std::fgetc(output_.get())) != '\n'; line += char(letter)) {
    if (letter == EOF) return std::nullopt;
  }
  return line;
}

std::vector<std::string> Process::TakeLog() {
  std::string text;
  char block[4096];
  for (ssize_t size; (size = pread(fileno(log_.get()), block, sizeof block, logTaken_ + text.size())) > 0;) {
    text.append(block, size);
  }
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    logTaken_ += lines.emplace_back(text, start, end - start).size() + 1;
  }
  return lines;
}

void Process::Signal(int signal) const {
  if (!status_) kill(id_, signal);
}

int Process::Wait() {
  input_.reset();
  if (int status = 0; !status_ && waitpid(id_, &status, 0) == id_) {
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return status_.value_or(-1);
}

}  // namespace test
