#include "font_library.h"

#include "zolb/foundation/errors.h"

namespace zolb::platform {

FtLibrary::FtLibrary() {
  if (FT_Init_FreeType(&lib_) != 0) {
    lib_ = nullptr;
    throw HostError("the font library could not be started");
  }
}

FtLibrary::~FtLibrary() {
  if (lib_ != nullptr) FT_Done_FreeType(lib_);
}

FtFace::~FtFace() {
  std::lock_guard<std::recursive_mutex> lock(lib_->mutex());
  FT_Done_Face(face_);
}

std::unique_ptr<FtFace> openFace(const std::shared_ptr<FtLibrary>& lib, const std::string& file,
                                 int index) {
  FT_Face face = nullptr;
  if (FT_New_Face(lib->get(), file.c_str(), index, &face) != 0) return nullptr;
  // Windows bitmap fonts come with one charmap of their code-page bytes that FreeType does
  // not select by itself.
  if (face->charmap == nullptr && face->num_charmaps > 0) FT_Set_Charmap(face, face->charmaps[0]);
  return std::make_unique<FtFace>(lib, face);
}

}  // namespace zolb::platform
