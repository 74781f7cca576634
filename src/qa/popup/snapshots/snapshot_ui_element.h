#pragma once

#include "qa/popup/page_controls.h"
#include "qa/snapshots/snap_shot_db.h"

/// One snapshot in the list. A press selects it and unfolds its details.
class SnapshotUIElement : public engine::Component {
 public:
  static void Describe(engine::Type<SnapshotUIElement>& described);

  /// The row that Restore and Upload act on.
  // It reads as none once its world has gone.
  static inline engine::Ref<SnapshotUIElement> LastPressed;

  engine::Ref<engine::Label> title, branch, idInServer, auhor, date, description, version, os, type;
  engine::Ref<engine::Toggle> selected, important;
  engine::Ref<engine::InputField> titleEditor, descriptionEditor;
  engine::Ref<engine::Button> Edit, Save, Cancel;
  engine::Ref<engine::SceneObject> InServer, Panel;

  SnapShotDB::Record snapShot;

  void Initialize(SnapShotDB::Record record);
  void OnPress();

 private:
  void ShowRecord();
  void Open();
  void Close();
  void Fold();
  /// Either way, the editors start from the labels.
  void SetEditing(bool editing);
  void SaveEdit();
  void SetImportant(bool on);
};
