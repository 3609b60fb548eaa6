// zolb about CLASS: prints a class's About dialog. The dialogs are not part of this build yet.
#include "commands.h"
#include "usage_error.h"

namespace zolb::cli {

int runAbout(Arguments) {
  throw UsageError("the About dialogs are not available in this build yet");
}

}  // namespace zolb::cli
