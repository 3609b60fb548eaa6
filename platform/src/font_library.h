// The FreeType library object and faces opened from it, shared by every realised font of the
// process.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <mutex>
#include <string>

namespace zolb::platform {

// One FreeType library for the process. FreeType allows faces of one library to be used from
// several threads (one face per thread at a time) only when opening and closing faces is
// serialised, which mutex does; the text engine also holds it while it realises a font. It is
// recursive because a face may be closed while the engine holds it (a face that cannot be
// sized, a realised font leaving the engine's cache).
class FtLibrary {
 public:
  FtLibrary();
  ~FtLibrary();
  FtLibrary(const FtLibrary&) = delete;
  FtLibrary& operator=(const FtLibrary&) = delete;

  FT_Library get() const { return lib_; }
  std::recursive_mutex& mutex() { return mutex_; }

 private:
  FT_Library lib_ = nullptr;
  std::recursive_mutex mutex_;
};

// A face opened from a file; closed with the library's mutex held. The caller holds the mutex
// while opening.
class FtFace {
 public:
  FtFace(std::shared_ptr<FtLibrary> lib, FT_Face face) : lib_(std::move(lib)), face_(face) {}
  ~FtFace();
  FtFace(const FtFace&) = delete;
  FtFace& operator=(const FtFace&) = delete;

  FT_Face get() const { return face_; }
  FtLibrary& library() const { return *lib_; }

 private:
  std::shared_ptr<FtLibrary> lib_;
  FT_Face face_;
};

// Opens face index of a font file, or returns null when FreeType cannot read it. The
// library's mutex must be held.
std::unique_ptr<FtFace> openFace(const std::shared_ptr<FtLibrary>& lib, const std::string& file,
                                 int index);

}  // namespace zolb::platform
