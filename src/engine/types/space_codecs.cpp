/*
 * Stores rotations as four numbers and matrices as an object of named cells, and translates
 * between the JSON order and the order of the math types.
 */
#include "engine/types/space_codecs.h"

#include <fmt/format.h>

namespace engine {
namespace {

constexpr int kCells = 16;

std::string CellName(int cell) { return fmt::format("e{}{}", cell / 4, cell % 4); }

}  // namespace

void Codec<Quat>::Read(const Reader& in, Quat& value) {
  const auto parts = engine::Read<Vec4>(in);
  // The constructor takes w first, while the JSON has it last.
  value = Quat(parts.w, parts.x, parts.y, parts.z);
}

void Codec<Quat>::Write(const Writer& out, const Quat& value) {
  WriteValue(out, Vec4(value.x, value.y, value.z, value.w));
}

void Codec<Mat4>::Read(const Reader& in, Mat4& value) {
  for (int cell = 0; cell < kCells; ++cell) {
    // Matrices are indexed by column and then row: cell 6 is "e12", row 1 and column 2, at
    // `value[2][1]`. A missing cell keeps its value.
    if (const auto number = in.Find(CellName(cell))) value[cell % 4][cell / 4] = engine::Read<float>(*number);
  }
}

void Codec<Mat4>::Write(const Writer& out, const Mat4& value) {
  for (int cell = 0; cell < kCells; ++cell) out.Member(CellName(cell)).Number(value[cell % 4][cell / 4]);
}

}  // namespace engine
