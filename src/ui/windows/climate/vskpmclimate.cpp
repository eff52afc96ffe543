/*
 * Builds the Penman-Monteith climate windows for monthly, decade and daily data: station fields
 * with north/south and east/west lists above a sheet table over a ClimateSheet of the window's
 * kind. Field edits arrive through StationFields; those that change altitude, latitude or
 * longitude carry recomputed and redraw the whole window. Hemisphere changes go through
 * HemisphereChanged and also redraw. Every stored change ends in Edited, which retitles the window
 * and notifies the shell. The accessors for tests forward to the sheet table or to StationFields.
 */
#include "ui/windows/climate/vskpmclimate.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

#include "core/vskglobal.h"
#include "core/vskworkspace.h"
#include "ui/base/vskentryvalidator.h"
#include "ui/base/vskqtext.h"
#include "ui/base/vskshell.h"
#include "ui/base/vsktablemodel.h"
#include "ui/base/vsktablewindow.h"
#include "ui/base/vsktextid.h"

namespace vsk {

TPMClimateForm::TPMClimateForm(Shell& shell, WindowSlot slot, int etoKind)
    : TEtoDataForm(shell, slot, etoKind),
      sheet_(std::make_unique<ClimateSheet>(ws_, etoKind)),
      fields_(new StationFields(ws_, this)) {
  auto* body = new QWidget;
  auto* outer = new QVBoxLayout(body);
  outer->setContentsMargins(6, 6, 6, 6);
  outer->addWidget(BuildStation(body));
  sheetTable_ = MakeSheetTable(*sheet_, body, "ClimateAliGrid", [this] { Edited(); });
  // Guarded because Tabs() may return nullptr for a sheet table without tabs.
  if (sheetTable_->Tabs()) sheetTable_->Tabs()->setObjectName(QStringLiteral("dayetopmtabcontrol"));
  outer->addWidget(sheetTable_, 1);
  setWidget(body);

  connect(fields_, &StationFields::typed, this, [this] { shell_.CommandsChanged(); });
  // recomputed is true for altitude, latitude and longitude, which change computed values, so the
  // table is redrawn and not just the caption.
  connect(fields_, &StationFields::stored, this, [this](bool recomputed) {
    if (recomputed) Refresh();
    Edited();
  });
  // These signals also fire when ShowStation sets the lists from the record; filling_ makes
  // ListChanged ignore those.
  connect(latList_, &QComboBox::currentIndexChanged, this, [this] { ListChanged(latList_); });
  connect(longList_, &QComboBox::currentIndexChanged, this, [this] { ListChanged(longList_); });

  // Applied before the first Refresh, so the first display already reflects its effect on the
  // workspace.
  FixEstimatedWind(ws_, etoKind);
  Refresh();
}

QWidget* TPMClimateForm::BuildStation(QWidget* body) {
  auto* box = new QWidget(body);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(6);
  auto label = [&](Msg id) { return WithTextId(new QLabel(box), ws_, id); };
  QLineEdit* country = fields_->Make(StationFields::Country, box);
  QLineEdit* station = fields_->Make(StationFields::Station, box);
  QLineEdit* altitude = fields_->Make(StationFields::Altitude, box);
  QLineEdit* latitude = fields_->Make(StationFields::Latitude, box);
  QLineEdit* longitude = fields_->Make(StationFields::Longitude, box);
  // The item order sets the index meaning: 0 is North and 1 is South here, and 0 is East and 1 is
  // West in longList_.
  latList_ = new QComboBox(box);
  latList_->setObjectName(QStringLiteral("LatComboBox"));
  AddItemId(latList_, ws_, Msg::OutNorth);
  AddItemId(latList_, ws_, Msg::OutSouth);
  longList_ = new QComboBox(box);
  longList_->setObjectName(QStringLiteral("LongComboBox"));
  AddItemId(longList_, ws_, Msg::OutEast);
  AddItemId(longList_, ws_, Msg::OutWestText);
  // Row 0 holds the country (columns 1-3) and the station (columns 5-8). Row 1 holds the altitude
  // with its unit, then the latitude and longitude, each followed by its hemisphere list, in
  // columns 1 to 7.
  grid->addWidget(label(Msg::OutCountry), 0, 0);
  grid->addWidget(country, 0, 1, 1, 3);
  grid->addWidget(label(Msg::OutStation), 0, 4);
  grid->addWidget(station, 0, 5, 1, 4);
  grid->addWidget(label(Msg::OutAltitude), 1, 0);
  auto* alt = new QHBoxLayout;
  alt->addWidget(altitude);
  alt->addWidget(label(Msg::OutAltitudeUnit));
  grid->addLayout(alt, 1, 1);
  grid->addWidget(label(Msg::OutLatitude), 1, 2);
  grid->addWidget(latitude, 1, 3);
  grid->addWidget(latList_, 1, 4);
  grid->addWidget(label(Msg::OutLongitude), 1, 5);
  grid->addWidget(longitude, 1, 6);
  grid->addWidget(longList_, 1, 7);
  // Only the daily window gets a year, at the end of row 0; column 11 then stretches so that
  // everything stays packed to the left.
  if (etoKind_ == kClimateDayWindow) {
    grid->addWidget(label(Msg::OutYear), 0, 9);
    grid->addWidget(fields_->Make(StationFields::Year, box), 0, 10);
  }
  grid->setColumnStretch(11, 1);
  return box;
}

TPMClimateForm::~TPMClimateForm() {
  // The fields and the table go down after this object stopped being a TPMClimateForm: a
  // field that loses the focus then must not reach the exit handling any more.
  for (QObject* child : findChildren<QObject*>()) {
    // findChildren searches recursively, so fields nested inside the grid are covered as well as
    // direct children.
    child->disconnect(this);
    child->removeEventFilter(this);
  }
}

ContentTableView* TPMClimateForm::Table() const {
  return sheetTable_->Table();
}

TableContentModel* TPMClimateForm::Model() const {
  return sheetTable_->Model();
}

QTabBar* TPMClimateForm::Tabs() const {
  return sheetTable_->Tabs();
}

QLineEdit* TPMClimateForm::Field(StationField field) const {
  switch (field) {
    case StationField::Country:
      return fields_->Edit(StationFields::Country);
    case StationField::Station:
      return fields_->Edit(StationFields::Station);
    case StationField::Altitude:
      return fields_->Edit(StationFields::Altitude);
    case StationField::Latitude:
      return fields_->Edit(StationFields::Latitude);
    case StationField::Longitude:
      return fields_->Edit(StationFields::Longitude);
  }
  // Reached for values outside the five cases; the year field is reached through YearField
  // instead.
  return nullptr;
}

QWidget* TPMClimateForm::CellEditor() const {
  return sheetTable_->CellEditor();
}

int TPMClimateForm::CurrentTab() const {
  return sheetTable_->CurrentTab();
}

void TPMClimateForm::ShowStation() {
  const TClimateData& d = ws_.climate.Data;
  // Set while the lists are changed programmatically, so their currentIndexChanged does not store
  // anything back.
  filling_ = true;
  fields_->Show();
  // South and West map to index 1, matching the item order built in BuildStation.
  latList_->setCurrentIndex(d.South ? 1 : 0);
  longList_->setCurrentIndex(d.West ? 1 : 0);
  filling_ = false;
}

void TPMClimateForm::Refresh() {
  ShowStation();
  sheetTable_->Show();
  setWindowTitle(CaptionText());
}

void TPMClimateForm::Edited() {
  setWindowTitle(CaptionText());
  shell_.CommandsChanged();
  shell_.ClimateDataEdited();
}

void TPMClimateForm::CellEdited(int row, int column, const QString& text) {
  sheetTable_->CellEdited(row, column, text);
}

void TPMClimateForm::ListChanged(QComboBox* list) {
  if (filling_) return;
  // Index 1 means South for the latitude list and West for the longitude list; for example,
  // picking South passes Latitude and true.
  HemisphereChanged(ws_, list == latList_ ? StationField::Latitude : StationField::Longitude,
                    list->currentIndex() == 1);
  // The record has changed, so the fields and the table are redrawn before the shell is told.
  Refresh();
  Edited();
}

void TPMClimateForm::Commit() {
  if (sheetTable_->Editing()) {
    sheetTable_->Commit();
    return;
  }
  fields_->CommitFocused(focusWidget());
}

bool TPMClimateForm::EstimateAvailable() const {
  return sheetTable_->EstimateAvailable();
}

void TPMClimateForm::EstimateCurrentCell() {
  // A pending edit in the table or in a field is stored first, so the estimate works on the stored
  // values.
  Commit();
  sheetTable_->EstimateCurrentCell();
}

TMonthEToPMForm::TMonthEToPMForm(Shell& shell)
    : TPMClimateForm(shell, WindowSlot::MonthEToPM, kClimateMonthWindow) {}

TDecEToPMForm::TDecEToPMForm(Shell& shell)
    : TPMClimateForm(shell, WindowSlot::DecEToPM, kClimateDecadeWindow) {}

TDayEToPMForm::TDayEToPMForm(Shell& shell)
    : TPMClimateForm(shell, WindowSlot::DayEToPM, kClimateDayWindow) {}

}  // namespace vsk
