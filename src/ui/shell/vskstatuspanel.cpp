/*
 * Builds and updates the data status strip: a horizontal row of equal-width boxes, each a bold
 * centred caption over a sunken field label, with the i-th caption, object name and fields_ entry
 * made in the same pass. Show redraws only the fields an update flags, taking each field's text,
 * tooltip and red flag from the model's view. Every text change and every resize ends in
 * AlignField, because a field's alignment depends on both its text and its current width.
 */
#include "ui/shell/vskstatuspanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/vskworkspace.h"
#include "ui/base/vskqtext.h"
#include "ui/base/vsktextid.h"

namespace vsk {

StatusPanel::StatusPanel(const Workspace& ws, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("StatusPanel"));
  // Both arrays are indexed by field number, so their order must match the order of fields_ and of
  // StatusFieldId, which Show casts from the same index.
  const Msg captions[kStatusFieldCount] = {
      Msg::GuiStatEto,      Msg::GuiStatRain,    Msg::GuiStatCrop,    Msg::GuiStatSoil,
      Msg::GuiStatPlanting, Msg::GuiStatCropPat, Msg::GuiStatSchedule};
  const char* names[kStatusFieldCount] = {"etofileedit",     "rainfileedit",   "cropfileedit",
                                          "soilfileedit",    "pldatefileedit", "croppatfileedit",
                                          "schedulefileedit"};
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(1, 2, 1, 2);
  layout->setSpacing(0);
  for (size_t i = 0; i < fields_.size(); ++i) {
    auto* box = new QWidget(this);
    // Every field takes an equal share of the frame's width, however narrow the frame.
    box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(2, 0, 2, 0);
    v->setSpacing(1);
    // The caption's font, made bold, is reused for the field below so both lines share one
    // typeface.
    auto* caption = WithTextId(new QLabel(box), ws, captions[i]);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    caption->setAlignment(Qt::AlignHCenter);
    caption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* field = new QLabel(box);
    field->setObjectName(QString::fromLatin1(names[i]));
    field->setFrameShape(QFrame::StyledPanel);
    field->setFrameShadow(QFrame::Sunken);
    field->setAutoFillBackground(true);
    field->setFont(bold);
    // Fixed vertically and Ignored horizontally: the field keeps one line's height while its width
    // comes only from the layout share, never from its text.
    field->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Text height plus room for the sunken frame, e.g. a 16 px font gives a 22 px minimum.
    field->setMinimumHeight(field->fontMetrics().height() + 6);
    v->addWidget(caption);
    v->addWidget(field);
    layout->addWidget(box, 1);
    fields_[i] = field;
  }
}

void StatusPanel::ShowField(int index, const StatusFieldView& view) {
  QLabel* f = fields_[static_cast<size_t>(index)];
  f->setToolTip(QStd(view.tooltip));
  const QString text = QStd(view.text);
  f->setText(text);
  QPalette p = f->palette();
  // When the flag is off, the panel's own text colour is put back, so a field that was red before
  // returns to normal.
  p.setColor(QPalette::WindowText,
             view.red ? QColor(Qt::red) : palette().color(QPalette::WindowText));
  f->setPalette(p);
  // Runs after setText because the alignment is measured against the new text.
  AlignField(f);
}

void StatusPanel::AlignField(QLabel* field) {
  // E.g. text 120 px wide in a 100 px field is left-aligned so its beginning stays visible; at 80
  // px it is centred.
  const bool wide =
      field->fontMetrics().horizontalAdvance(field->text()) > field->contentsRect().width();
  field->setAlignment((wide ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
}

void StatusPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The fields' widths follow the frame: their alignment follows their widths.
  if (layout()) layout()->activate();
  for (QLabel* f : fields_) AlignField(f);
}

void StatusPanel::Show(const DataStatusModel& model, const StatusChanges& changes) {
  // Fields whose change flag is false keep their text, tooltip, colour and alignment.
  for (int i = 0; i < kStatusFieldCount; ++i)
    if (changes.field[static_cast<size_t>(i)])
      ShowField(i, model.Field(static_cast<StatusFieldId>(i)));
}

}  // namespace vsk
