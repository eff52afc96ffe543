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
#include "ui/base/vsktablemodel.h"
#include "ui/base/vsktablewindow.h"
#include "ui/shell/vskmain.h"

namespace vsk {

namespace {

QLineEdit* NumberEdit(QWidget* parent, int maxLength, const char* name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(name));
  SetEntryRules(e, QStringLiteral("[0-9.\\-]*"), maxLength);
  e->setAlignment(Qt::AlignRight);
  e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 8);
  return e;
}

QLineEdit* NameEdit(QWidget* parent, const char* name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(name));
  SetEntryRules(e, QStringLiteral(".*"), 20);
  return e;
}

}  // namespace

TPMClimateForm::TPMClimateForm(TMainForm& main, WindowSlot slot, int etoKind)
    : TEtoDataForm(main, slot, etoKind), sheet_(std::make_unique<ClimateSheet>(ws_, etoKind)) {
  auto* body = new QWidget;
  auto* outer = new QVBoxLayout(body);
  outer->setContentsMargins(6, 6, 6, 6);
  outer->addWidget(BuildStation(body));
  sheetTable_ = new SheetTable(ws_, *sheet_, body);
  sheetTable_->Table()->setObjectName(QStringLiteral("ClimateAliGrid"));
  if (sheetTable_->Tabs()) sheetTable_->Tabs()->setObjectName(QStringLiteral("dayetopmtabcontrol"));
  connect(sheetTable_, &SheetTable::dataEdited, this, [this] { Edited(); });
  connect(sheetTable_, &SheetTable::currentCellChanged, this, [this] { main_.CommandsChanged(); });
  connect(sheetTable_->Table(), &QTableView::doubleClicked, this,
          [this] { RestoreDesignSizeAndCentre(); });
  outer->addWidget(sheetTable_, 1);
  setWidget(body);

  for (QLineEdit* e : {country_, station_, altitude_, latitude_, longitude_, year_}) {
    if (!e) continue;
    e->installEventFilter(this);
    connect(e, &QLineEdit::textEdited, this, [this] {
      ws_.session.UserEdited(DataKind::Climate);
      main_.CommandsChanged();
    });
    connect(e, &QLineEdit::editingFinished, this, [this, e] { StationExit(e); });
    connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
  }
  connect(latList_, &QComboBox::currentIndexChanged, this, [this] { ListChanged(latList_); });
  connect(longList_, &QComboBox::currentIndexChanged, this, [this] { ListChanged(longList_); });

  FixEstimatedWind(ws_, etoKind);
  Refresh();
  sheetTable_->setMinimumSize(sheetTable_->TableSize());
}

QWidget* TPMClimateForm::BuildStation(QWidget* body) {
  auto* box = new QWidget(body);
  auto* station = new QGridLayout(box);
  station->setContentsMargins(0, 0, 0, 0);
  station->setHorizontalSpacing(6);
  auto label = [&](Msg id) { return new QLabel(QText(ws_, id), box); };
  country_ = NameEdit(box, "CountryEdit");
  station_ = NameEdit(box, "StationEdit");
  altitude_ = NumberEdit(box, 6, "AltitudeRealEdit");
  latitude_ = NumberEdit(box, 5, "LatRealEdit");
  longitude_ = NumberEdit(box, 5, "LongRealEdit");
  latList_ = new QComboBox(box);
  latList_->setObjectName(QStringLiteral("LatComboBox"));
  latList_->addItems({QText(ws_, Msg::OutNorth), QText(ws_, Msg::OutSouth)});
  longList_ = new QComboBox(box);
  longList_->setObjectName(QStringLiteral("LongComboBox"));
  longList_->addItems({QText(ws_, Msg::OutEast), QText(ws_, Msg::OutWestText)});
  station->addWidget(label(Msg::OutCountry), 0, 0);
  station->addWidget(country_, 0, 1, 1, 3);
  station->addWidget(label(Msg::OutStation), 0, 4);
  station->addWidget(station_, 0, 5, 1, 4);
  station->addWidget(label(Msg::OutAltitude), 1, 0);
  auto* alt = new QHBoxLayout;
  alt->addWidget(altitude_);
  alt->addWidget(label(Msg::OutAltitudeUnit));
  station->addLayout(alt, 1, 1);
  station->addWidget(label(Msg::OutLatitude), 1, 2);
  station->addWidget(latitude_, 1, 3);
  station->addWidget(latList_, 1, 4);
  station->addWidget(label(Msg::OutLongitude), 1, 5);
  station->addWidget(longitude_, 1, 6);
  station->addWidget(longList_, 1, 7);
  if (etoKind_ == kClimateDayWindow) {
    year_ = NumberEdit(box, 4, "EtoYearIntEdit");
    station->addWidget(label(Msg::OutYear), 0, 9);
    station->addWidget(year_, 0, 10);
  }
  station->setColumnStretch(11, 1);
  return box;
}

TPMClimateForm::~TPMClimateForm() {
  // The fields and the table go down after this object stopped being a TPMClimateForm: a
  // field that loses the focus then must not reach the exit handling any more.
  for (QObject* child : findChildren<QObject*>()) {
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
      return country_;
    case StationField::Station:
      return station_;
    case StationField::Altitude:
      return altitude_;
    case StationField::Latitude:
      return latitude_;
    case StationField::Longitude:
      return longitude_;
  }
  return nullptr;
}

QWidget* TPMClimateForm::CellEditor() const {
  return sheetTable_->CellEditor();
}

int TPMClimateForm::CurrentTab() const {
  return sheetTable_->CurrentTab();
}

// A station field shows the record's value; the whole text, whatever the typing limit.
void TPMClimateForm::ShowStationField(QLineEdit* e) {
  const TClimateData& d = ws_.climate.Data;
  QString text;
  if (e == country_) text = QStd(d.Country);
  if (e == station_) text = QStd(d.Station);
  if (e == altitude_) text = QStd(RealToText(0, d.Altitude));
  if (e == latitude_) text = QStd(RealToText(2, d.Latitude));
  if (e == longitude_) text = QStd(RealToText(2, d.Longitude));
  if (e == year_)
    text = ws_.climate.EToYear == MissingInt ? QString() : QStd(IntToText(ws_.climate.EToYear));
  SetEntryText(e, text);
  e->setModified(false);
}

void TPMClimateForm::ShowStation() {
  const TClimateData& d = ws_.climate.Data;
  filling_ = true;
  for (QLineEdit* e : {country_, station_, altitude_, latitude_, longitude_, year_})
    if (e) ShowStationField(e);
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
  main_.CommandsChanged();
}

void TPMClimateForm::CellEdited(int row, int column, const QString& text) {
  sheetTable_->CellEdited(row, column, text);
}

void TPMClimateForm::StationExit(QLineEdit* edit) {
  if (filling_ || !edit->isModified()) return;
  edit->setModified(false);
  const std::string text = edit->text().toStdString();
  bool clear = false;
  if (edit == country_)
    StationTextEdited(ws_, StationField::Country, text);
  else if (edit == station_)
    StationTextEdited(ws_, StationField::Station, text);
  else if (edit == altitude_)
    clear = StationNumberEdited(ws_, StationField::Altitude, text);
  else if (edit == latitude_)
    clear = StationNumberEdited(ws_, StationField::Latitude, text);
  else if (edit == longitude_)
    clear = StationNumberEdited(ws_, StationField::Longitude, text);
  else if (edit == year_)
    clear = EtoYearEdited(ws_, text);
  if (clear) edit->clear();
  if (edit != country_ && edit != station_ && edit != year_) Refresh();
  Edited();
}

void TPMClimateForm::ListChanged(QComboBox* list) {
  if (filling_) return;
  HemisphereChanged(ws_, list == latList_ ? StationField::Latitude : StationField::Longitude,
                    list->currentIndex() == 1);
  Refresh();
  Edited();
}

bool TPMClimateForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    // A station field is filled again from the record when it receives the focus.
    auto* e = qobject_cast<QLineEdit*>(watched);
    if (e && !e->isModified()) {
      filling_ = true;
      ShowStationField(e);
      filling_ = false;
    }
  }
  return TEtoDataForm::eventFilter(watched, event);
}

void TPMClimateForm::Commit() {
  if (sheetTable_->Editing()) {
    sheetTable_->Commit();
    return;
  }
  if (auto* e = qobject_cast<QLineEdit*>(focusWidget())) StationExit(e);
}

bool TPMClimateForm::EstimateAvailable() const {
  return sheetTable_->EstimateAvailable();
}

void TPMClimateForm::EstimateCurrentCell() {
  Commit();
  sheetTable_->EstimateCurrentCell();
}

TMonthEToPMForm::TMonthEToPMForm(TMainForm& main)
    : TPMClimateForm(main, WindowSlot::MonthEToPM, kClimateMonthWindow) {}

TDecEToPMForm::TDecEToPMForm(TMainForm& main)
    : TPMClimateForm(main, WindowSlot::DecEToPM, kClimateDecadeWindow) {}

TDayEToPMForm::TDayEToPMForm(TMainForm& main)
    : TPMClimateForm(main, WindowSlot::DayEToPM, kClimateDayWindow) {}

}  // namespace vsk
