#pragma once

#include "engine/assets/asset.h"
#include "narrative/calendar/n_date_modifier_group.h"

/// A calendar rule: it holds when any of its groups does, or when it has none.
class NDateModifier {
 public:
  static void Describe(engine::Type<NDateModifier>& type);

  const std::vector<NDateModifierGroup>& Groups() const { return groups_; }
  void SetGroups(std::vector<NDateModifierGroup> groups) { groups_ = std::move(groups); }
  bool hasGroups() const { return !groups_.empty(); }

  bool TimeInRange(engine::DateTime moment) const;
  /// -1 when no group holds.
  int GetModifierGroupIndexInRange(engine::DateTime moment) const;
  /// The earliest date that a group's search finds; `moment` itself when none finds one.
  engine::DateTime TimeRemaining(engine::DateTime moment) const;

  // Without groups the two ends are the game clock's time, and the start is the minimum date.
  engine::DateTime FindNearestEndDate() const;
  engine::DateTime FindLatestEndDate() const;
  engine::DateTime GetStartDate() const;
  /// None without groups.
  std::optional<std::vector<WeekDay>> GetWeekdays() const;

 private:
  std::vector<NDateModifierGroup> groups_;
};

enum class NDateModifierReferenceMode { Instance, Preset };

/// A rule that several records share.
class NDateModifierPreset final : public engine::Asset {
 public:
  static constexpr std::string_view FolderName = "DateModifierPresets";
  static std::string FolderFullPath() { return std::string("Assets/Resources/").append(FolderName); }

  static void Describe(engine::Type<NDateModifierPreset>& type);

  NDateModifier& DateModifier() { return dateModifier_; }
  bool TimeInRange(engine::DateTime moment) const { return dateModifier_.TimeInRange(moment); }
  engine::DateTime TimeRemaining(engine::DateTime moment) const {
    return dateModifier_.TimeRemaining(moment);
  }

 private:
  NDateModifier dateModifier_;
};
