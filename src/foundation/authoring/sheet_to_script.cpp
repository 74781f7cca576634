/*
 * Binds the members of a spreadsheet page, a spreadsheet asset and a sample asset to their stored
 * names; the asset's "sheets" list nests the page type, so its entries rely on the first
 * description.
 */
#include "foundation/authoring/sheet_to_script.h"

void sheet::Describe(engine::Type<sheet>& type) {
  type.Field("name", &sheet::name)
      .Field("gid", &sheet::gid)
      .Field("enabled", &sheet::enabled)
      .Field("guid", &sheet::guid);
}

void SheetToScript::Describe(engine::Type<SheetToScript>& type) {
  type.Field("sheetURL", &SheetToScript::sheetURL).Field("sheets", &SheetToScript::sheets);
}

void arrayTest::Describe(engine::Type<arrayTest>& type) {
  type.Field("level", &arrayTest::level)
      .Field("gacha_Monedas_Min", &arrayTest::gacha_Monedas_Min)
      .Field("gacha_Monedas_Max", &arrayTest::gacha_Monedas_Max)
      .Field("dad", &arrayTest::dad)
      .Field("test", &arrayTest::test);
}
