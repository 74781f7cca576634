#pragma once

#include "engine/assets/asset.h"
#include "foundation/collections/glim_serializable_dictionary.h"

/// One page of a designers' spreadsheet.
struct sheet {
  static void Describe(engine::Type<sheet>& type);

  std::string name;
  std::string gid;
  bool enabled = false;
  std::string guid;

  const std::string& Name() const { return name; }
  const std::string& Gid() const { return gid; }
  bool Enabled() const { return enabled; }
  const std::string& Guid() const { return guid; }
  void SetName(std::string text) { name = std::move(text); }
  void SetGid(std::string text) { gid = std::move(text); }
  void SetEnabled(bool flag) { enabled = flag; }
  void SetGuid(std::string text) { guid = std::move(text); }
};

/// Where a spreadsheet is, and which of its pages become data.
class SheetToScript : public engine::Asset {
 public:
  static void Describe(engine::Type<SheetToScript>& type);

  std::string sheetURL;
  std::vector<sheet> sheets;
};

/// A page's cells, by row and then by column.
template <class Row, class Column, class Cell>
using BidimensionalArray = engine::OrderedMap<Row, engine::OrderedMap<Column, Cell>>;

/// A sample of the shapes that a page can take as data.
class arrayTest : public engine::Asset {
 public:
  static void Describe(engine::Type<arrayTest>& type);

  std::vector<int> level;
  std::vector<int> gacha_Monedas_Min;
  std::vector<int> gacha_Monedas_Max;
  BidimensionalArray<int, std::string, int> dad;
  GlimSerializableDictionary<int, std::string> test;
};
