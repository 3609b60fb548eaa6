// The sub-commands of zolb. Each gets the arguments after its own name and returns the exit
// status; failures of the user's input are thrown as UsageError.
#pragma once

#include <span>
#include <string_view>

namespace zolb::cli {

using Arguments = std::span<const std::string_view>;

int runRender(Arguments args);
int runForm(Arguments args);
int runAbout(Arguments args);
int runPage(Arguments args);
int runMembers(Arguments args);

}  // namespace zolb::cli
