// A program that hosts one push button in the headless host, gives it a caption and writes
// what it drew: zolb_embed [FILE.png]
#include <exception>
#include <iostream>

#include "headless/host.h"
#include "zolb/platform/pictures.h"

int main(int argc, char** argv) {
  const char* out = argc > 1 ? argv[1] : "embed.png";
  try {
    zolb::headless::Host host;
    zolb::headless::HostedControl& button = host.create("MarvoltButton3", "btnOK", 75, 23);
    button.initProperties();
    button.deliver("Resize");
    button.control().setProperty("Caption", zolb::Variant("&OK"));
    zolb::platform::writePng(button.compose(), out);
  } catch (const std::exception& e) {
    std::cerr << "zolb_embed: " << e.what() << "\n";
    return 1;
  }
  std::cout << "wrote " << out << "\n";
  return 0;
}
