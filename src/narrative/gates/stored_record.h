#pragma once

#include "engine/core/log.h"
#include "engine/types/field_json.h"

/// The record that a saved text holds. An empty text gives none; so does a damaged one, with a warning.
template <class Record>
std::optional<Record> ReadStoredRecord(std::string_view text) {
  try {
    if (!text.empty()) return engine::FromJson<Record>(text);
  } catch (const engine::JsonError& fault) {
    engine::LogWarning("A saved record of the activities starts afresh: {}", fault.what());
  }
  return std::nullopt;
}
