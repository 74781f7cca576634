/*
 * Chapters are assets that carry a text id, and the database is the list in which that id is
 * looked up.
 */
#pragma once

#include <algorithm>

#include "engine/assets/asset.h"

/// One room of the shop.
class ChapterData : public engine::Asset {
 public:
  static void Describe(engine::Type<ChapterData>& type) {
    type.Field("ChapterID", &ChapterData::ChapterID)
        .Field("UnlockedByDefault", &ChapterData::UnlockedByDefault);
  }

  std::string ChapterID;
  bool UnlockedByDefault = false;
};

class ChaptersDatabase : public engine::Asset {
 public:
  static void Describe(engine::Type<ChaptersDatabase>& type) {
    type.Field("Chapters", &ChaptersDatabase::Chapters);
  }

  std::vector<engine::Ref<ChapterData>> Chapters;

  /// None for an unknown id.
  engine::Ref<ChapterData> GetChapterData(std::string_view chapterID) const {
    const auto found =
        std::ranges::find_if(Chapters, [&](auto chapter) { return chapter->ChapterID == chapterID; });
    return found == Chapters.end() ? nullptr : *found;
  }
};
