/*
 * Keeps line edits for the station data in step with ws_.climate. Make creates an edit with its
 * rules from kRules and wires its signals. Show and ShowField write the record's values under
 * filling_. Exit runs from editingFinished or from CommitFocused and hands modified text to the
 * climate edit functions, then emits stored. The modified flag links them: displaying clears it,
 * typing sets it, and only a modified field is stored.
 */
#include "ui/windows/climate/vskstationfields.h"

#include <QEvent>
#include <QLineEdit>

#include "core/vskglobal.h"
#include "core/vskworkspace.h"
#include "ui/base/vskentryvalidator.h"
#include "ui/base/vskqtext.h"

namespace vsk {

namespace {

struct FieldRule {
  const char* name;
  int maxLength;
  bool number;
};

// Indexed by Field, so the order must match the enum: Country, Station, Altitude, Latitude,
// Longitude, Year.
constexpr FieldRule kRules[StationFields::Count] = {
    {"CountryEdit", 20, false}, {"StationEdit", 20, false}, {"AltitudeRealEdit", 6, true},
    {"LatRealEdit", 5, true},   {"LongRealEdit", 5, true},  {"EtoYearIntEdit", 4, true}};

}  // namespace

StationFields::~StationFields() {
  for (QLineEdit* e : edits_)
    if (e) {
      e->disconnect(this);
      e->removeEventFilter(this);
    }
}

QLineEdit* StationFields::Make(Field field, QWidget* parent) {
  const FieldRule& rule = kRules[field];
  auto* e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(rule.name));
  // Number fields accept only digits, a point and a minus; every field is limited to
  // rule.maxLength characters.
  SetEntryRules(e, rule.number ? QStringLiteral("[0-9.\\-]*") : QStringLiteral(".*"),
                rule.maxLength);
  if (rule.number) {
    e->setAlignment(Qt::AlignRight);
    // The same width for every number field: eight zeros plus 8 pixels.
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 8);
  }
  e->installEventFilter(this);
  connect(e, &QLineEdit::textEdited, this, [this] {
    ws_.session.UserEdited(DataKind::Climate);
    emit typed();
  });
  connect(e, &QLineEdit::editingFinished, this, [this, field] { Exit(field); });
  // The new focus ends the editing; Exit has already cleared the modified flag, so a second
  // editingFinished stores nothing.
  connect(e, &QLineEdit::returnPressed, e, [e] { e->nextInFocusChain()->setFocus(); });
  edits_[field] = e;
  return e;
}

// A field shows the record's value whole, whatever its typing limit.
void StationFields::ShowField(Field field) {
  QLineEdit* e = edits_[field];
  if (!e) return;
  const TClimateData& d = ws_.climate.Data;
  QString text;
  switch (field) {
    case Country:
      text = QStd(d.Country);
      break;
    case Station:
      text = QStd(d.Station);
      break;
    case Altitude:
      // The altitude is shown with 0 decimals, and the latitude and longitude with 2.
      text = QStd(RealToText(0, d.Altitude));
      break;
    case Latitude:
      text = QStd(RealToText(2, d.Latitude));
      break;
    case Longitude:
      text = QStd(RealToText(2, d.Longitude));
      break;
    default:
      // A year of MissingInt shows as an empty field.
      text = ws_.climate.EToYear == MissingInt ? QString() : QStd(IntToText(ws_.climate.EToYear));
      break;
  }
  filling_ = true;
  SetEntryText(e, text);
  // A displayed value is not a user change, so leaving the field does not store it back.
  e->setModified(false);
  filling_ = false;
}

void StationFields::Show() {
  for (int f = 0; f < Count; ++f) ShowField(static_cast<Field>(f));
}

void StationFields::Exit(Field field) {
  QLineEdit* e = edits_[field];
  // Tabbing through an untouched field stores nothing.
  if (filling_ || !e || !e->isModified()) return;
  // Cleared before storing, so a repeated editingFinished for the same change returns early.
  e->setModified(false);
  const std::string text = e->text().toStdString();
  bool clear = false;
  switch (field) {
    case Country:
      StationTextEdited(ws_, StationField::Country, text);
      break;
    case Station:
      StationTextEdited(ws_, StationField::Station, text);
      break;
    case Altitude:
      clear = StationNumberEdited(ws_, StationField::Altitude, text);
      break;
    case Latitude:
      clear = StationNumberEdited(ws_, StationField::Latitude, text);
      break;
    case Longitude:
      clear = StationNumberEdited(ws_, StationField::Longitude, text);
      break;
    default:
      clear = EtoYearEdited(ws_, text);
      break;
  }
  // When the edit function returns true, the field is emptied instead of keeping the typed text.
  if (clear) e->clear();
  // Only altitude, latitude and longitude report recomputed as true.
  emit stored(field == Altitude || field == Latitude || field == Longitude);
}

bool StationFields::CommitFocused(QWidget* focus) {
  for (int f = 0; f < Count; ++f)
    if (edits_[f] && edits_[f] == focus) {
      Exit(static_cast<Field>(f));
      return true;
    }
  return false;
}

bool StationFields::eventFilter(QObject* watched, QEvent* event) {
  // A field is filled again from the record when it receives the focus.
  if (event->type() == QEvent::FocusIn)
    for (int f = 0; f < Count; ++f)
      if (edits_[f] == watched && !edits_[f]->isModified()) ShowField(static_cast<Field>(f));
  return QObject::eventFilter(watched, event);
}

}  // namespace vsk
