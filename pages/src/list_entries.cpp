/*
 * Holds the fixed entries of every drop-down list on the general pages, each published as a span
 * over a private constexpr array. Most tables are numbered 0, 1, 2 and so on in order, so the
 * number shown before a label equals the list index that the pages read and write. The box-size
 * table is numbered by pixel size instead. Labels begin with " - ", so that once the number is
 * glued before them the entry reads like "2 - Rechts".
 */
#include "list_entries.h"

namespace zolb {
namespace {

// The push button's and the toggle button's lists; the check box shares the first two.
constexpr ListEntry kBtnStyle[] = {
    {0, " - XP Style (default)"}, {1, " - Normal"}, {2, " - Vista Style"}};
// Three entries numbered 0 to 2, where the middle one is marked as the default.
constexpr ListEntry kAlignment[] = {
    {0, " - Links"}, {1, " - Zentriert (default)"}, {2, " - Rechts"}};
constexpr ListEntry kPictureAlignment[] = {
    {0, " - Oben (default)"}, {1, " - Unten"}, {2, " - Rechts"}, {3, " - Links"}};
// Nine entries numbered 0 to 8, so the list index and the written number are the same.
constexpr ListEntry kFocusDistance[] = {
    {0, " - ohne"},    {1, " - mittig (default)"}, {2, " - 2 Pixel"},
    {3, " - 3 Pixel"}, {4, " - 4 Pixel"},          {5, " - 5 Pixel"},
    {6, " - 6 Pixel"}, {7, " - 7 Pixel"},          {8, " - 8 Pixel"}};

// The check box uses these three entries for its focus list instead of the nine above.
constexpr ListEntry kCheckboxFocus[] = {{0, " - ohne"}, {1, " - passend"}, {2, " - default"}};
constexpr ListEntry kSymbolStyle[] = {
    {0, " - Haken (default)"}, {1, " - Kreuz"}, {2, " - Punkt"},
    {3, " - Plus"},            {4, " - Minus"}, {5, " - Ausrufezeichen"}};
// The box-size list is numbered by the size in pixels, not by the list index.
constexpr ListEntry kBoxSize[] = {
    {12, " - 12 Pixel (default)"}, {16, " - 16 Pixel"}, {20, " - 20 Pixel"},
    {24, " - 24 Pixel"},           {28, " - 28 Pixel"}, {32, " - 32 Pixel"},
    {36, " - 36 Pixel"},           {40, " - Userdefiniert"}};

// The up/down page writes its third style without a blank.
constexpr ListEntry kUpDownStyle[] = {
    {0, " - XP Style (default)"}, {1, " - Normal"}, {2, " - VistaStyle"}};
// The up/down page's orientation and focus lists each have two entries, numbered 0 and 1.
constexpr ListEntry kOrientation[] = {{0, " - Vertikal"}, {1, " - Horizontal"}};
constexpr ListEntry kUpDownFocus[] = {{0, " - none"}, {1, " - default"}};

// The three progress bar tables each have six entries numbered 0 to 5.
constexpr ListEntry kBarStyle[] = {
    {0, " - XP Style (default)"}, {1, " - Vertieft"}, {2, " - Erhöht"},
    {3, " - Fest"},               {4, " - Kein"},     {5, " - Vista Style"}};
constexpr ListEntry kBarWidth[] = {
    {0, " - Minimal"}, {1, " - Klein"},   {2, " - Default"},
    {3, " - Gross"},   {4, " - Maximal"}, {5, " - Komplett ausgefüllt"}};
constexpr ListEntry kBarColor[] = {
    {0, " - Farbverlauf Grün (default)"}, {1, " - Farbverlauf Blau"},
    {2, " - Farbverlauf Rot"},            {3, " - Farbverlauf Silber"},
    {4, " - Farbverlauf Gold"},           {5, " - Verwende eigene Farbauswahl"}};

}  // namespace

// Each span takes its size from its array, so adding an entry to a table needs no other change
// here.
const std::span<const ListEntry> kBtnStyleEntries = kBtnStyle;
const std::span<const ListEntry> kAlignmentEntries = kAlignment;
const std::span<const ListEntry> kPictureAlignmentEntries = kPictureAlignment;
const std::span<const ListEntry> kFocusDistanceEntries = kFocusDistance;
const std::span<const ListEntry> kCheckboxFocusEntries = kCheckboxFocus;
const std::span<const ListEntry> kSymbolStyleEntries = kSymbolStyle;
const std::span<const ListEntry> kBoxSizeEntries = kBoxSize;
const std::span<const ListEntry> kUpDownStyleEntries = kUpDownStyle;
const std::span<const ListEntry> kOrientationEntries = kOrientation;
const std::span<const ListEntry> kUpDownFocusEntries = kUpDownFocus;
const std::span<const ListEntry> kBarStyleEntries = kBarStyle;
const std::span<const ListEntry> kBarWidthEntries = kBarWidth;
const std::span<const ListEntry> kBarColorEntries = kBarColor;

}  // namespace zolb
