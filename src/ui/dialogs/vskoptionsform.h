// TOptionsForm, the options dialog: every calculation and unit option on five pages (climate
// and ETo, rainfall, non-rice scheduling, rice scheduling, land preparation), each page
// holding its controls (vskoptionspages.h). The pages are loaded from the option set at every
// showing; OK stores the pages shown, converting the climate/ETo data in memory when a unit
// changes, and refreshes the windows that show them. The rules (ranges, conversions, rice
// limits) live in output/vskoptionrules.
#pragma once

#include <QDialog>
#include <functional>

#include "output/vskoptionrules.h"
#include "ui/dialogs/vskoptionspage.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QTabWidget;

namespace vsk {

class Shell;
class TOptionsPage;
class TEtoOptionsPage;
class TRainOptionsPage;
class TLandPrepOptionsPage;
struct Workspace;

enum class OptionsOpening {
  AllPages,     // Settings > Options
  ActiveModule  // the Options tool button: the page of the module whose button is down
};

class TOptionsForm : public QDialog {
  Q_OBJECT
 public:
  explicit TOptionsForm(Shell& shell);

  // Chooses the pages and loads the controls, as each showing does; Show also runs the dialog.
  void Prepare(OptionsOpening opening);
  int Show(OptionsOpening opening);

  // Opens the user-defined schedule dialog (timing: true for the intervals); the buttons that
  // need it stay disabled while none is given.
  void SetUserScheduleDialog(std::function<void(bool timing)> open);

  // Sets again every catalogue text from its id, in the language in force (each showing does).
  void Retranslate();

  // The pages and their controls, for tests and scripts (the controls keep the object names
  // of the option tables).
  QTabWidget* Pages() const { return pages_; }
  QTabWidget* LandPrepPages() const;
  TOptionsPage* Page(OptionPage page) const { return page_[static_cast<int>(page)]; }
  bool PageShown(OptionPage page) const;
  QLabel* RainXLabel() const;
  QButtonGroup* ErMethod() const;
  QButtonGroup* MaxPercOpt() const;
  QButtonGroup* ChangeInPercOpt() const;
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
  QWidget* BuildButtons();
  void ChoosePages(OptionsOpening opening);
  void FitTexts();
  void LoadControls();
  void ApplyControls();
  void OkClicked();
  void SaveDefaultClicked();
  void ResetClicked();

  Shell& shell_;
  Workspace& ws_;
  QTabWidget* pages_ = nullptr;
  TOptionsPage* page_[5] = {};
  TEtoOptionsPage* eto_ = nullptr;
  TRainOptionsPage* rain_ = nullptr;
  TLandPrepOptionsPage* landPrep_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* saveDefault_ = nullptr;
  QPushButton* reset_ = nullptr;
  QPushButton* help_ = nullptr;
  std::function<void(bool)> userSchedule_;
};

}  // namespace vsk
