// Saving a form that fails part-way leaves the earlier file exactly as it was and no partial
// file beside it (the write is made to fail by the process's file size limit).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/form_document.h"
#include "zolb/foundation/errors.h"

namespace zolb::host_test {
namespace {

namespace fs = std::filesystem;

std::string fileText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(FormSaveFailure, KeepsTheEarlierFileAndLeavesNothingElse) {
  const fs::path dir = fs::temp_directory_path() / ("zolb-form-save-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path path = dir / "gallery.form.json";
  std::ofstream(path) << "earlier";

  host::FormDocument form = host::parseForm(R"({"format": 1, "width": 90, "height": 30,
      "controls": [{"class": "MarvoltButton3", "name": "b", "left": 0, "top": 0, "width": 75,
      "height": 23}]})");
  form.title = std::string(4096, 't');
  {
    const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit limited = old;
    limited.rlim_cur = 512;
    ::setrlimit(RLIMIT_FSIZE, &limited);
    EXPECT_THROW(host::saveForm(form, path.string()), HostError);
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, oldHandler);
  }
  EXPECT_EQ(fileText(path), "earlier");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

  host::saveForm(form, path.string());  // without the limit it replaces the file
  EXPECT_EQ(host::loadForm(path.string()).title, form.title);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace zolb::host_test
