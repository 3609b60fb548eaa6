// What a control's site does: the trace lines, mouse capture, events with by-reference
// arguments and re-entrant handlers, the extent in twips, and the host's settings and records.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/property_store.h"
#include "probe_control.h"
#include "zolb/foundation/errors.h"

namespace zolb::host_test {
namespace {

using Lines = std::vector<std::string>;

class SiteTest : public ProbeHostTest {};

// The capture is held by at most one control, and each set and release writes a trace line with
// the caller's prefix, whoever holds it at the time.
TEST_F(SiteTest, CaptureIsHeldByOneControlAndEveryCallIsTraced) {
  auto& a = place("ProbeControl", 10, 10, "a");
  auto& b = place("ProbeControl", 10, 10, "b");
  a.setTracePrefix("a");
  b.setTracePrefix("b");

  EXPECT_EQ(host_.captureHolder(), nullptr);
  a.site().setCapture();
  a.site().setCapture();  // taking it again is traced again
  EXPECT_EQ(host_.captureHolder(), &a);
  b.site().setCapture();  // b takes it from a
  EXPECT_EQ(host_.captureHolder(), &b);
  a.site().releaseCapture();  // releasing frees it whoever holds it
  EXPECT_EQ(host_.captureHolder(), nullptr);
  b.site().releaseCapture();  // also when nobody holds it
  // The trace records who called, not who held the capture, so releases by a and then b give two
  // "capture off" lines.
  EXPECT_EQ(host_.trace(), (Lines{"a: capture on", "a: capture on", "b: capture on",
                                  "a: capture off", "b: capture off"}));
}

TEST_F(SiteTest, EventsAreTracedWhenRaisedAndTheHandlerMayChangeArgumentsAndProperties) {
  auto& hosted = place("ProbeControl", 10, 10);
  host_.setEventHandler([&](headless::HostedControl& source, std::string_view event,
                            std::span<std::int32_t> args) {
    EXPECT_EQ(&source, &hosted);
    if (event == "RClick") {
      // args is a view onto the caller's array, so this write changes the array declared below.
      args[1] = 99;
      // A handler may set properties of the control that raised the event.
      source.control().setProperty("Caption", Variant("from handler"));
    }
  });
  std::int32_t args[3] = {2, 5, 6};
  hosted.site().raiseEvent("RClick", args);
  // An event raised with no arguments is traced with its name alone.
  hosted.site().raiseEvent("Click");

  EXPECT_EQ(args[1], 99);
  EXPECT_EQ(probe(hosted).caption, "from handler");
  // The arguments are traced as they were raised, before the handler changed them.
  EXPECT_EQ(host_.trace(), (Lines{"event RClick 2 5 6", "changed Caption", "event Click"}));
}

TEST_F(SiteTest, EventsOfEmbeddedControlsGoToTheirContainerUntraced) {
  auto& box = place("ProbeBox", 40, 20);
  bool hostHandlerRan = false;
  host_.setEventHandler([&](auto&, auto, auto) { hostHandlerRan = true; });
  std::int32_t args[3] = {2, 1, 1};
  // The right child's callback logs the event and its arguments through the box, so the host's
  // handler never runs.
  box.embeddedControls()[1]->site().raiseEvent("RClick", args);
  // A property change in an embedded control leaves no trace line either.
  box.embeddedControls()[0]->site().propertyChanged("Caption");

  EXPECT_EQ(log_, (Lines{"box got right RClick 2 1 1"}));
  EXPECT_FALSE(hostHandlerRan);
  EXPECT_TRUE(host_.trace().empty());
}

TEST_F(SiteTest, BindingIsAllowedUnlessRefused) {
  auto& hosted = place("ProbeControl", 10, 10);
  // Binding is allowed by default, and setRefuseBinding makes every later request fail.
  EXPECT_TRUE(hosted.site().canPropertyChange("Wert"));
  host_.setRefuseBinding(true);
  EXPECT_FALSE(hosted.site().canPropertyChange("Wert"));
}

TEST_F(SiteTest, AccessKeysAreKeptPerControl) {
  auto& a = place("ProbeControl", 10, 10, "a");
  auto& b = place("ProbeControl", 10, 10, "b");
  a.site().setAccessKeys("x");
  EXPECT_EQ(a.site().accessKeys(), "x");
  EXPECT_EQ(b.site().accessKeys(), "");
}

TEST_F(SiteTest, AmbientFontIsMsSansSerifUnlessSetAndEachControlGetsItsOwnCopy) {
  auto& hosted = place("ProbeControl", 10, 10);
  // Each call returns a new copy, so renaming this one leaves the font the next call returns
  // untouched.
  const Font first = hosted.site().ambientFont();
  EXPECT_EQ(first->name, "MS Sans Serif");
  EXPECT_EQ(first->size, 8.25f);
  first->name = "changed by the control";
  EXPECT_EQ(hosted.site().ambientFont()->name, "MS Sans Serif");

  host_.setAmbientFont(makeFont({"Tahoma", 9.75f, true}));
  const Font second = hosted.site().ambientFont();
  EXPECT_TRUE(second->sameAttributes(FontDesc{"Tahoma", 9.75f, true}));
}

TEST_F(SiteTest, DialogsMessagesAndTheScreenPointerAreRecorded) {
  auto& hosted = place("ProbeControl", 10, 10);
  int handlerRuns = 0;
  host_.setDialogHandler([&](headless::HostedControl& owner, DialogKind kind,
                             std::string_view className) {
    EXPECT_EQ(&owner, &hosted);
    EXPECT_EQ(kind, DialogKind::About);
    EXPECT_EQ(className, "MarvoltCheckbox3");
    ++handlerRuns;
  });
  hosted.site().showModalDialog(DialogKind::About, "MarvoltCheckbox3");
  hosted.site().messageBox("Wert zu groß", MessageBoxIcon::Critical, "Fehler");
  // The screen pointer is stored but not traced; the trace below holds only the dialog and message
  // lines.
  hosted.site().setScreenMousePointer(11);

  EXPECT_EQ(handlerRuns, 1);
  EXPECT_EQ(host_.trace(), (Lines{"dialog frmAboutC", "message Fehler: Wert zu groß"}));
  ASSERT_EQ(host_.messages().size(), 1u);
  EXPECT_EQ(host_.messages()[0].icon, MessageBoxIcon::Critical);
  EXPECT_EQ(host_.screenMousePointer(), 11);
  // A dialog for a class the host cannot show is a HostError, not a silent no-op.
  EXPECT_THROW(hosted.site().showModalDialog(DialogKind::About, "NoSuchClass"), HostError);
}

TEST_F(SiteTest, SurfacesStartInTwipsExceptTheProgressBars) {
  // This class reuses Probe, so only the class name makes its surface start in pixels.
  host_.registerClass("MarvoltProgressbar3",
                      [this](Site& site) { return std::make_unique<Probe>(site, log_); });
  EXPECT_EQ(host_.create("ProbeControl", "p", 5, 5).surface().scaleMode(), ScaleMode::Twips);
  EXPECT_EQ(host_.create("MarvoltProgressbar3", "bar", 5, 5).surface().scaleMode(),
            ScaleMode::Pixels);
}

TEST_F(SiteTest, TheSiteSurfaceReportsTheScaleSizeOfTheSurfaceInEveryMode) {
  // The site's surface answers in pixels without the surface's conversion; every mode, the
  // user mode after pixels and after twips included, must give the surface's own figures.
  for (const auto& [w, h] : {std::pair{1, 1}, std::pair{75, 23}, std::pair{16384, 3},
                             std::pair{0, 7}}) {
    // The sizes include a zero width and a 16384-pixel side, the edge cases of the scale
    // conversion.
    auto& hosted = place("ProbeControl", w, h);
    Surface& checked = hosted.site().surface();
    // User mode comes once after Twips and once after Pixels, so it must not depend on the mode
    // before it.
    for (const ScaleMode mode : {ScaleMode::Pixels, ScaleMode::User, ScaleMode::Twips,
                                 ScaleMode::User, ScaleMode::Points, ScaleMode::Himetric,
                                 ScaleMode::Pixels}) {
      checked.setScaleMode(mode);
      EXPECT_EQ(checked.scaleWidth(), hosted.surface().scaleWidth()) << w << " " << int(mode);
      EXPECT_EQ(checked.scaleHeight(), hosted.surface().scaleHeight()) << h << " " << int(mode);
    }
  }
}

TEST_F(SiteTest, UnknownClassesAreRefused) {
  EXPECT_THROW(host_.create("NoSuchControl", "x", 5, 5), UnknownMemberError);
  // A refused class leaves no half-made control in the host.
  EXPECT_TRUE(host_.controls().empty());
}

TEST_F(SiteTest, ExtentIsInTwipsAndSettingItResizesAtOnceWithOneResize) {
  auto& hosted = place("ProbeControl", 10, 4);
  // 10 pixels at 15 twips a pixel is 150 twips, and 4 pixels is 60.
  EXPECT_EQ(hosted.site().widthTwips(), 150);
  EXPECT_EQ(hosted.site().heightTwips(), 60);

  hosted.site().setHeightTwips(247.5f);  // 16.5 pixels, half to even: 16
  EXPECT_EQ(hosted.surface().heightPx(), 16);
  EXPECT_EQ(hosted.surface().widthPx(), 10);
  hosted.site().setWidthTwips(262.5f);  // 17.5 pixels: 18
  EXPECT_EQ(hosted.surface().widthPx(), 18);
  // Each set that changes the pixels gives exactly one Resize.
  EXPECT_EQ(log_, (Lines{"top:Resize", "top:Resize"}));

  // A size that does not change the pixels is no resize.
  hosted.site().setWidthTwips(270);
  // 270 twips is exactly 18 pixels, the width it already has, so no Resize is delivered.
  EXPECT_EQ(log_.size(), 2u);
}

TEST_F(SiteTest, ResizeFromTheControlsOwnRedrawDoesNotRecurse) {
  // A control that sets its own height whenever it is resized, as the Vista progress bar does
  // at every redraw.
  struct SnapBack final : Probe {
    using Probe::Probe;
    void Resize() override {
      Probe::Resize();
      site_.setHeightTwips(225);
    }
  };
  host_.registerClass("Snap", [this](Site& site) { return std::make_unique<SnapBack>(site, log_); });
  // create alone delivers nothing to the control, so the log below holds only the Resizes caused
  // by the height set.
  auto& hosted = host_.create("Snap", "snap", 30, 30);
  probe(hosted).label = "snap";
  // 600 twips is 40 pixels; the Resize sets 225 twips, which is 15 pixels, and a set that changes
  // no pixels gives no further Resize.
  hosted.site().setHeightTwips(600);
  EXPECT_EQ(hosted.surface().heightPx(), 15);
  EXPECT_EQ(log_, (Lines{"snap:Resize", "snap:Resize"}));
}

TEST_F(SiteTest, ImpossibleExtentsAreHostErrorsAndAllocateNothing) {
  auto& hosted = place("ProbeControl", 10, 4);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // 16385 × 15 twips is one pixel past the 16384-pixel limit on a side; the other values are
  // negative, not finite or too large.
  for (const float v : {-15.0f, nan, inf, -inf, 3.0e38f, 16385.0f * 15}) {
    SCOPED_TRACE(v);
    EXPECT_THROW(hosted.site().setWidthTwips(v), HostError);
    EXPECT_THROW(hosted.site().setHeightTwips(v), HostError);
  }
  // Each side within the limit, the area beyond it.
  hosted.site().setWidthTwips(16384 * 15);
  // 16384 × 16384 pixels is beyond the area limit, so the height is refused and stays at 4.
  EXPECT_THROW(hosted.site().setHeightTwips(16384 * 15), HostError);
  EXPECT_EQ(hosted.surface().heightPx(), 4);
  // A zero width is allowed.
  hosted.site().setWidthTwips(0);
  EXPECT_EQ(hosted.surface().widthPx(), 0);
}

TEST_F(SiteTest, AnEmbeddedControlIsLoadedFromItsDesignedSetOrElseInitialised) {
  // A container whose fixed layout stores a caption for its first embedded control only.
  struct Designed final : Probe {
    Designed(Site& site, Log& log) : Probe(site, log) {
      host::PropertyStore layout("ProbeControl");
      layout.set("Caption", "designed");
      // Only this child gets the designed store, so it is read from it, while the next child is
      // initialised.
      site.addEmbeddedControl("ProbeControl", "stored", {}, &layout);
      site.addEmbeddedControl("ProbeControl", "plain", {});
    }
  };
  host_.registerClass("Designed",
                      [this](Site& site) { return std::make_unique<Designed>(site, log_); });
  auto& hosted = host_.create("Designed", "d", 10, 10);
  // The labels are empty because create, unlike place, sets no label. The stored child gets
  // ReadProperties and the plain child InitProperties, each followed by a Resize.
  EXPECT_EQ(log_, (Lines{":ReadProperties", ":Resize", ":InitProperties", ":Resize"}));
  EXPECT_EQ(probe(*hosted.embeddedControls()[0]).caption, "designed");
  EXPECT_EQ(probe(*hosted.embeddedControls()[1]).caption, "probe");
}

TEST_F(SiteTest, TracePrefixMarksTheLinesOfAControlAndItsEmbeddedControls) {
  auto& box = place("ProbeBox", 40, 20);
  box.setTracePrefix("spin");
  // An embedded control's capture is traced with its container's prefix, while the holder is the
  // child itself.
  box.embeddedControls()[0]->site().setCapture();
  box.site().propertyChanged("Wert");
  EXPECT_EQ(host_.trace(), (Lines{"spin: capture on", "spin: changed Wert"}));
  EXPECT_EQ(host_.captureHolder(), box.embeddedControls()[0]);
}

TEST_F(SiteTest, LifeCycleFailuresAreTracedAndTheHostCarriesOn) {
  auto& hosted = place("ProbeControl", 10, 10);
  probe(hosted).failIn = "InitProperties";
  // A failing life-cycle call returns false and traces its message instead of throwing to the
  // caller.
  EXPECT_FALSE(hosted.initProperties());
  EXPECT_EQ(host_.trace(), (Lines{"error InitProperties: probe failed in InitProperties"}));
}

}  // namespace
}  // namespace zolb::host_test
