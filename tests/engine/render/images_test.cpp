/*
 * Checks the path from art to pixels: bitmaps are decoded and encoded, SVG text is read and
 * rasterised, pixels are packed and unpacked, and a cache picks the raster for a draw item. The
 * cache tests use a drawing that notes the widths it is asked to rasterise, so the list shows what
 * was made, reused or made again. The last tests cover packing rectangles and fitting the screen
 * into a window.
 */
#include <chrono>
#include <thread>

#include <SDL_image.h>
#include <gmock/gmock.h>

#include "engine/render/atlas/raster_cache.h"
#include "engine/render/atlas/skyline_packer.h"
#include "engine/render/images/packed_pixels.h"
#include "engine/render/images/svg_artwork.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Bitmap, SurvivesPngAndRefusesAnythingElse) {
  Bitmap picture({3, 2}, {10, 20, 30, 40});
  picture.At(2, 0) = {255, 0, 0, 255};
  const std::string png = picture.EncodePng();
  EXPECT_EQ(Bitmap::Decode(png), picture);
  // Forty bytes cut the PNG after its 8 byte signature and 25 byte header chunk, so it is
  // recognisable but has no complete pixel data.
  for (const std::string& bytes :
       {std::string(), png.substr(0, 40), std::string("<svg width='1' height='1'/>")}) {
    EXPECT_FALSE(Bitmap::Decode(bytes));
  }
}

TEST(Bitmap, ReadsJpeg) {
  SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 24, SDL_PIXELFORMAT_RGB24);
  SDL_FillRect(red, nullptr, SDL_MapRGB(red->format, 255, 0, 0));
  std::string jpeg(4096, 0);
  IMG_SaveJPG_RW(red, SDL_RWFromMem(jpeg.data(), int(jpeg.size())), 1, 100);
  SDL_FreeSurface(red);
  const Color32 corner = Bitmap::Decode(jpeg).value().At(4, 2);
  // JPEG is lossy, so the colours get some leeway; it stores no alpha, so that has to come out as
  // exactly 255.
  EXPECT_GT(corner.r, 250);
  EXPECT_LT(corner.b, 5);
  EXPECT_EQ(corner.a, 255);
}

TEST(Svg, RootGivesSizeBorderAndPivot) {
  // Neither the stroke-width before it nor the width of the inner element may be taken for the
  // root's width, and both kinds of quote count.
  const auto root = SvgRoot::Read(R"(<?xml version="1.0"?>
      <svg stroke-width="9" width="40" height='20.5' data-border="1 2 3 4" data-pivot="0.5 0"><g width="7"/></svg>)");
  EXPECT_EQ(root.size, Vec2(40, 20.5));
  EXPECT_EQ(root.border, (Border{1, 2, 3, 4}));
  EXPECT_EQ(root.pivot, Vec2(0.5, 0));
  for (const char* wrong : {"", "<svg", "<svg width='4'>", "<svg width='0' height='4'>",
                            "<svg width='4' height='4' data-border='1 2'>"}) {
    EXPECT_THROW(SvgRoot::Read(wrong), std::runtime_error) << wrong;
  }
}

TEST(Svg, FillsWholePixelsAtAnySize) {
  const std::string svg =
      R"(<svg width="30" height="7" viewBox="0 0 30 7"><path d="M0 0h30v7H0z" fill="red"/></svg>)";
  // The axes scale apart, by 42/30 = 1.4 and 11/7 = 1.57; a scale of 1.4 for both would fill only
  // 9.8 of the 11 rows.
  EXPECT_EQ(SvgArtwork(svg, SvgRoot::Read(svg)).Rasterise({42, 11}), Bitmap({42, 11}, {255, 0, 0, 255}));
}

TEST(PackedPixels, UnpackToTheSamePixelsAndFlatArtTakesLittleRoom) {
  const Color32 red{255, 0, 0, 255};
  Bitmap noise({97, 61});
  for (int y = 0; y < noise.Height(); ++y) {
    for (int x = 0; x < noise.Width(); ++x) noise.At(x, y) = {std::uint8_t(x * y), std::uint8_t(x), 9, 255};
  }
  Bitmap mixed({70, 5});
  for (const int x : {0, 3, 4, 8, 9, 10, 40, 69}) mixed.At(x, 2) = red;  // Runs of one, two and three.
  mixed.At(69, 4) = red;                                                 // A single colour at the end.
  Bitmap huge({5000, 1}, red);
  huge.At(4999, 0) = {};
  for (const Bitmap& bitmap : {Bitmap({1, 1}, red), Bitmap({300, 200}, red), noise, mixed, huge}) {
    EXPECT_EQ(PackedPixels(bitmap).Unpack(), bitmap) << bitmap.Width() << "x" << bitmap.Height();
  }
  EXPECT_LE(PackedPixels(Bitmap({300, 200}, red)).Bytes(), 8U);
  // Green follows x, so no pixel equals its neighbour in the row. The 5917 pixels take 23668 bytes
  // as they are, and packing may add at most 8.
  EXPECT_LE(PackedPixels(noise).Bytes(), 4U * (97 * 61 + 2));
}

TEST(Raster, MadeAheadGivesTheSamePixelsAsMadeAtOnce) {
  const std::string svg = R"(<svg width="40" height="30" viewBox="0 0 40 30">
      <circle cx="20" cy="15" r="12" fill="#c06030" fill-opacity="0.7"/></svg>)";
  const auto art = std::make_shared<SvgArtwork>(svg, SvgRoot::Read(svg));
  Raster ahead(art, {40, 30});
  Raster atOnce(art, {40, 30});
  ahead.Finish(true);
  atOnce.Finish();
  EXPECT_EQ(ahead.Padded(), atOnce.Padded());
  // The padding of one pixel moves the centre from (20, 15) to (21, 16). Alpha is 0.7 * 255 =
  // 178.5, and red 0xc0 = 192 comes to about 134 once multiplied by it.
  const Color32 middle = atOnce.Padded().At(21, 16);  // Premultiplied.
  EXPECT_NEAR(middle.a, 178, 1);
  EXPECT_NEAR(middle.r, 192 * middle.a / 255, 2);
}

/// A drawing of 100 units that records the widths it is asked for.
class RecordedDrawing final : public Artwork {
 public:
  explicit RecordedDrawing(Kind kind = Kind::Drawing) : Artwork(kind, {100, 100}) {}

  Bitmap Rasterise(Vec2Int pixels) const override {
    // The cache may rasterise on another thread while a test reads the widths, so both sides lock
    // and Widths returns a copy.
    const std::lock_guard lock(mutex_);
    widths_.push_back(pixels.x);
    return Bitmap(pixels);
  }

  std::vector<int> Widths() const {
    const std::lock_guard lock(mutex_);
    return widths_;
  }

 private:
  mutable std::mutex mutex_;
  mutable std::vector<int> widths_;
};

int WidthShown(RasterCache& cache, const Artwork& art, float density, Sharpness sharpness = Sharpness::Soon) {
  const DrawList::Item item{.artwork = &art, .density = density};
  return cache.Choose({&item, 1}, sharpness).front()->Size().x;
}

TEST(RasterCache, ATweenMakesNoSizesButAScaleThatStaysBecomesSharp) {
  for (const auto kind : {Artwork::Kind::Drawing, Artwork::Kind::Outline}) {
    RasterCache cache;
    const auto art = std::make_shared<RecordedDrawing>(kind);
    for (int pop = 0; pop < 3; ++pop) {
      // The first scale, 0.05, needs just 5 pixels, yet the raster is made at the art's own 100
      // and then serves the whole tween in all three rounds.
      for (const float scale : {0.05F, 0.2F, 0.4F, 0.6F, 0.8F, 1.1F, 1.2F, 1.1F, 1.0F}) {
        EXPECT_EQ(WidthShown(cache, *art, scale), 100);
      }
    }
    EXPECT_FALSE(cache.IsSettling());
    for (const auto& [scale, width] : {std::pair(0.25F, 25), {3.5F, 400}}) {
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
      // The cache is not settling until the new scale has been shown, so the first pass runs
      // regardless; later passes repeat the scale so that it counts as staying.
      for (bool first = true; first || cache.IsSettling(); first = false) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the cache never settles";
        WidthShown(cache, *art, scale);
        std::this_thread::yield();
      }
      EXPECT_EQ(WidthShown(cache, *art, scale), width);
    }
    EXPECT_THAT(art->Widths(), ElementsAre(100, 25, 400));
  }
}

TEST(RasterCache, AMaterialsTextureIsMadeOnceAheadAndGivenWholeAndPlain) {
  const std::string svg = R"(<svg width="40" height="30" viewBox="0 0 40 30">
      <circle cx="20" cy="15" r="12" fill="#c06030" fill-opacity="0.7"/></svg>)";
  const auto art = std::make_shared<SvgArtwork>(svg, SvgRoot::Read(svg));
  const auto recorded = std::make_shared<RecordedDrawing>();
  RasterCache cache;
  cache.WarmTexture(*art);
  cache.WarmTexture(*recorded);
  EXPECT_EQ(cache.TakeTexture(*art, {40, 30}), art->Rasterise({40, 30})) << "not padded, not premultiplied";
  EXPECT_EQ(cache.TakeTexture(*recorded, {100, 100}).Size(), Vec2Int(100, 100));
  EXPECT_EQ(cache.TakeTexture(*recorded, {50, 50}).Size(), Vec2Int(50, 50));
  cache.WarmTexture(*recorded);
  EXPECT_THAT(recorded->Widths(), ElementsAre(100, 50)) << "once taken, it is not warmed again";
}

TEST(RasterCache, DropsTheLongestUnusedWhenOverBudget) {
  RasterCache cache(120'000);
  const auto art = std::make_shared<RecordedDrawing>();
  // At four bytes a pixel the widths 100, 50 and 141 take at least 40000 + 10000 + 79524 = 129524
  // bytes, over the budget. The 100 has gone unused longest and is dropped, so the final 1.0 makes
  // it again, while the repeated 1.4 makes nothing.
  for (const float scale : {1.0F, 0.5F, 1.4F, 1.4F, 1.0F}) WidthShown(cache, *art, scale, Sharpness::Now);
  EXPECT_THAT(art->Widths(), ElementsAre(100, 50, 141, 100));
}

TEST(RasterCache, ReleasesWhatWasShownAndIsNoLongerButKeepsWhatWasMadeAhead) {
  RasterCache cache;
  const auto gone = std::make_shared<RecordedDrawing>();
  const auto staying = std::make_shared<RecordedDrawing>();
  const auto ahead = std::make_shared<RecordedDrawing>();
  const auto show = [&](std::initializer_list<const Artwork*> arts) {
    std::vector<DrawList::Item> items;
    for (const Artwork* art : arts) items.push_back({.artwork = art, .density = 1});
    cache.Choose(items, Sharpness::Now);
  };
  cache.Warm(*ahead);
  show({gone.get(), staying.get()});
  show({staying.get()});
  cache.ReleaseUnshown();
  show({gone.get(), staying.get(), ahead.get()});
  EXPECT_THAT(gone->Widths(), ElementsAre(100, 100));
  EXPECT_THAT(staying->Widths(), ElementsAre(100));
  EXPECT_THAT(ahead->Widths(), ElementsAre(100));
}

TEST(RasterCache, PacksWhatWasShownAndIsNoLongerByMakingItAgainOffTheFrame) {
  RasterCache cache;
  const auto left = std::make_shared<RecordedDrawing>();
  const auto staying = std::make_shared<RecordedDrawing>();
  const auto glyph = std::make_shared<RecordedDrawing>(Artwork::Kind::Outline);
  const auto show = [&](std::initializer_list<const Artwork*> arts) {
    std::vector<DrawList::Item> items;
    for (const Artwork* art : arts) items.push_back({.artwork = art, .density = 1});
    return cache.Choose(items, Sharpness::Soon).front();
  };
  show({left.get(), staying.get(), glyph.get()});
  show({staying.get()});
  cache.PackUnshown();
  // The remaking runs on another thread, so poll for the second width for about two seconds; if it
  // never comes, the expectation below fails instead of the test hanging.
  for (int wait = 0; wait < 1000 && left->Widths().size() < 2; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_THAT(left->Widths(), ElementsAre(100, 100));
  EXPECT_TRUE(show({left.get()})->IsFinished());
  EXPECT_THAT(left->Widths(), ElementsAre(100, 100));
  EXPECT_THAT(staying->Widths(), ElementsAre(100));
  show({glyph.get()});
  EXPECT_THAT(glyph->Widths(), ElementsAre(100, 100));  // Quick to make, so it is made again only when shown.
}

TEST(SkylinePacker, FillsMostOfItsSquareWithoutOverlap) {
  SkylinePacker packer({256, 256});
  std::set<std::pair<int, int>> covered;
  for (int index = 0; index < 300; ++index) {
    // Sides run from 5 to 34, and 300 such rectangles have more area than the square, so some are
    // bound to be refused.
    const Vec2Int size{5 + index * 7 % 30, 5 + index * 11 % 30};
    const auto corner = packer.Take(size);
    if (!corner) continue;
    ASSERT_LE(std::max(corner->x + size.x, corner->y + size.y), 256);
    for (int cell = 0; cell < size.x * size.y; ++cell) {
      ASSERT_TRUE(covered.emplace(corner->x + cell % size.x, corner->y + cell / size.x).second);
    }
  }
  EXPECT_GT(covered.size(), 256U * 256 * 2 / 3);
}

// Rows of a page cost memory whether used or not.
TEST(SkylinePacker, PutsShortRectanglesBesideATallOneBeforeAnyAbove) {
  SkylinePacker packer({1024, 1024});
  EXPECT_EQ(packer.Take({200, 400}), Vec2Int(0, 0));
  int top = 0;
  // Beside it, 1024 - 200 = 824 columns hold 13 squares of 60, and its 400 rows hold 6.
  for (int index = 0; index < 13 * 6; ++index) {  // As many as fit beside it.
    const auto corner = packer.Take({60, 60});
    ASSERT_TRUE(corner);
    top = std::max(top, corner->y + 60);
  }
  EXPECT_LE(top, 400);
  EXPECT_EQ(packer.Take({1025, 1}), std::nullopt);
  // A full width has to start above the tall one: 400 + 700 passes 1024, while 400 + 600 fits. A
  // refusal must leave the packer as it was.
  EXPECT_EQ(packer.Take({1024, 700}), std::nullopt);
  EXPECT_EQ(packer.Take({1024, 600}), Vec2Int(0, 400));
}

TEST(Screen, StaysPortraitInsideAnyWindow) {
  // The height stays between 4/3 and 7/3 of the width. 1920x1080 is too wide, so the width becomes
  // 1080 * 3/4 = 810 with 555 left at each side; 300x1000 is too tall, so the height becomes 300 *
  // 7/3 = 700 with 150 above and below.
  const struct {
    Vec2Int window, screen, origin;
  } cases[] = {{{1080, 2400}, {1080, 2400}, {0, 0}},
               {{1920, 1080}, {810, 1080}, {555, 0}},
               {{300, 1000}, {300, 700}, {0, 150}}};
  for (const auto& [window, screen, origin] : cases) {
    Screen::FitInto(window);
    EXPECT_EQ(Screen::Size(), screen);
    // Display y runs down and screen y runs up, so the top left corner has the full height as its
    // screen y.
    EXPECT_EQ(Screen::FromDisplay(origin), Vec2(0, screen.y));
    EXPECT_EQ(Screen::ToDisplay({0, screen.y}), Vec2(origin));
  }
}

}  // namespace
}  // namespace engine
