#include "shell/localization/labels/localized_text_mesh.h"

#include "engine/text/world_label.h"

namespace Lexiwell {

void LocalizedTextMesh::Describe(engine::Type<LocalizedTextMesh>& type) {
  type.Field("text", &LocalizedTextMesh::text).Field("key", &LocalizedTextMesh::key);
}

void LocalizedTextMesh::OnStart() { Localization::Instance()->AddOnLocalizeEvent(this); }

void LocalizedTextMesh::OnLocalize() {
  if (!text) text = GetComponent<engine::WorldLabel>();
  if (!text) return;
  text->text = Localization::Get(key);
  UpdateAlignment(*text, Localization::Instance()->SelectedLanguageDirection());
}

}  // namespace Lexiwell
