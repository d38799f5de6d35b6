// The window's answers to the user's two actions on the 32,767 names of the
// benchmark list, as the user waits for them: a press of 开始排序 and a new
// separator, each timed until both text areas have taken their new text and
// the window has been drawn again. Runs on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <cstdlib>
#include <memory>

#include "app/form1.h"
#include "app/message_box.h"
#include "app/startup.h"
#include "bench/bench_corpus.h"

namespace lorvane::bench {
namespace {

constexpr size_t kNames = 32767;

// The shown window with the list pasted into its input area.
class LoadedWindow {
 public:
  LoadedWindow() {
    form_ = OpenMainWindow(AppPathOf(QCoreApplication::applicationDirPath()),
                           [](QWidget*, const Message& message) {
                             qFatal("unexpected message: %s",
                                    qPrintable(message.text));
                           });
    if (!form_) std::abort();
    // At its natural size: the offscreen screen (800 x 800) would have it
    // fitted narrower, and the figures are for the window as users see it.
    form_->show();
    Settle();
    const std::u16string& names = NamesText(kNames);
    QString text =
        QString::fromUtf16(names.data(), static_cast<qsizetype>(names.size()));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    form_->findChild<QPlainTextEdit*>("Txt1")->setPlainText(text);
    Settle();
  }

  QPushButton& button() { return *form_->findChild<QPushButton*>("cmdOrder"); }
  QComboBox& separators() {
    return *form_->findChild<QComboBox*>("ComSepChar");
  }
  size_t OutputLength() {
    return static_cast<size_t>(form_->findChild<QPlainTextEdit*>("Txt2")
                                   ->document()
                                   ->characterCount());
  }

  // Runs what the last action left for the event loop: layout, painting.
  static void Settle() { QCoreApplication::processEvents(); }

 private:
  std::unique_ptr<Form1> form_;
};

// Made on first use, closed by main() while QApplication still exists.
std::unique_ptr<LoadedWindow>& WindowHolder() {
  static std::unique_ptr<LoadedWindow> window;
  return window;
}

LoadedWindow& Window() {
  if (!WindowHolder()) WindowHolder() = std::make_unique<LoadedWindow>();
  return *WindowHolder();
}

// A press of the button with separator item state.range(0) selected.
void BM_WindowSortClick(benchmark::State& state) {
  LoadedWindow& window = Window();
  window.separators().setCurrentIndex(static_cast<int>(state.range(0)));
  LoadedWindow::Settle();
  for (auto _ : state) {
    window.button().click();
    LoadedWindow::Settle();
  }
  if (window.OutputLength() < kNames) state.SkipWithError("no result shown");
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kNames));
}

// After a sort, a change from separator item range(0) to item range(1).
void BM_WindowSeparatorChange(benchmark::State& state) {
  LoadedWindow& window = Window();
  const int from = static_cast<int>(state.range(0));
  const int to = static_cast<int>(state.range(1));
  window.separators().setCurrentIndex(from);
  window.button().click();
  LoadedWindow::Settle();
  for (auto _ : state) {
    state.PauseTiming();
    window.separators().setCurrentIndex(from);
    LoadedWindow::Settle();
    state.ResumeTiming();
    window.separators().setCurrentIndex(to);
    LoadedWindow::Settle();
  }
  if (window.OutputLength() < kNames) state.SkipWithError("no result shown");
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kNames));
}

// Separator items: 0 line break, 1 tab, 2 space, 3 "，".
BENCHMARK(BM_WindowSortClick)
    ->ArgName("separator")
    ->Arg(0)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_WindowSeparatorChange)
    ->ArgNames({"from", "to"})
    ->Args({0, 3})
    ->Args({3, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace lorvane::bench

int main(int argc, char** argv) {
  // No screen needed; a real display is used when asked for.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  lorvane::bench::WindowHolder().reset();
  return 0;
}
