// A page of the options dialog: it builds its controls, holds them as members, loads them
// from the option set and stores them back. The numeric fields are bound to their options and
// checked when left (ranges in output/vskoptionrules). The catalogue texts are kept by id, so
// that a language switch sets them again.
#pragma once

#include <QWidget>
#include <functional>
#include <initializer_list>
#include <vector>

#include "core/vskmessages.h"
#include "core/vskoptions.h"
#include "output/vskoptionrules.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace vsk {

struct Workspace;

class TOptionsPage : public QWidget {
 public:
  TOptionsPage(Workspace& ws, OptionPage id);

  OptionPage Id() const { return id_; }
  // Shows the options of `o` in the controls.
  virtual void load(const Options& o);
  // Puts the controls into `o`; a field whose text is refused stores its nearest bound.
  virtual void store(Options& o);
  // Shows the inner pages that the lists chose and enables what they allow.
  virtual void SelectDependentPages() {}
  // Sets again the texts the page composes from catalogue texts (the rest follow their ids).
  virtual void Retranslate() {}
  // The help anchor of the page shown.
  virtual const char* HelpAnchor() const = 0;

  // The user-defined schedule buttons, enabled when `open` is given.
  void SetUserSchedule(const std::function<void(bool timing)>* open);

 protected:
  // A list of catalogue texts, its object name for tests and scripts.
  QComboBox* AddList(const char* name, std::initializer_list<Msg> items);
  // The field of the numeric option held at `option` (a member of Probe()).
  QLineEdit* AddField(const void* option);
  // The inner pages chosen by `list`.
  QStackedWidget* AddStack(const char* name, QComboBox* list);
  QLabel* Label(Msg text);
  // A line of a label, the field of an option and its unit.
  QWidget* FieldLine(Msg label, const void* option, Msg unit);
  // The four growth stages, each with the field of its option and a unit (or a list of units).
  QWidget* StageLines(const void* const options[4], Msg unit, QComboBox* const units[4] = nullptr);
  QPushButton* UserScheduleButton(Msg text, bool timing);
  // An inner page holding `inner` on top.
  static QWidget* Padded(QWidget* inner);
  // An options record that names the numeric options for AddField.
  Options& Probe() { return probe_; }

  Workspace& ws_;
  bool loading_ = false;

 private:
  struct NumberField {
    QLineEdit* edit;
    const NumericOption* rule;
  };
  void FieldLeft(const NumberField& field);
  void ShowField(const NumberField& field, double value);
  double UpperBound(const NumericOption& rule) const;

  OptionPage id_;
  Options probe_;
  std::vector<NumberField> fields_;
  std::vector<QPushButton*> userButtons_;
  const std::function<void(bool)>* userSchedule_ = nullptr;
};

// The list index of a code 1..count (the first item for a code out of range), and back.
void SelectCode(QComboBox* list, int code);
int ChosenCode(const QComboBox* list);

}  // namespace vsk
