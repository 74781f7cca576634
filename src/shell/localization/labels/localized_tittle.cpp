#include "shell/localization/labels/localized_tittle.h"

#include "engine/ui/graphics/image.h"

void LocalizedTittle::Describe(engine::Type<LocalizedTittle>& type) {
  type.Field("picture", &LocalizedTittle::picture)
      .Field("Tittles", &LocalizedTittle::Tittles)
      .Operation("DrawTittle", &LocalizedTittle::DrawTittle);
}

void LocalizedTittle::OnStart() { CallAfter(1, {this, &LocalizedTittle::DrawTittle}); }

void LocalizedTittle::DrawTittle() {
  if (Tittles.empty() || !Tittles.front()) return picture->SetEnabled(false);
  picture->sprite = Tittles.front();
}
