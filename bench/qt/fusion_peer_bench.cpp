// The peers: Qt's Fusion style drawing its own push button, check box and progress bar into a
// QImage of the sizes our controls are measured at. Each iteration paints as a widget's paint
// event does: the window background first, then the control through QStyle::drawControl.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <memory>
#include <string>

#include "bench_sizes.h"

namespace zolb::bench {
namespace {

// The application and the style, made on first use; offscreen unless the caller chose a
// platform, so the benchmark needs no display.
QStyle& fusion() {
  static int argc = 1;
  static char name[] = "zolb_bench";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QApplication> app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QApplication>(argc, argv);
  }();
  static std::unique_ptr<QStyle> style(QStyleFactory::create("Fusion"));
  return *style;
}

template <typename Option>
void paint(benchmark::State& state, Size size, QStyle::ControlElement element, Option option) {
  QStyle& style = fusion();
  QImage image(size.width, size.height, QImage::Format_ARGB32_Premultiplied);
  option.rect = QRect(0, 0, size.width, size.height);
  option.palette = style.standardPalette();
  option.fontMetrics = QFontMetrics(QApplication::font());
  for (auto _ : state) {
    QPainter painter(&image);
    painter.fillRect(option.rect, option.palette.window());
    style.drawControl(element, &option, &painter, nullptr);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
    benchmark::ClobberMemory();
  }
}

void pushButton(benchmark::State& state, Size size) {
  QStyleOptionButton option;
  option.state = QStyle::State_Enabled | QStyle::State_Raised;
  option.text = "&Button";
  paint(state, size, QStyle::CE_PushButton, option);
}

void checkBox(benchmark::State& state, Size size) {
  QStyleOptionButton option;
  option.state = QStyle::State_Enabled | QStyle::State_On;
  option.text = "True";
  paint(state, size, QStyle::CE_CheckBox, option);
}

void progressBar(benchmark::State& state, Size size) {
  QStyleOptionProgressBar option;
  option.state = QStyle::State_Enabled | QStyle::State_Horizontal;
  option.minimum = 0;
  option.maximum = 100;
  option.progress = 50;
  option.textVisible = false;
  paint(state, size, QStyle::CE_ProgressBar, option);
}

const bool registered = [] {
  struct Peer {
    const char* name;
    const char* className;
    void (*run)(benchmark::State&, Size);
  };
  for (const Peer& peer : {Peer{"PushButton", "MarvoltButton3", pushButton},
                           Peer{"CheckBox", "MarvoltCheckbox3", checkBox},
                           Peer{"ProgressBar", "MarvoltProgressbar3", progressBar}})
    for (const Size size : scaledSizes(designSize(peer.className)))
      benchmark::RegisterBenchmark(
          (std::string("Peer/QtFusion/") + peer.name + "/" + sizeName(size)).c_str(), peer.run,
          size)
          ->MeasureProcessCPUTime();
  return true;
}();

}  // namespace
}  // namespace zolb::bench
