/*
 * A private fontconfig configuration is built from the font files of fixed folders. Each family's
 * faces are listed once into a cache keyed by normalised name. named() ranks a family's candidates
 * by style mismatch, then origin, then strike size and weight distance. It turns the best into a
 * FaceChoice that asks for synthetic bold or italic where the face lacks them. fallback() tries
 * the fallback family the same way and, failing that, asks the system's own configuration for
 * sans-serif. Listing opens faces, so the library's mutex must be held across calls.
 */
#include "font_resolve.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <tuple>

#include "font_faces.h"

namespace zolb::platform {

namespace {

// Where Debian's fonts-wine and fonts-dejavu-core packages install their fonts.
constexpr const char* kFontDirs[] = {"/usr/share/wine/fonts", "/usr/share/fonts/truetype/dejavu"};
constexpr const char* kFallbackFamily = "DejaVu Sans";

// Demibold and heavier count as bold.
bool isBoldWeight(int weight) { return weight >= FC_WEIGHT_DEMIBOLD; }

// Spaces are dropped and letters lowercased, so "MS Sans Serif" and "ms sansserif" share one cache
// entry.
std::string normalised(std::string_view name) {
  std::string key;
  for (char c : name)
    if (c != ' ') key.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return key;
}

FaceChoice choiceFrom(const std::string& file, int index, int weight, bool italic, bool bold,
                      bool wantItalic) {
  // Synthesis only adds: a bold face asked for as regular, or an italic one asked for as upright,
  // is used as it is.
  return FaceChoice{file, index, bold && !isBoldWeight(weight), wantItalic && !italic};
}

}  // namespace

FontResolver::FontResolver() {
  own_ = FcConfigCreate();
  if (own_ == nullptr) return;
  // Files are added one by one rather than as folders: a folder would make fontconfig write a
  // cache for it, which fails (with a message on the standard error) where no cache folder is
  // writable. The two folders hold about a hundred small files, scanned in milliseconds.
  for (const char* dir : kFontDirs) {
    // The error_code overloads make a missing folder yield no files instead of throwing.
    std::error_code ec;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
      if (entry.is_regular_file(ec)) files.push_back(entry.path().string());
    // Sorting fixes the order in which files are added, whatever order the directory listing
    // gives.
    std::sort(files.begin(), files.end());
    for (const std::string& file : files)
      FcConfigAppFontAddFile(own_, reinterpret_cast<const FcChar8*>(file.c_str()));
  }
}

FontResolver::~FontResolver() {
  if (own_ != nullptr) FcConfigDestroy(own_);
}

const std::vector<FontResolver::Candidate>& FontResolver::candidates(
    const std::string& family, const std::shared_ptr<FtLibrary>& lib) {
  const std::string key = normalised(family);
  if (auto it = families_.find(key); it != families_.end()) return it->second;
  // The entry is created before the query, so an empty name or a family with no faces is cached as
  // empty and not listed again.
  std::vector<Candidate>& list = families_[key];
  if (own_ == nullptr || key.empty()) return list;

  FcPattern* pattern = FcPatternCreate();
  // fontconfig receives the name as given; only the cache key is normalised.
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_WEIGHT, FC_SLANT, nullptr);
  FcFontSet* set = FcFontList(own_, pattern, objects);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  if (set == nullptr) return list;
  for (int i = 0; i < set->nfont; ++i) {
    FcChar8* file = nullptr;
    int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
    FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
    FcPatternGetInteger(set->fonts[i], FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(set->fonts[i], FC_SLANT, 0, &slant);
    // A face that is not a Windows bitmap font keeps rank 1, between the Western 96-dpi bitmap
    // originals (0) and the other bitmap variants (2). Any slant other than roman counts as
    // italic.
    Candidate c{reinterpret_cast<const char*>(file), index, weight, slant != FC_SLANT_ROMAN, 1, {}};
    // The bitmap fonts are opened once to tell the Western 96-dpi originals from the variants
    // for other code pages and resolutions that share their family name.
    auto face = openFace(lib, c.file, c.index);
    // The face opened above is closed at the end of the iteration. Files FreeType cannot open are
    // left out of the list.
    if (!face) continue;
    if (auto fnt = winFntInfo(face->get())) c.nativeRank = (fnt->western && fnt->dpi == 96) ? 0 : 2;
    c.ems = strikeEms(face->get());
    list.push_back(std::move(c));
  }
  FcFontSetDestroy(set);
  return list;
}

std::optional<FaceChoice> FontResolver::named(std::string_view family, bool bold, bool italic,
                                              std::int32_t emPx,
                                              const std::shared_ptr<FtLibrary>& lib) {
  const auto& list = candidates(std::string(family), lib);
  const int wantWeight = bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
  auto rank = [&](const Candidate& c) {
    // A weight mismatch weighs 2 and a slant mismatch 1. So when bold upright is asked for, a bold
    // italic face (1) beats a regular upright one (2).
    const int style = (isBoldWeight(c.weight) != bold) * 2 + (c.italic != italic);
    std::int32_t sizeGap = 0;
    // Outline faces have no strikes and a size gap of 0; bitmap faces count the gap to their
    // nearest strike.
    if (!c.ems.empty()) {
      sizeGap = INT32_MAX;
      for (std::int32_t em : c.ems) sizeGap = std::min(sizeGap, std::abs(em - emPx));
    }
    // Tuples compare element by element, and file and index settle any remaining ties, so the
    // choice does not depend on list order.
    return std::make_tuple(style, c.nativeRank, sizeGap, std::abs(c.weight - wantWeight), c.file,
                           c.index);
  };
  const Candidate* best = nullptr;
  for (const Candidate& c : list)
    if (best == nullptr || rank(c) < rank(*best)) best = &c;
  // A family with no candidates gives no choice.
  if (best == nullptr) return std::nullopt;
  return choiceFrom(best->file, best->index, best->weight, best->italic, bold, italic);
}

std::optional<FaceChoice> FontResolver::fallback(bool bold, bool italic, std::int32_t emPx,
                                                 const std::shared_ptr<FtLibrary>& lib) {
  if (auto dejavu = named(kFallbackFamily, bold, italic, emPx, lib)) return dejavu;
  // Neither the Wine fonts nor DejaVu are installed: take the system's sans-serif face.
  FcConfig* system = FcInitLoadConfigAndFonts();
  // The system configuration is loaded afresh on each call and destroyed before returning.
  if (system == nullptr) return std::nullopt;
  std::optional<FaceChoice> choice;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  // The configuration and default substitutions fill in the pattern before matching, as
  // fontconfig's matching expects.
  FcConfigSubstitute(system, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  // FcFontMatch may return null, in which case no choice is made; the result code is not
  // inspected.
  if (FcPattern* match = FcFontMatch(system, pattern, &result)) {
    FcChar8* file = nullptr;
    int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
      FcPatternGetInteger(match, FC_SLANT, 0, &slant);
      choice = choiceFrom(reinterpret_cast<const char*>(file), index, weight,
                          slant != FC_SLANT_ROMAN, bold, italic);
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  FcConfigDestroy(system);
  return choice;
}

}  // namespace zolb::platform
