/*
 * Gives every options page its builders and the field binding behind load and store. AddField
 * finds a numeric option's rule by the address of a member of the probe record and registers the
 * field. load shows every registered field from an option set, and store writes each field back in
 * the order it was added. A field is checked when the cursor leaves it, except while loading_ is
 * set; refused text is replaced by the value the check returns and shown in red. All user-schedule
 * buttons share one function pointer, given by SetUserSchedule.
 */
#include "ui/dialogs/vskoptionspage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <cassert>

#include "core/vskworkspace.h"
#include "ui/base/vskqtext.h"
#include "ui/base/vsktextid.h"

namespace vsk {

namespace {

constexpr Msg kStages[4] = {Msg::OptStageInitial, Msg::OptStageDevelopment, Msg::OptStageMid,
                            Msg::OptStageLate};

}  // namespace

// Example with four items: code 3 selects index 2, and code 0 or 5 selects index 0.
void SelectCode(QComboBox* list, int code) {
  list->setCurrentIndex(code >= 1 && code <= list->count() ? code - 1 : 0);
}

// With no current item the index is -1, which gives 0.
int ChosenCode(const QComboBox* list) {
  return list->currentIndex() + 1;
}

TOptionsPage::TOptionsPage(Workspace& ws, OptionPage id) : ws_(ws), id_(id) {}

void TOptionsPage::load(const Options& o) {
  Options shown = o;
  for (const NumberField& f : fields_) ShowField(f, NumericValue(shown, *f.rule));
}

void TOptionsPage::store(Options& o) {
  for (const NumberField& f : fields_) {
    // A field still marked modified is checked first, for example when OK is pressed with the
    // cursor still in it. Its message and red colour then show, and its text becomes the corrected
    // value before it is read again below.
    if (f.edit->isModified()) FieldLeft(f);
    const FieldCheck check = CheckOptionText(f.edit->text().toStdString(), f.rule->min,
                                             UpperBound(*f.rule), f.rule->real);
    SetNumericValue(o, *f.rule, check.value);
  }
}

void TOptionsPage::SetUserSchedule(const std::function<void(bool timing)>* open) {
  // Only the pointer is kept, so the function it points to must outlive the page. The buttons are
  // enabled only when the pointer is non-null and holds a callable.
  userSchedule_ = open;
  for (QPushButton* b : userButtons_) b->setEnabled(open && *open);
}

QComboBox* TOptionsPage::AddList(const char* name, std::initializer_list<Msg> items) {
  auto* list = new QComboBox(this);
  list->setObjectName(QString::fromLatin1(name));
  for (Msg item : items) AddItemId(list, ws_, item);
  list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return list;
}

QLineEdit* TOptionsPage::AddField(const void* option) {
  // `option` must point into Probe(), since the rule is looked up by its address within probe_.
  const NumericOption* rule = FindNumericOption(probe_, option);
  assert(rule && "every numeric option of a page has a rule");
  auto* edit = new QLineEdit(this);
  edit->setObjectName(QString::fromLatin1(rule->control));
  edit->setMaximumWidth(70);
  edit->setAlignment(Qt::AlignRight);
  const NumberField field{edit, rule};
  fields_.push_back(field);
  connect(edit, &QLineEdit::editingFinished, this, [this, field] { FieldLeft(field); });
  // Enter moves on to the next control, which leaves the field.
  connect(edit, &QLineEdit::returnPressed, this, [edit] {
    // Walks the focus chain to the first visible, enabled widget that takes Tab focus. If there is
    // none, the walk comes back to `edit`, which keeps focus.
    QWidget* next = edit->nextInFocusChain();
    while (next != edit &&
           !(next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)))
      next = next->nextInFocusChain();
    next->setFocus(Qt::TabFocusReason);
  });
  return edit;
}

QStackedWidget* TOptionsPage::AddStack(const char* name, QComboBox* list) {
  auto* stack = new QStackedWidget(this);
  stack->setObjectName(QString::fromLatin1(name));
  // An index of -1 (an emptied list) or one beyond the stack's pages leaves the shown page
  // unchanged.
  connect(list, &QComboBox::currentIndexChanged, stack, [stack](int index) {
    if (index >= 0 && index < stack->count()) stack->setCurrentIndex(index);
  });
  return stack;
}

QLabel* TOptionsPage::Label(Msg text) {
  auto* label = new QLabel;
  SetTextId(label, ws_, text);
  return label;
}

QWidget* TOptionsPage::FieldLine(Msg label, const void* option, Msg unit) {
  auto* line = new QWidget;
  auto* layout = new QHBoxLayout(line);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Label(label));
  layout->addWidget(AddField(option));
  layout->addWidget(Label(unit));
  layout->addStretch(1);
  return line;
}

QWidget* TOptionsPage::StageLines(const void* const options[4], Msg unit,
                                  QComboBox* const units[4]) {
  auto* box = new QWidget;
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  // Row s holds the label of kStages[s], the field of options[s], and units[s] when given (`unit`
  // then goes unused), or else a label of `unit`. Column 3 stretches so the rows stay at the left.
  for (int s = 0; s < 4; ++s) {
    grid->addWidget(Label(kStages[s]), s, 0);
    grid->addWidget(AddField(options[s]), s, 1);
    if (units)
      grid->addWidget(units[s], s, 2);
    else
      grid->addWidget(Label(unit), s, 2);
  }
  grid->setColumnStretch(3, 1);
  return box;
}

QPushButton* TOptionsPage::UserScheduleButton(Msg text, bool timing) {
  auto* button = new QPushButton;
  SetTextId(button, ws_, text);
  button->setEnabled(false);
  connect(button, &QPushButton::clicked, this, [this, timing] {
    // Checked again at click time, so a click never calls through a null pointer or an empty
    // function.
    if (userSchedule_ && *userSchedule_) (*userSchedule_)(timing);
  });
  userButtons_.push_back(button);
  return button;
}

QWidget* TOptionsPage::Padded(QWidget* inner) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(inner);
  layout->addStretch(1);
  return page;
}

double TOptionsPage::UpperBound(const NumericOption& rule) const {
  // kSoilBound in a rule's max stands for the percolation-rate bound of the workspace's current
  // soil, read at each check.
  return rule.max == kSoilBound ? PercolationRateBound(ws_.soil) : rule.max;
}

void TOptionsPage::ShowField(const NumberField& field, double value) {
  field.edit->setText(QStd(OptionFieldText(value, field.rule->real)));
  field.edit->setStyleSheet(QString());
}

void TOptionsPage::FieldLeft(const NumberField& field) {
  // setText clears a line edit's modified flag. Values shown by ShowField, during load or as a
  // correction here, therefore do not start a check of their own.
  if (loading_ || !field.edit->isModified()) return;
  const FieldCheck check = CheckOptionText(field.edit->text().toStdString(), field.rule->min,
                                           UpperBound(*field.rule), field.rule->real);
  if (check.refused) ws_.ui.message(ws_.text(Msg::ValueOutOfRange));
  ShowField(field, check.value);
  // Set after ShowField, because ShowField clears the style sheet.
  if (check.refused) field.edit->setStyleSheet(QStringLiteral("color: red"));
}

}  // namespace vsk
