// Forms: the document read and written back, refused documents, and loading into a host in
// tab order with stored sets, Resize, events, trace prefixes and one composed image.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "headless/form.h"
#include "probe_control.h"
#include "zolb/foundation/errors.h"

namespace zolb::host_test {
namespace {

using host::FormDocument;
using host::FormFormatError;
using headless::LoadedForm;
using Lines = std::vector<std::string>;

const char* const kForm =
    "{\"format\": 1, \"width\": 60, \"height\": 30, \"backColor\": 65280,\n"
    " \"ambientFont\": {\"name\": \"Tahoma\", \"size\": 9.75, \"italic\": true},\n"
    " \"title\": \"Probes\",\n"
    " \"controls\": [\n"
    "   {\"class\": \"ProbeControl\", \"name\": \"first\", \"left\": 2, \"top\": 3, \"width\": 20, "
    "\"height\": 10,\n"
    "    \"properties\": {\"format\": 1, \"class\": \"ProbeControl\", \"values\": [\n"
    "      {\"key\": \"Caption\", \"type\": \"String\", \"value\": \"eins\"}\n"
    "    ]},\n"
    "    \"events\": [\"Click\", \"GotFocus\"]},\n"
    "   {\"class\": \"ProbeBox\", \"name\": \"second\", \"left\": 12, \"top\": 8, \"width\": 40, "
    "\"height\": 20,\n"
    "    \"properties\": {\"format\": 1, \"class\": \"ProbeBox\", \"values\": []}}\n"
    " ]}\n";

// The text is parsed, its fields are checked, and then formToJson must give back kForm byte for
// byte, so the writer's spacing and member order are tested along with the reader.
TEST(FormDocumentText, IsWrittenBackAsItWasRead) {
  const FormDocument form = host::parseForm(kForm);
  EXPECT_EQ(form.width, 60);
  EXPECT_EQ(form.backColor, 65280u);
  // The font is compared by its attributes only, so the italic flag read from the text must match
  // the fourth field of this description.
  EXPECT_TRUE(form.ambientFont.sameAttributes({"Tahoma", 9.75f, false, true}));
  EXPECT_EQ(form.title, "Probes");
  ASSERT_EQ(form.controls.size(), 2u);
  EXPECT_EQ(form.controls[0].properties.values().size(), 1u);
  EXPECT_EQ(form.controls[0].events, (Lines{"Click", "GotFocus"}));
  // The second control has no "events" member, which reads as an empty optional rather than an
  // empty list, so the writer can leave it out again.
  EXPECT_FALSE(form.controls[1].events.has_value());
  EXPECT_EQ(host::formToJson(form), kForm);
}

TEST(FormDocumentText, LeftOutMembersTakeTheirDefaults) {
  const FormDocument form = host::parseForm(
      "{\"format\": 1, \"width\": 10, \"height\": 10, \"backColor\": 2147483663, "
      "\"controls\": [{\"class\": \"ProbeControl\", \"name\": \"p\", \"left\": 0, \"top\": 0, "
      "\"width\": 5, \"height\": 5}]}");
  // 2147483663 is 2147483648 + 15, which is 0x8000000F, so a back colour above the signed 32-bit
  // range must be read as unsigned.
  EXPECT_EQ(form.backColor, 0x8000000Fu);  // the unsigned spelling of a system colour
  // With no "ambientFont" member the form gets MS Sans Serif at 8.25.
  EXPECT_TRUE(form.ambientFont.sameAttributes({"MS Sans Serif", 8.25f}));
  EXPECT_FALSE(form.title.has_value());
  // With no "properties" member a control gets an empty stored set named after its own class.
  EXPECT_EQ(form.controls[0].properties.className(), "ProbeControl");
  EXPECT_TRUE(form.controls[0].properties.values().empty());
}

TEST(FormDocumentText, RefusesMalformedFormsSayingWhere) {
  // Wraps one control's text in the smallest form that would otherwise be accepted, so each case
  // fails only for the reason it names.
  const auto withControl = [](const std::string& control) {
    return "{\"format\": 1, \"width\": 10, \"height\": 10, \"controls\": [" + control + "]}";
  };
  // A control object without its closing brace, so a case can append a member or close it and
  // repeat it.
  const std::string ok =
      "{\"class\": \"ProbeControl\", \"name\": \"p\", \"left\": 0, \"top\": 0, \"width\": 5, "
      "\"height\": 5";
  // Each pair is a refused text and a piece of its error message. The first text ends after 26
  // characters, so the error sits at column 27, just past the end.
  const std::pair<std::string, std::string> cases[] = {
      {"{\"format\": 1, \"width\": 10,", "line 1, column 27"},
      {"{\"format\": 2, \"width\": 10, \"height\": 10}", "format: 2 is not supported"},
      {"{\"format\": 1, \"height\": 10}", "form: the member \"width\" is missing"},
      {"{\"format\": 1, \"width\": 10, \"height\": 10, \"colour\": 1}",
       "unknown member \"colour\""},
      {"{\"format\": 1, \"width\": 20000, \"height\": 10}", "form: "},
      {"{\"format\": 1, \"width\": 10, \"height\": 10, \"ambientFont\": {\"name\": 5, "
       "\"size\": 8}}",
       "ambientFont: a font's name"},
      {withControl(ok + ", \"left\": 1.5}"), "the member \"left\" is given twice"},
      {withControl(ok + "}, " + ok + "}"),
       "controls[1] (p): another control has the name \"p\""},
      {withControl("{\"class\": \"ProbeControl\", \"name\": \"p\", \"left\": 0, \"top\": 0, "
                   "\"width\": 5, \"height\": \"5\"}"),
       "controls[0] (p).height: an integer"},
      {withControl("{\"class\": \"ProbeControl\", \"name\": \"p\", \"left\": 0, \"top\": 0, "
                   "\"width\": 5, \"height\": -5}"),
       "controls[0] (p): "},
      {withControl(ok + ", \"properties\": {\"format\": 1, \"class\": \"Other\", \"values\": "
                        "[]}}"),
       "controls[0] (p).properties: a stored set of Other, not of ProbeControl"},
      {withControl(ok + ", \"properties\": {\"format\": 1, \"class\": \"ProbeControl\", "
                        "\"values\": [{\"key\": \"A\", \"type\": \"Long\", \"value\": \"x\"}]}}"),
       "controls[0] (p).properties: values[0] (key \"A\"): a Long"},
      {withControl(ok + ", \"events\": [\"Click\", \"MouseDown:1\"]}"),
       "controls[0] (p).events[1]: malformed event \"MouseDown:1\""},
      {withControl("{\"class\": \"MarvoltButton3\", \"name\": \"b\", \"left\": 0, \"top\": 0, "
                   "\"width\": 5, \"height\": 5, \"events\": [\"InitProgressmeter\"]}"),
       "controls[0] (b).events[0]: MarvoltButton3 has no method InitProgressmeter"},
      {withControl("{\"class\": \"ProbeControl\", \"name\": \"big\", \"left\": 0, \"top\": 0, "
                   "\"width\": 16384, \"height\": 4096}, {\"class\": \"ProbeControl\", "
                   "\"name\": \"more\", \"left\": 0, \"top\": 0, \"width\": 1, \"height\": 1}"),
       "controls[1] (more): the controls together"},
  };
  // SCOPED_TRACE adds the offending text to any failure, so a broken case can be told apart from
  // the others.
  for (const auto& [text, where] : cases) {
    SCOPED_TRACE(text);
    try {
      host::parseForm(text);
      // ADD_FAILURE records the failure and goes on, where FAIL would return from the test and
      // skip the remaining cases.
      ADD_FAILURE() << "accepted";
    } catch (const FormFormatError& e) {
      EXPECT_NE(std::string(e.what()).find(where), std::string::npos) << e.what();
    }
  }
}

class LoadedFormTest : public ProbeHostTest {};

TEST_F(LoadedFormTest, LoadsEachControlInTabOrderWithItsSetResizeAndEvents) {
  // Every Click of a loaded control sets its Caption, so the test can see that the events listed
  // in the document are delivered while the form loads.
  host_.setEventHandler([](headless::HostedControl& source, std::string_view event, auto) {
    if (event == "Click") source.control().setProperty("Caption", Variant("geklickt"));
  });
  LoadedForm form(host_, host::parseForm(kForm));
  ASSERT_EQ(form.controls().size(), 2u);
  // The stored Caption "eins" is read first and then replaced by the handler during the delivered
  // Click.
  EXPECT_EQ(probe(*form.controls()[0]).caption, "geklickt");
  // Loading the form hands its ambient font to the host.
  EXPECT_EQ(host_.ambientFont()->name, "Tahoma");
  // The probes' labels are empty: only the host knows their names, and prefixes its trace. The
  // box's embedded probes are made (InitProperties, Resize) while the box is built, and get
  // their height, then their width, when the box is resized.
  EXPECT_EQ(log_, (Lines{":ReadProperties", ":Resize", ":Click", ":GotFocus",
                         ":InitProperties", ":Resize", ":InitProperties", ":Resize",
                         ":ReadProperties", ":Resize", ":Resize", ":Resize", ":Resize",
                         ":Resize"}));
  // Only the first control raises events here, and each of its trace lines carries its name as a
  // prefix.
  EXPECT_EQ(host_.trace(), (Lines{"first: event Click", "first: changed Caption"}));
}

TEST_F(LoadedFormTest, ComposesTheBackColourTheTitleAndTheControlsLaterAboveEarlier) {
  FormDocument doc = host::parseForm(kForm);
  // The title is dropped so that the first image shows only the back colour and the controls.
  doc.title.reset();
  LoadedForm form(host_, doc);
  probe(*form.controls()[0]).fill = RGB(255, 0, 0);
  // Resize repaints the probe's surface with its new fill, red.
  form.controls()[0]->deliver("Resize");
  platform::Image image = form.compose();
  ASSERT_EQ(image.width, 60);
  ASSERT_EQ(image.height, 30);
  // The back colour 65280 is 0x00FF00, pure green, and it appears here with an opaque top byte.
  EXPECT_EQ(image.at(0, 0), 0xFF00FF00u);    // back colour
  // The first probe spans x 2 to 21 and y 3 to 12, its left and top plus its width of 20 and
  // height of 10.
  EXPECT_EQ(image.at(2, 3), 0xFFFF0000u);    // the first probe at (2, 3)
  // The box starts at x 12, so (11, 12) lies outside it and still shows the first probe.
  EXPECT_EQ(image.at(11, 12), 0xFFFF0000u);  // ... where the box does not cover it
  // The box is loaded after the first probe and is drawn above it; its left embedded probe keeps
  // the default blue fill.
  EXPECT_EQ(image.at(12, 8), 0xFF0000FFu);   // the box's left probe, above the first probe
  EXPECT_EQ(image.at(21, 12), 0xFF0000FFu);
  // Row 7 is just above the box's top of 8, so the first probe shows through.
  EXPECT_EQ(image.at(21, 7), 0xFFFF0000u);
  // x 22 is one past the first probe's right edge, 2 + 20, so the back colour shows.
  EXPECT_EQ(image.at(22, 3), 0xFF00FF00u);
  EXPECT_EQ(image.at(1, 3), 0xFF00FF00u);

  // The fixed text engine draws a character as a box from row 2 of its cell, and the title's
  // cell stands at (8, 6), here beside the controls.
  doc.controls[0].left = 30;
  doc.title = "T";
  image = LoadedForm(host_, doc).compose();
  // The cell starts at row 6, and the character's box begins two rows down, so (8, 8) is black and
  // the row above it keeps the back colour.
  EXPECT_EQ(image.at(8, 8), 0xFF000000u);
  EXPECT_EQ(image.at(8, 7), 0xFF00FF00u);
}

TEST_F(LoadedFormTest, SavingKeepsTheStoredSetsAsTheyWereBeforeTheEvents) {
  // The Click handler raises Level to 99 after the stored set has been read.
  host_.setEventHandler([](headless::HostedControl& source, std::string_view event, auto) {
    if (event == "Click") source.control().setProperty("Level", Variant(std::int32_t{99}));
  });
  // The third argument lets savedDocument be called later; the form at 426 leaves it out and
  // throws.
  LoadedForm form(host_, host::parseForm(kForm), true);
  EXPECT_EQ(probe(*form.controls()[0]).level, 99);
  const FormDocument saved = form.savedDocument();
  // The saved text equals the input even though Level is now 99, because each control's stored set
  // is saved as it was read.
  EXPECT_EQ(host::formToJson(saved), kForm);

  LoadedForm unsaved(host_, host::parseForm(kForm));
  EXPECT_THROW(unsaved.savedDocument(), HostError);
}

TEST_F(LoadedFormTest, AControlThatFailsToWriteItsSetIsNotSaved) {
  // The first write belongs to the first control, so its name must appear in the error.
  host_.failures().failNth("write", 1);
  LoadedForm form(host_, host::parseForm(kForm), true);
  try {
    form.savedDocument();
    ADD_FAILURE() << "saved";
  } catch (const HostError& e) {
    EXPECT_NE(std::string(e.what()).find("first"), std::string::npos) << e.what();
  }
}

TEST_F(LoadedFormTest, AFailingReadIsTracedWithItsKeyAndTheFormGoesOn) {
  FormDocument doc = host::parseForm(kForm);
  // Level is declared as a Long, so reading a string for it fails during loading.
  doc.controls[0].properties.set("Level", "sieben");
  LoadedForm form(host_, doc);
  EXPECT_EQ(form.controls().size(), 2u);
  ASSERT_FALSE(host_.trace().empty());
  // rfind with position 0 matches only at the start, so this checks that the first trace line
  // begins with the prefix and key.
  EXPECT_EQ(host_.trace()[0].rfind("first: error ReadProperties: key \"Level\": ", 0), 0u)
      << host_.trace()[0];
}

// parseForm accepts these documents, so an unknown class or method is refused only when LoadedForm
// checks it against the host's registered classes.
TEST_F(LoadedFormTest, RefusesClassesAndMethodsTheHostDoesNotHave) {
  FormDocument doc = host::parseForm(kForm);
  doc.controls[1].className = "NoSuchControl";
  EXPECT_THROW(LoadedForm(host_, doc), FormFormatError);

  doc = host::parseForm(kForm);
  // ProbeBox has no member named InitProgressmeter, so the error must point at the second
  // control's first event.
  doc.controls[1].events = Lines{"InitProgressmeter"};
  try {
    LoadedForm form(host_, doc);
    ADD_FAILURE() << "loaded";
  } catch (const FormFormatError& e) {
    EXPECT_NE(std::string(e.what()).find("controls[1] (second).events[0]"), std::string::npos)
        << e.what();
  }
}

TEST(FormFile, SavesAndLoadsThroughAFile) {
  // The process id in the file name keeps parallel runs of the test binary from sharing one file.
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("zolb-form-" + std::to_string(::getpid()) + ".json"))
                               .string();
  host::saveForm(host::parseForm(kForm), path);
  EXPECT_EQ(host::formToJson(host::loadForm(path)), kForm);
  std::filesystem::remove(path);
  try {
    // Once the file is removed, loading it must fail with a HostError that names the path.
    host::loadForm(path);
    ADD_FAILURE() << "loaded";
  } catch (const HostError& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace zolb::host_test
