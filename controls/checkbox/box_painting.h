// The drawing steps the box renderers and the mark painters are built from. Each one is a
// single guarded operation: when the surface reports a failure the step is skipped.
#pragma once

#include <cstdint>
#include <span>

#include "checkbox/box_colors.h"
#include "checkbox/box_geometry.h"
#include "zolb/foundation/surface.h"

namespace zolb::checkbox {

void drawLine(Surface& surface, float boxSize, const LineSpec& line, OLE_COLOR colour);
void drawLines(Surface& surface, float boxSize, std::span<const LineSpec> lines,
               OLE_COLOR colour);
void drawPixel(Surface& surface, float boxSize, const PointSpec& point, OLE_COLOR colour);

// The four-corner gradient on the square from (first, first) to (last, last): the triangles
// (top-left, top-right, bottom-right) and (top-left, bottom-right, bottom-left). Corners are
// computed wide and held to the 32-bit range of the gradient call, so any box size works.
void cornerGradient(Surface& surface, std::int64_t first, std::int64_t last,
                    const CornerColours& colours);

}  // namespace zolb::checkbox
