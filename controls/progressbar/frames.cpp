// The drawn frames of the bar and the routines that repair its right edge after the fill.
#include "progressbar/frame_steps.h"
#include "progressbar/marvolt_progressbar3.h"
#include "zolb/foundation/errors.h"

namespace zolb {

using namespace progressbar;

namespace {

// Turns a step coordinate into a surface position: a far-edge coordinate counts from the width or
// height passed in, any other from 0. With a width of 120, an offset of -2 from the far edge gives
// 118, and the same offset from the near edge gives -2.
float resolve(Coord c, float farEdge) {
  return c.fromFar ? farEdge + static_cast<float>(c.offset) : static_cast<float>(c.offset);
}

}  // namespace

// Each step runs in its own skipOnFailure, so a failing primitive is dropped and the rest of the
// frame still draws.
void MarvoltProgressbar3::DrawFrameSteps(std::span<const FrameStep> steps, bool roundedSize) {
  Surface& surface = site_.surface();
  for (const FrameStep& step : steps) {
    skipOnFailure([&] {
      // The size is read afresh for every step, as each primitive of the frame does.
      float w = surface.scaleWidth();
      float h = surface.scaleHeight();
      if (roundedSize) {
        w = static_cast<float>(roundHalfEven(w));
        h = static_cast<float>(roundHalfEven(h));
      }
      // Ink::BackColor and Ink::BorderColor take the current property colours, so the shared step
      // tables follow BackColor and BarBorderColor; other steps keep their own colour.
      OLE_COLOR colour = step.colour;
      if (step.ink == Ink::BackColor) colour = backColor_;
      if (step.ink == Ink::BorderColor) colour = barBorderColor_;
      if (step.kind == FrameStep::Kind::Pixel)
        surface.pset(resolve(step.x1, w), resolve(step.y1, h), colour);
      else
        surface.line(resolve(step.x1, w), resolve(step.y1, h), resolve(step.x2, w),
                     resolve(step.y2, h), colour);
    });
  }
}

void MarvoltProgressbar3::FrameXP() {
  // The XP frame starts from a cleared surface; called for a zero fill, it also erases whatever
  // was drawn before.
  skipOnFailure([&] { site_.surface().cls(); });
  DrawFrameSteps(kFrameXP, false);
}

void MarvoltProgressbar3::FrameVertieft() { DrawFrameSteps(kFrameVertieft, true); }

void MarvoltProgressbar3::FrameErhoeht() { DrawFrameSteps(kFrameErhoeht, true); }

void MarvoltProgressbar3::FrameFest() {
  skipOnFailure([&] {
    Surface& surface = site_.surface();
    // Subtracting 1 keeps the box on the last unit inside: at a scale width of 80 the right side
    // sits at 79.
    surface.box(0, 0, surface.scaleWidth() - 1, surface.scaleHeight() - 1, barBorderColor_);
  });
}

void MarvoltProgressbar3::RightEdgeXP() { DrawFrameSteps(kRightEdgeXP, false); }
void MarvoltProgressbar3::RightEdgeVertieft() { DrawFrameSteps(kRightEdgeVertieft, false); }
void MarvoltProgressbar3::RightEdgeErhoeht() { DrawFrameSteps(kRightEdgeErhoeht, false); }
void MarvoltProgressbar3::RightEdgeFest() { DrawFrameSteps(kRightEdgeFest, false); }
void MarvoltProgressbar3::RightEdgeKein() { DrawFrameSteps(kRightEdgeKein, false); }

}  // namespace zolb
