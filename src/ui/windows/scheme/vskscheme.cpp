/*
 * Shows the scheme supply table that the sheet reads from results_. Each activation recomputes
 * through Refresh. A failed computation closes the window, and a change in the crop count refits
 * the window to its rows.
 */
#include "ui/windows/scheme/vskscheme.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QVBoxLayout>
#include <algorithm>

#include "core/vskworkspace.h"
#include "ui/base/vskqtext.h"
#include "ui/base/vskshell.h"
#include "ui/base/vsktablewindow.h"
#include "ui/base/vsktextid.h"

namespace vsk {

Tschemeform::Tschemeform(Shell& shell)
    : Tvskchildform(shell, WindowSlot::Scheme), sheet_(shell.ws(), results_) {
  auto* body = new QWidget;
  auto* outer = new QVBoxLayout(body);
  outer->setContentsMargins(6, 6, 6, 6);
  auto* head = new QGridLayout;
  const Msg labels[3] = {Msg::OutEtoStation, Msg::OutRainStation, Msg::OutCroppingPattern};
  const char* names[3] = {"etostationedit", "rainstationedit", "croppatedit"};
  // Row and column of each label: the ETo station at top left, the rain station below it, the
  // pattern name at top right; each field sits one column right of its label.
  const int places[3][2] = {{0, 0}, {1, 0}, {0, 2}};
  for (int i = 0; i < 3; ++i) {
    heads_[i] = new QLineEdit(body);
    heads_[i]->setObjectName(QString::fromLatin1(names[i]));
    heads_[i]->setReadOnly(true);
    heads_[i]->setFocusPolicy(Qt::NoFocus);
    head->addWidget(WithTextId(new QLabel(body), ws_, labels[i]), places[i][0], places[i][1]);
    head->addWidget(heads_[i], places[i][0], places[i][1] + 1);
  }
  head->setColumnStretch(1, 1);
  head->setColumnStretch(3, 1);
  outer->addLayout(head);
  // The callback passed is empty, so the table reports nothing back to this window.
  table_ = MakeSheetTable(sheet_, body, "schemealigrid", [] {});
  outer->addWidget(table_, 1);
  setWidget(body);
  SetTitleId(this, ws_, Msg::SchemeCaption);
}

void Tschemeform::FormActivate() {
  Tvskchildform::FormActivate();
  Refresh();
}

void Tschemeform::Refresh() {
  if (!ComputeSchemeWindow(ws_, results_)) {
    // The count or the check showed its message: no stale results stay on screen.
    close();
    return;
  }
  const std::string texts[3] = {ws_.climate.Data.Station, ws_.rain.Data.RainStation,
                                ws_.pattern.Name};
  for (int i = 0; i < 3; ++i) heads_[i]->setText(QStd(texts[i]));
  table_->Show();
  // Refitting only when the crop count changes keeps a size the user chose across refreshes with
  // the same crops.
  if (results_.cropCount != shownCrops_) {
    shownCrops_ = results_.cropCount;
    FitToRows();
  }
}

void Tschemeform::FitToRows() {
  table_->updateGeometry();
  widget()->adjustSize();
  adjustSize();
  // Never larger than the frame's area: the table scrolls instead.
  if (QMdiArea* area = mdiArea()) {
    const QSize room = area->viewport()->size();
    resize(std::min(width(), room.width()), std::min(height(), room.height()));
  }
  // The fitted, clamped size is stored as the window's design size before centring.
  DesignWidth = width();
  DesignHeight = height();
  Centre();
}

}  // namespace vsk
