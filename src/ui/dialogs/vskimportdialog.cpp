/*
 * Builds the climate-data import dialog as three stacked group boxes with OK, Cancel and Help
 * buttons below. The first box is a table with one row per CSV header name, each row holding a
 * quantity combo and a unit combo. The second is a read-only preview of the first rows, and the
 * third holds altitude and latitude fields. The quantity and unit combos sit in two parallel
 * vectors indexed by column, and changing a quantity refills that column's units through
 * FillUnits. Mapping reads the combos live, while Station returns only what OkClicked stored after
 * both station fields passed their range checks.
 */
#include "ui/dialogs/vskimportdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/vskdatafile.h"
#include "core/vskworkspace.h"
#include "ui/base/vskentryvalidator.h"
#include "ui/base/vskqtext.h"
#include "ui/base/vsktextid.h"
#include "ui/dialogs/vskhelpform.h"

namespace vsk {

namespace {

// The length is passed explicitly, so the view's bytes need not end in a null character.
QString QView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QTableWidgetItem* ReadOnlyItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  // Only ItemIsEnabled is set, so the cell can be neither selected nor edited.
  item->setFlags(Qt::ItemIsEnabled);
  return item;
}

// A table's height for its heading and `rows` rows.
int TableHeight(const QTableWidget* table, int rows) {
  // The sum is heading height plus rows times the default row height plus both frames plus 4
  // pixels. For example, a 24-pixel heading, 30-pixel rows, 6 rows and a 1-pixel frame give 24 +
  // 180 + 2 + 4 = 210.
  return table->horizontalHeader()->sizeHint().height() +
         rows * table->verticalHeader()->defaultSectionSize() + 2 * table->frameWidth() + 4;
}

}  // namespace

TImportDialog::TImportDialog(Workspace& ws, const CsvTable& table, const ImportMapping& mapping,
                             QWidget* parent)
    : QDialog(parent), ws_(ws) {
  setObjectName(QStringLiteral("ImportDialog"));
  SetTitleId(this, ws_, Msg::ImportCaption);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(BuildColumns(table, mapping));
  layout->addWidget(BuildPreview(table));
  layout->addWidget(BuildStation());
  // Buttons of catalogue texts by role: a standard button takes the toolkit's own text again
  // when the language changes.
  auto* buttons = new QDialogButtonBox(this);
  // Added with empty text and given its catalogue text by id. As the default button, Enter presses
  // it, while Help is kept from becoming default when it has focus.
  ok_ = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
  SetTextId(ok_, ws_, Msg::GuiOk);
  ok_->setDefault(true);
  SetTextId(buttons->addButton(QString(), QDialogButtonBox::RejectRole), ws_, Msg::OptCancel);
  help_ = buttons->addButton(QString(), QDialogButtonBox::HelpRole);
  SetTextId(help_, ws_, Msg::OptHelp);
  help_->setObjectName(QStringLiteral("HelpButton"));
  help_->setAutoDefault(false);
  connect(help_, &QPushButton::clicked, this, [this] { ShowHelpFrom(this, "import.html"); });
  AddHelpKey(this, [] { return std::string("import.html"); });
  // OK goes through OkClicked rather than straight to accept, so the dialog closes only after the
  // station fields validate. Cancel uses the box's rejected signal.
  connect(ok_, &QPushButton::clicked, this, &TImportDialog::OkClicked);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

QWidget* TImportDialog::BuildColumns(const CsvTable& table, const ImportMapping& mapping) {
  auto* box = WithTextId(new QGroupBox(this), ws_, Msg::ImportColumnsBox);
  auto* layout = new QVBoxLayout(box);
  const int count = static_cast<int>(table.header.size());
  // The table has one row per header name and three columns: the name, the quantity and the unit.
  columns_ = new QTableWidget(count, 3, box);
  columns_->setObjectName(QStringLiteral("ImportColumns"));
  const Msg heads[3] = {Msg::ImportHeadColumn, Msg::ImportHeadQuantity, Msg::ImportHeadUnit};
  for (int c = 0; c < 3; ++c) SetHeaderTextId(columns_, Qt::Horizontal, c, ws_, heads[c]);
  columns_->verticalHeader()->setVisible(false);
  columns_->setSelectionMode(QAbstractItemView::NoSelection);
  for (int c = 0; c < count; ++c) {
    columns_->setItem(c, 0, ReadOnlyItem(QStd(table.header[static_cast<size_t>(c)])));
    auto* quantity = new QComboBox(columns_);
    quantity->setObjectName(QStringLiteral("Quantity%1").arg(c));
    // Each item carries the enum value as its data, so findData and currentData map back to the
    // quantity whatever language the texts are in.
    for (ImportQuantity q : kImportQuantities)
      AddItemId(quantity, ws_, QuantityMsg(q), static_cast<int>(q));
    auto* unit = new QComboBox(columns_);
    unit->setObjectName(QStringLiteral("Unit%1").arg(c));
    quantity_.push_back(quantity);
    unit_.push_back(unit);
    // When the mapping is shorter than the header, the extra columns start from a default
    // ImportColumn.
    const ImportColumn given =
        static_cast<size_t>(c) < mapping.size() ? mapping[static_cast<size_t>(c)] : ImportColumn();
    // If the given quantity is not in the list, findData yields -1 and the combo is left with no
    // selection.
    quantity->setCurrentIndex(quantity->findData(static_cast<int>(given.quantity)));
    // This must follow setting the quantity, because FillUnits reads the quantity from the combo.
    // The change handler is connected only afterwards, so this initial selection keeps the given
    // unit instead of the display unit.
    FillUnits(c, given.unit);
    // Choosing another quantity refills the column's units and preselects the unit the options
    // name for display.
    connect(quantity, &QComboBox::currentIndexChanged, this, [this, c] {
      const auto q =
          static_cast<ImportQuantity>(quantity_[static_cast<size_t>(c)]->currentData().toInt());
      FillUnits(c, DisplayUnit(ws_.options, q));
    });
    columns_->setCellWidget(c, 1, quantity);
    columns_->setCellWidget(c, 2, unit);
  }
  // Wide enough for every quantity and unit name, so that the table never scrolls sideways.
  int quantityWidth = 0, unitWidth = 0;
  for (QComboBox* box : quantity_) quantityWidth = std::max(quantityWidth, box->sizeHint().width());
  // Widths are measured over a fixed set of unit names rather than the combos' current items,
  // because each unit list changes with its quantity.
  for (ImportUnit u :
       {ImportUnit::DegC, ImportUnit::Percent, ImportUnit::KPa, ImportUnit::MetresPerSecond,
        ImportUnit::KmPerDay, ImportUnit::Hours, ImportUnit::Fraction, ImportUnit::Radiation})
    unitWidth = std::max(unitWidth, fontMetrics().horizontalAdvance(QView(UnitName(ws_.texts, u))));
  columns_->resizeColumnToContents(0);
  columns_->setColumnWidth(0, columns_->columnWidth(0) + 16);
  columns_->setColumnWidth(1, quantityWidth + 8);
  columns_->setColumnWidth(2, unitWidth + 56);
  columns_->horizontalHeader()->setStretchLastSection(true);
  // The minimum width covers all three columns, a vertical scroll bar, both frames and 4 pixels.
  // With more than six rows the table scrolls vertically, never sideways.
  columns_->setMinimumWidth(
      columns_->columnWidth(0) + columns_->columnWidth(1) + columns_->columnWidth(2) +
      columns_->verticalScrollBar()->sizeHint().width() + 2 * columns_->frameWidth() + 4);
  // The table is at least six rows high, or fewer when the file has fewer columns. With no
  // columns, only the heading shows.
  columns_->setMinimumHeight(TableHeight(columns_, std::min(count, 6)));
  layout->addWidget(columns_);
  return box;
}

QWidget* TImportDialog::BuildPreview(const CsvTable& table) {
  auto* box = WithTextId(new QGroupBox(this), ws_, Msg::ImportPreviewBox);
  auto* layout = new QVBoxLayout(box);
  // The preview shows at most kPreviewRows rows (8); a file with 20 rows shows its first 8.
  const int rows = static_cast<int>(std::min<size_t>(table.rows.size(), kPreviewRows));
  const int count = static_cast<int>(table.header.size());
  preview_ = new QTableWidget(rows, count, box);
  preview_->setObjectName(QStringLiteral("ImportPreview"));
  QStringList heads;
  for (const std::string& name : table.header) heads << QStd(name);
  preview_->setHorizontalHeaderLabels(heads);
  for (int r = 0; r < rows; ++r) {
    const CsvRow& row = table.rows[static_cast<size_t>(r)];
    // Each row is headed by its line number in the file, for example the line label followed by "
    // 12".
    SetHeaderTextId(preview_, Qt::Vertical, r, ws_, Msg::ImportLine,
                    QStringLiteral(" %1").arg(row.line));
    // A short row leaves its remaining cells empty, and cells beyond the header's count are not
    // shown.
    for (int c = 0; c < count && static_cast<size_t>(c) < row.cells.size(); ++c)
      preview_->setItem(r, c, ReadOnlyItem(QStd(row.cells[static_cast<size_t>(c)])));
  }
  preview_->resizeColumnsToContents();
  preview_->setMinimumHeight(TableHeight(preview_, std::min(rows, 5)));
  layout->addWidget(preview_);
  return box;
}

QWidget* TImportDialog::BuildStation() {
  auto* box = WithTextId(new QGroupBox(this), ws_, Msg::ImportStationBox);
  auto* grid = new QGridLayout(box);
  auto field = [this, box](const char* name, int maxLength) {
    auto* e = new QLineEdit(box);
    e->setObjectName(QString::fromLatin1(name));
    // Typing is limited to digits, points and minus signs up to maxLength. A text such as "1-2"
    // can still be typed, so it is parsed again on OK.
    SetEntryRules(e, QStringLiteral("[0-9.\\-]*"), maxLength);
    e->setAlignment(Qt::AlignRight);
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 8);
    return e;
  };
  altitude_ = field("ImportAltitudeEdit", 6);
  latitude_ = field("ImportLatitudeEdit", 5);
  hemisphere_ = new QComboBox(box);
  hemisphere_->setObjectName(QStringLiteral("ImportLatitudeBox"));
  // North is index 0 and South is index 1; OkClicked relies on this order.
  AddItemId(hemisphere_, ws_, Msg::OutNorth);
  AddItemId(hemisphere_, ws_, Msg::OutSouth);
  grid->addWidget(WithTextId(new QLabel(box), ws_, Msg::OutAltitude), 0, 0);
  grid->addWidget(altitude_, 0, 1);
  grid->addWidget(WithTextId(new QLabel(box), ws_, Msg::OutAltitudeUnit), 0, 2);
  grid->addWidget(WithTextId(new QLabel(box), ws_, Msg::OutLatitude), 1, 0);
  grid->addWidget(latitude_, 1, 1);
  grid->addWidget(hemisphere_, 1, 2);
  grid->setColumnStretch(3, 1);
  return box;
}

void TImportDialog::FillUnits(int column, ImportUnit unit) {
  QComboBox* box = unit_[static_cast<size_t>(column)];
  const auto q =
      static_cast<ImportQuantity>(quantity_[static_cast<size_t>(column)]->currentData().toInt());
  // The box's items are rebuilt for the column's current quantity, with None entries left out.
  box->clear();
  for (ImportUnit u : UnitsOf(q))
    if (u != ImportUnit::None) AddItemId(box, ws_, UnitMsg(u), static_cast<int>(u));
  // The box is enabled only when there is a real choice: a single unit leaves it disabled, and so
  // does none.
  box->setEnabled(box->count() > 1);
  const int at = box->findData(static_cast<int>(unit));
  // When `unit` is not among the items, the selection stays where adding the first item into the
  // cleared box put it, on index 0.
  if (at >= 0) box->setCurrentIndex(at);
}

ImportMapping TImportDialog::Mapping() const {
  ImportMapping mapping;
  for (size_t c = 0; c < quantity_.size(); ++c) {
    ImportColumn column;
    column.quantity = static_cast<ImportQuantity>(quantity_[c]->currentData().toInt());
    // An empty unit box maps to ImportUnit::None, since it has no current data to read.
    column.unit = unit_[c]->count() > 0 ? static_cast<ImportUnit>(unit_[c]->currentData().toInt())
                                        : ImportUnit::None;
    mapping.push_back(column);
  }
  return mapping;
}

ImportStation TImportDialog::Station() const {
  return station_;
}

bool TImportDialog::FieldValue(QLineEdit* edit, double min, double max, double& value) {
  const std::string text = edit->text().trimmed().toStdString();
  // An empty field counts as valid and leaves the value as MissingReal.
  value = MissingReal;
  if (text.empty()) return true;
  // The text must parse fully and fall within [min, max]. For example, latitude "95" fails against
  // 0 to 90, gets the message, and its field takes focus with the text selected.
  if (ParseReal(text, value) && value >= min && value <= max) return true;
  value = MissingReal;
  ws_.ui.message(ws_.text(Msg::ValueOutOfRange));
  edit->setFocus();
  edit->selectAll();
  return false;
}

void TImportDialog::OkClicked() {
  ImportStation station;
  // The ranges of the climate windows' station fields.
  if (!FieldValue(altitude_, -200, 9999, station.Altitude)) return;
  if (!FieldValue(latitude_, 0, 90, station.Latitude)) return;
  station.South = hemisphere_->currentIndex() == 1;
  station_ = station;
  accept();
}

}  // namespace vsk
