/*
 * Holds the stages that narrow a scene's activities down to the ones it shows. They work on
 * candidates_ and close with EndStage(), which takes out what was dropped and records the result.
 * Chance and shuffling draw from RuntimeData::Stream(), so a stage that draws more or fewer times
 * shifts what later ones get. Entries are compared by pointer, and two entries made for one
 * activity are not equal; Holds() on their data is the test for that.
 */
#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "narrative/activities/n_character_activity_data.h"
#include "narrative/dialogue/characters/glim_character.h"
#include "narrative/scenes/n_scene_data.h"
#include "narrative/selection/n_activities_filter.h"
#include "narrative/selection/selection_state.h"

using Entries = NActivitiesFilter::Entries;
using Entry = NActivitiesFilter::Entry;
using RuntimeData = NSceneController::RuntimeData;

namespace {

const NNarrativeActivityExclusions& RulesOf(const Entry& entry) {
  return entry->data->ExclusionDependencies();
}

/// Empty for an activity of another type.
NCharacterActivityData::CharacterList CharactersOf(const Entry& entry) {
  const auto meeting = NCharacterActivityData::From(entry->data);
  return meeting ? meeting->Characters() : NCharacterActivityData::CharacterList();
}

bool HasAnyOf(const Entries& entries, const NCharacterActivityData::CharacterList& characters) {
  return std::ranges::any_of(entries, [&](const Entry& entry) {
    const auto meeting = NCharacterActivityData::From(entry->data);
    return meeting && meeting->HasAnyCharacter(characters);
  });
}

/// The same for all activities that have the same characters.
std::string GroupKey(const Entry& entry) {
  std::vector<std::string> names;
  for (const auto character : CharactersOf(entry)) names.push_back(character->nameText);
  // Sorted so that the casts B, A and A, B both give "A,B" and compete with each other.
  std::ranges::sort(names,
                    [](const auto& a, const auto& b) { return engine::CompareAlphabetically(a, b) < 0; });
  return engine::Join(names, ",");
}

template <class Test>
Entries Those(const Entries& entries, Test test) {
  Entries found;
  std::ranges::copy_if(entries, std::back_inserter(found), test);
  return found;
}

Entries WithCharacters(const Entries& entries) {
  return Those(entries, [](const Entry& entry) { return !CharactersOf(entry).empty(); });
}

bool Lists(const Entries& entries, const Entry& entry) { return std::ranges::count(entries, entry) > 0; }

/// Draws once, and takes that entry out.
Entry DrawFrom(Entries& entries) {
  // Needs a list that is not empty, and counts on Range() leaving out its upper bound.
  const auto drawn = entries.begin() + RuntimeData::Stream().Range(0, static_cast<int>(entries.size()));
  Entry entry = *drawn;
  entries.erase(drawn);
  return entry;
}

/// What the activities that have been let in so far need, and what they shut out.
struct Company {
  ActivityList pool;
  ActivityList required;
  ActivityList excluded;

  // Tells whether the entry can join. The lists change only once both checks have passed, so a
  // refused entry leaves no trace on the ones after it.
  bool Admit(const Entry& entry) {
    ActivityList trial = required;
    if (!Holds(required, entry->data)) {
      ActivityList chain;
      if (!RulesOf(entry).CheckRequiredActivities(pool, excluded, chain)) return false;
      // All but the first of the chain are added, so a successful check must give a chain that is
      // not empty.
      trial.insert(trial.end(), chain.begin() + 1, chain.end());
    }
    const auto shutOut = RulesOf(entry).CheckExcludedActivities(pool, trial);
    if (!shutOut) return false;
    Append(excluded, *shutOut);
    required = trial;
    return true;
  }
};

}  // namespace

Entries NActivitiesFilter::GetUnlockedActivities() const {
  Entries unlocked;
  for (const auto activity : sceneData_->activities) {
    if (activity->ExclusionDependencies().IsUnlocked()) unlocked.push_back(EntryOf(activity));
  }
  return unlocked;
}

std::optional<ActivityList> NActivitiesFilter::FilterCandidatesByTutorialActivities() {
  // A tutorial takes over only in a selection that has a forced activity.
  if (overwrittenActivities_.empty()) return std::nullopt;
  Entries walked = overwrittenActivities_;
  Append(walked, candidates_);
  EndStage(FilterType::Tutorial);
  for (const Entry& entry : walked) {
    const auto company = RulesOf(entry).CheckForTutorialMembers();
    if (!company) continue;
    // The first match, with forced ones tried before the rest, replaces the whole selection, and
    // its caller skips the later stages.
    candidates_ = {entry};
    for (const auto activity : *company) candidates_.push_back(EntryOf(activity));
    EndStage(FilterType::FullResult);
    return DataOf(candidates_);
  }
  return std::nullopt;
}

void NActivitiesFilter::FilterCandidatesByPrioritizedActivitiesFromDate() {
  const auto isPrioritized = [](const Entry& entry) {
    return RulesOf(entry).PrioritizeWhenDateModifierIsInRange();
  };
  const Entries prioritized = Those(candidates_, isPrioritized);
  const auto givesWay = [&](const Entry& entry) {
    // Only a character shared with a prioritized activity costs another its place.
    return !isPrioritized(entry) && HasAnyOf(prioritized, CharactersOf(entry));
  };
  EndStage(FilterType::PrioritizedByDate, Those(candidates_, givesWay));
}

void NActivitiesFilter::FilterCandidatesByShowProbability() {
  Entries unlucky;
  for (const Entry& entry : candidates_) {
    if (RulesOf(entry).AlwaysShow()) continue;
    const float percent = static_cast<float>(RuntimeData::Stream().Value()) * 100;
    // With a probability of 30 the limit is 70: a draw of 0.65 drops the activity and one of 0.71
    // keeps it.
    if (percent <= static_cast<float>(100 - RulesOf(entry).ShowProbability())) unlucky.push_back(entry);
  }
  EndStage(FilterType::ShowProbability, unlucky);
}

void NActivitiesFilter::FilterCandidatesByCharacterGroupType() {
  engine::OrderedMap<std::string, Entries> groups;
  for (const Entry& entry : WithCharacters(candidates_)) {
    const auto meeting = NCharacterActivityData::From(entry->data);
    // Noted before the draw below, so that an activity that loses there can still serve as a
    // backup.
    if (meeting->CanBeBackupCharacter())
      backupCharacterActivities_[meeting->Characters()[0]].push_back(entry);
    groups[GroupKey(entry)].push_back(entry);
  }
  if (groups.empty()) return;
  // A forced activity replaces its whole group, so no draw is spent on it. Its rivals are left to
  // FilterCandidatesBySameCharacters(), which goes through the forced ones first.
  for (const Entry& forced : WithCharacters(overwrittenActivities_)) groups[GroupKey(forced)] = {forced};
  Entries rivals;
  for (auto& [key, group] : groups) {
    if (group.size() == 1) continue;
    // The winner is taken out of the group, so the losers are left: from three, one draw drops
    // two.
    DrawFrom(group);
    Append(rivals, group);
  }
  EndStage(FilterType::CharacterGroupType, rivals);
}

void NActivitiesFilter::ShuffleCandidates() {
  // The forced ones lead in their own order and are not shuffled. One draw is made per remaining
  // candidate, also for one that AppendOnce() then leaves out as a duplicate.
  Entries remaining = std::exchange(candidates_, overwrittenActivities_);
  while (!remaining.empty()) AppendOnce(candidates_, DrawFrom(remaining));
  EndStage(FilterType::Shuffle);
}

void NActivitiesFilter::FilterCandidatesBySameCharacters() {
  Entries kept;
  Entries doubles;
  // The first in the list wins, so forced ones beat drawn ones. A dropped activity blocks no
  // other: with A+B kept and B+C dropped, one with C alone stays.
  for (const Entry& entry : candidates_) {
    if (Lists(doubles, entry)) continue;
    HasAnyOf(kept, CharactersOf(entry)) ? Append(doubles, GetActivityWithOverwritten(entry))
                                        : kept.push_back(entry);
  }
  EndStage(FilterType::SameCharacters, doubles);
}

void NActivitiesFilter::FilterCandidatesByShowableCandidates() {
  Company company{.pool = DataOf(candidates_), .required = DataOf(overwrittenActivities_)};
  Entries refused;
  const auto refuse = [&](const Entry& entry) {
    if (!Lists(refused, entry)) Append(refused, GetActivityWithOverwritten(entry));
  };
  for (const Entry& entry : candidates_) {
    if (!company.Admit(entry)) refuse(entry);
  }
  // A second pass is needed, because an entry admitted early can be shut out by one that comes
  // later.
  for (const Entry& entry : candidates_) {
    if (Holds(company.excluded, entry->data)) refuse(entry);
  }
  EndStage(FilterType::Showable, refused);
}

void NActivitiesFilter::VerifyRequiredCharacters() {
  for (const auto vip : sceneData_->exclusions.vipCharacters) {
    if (!vip || HasAnyOf(candidates_, {vip})) continue;
    // Filled by FilterCandidatesByCharacterGroupType(), which Filter() does not run.
    const Entries& backups = backupCharacterActivities_[vip];
    if (backups.empty()) {
      engine::LogError("There's no backup activity with {} as character", vip->nameText);
    } else {
      // Joins after the checks for shared characters and exclusions, which are not run again.
      candidates_.push_back(backups[engine::Random::Range(0, static_cast<int>(backups.size()))]);
    }
  }
  EndStage(FilterType::RequiredCharacters);
}
