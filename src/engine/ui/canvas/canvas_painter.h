#pragma once

namespace engine {

class Canvas;
class DrawList;

/// Adds the graphics that `canvas` draws, with the groups, masks and pressed looks around them.
void PaintCanvas(DrawList& list, const Canvas& canvas);

}  // namespace engine
