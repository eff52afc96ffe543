/*
 * Implements the shared crop window. File work goes through the crop file functions, and the
 * fields are made and handled here. MakeBody must run before Refresh or Field: it creates the
 * canvas, every field through MakeFields, the name line, the grid and the library button. Typing
 * marks the crop changed. Leaving a field runs FieldExit or DateExit, which store through the crop
 * sheet functions, show the stored text and call ShowDerived. Refresh rewrites every field under
 * filling_ and clears the modified flags, so the exits then ignore them.
 */
#include "ui/windows/crop/vskcropchild.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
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

namespace {

QColor InkColour(CropInk ink) {
  switch (ink) {
    case CropInk::Teal:
      return QColor(0, 128, 128);
    case CropInk::Blue:
      return QColor(0, 0, 255);
    case CropInk::Maroon:
      return QColor(128, 0, 0);
    case CropInk::Black:
      break;
  }
  // CropInk::Black and any value outside the cases give black.
  return QColor(0, 0, 0);
}

}  // namespace

void CropCanvas::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  // Nothing is drawn when no paint function was given.
  if (!paintCurves) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The fields are child widgets painted after this, so they sit over the curves.
  paintCurves(painter);
}

TCropDataForm::TCropDataForm(Shell& shell, WindowSlot slot, bool dry)
    : TDataForm(shell, slot, DataKind::Crop), dry_(dry) {
  // A planting date of 0 is replaced by the workspace's default date.
  if (ws_.session.PlantingDate == 0) ws_.session.PlantingDate = ws_.DefaultDate;
}

TCropDataForm::~TCropDataForm() {
  // The fields go down after this object: their exit must not reach it any more.
  for (QLineEdit* e : edits_)
    if (e) e->disconnect(this);
}

bool TCropDataForm::ReadFile(const std::string& path) {
  if (!OpenCropFile(ws_, path)) return false;
  // The folder of a file that was read becomes the current crop folder.
  ws_.session.Current(FolderKind::Crop) = FileFolder(path);
  return true;
}

bool TCropDataForm::WriteFile(const std::string& path) {
  // The || short-circuits: an incomplete crop is never written, and success is recorded only after
  // both steps pass.
  if (!CropDataComplete(ws_, 1, ws_.crop) || !WriteCropFile(ws_, path)) return false;
  ws_.session.WriterSucceeded(DataKind::Crop, path);
  return true;
}

void TCropDataForm::NewData() {
  ResetCrop(ws_);
  // A new crop takes its kind from this window.
  ws_.session.CropIsDry = dry_;
}

FileDialogRequest TCropDataForm::OpenDialog() const {
  return KindOpenDialog(Msg::SesCropFilter, FolderKind::Crop);
}

FileDialogRequest TCropDataForm::SaveDialog() const {
  // Uses the session's CropIsDry, not dry_, to pick the default file name.
  const Msg kind = ws_.session.CropIsDry ? Msg::GuiDryCrop : Msg::GuiRice;
  return KindSaveDialog(Msg::SesCropFilter, FolderKind::Crop, ws_.text(kind));
}

void TCropDataForm::DiscardData() {
  ResetCrop(ws_);
}

void TCropDataForm::MakeFields(QWidget* body) {
  const int valueWidth = body->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 10;
  for (CropField field : CropFieldsOf(dry_)) {
    const CropFieldRule& rule = CropFieldRuleOf(field);
    auto* e = new QLineEdit(body);
    // The object name and the length come from the dry or rice column of the rule.
    e->setObjectName(QString::fromLatin1(dry_ ? rule.dryControl : rule.riceControl));
    const int length = dry_ ? rule.dryLength : rule.riceLength;
    if (field == CropField::Name) {
      SetEntryRules(e, QStringLiteral(".*"), length);
    } else if (field == CropField::PlantingDate) {
      // Day and month take one or two digits each.
      e->setInputMask(QStringLiteral("00/00"));
      e->setFixedWidth(valueWidth);
    } else {
      e->setAlignment(Qt::AlignRight);
      e->setFixedWidth(valueWidth);
      // A length of 0 makes the field display-only: no focus, no entry rules and, below, no edit
      // connections.
      if (length == 0) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
      } else {
        SetEntryRules(e, rule.integer ? QStringLiteral("[0-9\\-]*") : QStringLiteral("[0-9.\\-]*"),
                      length);
      }
      QPalette palette = e->palette();
      // Non-name fields are coloured like their curve in the sketch.
      palette.setColor(QPalette::Text, InkColour(CropInkOf(field, dry_)));
      e->setPalette(palette);
    }
    edits_[static_cast<size_t>(field)] = e;
    // Read-only fields get no signal connections and are left out of the tab order below.
    if (e->isReadOnly()) continue;
    if (field == CropField::PlantingDate) {
      connect(e, &QLineEdit::editingFinished, this, [this] { DateExit(); });
    } else {
      // A typed change marks the crop changed before the field is left.
      connect(e, &QLineEdit::textEdited, this, [this] {
        ws_.session.UserEdited(DataKind::Crop);
        shell_.CommandsChanged();
      });
      connect(e, &QLineEdit::editingFinished, this, [this, field] { FieldExit(field); });
    }
    // Moving on with Return ends the editing, which runs the exit handler.
    connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
  }
  // Chains the editable fields into a tab order that follows CropFieldsOf.
  QWidget* previous = nullptr;
  for (CropField field : CropFieldsOf(dry_)) {
    QLineEdit* e = Field(field);
    if (e->isReadOnly()) continue;
    if (previous) QWidget::setTabOrder(previous, e);
    previous = e;
  }
}

QLabel* TCropDataForm::Caption(QWidget* body, Msg text) const {
  auto* label = WithTextId(new QLabel(body), ws_, text);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

TCropDataForm::Body TCropDataForm::MakeBody(std::function<void(QPainter&)> paint) {
  // The canvas comes first, because the fields, RowLabel and Caption all use it as their parent.
  canvas_ = new CropCanvas;
  canvas_->paintCurves = std::move(paint);
  MakeFields(canvas_);
  auto* outer = new QVBoxLayout(canvas_);
  outer->setContentsMargins(10, 8, 10, 10);
  // NameLine needs the fields already made, since it places Name, PlantingDate and Harvest.
  Body body{NameLine(canvas_), new QGridLayout};
  outer->addLayout(body.top);
  outer->addSpacing(8);
  body.grid->setHorizontalSpacing(8);
  body.grid->setVerticalSpacing(3);
  outer->addLayout(body.grid);
  auto* addToLibrary = WithTextId(new QPushButton(canvas_), ws_, Msg::GuiAddToLibrary);
  addToLibrary->setObjectName(QStringLiteral("AddToLibraryButton"));
  connect(addToLibrary, &QPushButton::clicked, this, [this] {
    // Stores the focused field's typing before the crop is added.
    Commit();
    AddCropToMyLibrary(ws_);
  });
  outer->addSpacing(8);
  outer->addWidget(addToLibrary, 0, Qt::AlignRight);
  outer->addStretch(1);
  setWidget(canvas_);
  return body;
}

void TCropDataForm::RowLabel(QGridLayout* grid, int row, Msg first, Msg second) {
  auto* label = new QLabel(canvas_);
  // Msg::Count_ is the marker for no second part.
  if (second != Msg::Count_)
    SetTextId(label, ws_, {first, second});
  else
    SetTextId(label, ws_, first);
  grid->addWidget(label, row, 0);
}

void TCropDataForm::Put(QGridLayout* grid, CropField field, int row, int column,
                        Qt::Alignment align, int span) {
  grid->addWidget(Field(field), row, column, 1, span, align);
}

QHBoxLayout* TCropDataForm::NameLine(QWidget* body) {
  auto* row = new QHBoxLayout;
  QLineEdit* name = Field(CropField::Name);
  name->setMinimumWidth(name->fontMetrics().horizontalAdvance(QStringLiteral("M")) * 16);
  row->addWidget(WithTextId(new QLabel(body), ws_, Msg::CropName));
  row->addWidget(name, 1);
  row->addSpacing(16);
  dateLabel_ = new QLabel(body);
  row->addWidget(dateLabel_);
  row->addWidget(Field(CropField::PlantingDate));
  row->addSpacing(16);
  row->addWidget(WithTextId(new QLabel(body), ws_, Msg::CropHarvest));
  row->addWidget(Field(CropField::Harvest));
  return row;
}

void TCropDataForm::Refresh() {
  filling_ = true;
  for (size_t i = 0; i < edits_.size(); ++i) {
    // Fields of the other crop kind were never made and stay nullptr.
    if (!edits_[i]) continue;
    SetEntryText(edits_[i], QStd(CropFieldText(ws_, static_cast<CropField>(i))));
    edits_[i]->setModified(false);
  }
  filling_ = false;
  // Called after filling_ is reset; it also updates the caption and repaints the canvas.
  ShowDerived();
}

void TCropDataForm::ShowDerived() {
  for (CropField f : {CropField::TotalDays, CropField::Harvest})
    Field(f)->setText(QStd(CropFieldText(ws_, f)));
  dateLabel_->setText(QStd(CropDateLabel(ws_)));
  const Msg kind = dry_ ? Msg::GuiDryCrop : Msg::GuiRice;
  setWindowTitle(QText(ws_, kind) + QStringLiteral(" - ") + QStd(ws_.session.File(DataKind::Crop)));
  // canvas_ is nullptr before MakeBody; the update repaints the sketch from the current geometry.
  if (canvas_) canvas_->update();
}

void TCropDataForm::FieldExit(CropField field) {
  QLineEdit* e = Field(field);
  if (filling_ || !e->isModified()) return;
  e->setModified(false);
  CropFieldEdited(ws_, field, e->text().toStdString());
  // Shows what the record holds after the edit, so the field matches the stored value, not the raw
  // typing.
  SetEntryText(e, QStd(CropFieldText(ws_, field)));
  ShowDerived();
  shell_.CommandsChanged();
}

void TCropDataForm::DateExit() {
  QLineEdit* e = Field(CropField::PlantingDate);
  if (filling_ || !e->isModified()) return;
  e->setModified(false);
  CropPlantingDateEdited(ws_, e->text().toStdString());
  e->setText(QStd(CropFieldText(ws_, CropField::PlantingDate)));
  ShowDerived();
  shell_.CommandsChanged();
}

void TCropDataForm::Commit() {
  QWidget* focus = focusWidget();
  // The date has its own exit handler, so it is checked before the general loop.
  if (focus == Field(CropField::PlantingDate)) {
    DateExit();
    return;
  }
  for (size_t i = 0; i < edits_.size(); ++i)
    if (edits_[i] && edits_[i] == focus) FieldExit(static_cast<CropField>(i));
}

void TCropDataForm::SetCurvePen(QPainter& painter, CropInk ink) {
  painter.setPen(QPen(InkColour(ink), 2, Qt::SolidLine));
}

int TCropDataForm::Between(CropField left, CropField right) const {
  // The midpoint of the gap; for example, a right edge of 100 and a left edge of 140 give 120.
  return (Field(left)->geometry().right() + Field(right)->geometry().left()) / 2;
}

int TCropDataForm::MidHeight(CropField field) const {
  return Field(field)->geometry().center().y();
}

}  // namespace vsk
