// zolb page PAGE [steps]: drives a property page. The pages are not part of this build yet.
#include "commands.h"
#include "usage_error.h"

namespace zolb::cli {

int runPage(Arguments) {
  throw UsageError("the property pages are not available in this build yet");
}

}  // namespace zolb::cli
