// TOptionsForm, the options dialog: every calculation and unit option on five pages (climate
// and ETo, rainfall, non-rice scheduling, rice scheduling, land preparation). The controls are
// loaded from the option set at every showing; OK applies them, converting the climate/ETo
// data in memory when a unit changes, and refreshes the windows that show them. The rules
// (ranges, conversions, rice limits) live in output/vskoptionrules.
#pragma once

#include <QDialog>
#include <functional>

#include "output/vskoptionrules.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;

namespace vsk {

class Shell;
struct Workspace;

enum class OptionsOpening {
  AllPages,     // Settings > Options
  ActiveModule  // the Options tool button: the page of the module whose button is down
};

class TOptionsForm : public QDialog {
  Q_OBJECT
 public:
  explicit TOptionsForm(Shell& main);

  // Chooses the pages and loads the controls, as each showing does; Show also runs the dialog.
  void Prepare(OptionsOpening opening);
  int Show(OptionsOpening opening);

  // Opens the user-defined schedule dialog (timing: true for the intervals); the buttons that
  // need it stay disabled while none is given.
  void SetUserScheduleDialog(std::function<void(bool timing)> open);

  // The controls, for tests and scripts (object names as in the option tables).
  QTabWidget* Pages() const { return pages_; }
  QTabWidget* LandPrepPages() const { return landPages_; }
  QWidget* Page(OptionPage page) const { return page_[static_cast<int>(page)]; }
  bool PageShown(OptionPage page) const;
  QComboBox* List(const char* name) const;
  QLineEdit* Field(const char* name) const;
  QStackedWidget* Stack(const char* name) const;
  QLabel* RainXLabel() const { return rainxLabel_; }
  QButtonGroup* ErMethod() const { return erMethod_; }
  QButtonGroup* MaxPercOpt() const { return maxPerc_; }
  QButtonGroup* ChangeInPercOpt() const { return changePerc_; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }
  QPushButton* SaveDefaultButton() const { return saveDefault_; }
  QPushButton* ResetButton() const { return reset_; }

  // The help topic of the page shown (of the inner page shown on the land-preparation page):
  // "options.html#" and the page's anchor. "Help" and F1 open it.
  std::string HelpTopic() const;
  QPushButton* HelpButton() const { return help_; }

  // Escape and the window's close button count as Cancel: refused while Cancel is disabled.
  void reject() override;

 private:
  // ---- building (vskoptionspages.cpp) ----
  QWidget* BuildEtoPage();
  QWidget* BuildRainPage();
  QWidget* BuildNonRicePage();
  QWidget* BuildRicePage();
  QWidget* BuildLandPrepPage();
  QWidget* BuildGeneralLandPage();
  QWidget* BuildPrePuddlingPage();
  QWidget* BuildPuddlingPage();
  QWidget* BuildButtons();
  QComboBox* AddList(const char* name, std::initializer_list<Msg> items);
  QLineEdit* AddField(const char* control);
  QStackedWidget* AddStack(const char* name, QComboBox* list);
  // A line of a label, a field and its unit.
  QWidget* FieldLine(Msg label, const char* control, Msg unit);
  QWidget* StageLines(const char* const controls[4], Msg unit, QComboBox* const units[4] = nullptr);
  QPushButton* UserScheduleButton(Msg text, bool timing);

  // ---- behaviour (vskoptionsform.cpp) ----
  void ChoosePages(OptionsOpening opening);
  void LoadControls();
  void SelectDependentPages();
  void ApplyControls();
  void ApplyEtoPage();
  void ApplyRainPage();
  void ApplyNonRicePage();
  void ApplyRicePage();
  void ApplyLandPrepPage();
  // The option of a numeric field from its text; refused texts were reset when left.
  void ApplyField(const char* control);
  void FieldLeft(QLineEdit* edit);
  void ShowField(QLineEdit* edit, double value);
  double UpperBound(const NumericOption& field) const;
  void EtoTypeChanged();
  void TimingChanged();
  void RiceTimingChanged();
  void OkClicked();
  void SaveDefaultClicked();
  void ResetClicked();

  Shell& main_;
  Workspace& ws_;
  QTabWidget* pages_ = nullptr;
  QTabWidget* landPages_ = nullptr;
  QWidget* page_[5] = {};
  QLabel* rainxLabel_ = nullptr;
  QButtonGroup* erMethod_ = nullptr;
  QButtonGroup* maxPerc_ = nullptr;
  QButtonGroup* changePerc_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* saveDefault_ = nullptr;
  QPushButton* reset_ = nullptr;
  QPushButton* help_ = nullptr;
  std::vector<QPushButton*> userButtons_;
  std::function<void(bool)> userSchedule_;
  bool loading_ = false;
};

}  // namespace vsk
