#pragma once

#include <vector>

#include "engine/scene/per_world.h"
#include "qa/popup/cheats_ui_section.h"
#include "qa/popup/page_controls.h"
#include "qa/snapshots/snap_shot_db.h"

class SnapshotUIElement;
class WarningLogic;

/// The page that lists, takes, restores, compares and shares snapshots. Timed ones pause while it is shown.
class SnapshotCheatsUISection : public CheatsUISection {
 public:
  static void Describe(engine::Type<SnapshotCheatsUISection>& type);

  // It reads as none once its world has gone.
  static inline engine::Ref<SnapshotCheatsUISection> instance;
  /// In the order they were selected. Building the list empties it.
  static inline engine::PerWorld<std::vector<engine::Ref<SnapshotUIElement>>> selectedSnapshots;
  /// Raised with true when the current row is pressed shut.
  static inline engine::Event<bool> OnElementSellected;

  engine::Ref<engine::Label> totalSnapshots;
  engine::Ref<engine::InputField> autoSnapshotTime, maxSnapshotsNumber, filter, idToDownload;
  engine::Ref<engine::Button> snapshotNow, reset, delete_, upload, load, copyToClipboard, download;
  engine::Ref<engine::Button> sort, unfoldFilters, unfoldSettings;
  engine::Ref<engine::Toggle> timeToggle, eventToggle, demandToggle, backupToggle, onlineToggle, important;
  engine::Ref<engine::SceneObject> autoSnapshots, maxSnapshotNumber, filtersSection, checks;
  std::vector<engine::Ref<engine::SceneObject>> separatorsForSettings;
  engine::Ref<engine::SceneObject> ElementButtons, UploadButtons;
  engine::Ref<engine::Transform> snapshotsContent;
  engine::Ref<WarningLogic> Warning;

  /// Bit n is set while the origin `TypeSH(n)` is listed.
  int sortType = 31;
  /// Newest first.
  bool sortOrder = false;

  void OnRowSelected(engine::Ref<SnapshotUIElement> row, bool selected);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // The list and its settings.
  void BindListControls();
  void BindOrigin(engine::Toggle& toggle, SnapShot::TypeSH origin);
  void Unfold(bool settings, bool filters);
  void SetSortOrder(bool newestFirst);
  void UpdateCount();
  bool IsListed(const SnapShot& record) const;
  void BuildList();
  void ShowSelectionButtons(bool shown);

  // The actions, in snapshot_cheats_ui_section_actions.cpp.
  void BindActions();
  void Warn(const std::string& message, const std::string& button = "OK");
  void TakeSnapshot();
  void Restore(SnapShotDB::Record record);
  void DeleteSelected();
  void CopyComparison();
  void Download();
  void Upload();
  void OnUploaded(SnapShot& record, int id);
  /// Ends the wait for the server with that message when `outcome` is raised.
  void Await(engine::Event<>& outcome, const std::string& message);
  void EndTransfer(const std::string& message);

  engine::Ref<SnapshotUIElement> rowTemplate_;
};
