// The desktop program's start: the main window created with an example file on its command
// line, shown, and its first display run until the file's window stands (offscreen, no
// splash). The application object is made once, as the program makes it before its window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMdiArea>
#include <clocale>
#include <cstdlib>
#include <filesystem>

#include "core/vskui.h"
#include "core/vskworkspace.h"
#include "ui/shell/vskapplication.h"
#include "ui/shell/vskmain.h"

namespace {

// A Ui that answers nothing: the start shows no message.
class QuietUi : public vsk::Ui {
 public:
  void error(std::string_view) override {}
  void warning(std::string_view) override {}
  void information(std::string_view) override {}
  void message(std::string_view) override {}
  vsk::Answer ask(vsk::AskKind, std::string_view, vsk::Buttons) override {
    return vsk::Answer::Cancel;
  }
  std::optional<vsk::FileDialogResult> openFileDialog(const vsk::FileDialogRequest&) override {
    return std::nullopt;
  }
  std::optional<vsk::FileDialogResult> saveFileDialog(const vsk::FileDialogRequest&) override {
    return std::nullopt;
  }
};

void BM_DesktopStartToFirstWindow(benchmark::State& state) {
  const std::string file = std::string(VESKARO_EXAMPLES) + "/NAIROBI.PED";
  const std::string home = std::filesystem::temp_directory_path().string() + "/vskbench";
  std::filesystem::create_directories(home);
  for (auto _ : state) {
    QuietUi ui;
    vsk::Workspace ws(ui);
    ws.SettingsFile = home + "/VESKARO.INI";
    vsk::TMainForm main(ws, file);
    main.show();
    // The first display runs from the event loop, as in the program.
    while (main.ChildCount() == 0 && state.error_occurred() == false) {
      QApplication::processEvents();
      if (main.ChildCount() == 0) main.FirstDisplay();
    }
    if (main.ChildCount() != 1) state.SkipWithError("the file's window did not open");
  }
}
BENCHMARK(BM_DesktopStartToFirstWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  vsk::VskApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
