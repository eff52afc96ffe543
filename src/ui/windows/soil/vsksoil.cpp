/*
 * Edits the workspace soil record through one line edit per soil field, indexed by the field's
 * enum value and built from that field's rule: caption, unit, length, integer or not, rice or not.
 * Typing marks the session edited; leaving a field stores it through SoilFieldEdited and redraws
 * that field and the derived ones. The rice box shows only while the session crop is rice, and the
 * water type combo writes its choice straight into the record. The TSoilDataForm base handles the
 * files and resets the soil record when the window closes.
 */
#include "ui/windows/soil/vsksoil.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/vskglobal.h"
#include "core/vskworkspace.h"
#include "crop/vskcropsoilcalc.h"
#include "ui/base/vskentryvalidator.h"
#include "ui/base/vskqtext.h"
#include "ui/base/vskshell.h"
#include "ui/base/vsktextid.h"
#include "ui/dialogs/vsklibraryform.h"

namespace vsk {

TSoilDataForm::TSoilDataForm(Shell& shell, WindowSlot slot)
    : TDataForm(shell, slot, DataKind::Soil) {}

bool TSoilDataForm::ReadFile(const std::string& path) {
  if (!OpenSoilFile(ws_, path)) return false;
  ws_.session.Current(FolderKind::Soil) = FileFolder(path);
  return true;
}

bool TSoilDataForm::WriteFile(const std::string& path) {
  // A record that fails the completeness check is not written, and the session records the path
  // only after a successful write.
  if (!SoilDataComplete(ws_, 1) || !WriteSoilFile(ws_, path)) return false;
  ws_.session.WriterSucceeded(DataKind::Soil, path);
  return true;
}

void TSoilDataForm::NewData() {
  ResetSoil(ws_);
}

FileDialogRequest TSoilDataForm::OpenDialog() const {
  return KindOpenDialog(Msg::SoilOpenFilter, FolderKind::Soil);
}

FileDialogRequest TSoilDataForm::SaveDialog() const {
  return KindSaveDialog(Msg::SoilOpenFilter, FolderKind::Soil, ws_.text(Msg::SoilCaption));
}

void TSoilDataForm::Closed() {
  // Closing discards, so the soil record does not outlive its window.
  DiscardData();
}

void TSoilDataForm::DiscardData() {
  ResetSoil(ws_);
}

Tsoilform::Tsoilform(Shell& shell) : TSoilDataForm(shell, WindowSlot::Soil) {
  auto* body = new QWidget;
  auto* outer = new QVBoxLayout(body);
  outer->setContentsMargins(6, 6, 6, 6);
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(WithTextId(new QLabel(body), ws_, Msg::SoilName));
  QLineEdit* name = new QLineEdit(body);
  // The name also takes its object name from the rule table, but its row is built here, above the
  // boxes.
  name->setObjectName(QString::fromLatin1(SoilFieldRuleOf(SoilField::Name).control));
  SetEntryRules(name, QStringLiteral(".*"), 20);
  edits_[static_cast<size_t>(SoilField::Name)] = name;
  nameRow->addWidget(name, 1);
  outer->addLayout(nameRow);
  outer->addWidget(BuildBox(Msg::SoilGeneralBox, false));
  riceBox_ = BuildBox(Msg::SoilRiceBox, true);
  riceBox_->setObjectName(QStringLiteral("AdditionalRiceBox"));
  outer->addWidget(riceBox_);
  auto* addToLibrary = WithTextId(new QPushButton(body), ws_, Msg::GuiAddToLibrary);
  addToLibrary->setObjectName(QStringLiteral("AddToLibraryButton"));
  connect(addToLibrary, &QPushButton::clicked, this, [this] {
    Commit();
    AddSoilToMyLibrary(ws_);
  });
  outer->addWidget(addToLibrary, 0, Qt::AlignRight);
  outer->addStretch(1);
  setWidget(body);
  // Read-only fields get no handlers, since they only show values.
  for (size_t i = 0; i < edits_.size(); ++i) {
    QLineEdit* e = edits_[i];
    if (!e || e->isReadOnly()) continue;
    const auto field = static_cast<SoilField>(i);
    connect(e, &QLineEdit::textEdited, this, [this] {
      ws_.session.UserEdited(DataKind::Soil);
      shell_.CommandsChanged();
    });
    connect(e, &QLineEdit::editingFinished, this, [this, field] { FieldExit(field); });
    connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
  }
  connect(waterType_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // Combo index 0..2 is stored as water type 1..3; changes made during fills are not stored.
    if (!filling_) ws_.soil.WaterType = index + 1;
  });
  Refresh();
}

Tsoilform::~Tsoilform() {
  // The fields go down after this object: their exit must not reach it any more.
  for (QLineEdit* e : edits_)
    if (e) e->disconnect(this);
  if (waterType_) waterType_->disconnect(this);
}

// A box of caption, field and unit rows: the general data, or the rice data.
QGroupBox* Tsoilform::BuildBox(Msg caption, bool rice) {
  auto* box = WithTextId(new QGroupBox(), ws_, caption);
  auto* grid = new QGridLayout(box);
  int row = 0;
  // Index 0, the name, is built in the constructor; each box takes the remaining fields whose rice
  // flag matches it.
  for (size_t i = 1; i < edits_.size(); ++i) {
    const auto field = static_cast<SoilField>(i);
    const SoilFieldRule& rule = SoilFieldRuleOf(field);
    if (rule.rice != rice) continue;
    auto* e = new QLineEdit(box);
    e->setObjectName(QString::fromLatin1(rule.control));
    e->setAlignment(Qt::AlignRight);
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("000000000")) + 8);
    // A rule length of 0 marks a field that is shown but never typed.
    if (rule.length == 0) {
      e->setReadOnly(true);
      e->setFocusPolicy(Qt::NoFocus);
    } else {
      // Integers accept digits and minus, other fields a point as well; the rule length caps the
      // character count.
      SetEntryRules(e, rule.integer ? QStringLiteral("[0-9\\-]*") : QStringLiteral("[0-9.\\-]*"),
                    rule.length);
    }
    edits_[i] = e;
    grid->addWidget(WithTextId(new QLabel(box), ws_, rule.caption), row, 0);
    grid->addWidget(e, row, 1);
    // The water-at-planting row has the type combo in its unit column.
    if (field == SoilField::WaterAtPlanting) {
      waterType_ = new QComboBox(box);
      waterType_->setObjectName(QStringLiteral("WatertypeComboBox"));
      for (const std::string& item : SoilWaterTypes(ws_)) waterType_->addItem(QStd(item));
      grid->addWidget(waterType_, row, 2);
    } else if (rule.unit != Msg::Count_) {
      grid->addWidget(WithTextId(new QLabel(box), ws_, rule.unit), row, 2);
    }
    ++row;
  }
  grid->setColumnStretch(3, 1);
  return box;
}

void Tsoilform::ShowDerived() {
  // Recomputed from the record after each stored edit.
  for (SoilField f : {SoilField::InitialMoisture, SoilField::PuddlePerc})
    edits_[static_cast<size_t>(f)]->setText(QStd(SoilFieldText(ws_, f)));
}

void Tsoilform::Refresh() {
  filling_ = true;
  for (size_t i = 0; i < edits_.size(); ++i) {
    SetEntryText(edits_[i], QStd(SoilFieldText(ws_, static_cast<SoilField>(i))));
    // With the modified flags cleared, leaving a field after a refresh stores nothing.
    edits_[i]->setModified(false);
  }
  // The names of the water types come from the sheet, in the language in force.
  const std::vector<std::string> types = SoilWaterTypes(ws_);
  for (int i = 0; i < waterType_->count() && i < static_cast<int>(types.size()); ++i)
    waterType_->setItemText(i, QStd(types[static_cast<size_t>(i)]));
  const int type = ws_.soil.WaterType;
  // A type outside 1..3 shows the first entry without changing the record, because filling_ keeps
  // the resulting signal from writing it back.
  waterType_->setCurrentIndex(type >= 1 && type <= 3 ? type - 1 : 0);
  filling_ = false;
  // The rice data are shown only while the session crop is rice.
  const bool rice = !ws_.session.CropIsDry;
  // Refits when the box changes visibility, and also on every refresh while the crop is dry.
  if (riceBox_->isVisible() != rice || !rice) {
    riceBox_->setVisible(rice);
    if (widget()) widget()->adjustSize();
    adjustSize();
    Centre();
  }
  ShowCaption();
}

void Tsoilform::ShowCaption() {
  setWindowTitle(QText(ws_, Msg::SoilCaption) + QStringLiteral(" - ") +
                 QStd(ws_.session.File(DataKind::Soil)));
}

void Tsoilform::FieldExit(SoilField field) {
  QLineEdit* e = edits_[static_cast<size_t>(field)];
  if (filling_ || !e->isModified()) return;
  e->setModified(false);
  // A true result empties the field.
  if (SoilFieldEdited(ws_, field, e->text().toStdString()))
    e->clear();
  else  // the value as the record holds it, which a save keeps (145 shows 150.0)
    SetEntryText(e, QStd(SoilFieldText(ws_, field)));
  ShowDerived();
  ShowCaption();
  shell_.CommandsChanged();
}

void Tsoilform::Commit() {
  // Stores the field that has the focus, the only one that can hold an unstored entry.
  for (size_t i = 0; i < edits_.size(); ++i)
    if (edits_[i] == focusWidget()) FieldExit(static_cast<SoilField>(i));
}

void Tsoilform::FormActivate() {
  TSoilDataForm::FormActivate();
  // Redrawn on each activation, so changes made elsewhere and the session crop type show.
  Refresh();
}

void Tsoilform::FormDeactivate() {
  // The water level check runs as the window loses activation, before the base class handles it.
  SoilWaterLevelCheck(ws_);
  TSoilDataForm::FormDeactivate();
}

}  // namespace vsk
