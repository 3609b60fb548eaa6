/*
 * Finds each About dialog's texts by dialog or class name and keeps one dialog object per name.
 * The dialogs are created lazily on first request and held by unique_ptr, so their addresses stay
 * valid as more are added.
 */
#include "zolb/about/about_dialogs.h"

#include "about_texts.h"

namespace zolb {
namespace {

const AboutText* findText(std::string_view dialogName) {
  for (const auto& t : aboutTexts())
    if (t.dialogName == dialogName) return &t;
  return nullptr;
}

}  // namespace

std::vector<std::string_view> aboutDialogNames() {
  std::vector<std::string_view> names;
  for (const auto& t : aboutTexts()) names.push_back(t.dialogName);
  return names;
}

std::string_view aboutDialogOf(std::string_view className) {
  // A class name and a dialog name are both accepted, so either kind of name resolves to the same
  // dialog.
  for (const auto& t : aboutTexts())
    if (t.className == className || t.dialogName == className) return t.dialogName;
  return {};
}

AboutDialogs::AboutDialogs(AboutServices& services, LibraryVersion version)
    : services_(services), version_(version) {}

AboutDialog* AboutDialogs::dialog(std::string_view name) {
  // A cached dialog is looked for first, so each name gets one object that keeps its state between
  // calls.
  for (const auto& d : dialogs_)
    if (d->name() == name) return d.get();
  const AboutText* text = findText(name);
  // A name that has no texts creates nothing and caches nothing.
  if (!text) return nullptr;
  dialogs_.push_back(std::make_unique<AboutDialog>(*text, services_, version_));
  return dialogs_.back().get();
}

AboutDialog* AboutDialogs::showModal(std::string_view name) {
  AboutDialog* d = dialog(name);
  if (!d) return nullptr;
  d->load();
  // After showModal, loaded() is false again, but the texts from this load stay readable.
  d->unload();
  return d;
}

}  // namespace zolb
