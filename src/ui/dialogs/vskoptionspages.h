// The five pages of the options dialog: climate and ETo, rainfall, non-rice scheduling, rice
// scheduling and land preparation, each holding its controls.
#pragma once

#include "ui/dialogs/vskoptionspage.h"

class QButtonGroup;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTabWidget;

namespace vsk {

// Climate/ETo: the units of the data in memory and the type of new data. The units are not
// stored with the other options: the dialog converts the data to them (ChangeClimateUnits).
class TEtoOptionsPage : public TOptionsPage {
 public:
  explicit TEtoOptionsPage(Workspace& ws);
  void load(const Options& o) override;
  void store(Options& o) override;
  const char* HelpAnchor() const override { return "eto"; }

  ClimateUnits Units() const;
  // New data are estimated all from temperature (the second ETo type).
  bool EstimateAll() const;
  void SetEstimateAll(bool all);
  void EnableTemperature() const;

 private:
  void EtoTypeChanged();

  QComboBox* humidity_ = nullptr;
  QComboBox* wind_ = nullptr;
  QComboBox* sunshine_ = nullptr;
  QComboBox* eto_ = nullptr;
  QComboBox* etoType_ = nullptr;
  QComboBox* temperature_ = nullptr;
};

// Rainfall: the effective-rain method and the numbers of its formulas.
class TRainOptionsPage : public TOptionsPage {
 public:
  explicit TRainOptionsPage(Workspace& ws);
  void load(const Options& o) override;
  void store(Options& o) override;
  void Retranslate() override;
  const char* HelpAnchor() const override { return "rain"; }

  QButtonGroup* Method() const { return method_; }
  QLabel* RainXLabel() const { return rainxLabel_; }

 private:
  QHBoxLayout* FormulaLine(int line, QLineEdit* a, QLineEdit* b, QWidget* limit);

  QButtonGroup* method_ = nullptr;
  QLineEdit* rainx_ = nullptr;
  QLabel* rainxLabel_ = nullptr;
  // The words of the two formula lines, between their fields.
  std::vector<QLabel*> formulaWords_[2];
};

// Non-rice crop scheduling: timing and application, each with its inner pages.
class TNonRiceOptionsPage : public TOptionsPage {
 public:
  explicit TNonRiceOptionsPage(Workspace& ws);
  void load(const Options& o) override;
  void store(Options& o) override;
  void SelectDependentPages() override;
  const char* HelpAnchor() const override { return "nonrice"; }

 private:
  QWidget* BuildTiming();
  QWidget* BuildApplication();
  void TimingChanged();

  QComboBox* timing_ = nullptr;
  QStackedWidget* timingPages_ = nullptr;
  QComboBox* application_ = nullptr;
  QStackedWidget* applicationPages_ = nullptr;
};

// Rice scheduling on the main field: timing and application, with the per-stage units.
class TRiceOptionsPage : public TOptionsPage {
 public:
  explicit TRiceOptionsPage(Workspace& ws);
  void load(const Options& o) override;
  // Stores, then holds the per-stage values to their limits with a warning for each.
  void store(Options& o) override;
  void SelectDependentPages() override;
  const char* HelpAnchor() const override { return "rice"; }

 private:
  QWidget* BuildTiming();
  QWidget* BuildApplication();
  void TimingChanged();

  QComboBox* timing_ = nullptr;
  QStackedWidget* timingPages_ = nullptr;
  QComboBox* thresholdUnits_[4] = {};
  QComboBox* application_ = nullptr;
  QStackedWidget* applicationPages_ = nullptr;
  QComboBox* refillUnits_[4] = {};
};

// Land preparation of rice: the general settings, pre-puddling and puddling on inner tabs.
class TLandPrepOptionsPage : public TOptionsPage {
 public:
  explicit TLandPrepOptionsPage(Workspace& ws);
  void load(const Options& o) override;
  void store(Options& o) override;
  void SelectDependentPages() override;
  const char* HelpAnchor() const override;

  QTabWidget* InnerPages() const { return inner_; }
  QButtonGroup* MaxPercolation() const { return maxPerc_; }
  QButtonGroup* PercolationChange() const { return changePerc_; }

 private:
  // Timing and application lists of a phase, with their inner pages.
  struct Phase {
    QComboBox* timing = nullptr;
    QStackedWidget* timingPages = nullptr;
    QComboBox* application = nullptr;
    QStackedWidget* applicationPages = nullptr;
  };
  QWidget* BuildGeneral();
  QWidget* BuildPrePuddling();
  QWidget* BuildPuddling();

  QTabWidget* inner_ = nullptr;
  QButtonGroup* maxPerc_ = nullptr;
  QButtonGroup* changePerc_ = nullptr;
  Phase prePuddling_;
  Phase puddling_;
};

}  // namespace vsk
