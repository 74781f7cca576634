#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/host/file_system.h"
#include "engine/types/field_json.h"

namespace services {

/// What a local back end would have sent: "<name>.jsonl" in the services' folder, one record a line. There is
/// no file before the first record. A full one replaces "<name>.previous.jsonl", so it never grows for good.
class Journal {
 public:
  static constexpr std::uint64_t kFullSize = std::uint64_t{256} * 1024;

  explicit Journal(std::string name) : name_(std::move(name)) {}

  /// Appends {"time": UTC, "<kind>": value}. A record that cannot be written is lost; the first is warned of.
  template <class Value>
  void Record(std::string_view kind, const Value& value) {
    engine::JsonDocument record = Stamped();
    engine::Codec<Value>::Write(record.Write().Member(kind), value);
    Append(record.ToString() + "\n");
  }

 private:
  static engine::JsonDocument Stamped();
  void Append(const std::string& line);
  engine::FileResult MakeRoom(const engine::Path& file, std::size_t bytes);

  std::string name_;
  /// None until the file has been looked at.
  std::optional<std::uint64_t> size_;
  bool warned_ = false;
};

}  // namespace services
