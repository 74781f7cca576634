#pragma once

#include <span>
#include <string_view>

#include "engine/types/writer.h"

namespace drive {

class Arguments;
class Controls;

/// What a command is given. It adds its own members to `answer`, and fails by throwing.
struct Call {
  Controls& controls;
  Arguments& arguments;
  engine::Writer answer;
};

struct Command {
  std::string_view name;
  std::string_view parameters;
  void (*run)(const Call&);
};

std::span<const Command> Commands();

}  // namespace drive
