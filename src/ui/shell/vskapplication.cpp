#include "ui/shell/vskapplication.h"

#include <QScreen>
#include <QSplashScreen>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>

#include "core/vskmessages.h"
#include "core/vskui.h"
#include "core/vskworkspace.h"
#include "ui/base/vskqtext.h"
#include "ui/base/vskqtui.h"
#include "ui/dialogs/vskdialogs.h"
#include "ui/print/vskreportpdf.h"
#include "ui/shell/vskmain.h"

// The resources of the static desktop library (the icon) must be registered by name.
static void InitResources() {
  Q_INIT_RESOURCE(veskaro);
}

namespace vsk {

VskApplication::VskApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void VskApplication::ReportUnexpected(const std::string& what) {
  if (!ui_ || !texts_) return;
  ui_->error(what + "\r" + std::string((*texts_)(Msg::UnexpectedError)));
}

bool VskApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    ReportUnexpected(e.what());
  } catch (...) {
    ReportUnexpected("");
  }
  return false;
}

std::string CommandLineFile(const std::vector<std::string>& args, bool& splash) {
  std::string path;
  for (const std::string& arg : args) {
    if (arg == "--no-splash") {
      splash = false;
      continue;
    }
    if (!path.empty()) path += ' ';
    path += arg;
  }
  return path;
}

InfoRequest InfoRequested(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") return InfoRequest::Help;
    if (arg == "--version") return InfoRequest::Version;
  }
  return InfoRequest::None;
}

std::string InfoText(InfoRequest request) {
  const Texts texts;
  return std::string(texts(request == InfoRequest::Help ? Msg::GuiUsage : Msg::GuiVersionLine));
}

QIcon ProgramIcon() {
  InitResources();
  return QIcon(QStringLiteral(":/icons/veskaro.svg"));
}

int RunDesktopProgram(int argc, char** argv) {
  // --help and --version answer without a display, before any window exists.
  if (const InfoRequest info = InfoRequested(std::vector<std::string>(argv + 1, argv + argc));
      info != InfoRequest::None) {
    std::fputs(InfoText(info).c_str(), stdout);
    return 0;
  }
  // A report of a session is written without any window.
  ReportRequest report;
  std::string reportError;
  if (ReportRequested(std::vector<std::string>(argv + 1, argv + argc), report, reportError)) {
    if (!reportError.empty()) {
      std::fprintf(stderr, "veskaro: %s\n", reportError.c_str());
      return 1;
    }
    return RunReportCommand(argc, argv, report);
  }
  VskApplication app(argc, argv);
  QApplication::setWindowIcon(ProgramIcon());
  // QApplication takes the number format from the environment: files and number text always
  // use ".".
  std::setlocale(LC_NUMERIC, "C");
  bool splash = true;
  std::string commandLine =
      CommandLineFile(std::vector<std::string>(argv + 1, argv + argc), splash);
  // Data file names are kept with their folder (sessions store them), so a name relative to
  // the working folder is made whole.
  if (!commandLine.empty()) {
    std::error_code ec;
    const auto whole = std::filesystem::absolute(commandLine, ec);
    if (!ec) commandLine = whole.lexically_normal().string();
  }
  QtUi ui;
  Workspace ws(ui);
  QApplication::setApplicationName(QText(ws, Msg::GuiAppTitle));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.veskaro.veskaro"));

  std::unique_ptr<TSplashForm> splashWindow;
  if (splash) {
    splashWindow = std::make_unique<TSplashForm>(SplashPicture(ws));
    splashWindow->show();
    app.processEvents();
  }
  TMainForm main(ws, commandLine);
  ui.SetParent(&main);
  if (splashWindow) {
    // The splash stays about four seconds, or until the user clicks it or presses a key; the
    // event loop runs meanwhile.
    splashWindow->Hold(4000, [&main] { main.showMaximized(); });
  } else {
    main.showMaximized();
  }
  return app.exec();
}

}  // namespace vsk
