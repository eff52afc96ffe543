// The shared fixture of the Qt tests: a scripted Ui, a workspace with a settings file of its
// own in a fresh folder, and the main window shown offscreen; helpers to open fixtures and to
// type into table cells as the user does.
#pragma once

#include <QLineEdit>
#include <QObject>
#include <QToolButton>
#include <QtTest>
#include <clocale>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/vskworkspace.h"
#include "qtscriptedui.h"
#include "support/testfiles.h"
#include "ui/base/vsktablemodel.h"
#include "ui/base/vsktablewindow.h"
#include "ui/shell/vskapplication.h"
#include "ui/shell/vskmain.h"
#include "ui/windows/climate/vskpmclimate.h"

namespace vsk::test {

inline std::string UiFixture(const std::string& name) {
  return std::string(VESKARO_TEST_DATA) + "/ui/" + name;
}

inline std::vector<std::string> Strings(std::initializer_list<const char*> list) {
  return std::vector<std::string>(list.begin(), list.end());
}

// Monthly table: columns of the min/max layout.
constexpr int kTMin = 1, kTMax = 2, kHum = 3, kWind = 4, kSun = 5, kETo = 7;

class MainWindowFixture : public QObject {
  Q_OBJECT

 protected:
  std::unique_ptr<TempDir> home_;
  std::unique_ptr<QtScriptedUi> ui_;
  std::unique_ptr<Workspace> ws_;
  std::unique_ptr<TMainForm> main_;

  // The frame as the windows know it, and as the session commands know it.
  Shell& frame() { return *main_; }
  SessionHost& host() { return *main_; }

  // A fresh program: no welcome window, settings in the test's own folder.
  void StartProgram(const std::string& commandLine = {}) {
    home_ = std::make_unique<TempDir>();
    ui_ = std::make_unique<QtScriptedUi>();
    ws_ = std::make_unique<Workspace>(*ui_, CalendarDate{2026, 12, 10});
    ws_->SettingsFile = home_->File("VESKARO.INI");
    WriteText(ws_->SettingsFile, "[Climate/ETo options]\r\nshowgeneralinfo=0\r\n");
    main_ = std::make_unique<TMainForm>(*ws_, commandLine);
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
  }

  // Ends the program; every question and dialog must have had a prepared answer.
  void EndProgram() {
    main_.reset();
    QVERIFY2(ui_->unexpected.empty(), ui_->unexpected.empty() ? "" : ui_->unexpected[0].c_str());
    ws_.reset();
    ui_.reset();
    home_.reset();
  }

  // The text of a cell of a sheet table.
  static std::string SheetCell(SheetTable* table, int row, int column) {
    return table->Model()->Content().Text(row, column);
  }
  // Types into a cell of a sheet table through its own editor and ends the edit.
  void TypeInto(SheetTable* table, int row, int column, const QString& text) {
    const QModelIndex index = table->Model()->index(row, column);
    table->Table()->setFocus();
    table->Table()->setCurrentIndex(index);
    table->Table()->edit(index);
    auto* editor = qobject_cast<QLineEdit*>(table->CellEditor());
    QVERIFY(editor);
    editor->setText(text);
    table->Commit();
  }
  // Copies an example file into the test folder.
  std::string Example(const char* name) {
    const std::string target = home_->File(name);
    std::filesystem::copy_file(std::string(VESKARO_EXAMPLES) + "/" + name, target,
                               std::filesystem::copy_options::overwrite_existing);
    return target;
  }

  TPMClimateForm* Climate(WindowSlot slot = WindowSlot::MonthEToPM) {
    return qobject_cast<TPMClimateForm*>(frame().Window(slot));
  }
  static std::string Cell(TPMClimateForm* w, int row, int column) {
    return SheetCell(w->Sheet(), row, column);
  }
  void Type(TPMClimateForm* w, int row, int column, const QString& text) {
    TypeInto(w->Sheet(), row, column, text);
  }
  // Copies a fixture into the test folder (saves must not touch the fixtures).
  std::string Copy(const std::string& name, const std::string& as = {}) {
    const std::string target = home_->File(as.empty() ? name : as);
    std::filesystem::copy_file(UiFixture(name), target,
                               std::filesystem::copy_options::overwrite_existing);
    return target;
  }
  void OpenMonthly() {
    main_->OpenCommandLineFile(Copy("tarvessa.PEM"));
    QVERIFY(Climate());
  }
};

// main() of a Qt test program: the application object of the desktop program, "." decimals.
#define VESKARO_QTEST_MAIN(TestClass)       \
  int main(int argc, char** argv) {         \
    vsk::VskApplication app(argc, argv);    \
    std::setlocale(LC_NUMERIC, "C");        \
    TestClass test;                         \
    return QTest::qExec(&test, argc, argv); \
  }

}  // namespace vsk::test
