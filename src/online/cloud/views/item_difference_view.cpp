/*
 * Fills a list with one save's items. Amounts come from the caller, icons and names from
 * LocalData, and the two are paired by index alone, so both lists must keep the same order.
 */
#include "online/cloud/views/item_difference_view.h"

#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "online/cloud/local_data.h"
#include "shell/localization/localization.h"

void ItemDifferenceView::Describe(engine::Type<ItemDifferenceView>& type) {
  type.Field("icon", &ItemDifferenceView::icon)
      .Field("differenceValue", &ItemDifferenceView::differenceValue);
}

void ItemDifferenceView::List(const CloudItems& values, engine::Ref<ItemDifferenceView> row,
                              engine::Ref<engine::Transform> parent) {
  for (const auto child : parent->Children()) engine::DestroyImmediate(child->GetObject());
  const CloudItems& local = LocalData::Instance()->localDatas;
  // The shorter list sets the count: 5 values beside 3 local items give 3 rows.
  for (std::size_t index = 0; index < std::min(values.size(), local.size()); ++index) {
    const auto view = engine::Instantiate(row, parent);
    view->icon->sprite = local[index]->icon;
    // An item without a value shows a bare "x" before its name.
    view->differenceValue->text =
        "x" + values[index]->value.value_or("") + " " + Lexiwell::Localization::Get(local[index]->lexiwellID);
  }
}
