/*
 * Runs a program as a child, with pipes on its standard input and output and a temporary file for
 * its standard error. ReadLine keeps what follows a line in a buffer for the next call, while
 * TakeLog reads the file from its own position. Wait and the destructor both learn of the child's
 * end through Reap, which records the status once; from then on Signal sends nothing, since the
 * system may give the id to another process.
 */
#include "support/process.h"

#include <csignal>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/host/posix/this_device.h"

namespace test {
namespace {

struct Pipe {
  int from = -1;
  int to = -1;

  // Close-on-exec keeps these ends out of other programs launched later. One that inherited the
  // writing end of an input pipe would keep that input from ending.
  static Pipe Open() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot open a pipe");
    return {ends[0], ends[1]};
  }
};

// The argument array is built before the fork, because the child of a process with several threads
// may not allocate memory. It borrows the text of `words`.
pid_t Launch(const std::vector<std::string>& words, int input, int output, int log) {
  std::vector<char*> arguments;
  for (const std::string& word : words) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start " + words.front());
  if (child > 0) return child;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The copies that dup2 makes do not close on exec, so the program keeps these three alone of the
  // pipe ends.
  dup2(input, STDIN_FILENO);
  dup2(output, STDOUT_FILENO);
  dup2(log, STDERR_FILENO);
  execvp(arguments.front(), arguments.data());
  // Reached only when execvp fails. _exit runs none of the exit handlers inherited from the test,
  // and 127 is what a shell gives for a command not found.
  _exit(127);
}

}  // namespace

std::string BuiltProgram(std::string_view name) { return engine::ExecutableFolder() / name; }

Process::Process(const std::vector<std::string>& words) {
  // Writing to a program that has ended then gives an error instead of killing the whole test
  // process.
  std::signal(SIGPIPE, SIG_IGN);
  const Pipe input = Pipe::Open();
  const Pipe output = Pipe::Open();
  id_ = Launch(words, input.from, output.to, fileno(log_.get()));
  // While this process held the writing end of the output, ReadLine would never see that output
  // end.
  close(input.from);
  close(output.to);
  input_.reset(fdopen(input.to, "w"));
  output_ = output.from;
}

Process::~Process() {
  Signal(SIGKILL);
  input_.reset();
  while (!Reap(std::chrono::seconds(1))) {
  }
  close(output_);
}

void Process::WriteLine(const std::string& line) {
  std::fputs((line + '\n').c_str(), input_.get());
  std::fflush(input_.get());
}

std::optional<std::string> Process::ReadLine(std::chrono::seconds patience) {
  const auto end = std::chrono::steady_clock::now() + patience;
  for (std::size_t newline; (newline = unread_.find('\n')) == std::string::npos;) {
    // Rounded up, so that a last 0.4 ms counts as 1 and not as no time left.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    pollfd output{.fd = output_, .events = POLLIN, .revents = 0};
    if (left.count() <= 0 || poll(&output, 1, int(left.count())) == 0)
      throw std::runtime_error(fmt::format("No line from the program within {} s", patience.count()));
    char block[4096];
    const ssize_t size = read(output_, block, sizeof block);
    if (size < 0 && errno == EINTR) continue;
    if (size <= 0) return std::nullopt;
    unread_.append(block, std::size_t(size));
  }
  const std::size_t newline = unread_.find('\n');
  std::string line = unread_.substr(0, newline);
  unread_.erase(0, newline + 1);
  return line;
}

std::vector<std::string> Process::TakeLog() {
  std::string text;
  char block[4096];
  // The child writes through the same open file, so a plain read would move the place where it
  // writes next; pread leaves that alone.
  for (ssize_t size; (size = pread(fileno(log_.get()), block, sizeof block, logTaken_ + text.size())) > 0;) {
    text.append(block, size);
  }
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    // Moves past whole lines only: after "ab\ncd" it advances by 3, and "cd" is read again by the
    // next call.
    logTaken_ += lines.emplace_back(text, start, end - start).size() + 1;
  }
  return lines;
}

void Process::Signal(int signal) const {
  if (!status_) kill(id_, signal);
}

int Process::Wait(std::chrono::seconds patience) {
  input_.reset();
  if (const auto status = Reap(patience)) return *status;
  ADD_FAILURE() << "The program " << id_ << " still ran " << patience.count()
                << " s after its input ended, and was killed";
  Signal(SIGKILL);
  while (!Reap(std::chrono::seconds(1))) {
  }
  return status_.value();
}

std::optional<int> Process::Reap(std::chrono::milliseconds patience) {
  const auto end = std::chrono::steady_clock::now() + patience;
  for (int status = 0; !status_;) {
    const pid_t reaped = waitpid(id_, &status, WNOHANG);
    if (reaped == id_) {
      // A program ended by SIGKILL, signal 9, gives 137.
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    } else if (reaped < 0) {
      // There is no such child to wait for. Recording a status here lets the loops in Wait and the
      // destructor end.
      status_ = -1;
    } else if (std::chrono::steady_clock::now() >= end) {
      return std::nullopt;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  return status_;
}

}  // namespace test
