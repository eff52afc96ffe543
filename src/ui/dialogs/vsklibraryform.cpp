/*
 * Shows a searchable crop or soil library, read once into library_ when the form is built. Each
 * edit of the search box reruns FillList, which lists the entries matching the typed words and
 * selects the first. Each change of the current row reruns ShowValues, which renders the chosen
 * entry as an HTML table followed by its unfilled fields and its source. List items carry only the
 * entry's name, and SelectedCrop and SelectedSoil look that name up again in library_. The two
 * free functions at the end add the session's crop or soil to the user's library folder once it is
 * complete.
 */
#include "ui/dialogs/vsklibraryform.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "core/vskdatafile.h"
#include "core/vskworkspace.h"
#include "crop/vskcropsoilcalc.h"
#include "ui/base/vskqtext.h"
#include "ui/base/vsktextid.h"

namespace vsk {

namespace {

// MissingReal shows as "-"; other values use fixed decimals, so 1.2 with 2 decimals gives "1.20".
QString Value(double v, int decimals = 2) {
  return v == MissingReal ? QStringLiteral("-") : QString::number(v, 'f', decimals);
}

QString Value(int v) {
  return v == MissingInt ? QStringLiteral("-") : QString::number(v);
}

// Only the label is escaped here. Values are inserted as given, so callers escape any text values
// themselves.
QString Row(const QString& label, const QStringList& values) {
  QString row = QStringLiteral("<tr><td>") + label.toHtmlEscaped() + QStringLiteral("</td>");
  for (const QString& v : values) row += QStringLiteral("<td align=\"right\">") + v + "</td>";
  return row + QStringLiteral("</tr>");
}

// The text of the library's skipped files and entries, one line each.
QString ProblemsText(const Workspace& ws, const Library& library) {
  QStringList lines;
  for (const LibraryProblem& p : library.problems) {
    if (p.wholeFile) {
      const std::string where = p.line ? "line " + std::to_string(p.line) + ": " : std::string();
      lines << QStd(FormatText(ws.text(Msg::LibraryFileSkipped), {p.file, where + p.reason}));
    } else {
      lines << QStd(FormatText(ws.text(Msg::LibraryEntrySkipped),
                               {p.file, std::to_string(p.line), p.reason}));
    }
  }
  // The lines are joined with "\r" separators.
  return lines.join(QStringLiteral("\r"));
}

}  // namespace

TLibraryForm::TLibraryForm(Workspace& ws, bool crops, QWidget* parent)
    : QDialog(parent), ws_(ws), crops_(crops), library_(ReadLibrary(LibraryFolders())) {
  setObjectName(QStringLiteral("LibraryForm"));
  SetTitleId(this, ws_, crops ? Msg::GuiCropLibrary : Msg::GuiSoilLibrary);
  auto* layout = new QVBoxLayout(this);
  auto* label = WithTextId(new QLabel(this), ws_, Msg::GuiLibrarySearch);
  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("LibrarySearchEdit"));
  label->setBuddy(search_);
  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(search_);
  layout->addLayout(row);
  auto* sides = new QHBoxLayout;
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("LibraryList"));
  values_ = new QTextBrowser(this);
  values_->setObjectName(QStringLiteral("LibraryValues"));
  // The entry list and the values view share the width equally.
  sides->addWidget(list_, 1);
  sides->addWidget(values_, 1);
  layout->addLayout(sides, 1);
  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons_);
  resize(820, 480);

  // Connected before the first FillList, so the initial fill already drives ShowValues through the
  // row change.
  connect(search_, &QLineEdit::textChanged, this, [this] { FillList(); });
  connect(list_, &QListWidget::currentRowChanged, this, [this] { ShowValues(); });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  FillList();
  // Skipped files and entries are reported in a single warning, after the list is filled.
  if (!library_.problems.empty()) ws_.ui.warning(ProblemsText(ws_, library_).toStdString());
}

void TLibraryForm::FillList() {
  std::vector<std::string> words;
  // The search text is split on spaces with empty parts dropped; "  maize  dry " yields two words.
  for (const QString& w : search_->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
    words.push_back(w.toStdString());
  list_->clear();
  // The visible text is for display only; the user data holds the entry name used for lookups.
  auto add = [this](const std::string& name, const QString& text) {
    auto* item = new QListWidgetItem(text, list_);
    item->setData(Qt::UserRole, QStd(name));
  };
  if (crops_) {
    for (const LibraryCrop* c : SearchCrops(library_, words)) {
      QString text = QStd(c->crop);
      // The list text is built as "crop, region (planting)", leaving out whichever parts are
      // empty.
      if (!c->region.empty()) text += QStringLiteral(", ") + QStd(c->region);
      if (!c->planting.empty()) text += QStringLiteral(" (") + QStd(c->planting) + ")";
      add(c->name, text);
    }
  } else {
    for (const LibrarySoil* s : SearchSoils(library_, words)) add(s->name, QStd(s->soil));
  }
  // Selecting the first match shows its values and enables OK. ShowValues still runs when nothing
  // matched, so that OK is disabled and the view emptied.
  if (list_->count() > 0) list_->setCurrentRow(0);
  ShowValues();
}

const LibraryCrop* TLibraryForm::SelectedCrop() const {
  const QListWidgetItem* item = list_->currentItem();
  // This returns nullptr in soil mode or when no item is current.
  if (!crops_ || !item) return nullptr;
  return FindCrop(library_, item->data(Qt::UserRole).toString().toStdString());
}

const LibrarySoil* TLibraryForm::SelectedSoil() const {
  const QListWidgetItem* item = list_->currentItem();
  if (crops_ || !item) return nullptr;
  return FindSoil(library_, item->data(Qt::UserRole).toString().toStdString());
}

namespace {

// A field the entry leaves empty, named as the crop or soil window names it: the label and,
// for a value per stage, the stage ("Kc (mid-season)"). A column the windows do not show
// keeps its name in the library file.
QString FieldLabel(const Workspace& ws, const std::string& key) {
  struct Field {
    const char* key;
    Msg label;
    Msg stage;
  };
  // Msg::Count_ serves only as the "no stage" marker; it is compared against, never looked up as a
  // text.
  constexpr Msg kNone = Msg::Count_;
  static constexpr Field kFields[] = {
      {"initial_days", Msg::CropStage, Msg::CropInitial},
      {"development_days", Msg::CropStage, Msg::CropDevelopment},
      {"mid_days", Msg::CropStage, Msg::CropMidSeason},
      {"late_days", Msg::CropStage, Msg::CropLateSeason},
      {"kc_ini", Msg::CropKc, Msg::CropInitial},
      {"kc_mid", Msg::CropKc, Msg::CropMidSeason},
      {"kc_end", Msg::CropKc, Msg::CropLateSeason},
      {"root_initial_m", Msg::CropRootingDepth, Msg::CropInitial},
      {"root_max_m", Msg::CropRootingDepth, Msg::CropMidSeason},
      {"p_ini", Msg::CropCritDepletion, Msg::CropInitial},
      {"p_mid", Msg::CropCritDepletion, Msg::CropMidSeason},
      {"p_late", Msg::CropCritDepletion, Msg::CropLateSeason},
      {"ky_ini", Msg::CropYieldResponse, Msg::CropInitial},
      {"ky_dev", Msg::CropYieldResponse, Msg::CropDevelopment},
      {"ky_mid", Msg::CropYieldResponse, Msg::CropMidSeason},
      {"ky_late", Msg::CropYieldResponse, Msg::CropLateSeason},
      {"ky_season", Msg::CropYieldResponse, Msg::CropTotal},
      {"nursery_days", Msg::CropStage, Msg::CropNursery},
      {"kc_nursery", Msg::CropKc, Msg::CropNursery},
      {"kc_dry_nursery", Msg::CropKcDry, Msg::CropNursery},
      {"nursery_area_percent", Msg::CropNurseryArea, kNone},
      {"kc_dry_land_preparation", Msg::CropKcDry, Msg::CropLandPrep},
      {"land_preparation_days", Msg::CropStage, Msg::CropLandPrep},
      {"puddling_days", Msg::CropStage, Msg::CropPuddling},
      {"kc_land_preparation", Msg::CropKc, Msg::CropLandPrep},
      {"total_available_moisture_mm_per_m", Msg::SoilTotalAvail, kNone},
      {"max_infiltration_mm_per_day", Msg::SoilMaxInfiltration, kNone},
      {"max_root_depth_cm", Msg::SoilMaxRootDepth, kNone},
      {"initial_depletion_percent", Msg::SoilInitialDepletion, kNone},
  };
  // The first matching key wins. For example, "kc_mid" becomes the trimmed Kc label followed by "
  // (" and the mid-season text and ")". A key not in the table shows as it is.
  for (const Field& f : kFields) {
    if (key != f.key) continue;
    QString text = QText(ws, f.label).trimmed();
    if (f.stage != kNone) text += QStringLiteral(" (") + QText(ws, f.stage) + QLatin1Char(')');
    return text;
  }
  return QStd(key);
}

QString FieldLabels(const Workspace& ws, const std::vector<std::string>& keys) {
  QStringList labels;
  for (const std::string& key : keys) labels << FieldLabel(ws, key);
  return labels.join(QStringLiteral(", "));
}

}  // namespace

void TLibraryForm::ShowValues() {
  // OK is enabled exactly when an item is current.
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(list_->currentItem() != nullptr);
  QString html = QStringLiteral("<table cellspacing=\"4\">");
  std::string source;
  std::vector<std::string> missing;
  if (const LibraryCrop* c = SelectedCrop()) {
    auto t = [this](Msg id) { return QText(ws_, id); };
    html += Row(t(Msg::CropName), {QStd(c->crop).toHtmlEscaped()});
    html += Row(t(Msg::CropPlantingDate), {QStd(c->planting).toHtmlEscaped()});
    html += Row(t(Msg::CropStage) + " " + t(Msg::CropDays),
                {Value(c->stageDays[0]), Value(c->stageDays[1]), Value(c->stageDays[2]),
                 Value(c->stageDays[3])});
    // The three Kc values leave the second column empty, so they line up under the initial,
    // mid-season and late-season stage columns of the row above.
    html += Row(t(Msg::CropKc), {Value(c->kc[0]), QString(), Value(c->kc[1]), Value(c->kc[2])});
    // The dry Kc row appears only for rice entries.
    if (c->rice)
      html += Row(t(Msg::CropKcDry),
                  {Value(c->kcDry[0]), QString(), Value(c->kcDry[1]), Value(c->kcDry[2])});
    html += Row(t(Msg::CropRootingDepth) + " " + t(Msg::CropMetres),
                {Value(c->rootDepthM[0]), Value(c->rootDepthM[1])});
    // The second depletion value is not shown; its column stays empty.
    html += Row(t(Msg::CropCritDepletion), {Value(c->depletion[0]), QString(),
                                            Value(c->depletion[2]), Value(c->depletion[3])});
    // Yield response has five values: one per stage plus a fifth column beyond the four stage
    // columns.
    html += Row(t(Msg::CropYieldResponse), {Value(c->ky[0]), Value(c->ky[1]), Value(c->ky[2]),
                                            Value(c->ky[3]), Value(c->ky[4])});
    html += Row(t(Msg::CropHeightRice), {QString(), QString(), Value(c->heightM)});
    source = c->source;
    missing = MissingCropFields(*c);
  } else if (const LibrarySoil* s = SelectedSoil()) {
    html += Row(QText(ws_, Msg::SoilName), {QStd(s->soil).toHtmlEscaped()});
    html += Row(QText(ws_, Msg::SoilTotalAvail), {Value(s->totalAvailMoisture, 1)});
    html += Row(QText(ws_, Msg::SoilMaxInfiltration), {Value(s->maxInfiltration)});
    html += Row(QText(ws_, Msg::SoilMaxRootDepth), {Value(s->maxRootDepth)});
    html += Row(QText(ws_, Msg::SoilInitialDepletion), {Value(s->initialDepletion)});
    source = s->source;
    missing = MissingSoilFields(*s);
  }
  html += QStringLiteral("</table>");
  // The unfilled fields are named by FieldLabels and escaped as a whole after joining.
  if (!missing.empty())
    html += QStringLiteral("<p><b>") + QText(ws_, Msg::GuiLibraryToFill).toHtmlEscaped() +
            QStringLiteral(":</b> ") + FieldLabels(ws_, missing).toHtmlEscaped() +
            QStringLiteral("</p>");
  if (!source.empty())
    html += QStringLiteral("<p><b>") + QText(ws_, Msg::GuiLibrarySource).toHtmlEscaped() +
            QStringLiteral(":</b> ") + QStd(source).toHtmlEscaped() + QStringLiteral("</p>");
  values_->setHtml(html);
}

namespace {

// This works for crop and soil entries alike, needing only `name`. Success names the new entry,
// and failure shows the error text AddToLibraryFolder filled in.
template <typename Entry>
void AddToMyLibrary(Workspace& ws, const Entry& entry) {
  std::string error;
  if (AddToLibraryFolder(UserLibraryFolder(), entry, error))
    ws.ui.information(FormatText(ws.text(Msg::LibraryAdded), {entry.name}));
  else
    ws.ui.error(FormatText(ws.text(Msg::LibraryAddError), {error}));
}

}  // namespace

void AddCropToMyLibrary(Workspace& ws) {
  // An incomplete crop stops here without adding anything.
  if (!CropDataComplete(ws, 1, ws.crop)) return;
  // The library is read afresh here, so the new name is chosen against the folders' current
  // contents.
  const std::string name = NewLibraryName(ReadLibrary(LibraryFolders()), ws.crop.CropName);
  AddToMyLibrary(ws, LibraryCropOf(ws.crop, ws.session.CropIsDry, name));
}

void AddSoilToMyLibrary(Workspace& ws) {
  if (!SoilDataComplete(ws, 1)) return;
  const std::string name = NewLibraryName(ReadLibrary(LibraryFolders()), ws.soil.SoilName);
  AddToMyLibrary(ws, LibrarySoilOf(ws.soil, name));
}

}  // namespace vsk
