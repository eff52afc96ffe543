/*
 * A Qt Charts window: a chart view above a row of check-box switches, with copy and save of the
 * chart as a bitmap or an SVG picture. Switches are inserted left of a trailing stretch and kept
 * in a name map so that Switch can find them. SvgPicture renders the view through an SVG generator
 * for both the metafile copy and the metafile save, while the bitmap paths grab or redraw the
 * view.
 */
#include "ui/base/vskchartform.h"

#include <QApplication>
#include <QBuffer>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>
#include <QVBoxLayout>

#include "core/vskdatafile.h"
#include "core/vskglobal.h"
#include "core/vskworkspace.h"
#include "ui/base/vskqtext.h"
#include "ui/base/vsktextid.h"

namespace vsk {

TChartForm::TChartForm(Shell& shell, WindowSlot slot) : TGraphForm(shell, slot) {
  auto* body = new QWidget;
  auto* outer = new QVBoxLayout(body);
  outer->setContentsMargins(4, 4, 4, 4);
  chart_ = new QChart;
  view_ = new QChartView(chart_, body);
  view_->setRenderHint(QPainter::Antialiasing);
  view_->setMinimumSize(640, 380);
  outer->addWidget(view_, 1);
  switches_ = new QHBoxLayout;
  outer->addLayout(switches_);
  // The stretch stays last: switches are inserted before it, so they line up on the left in the
  // order they were added.
  switches_->addStretch(1);
  setWidget(body);
}

void TChartForm::AddSwitchWidget(QWidget* widget) {
  switches_->insertWidget(switches_->count() - 1, widget);
}

QCheckBox* TChartForm::AddSwitch(const char* name, Msg text, bool checked,
                                 std::function<void()> changed) {
  auto* box = WithTextId(new QCheckBox(widget()), ws_, text);
  box->setObjectName(QString::fromLatin1(name));
  box->setChecked(checked);
  // clicked fires on user clicks and not on setChecked, so setting the switch from code does not
  // run changed.
  connect(box, &QCheckBox::clicked, this, [changed] { changed(); });
  switches_->insertWidget(switches_->count() - 1, box);
  KeepSwitch(name, box);
  return box;
}

void TChartForm::KeepSwitch(const char* name, QCheckBox* box) {
  switchByName_[name] = box;
}

QCheckBox* TChartForm::Switch(const char* name) const {
  const auto it = switchByName_.find(std::string_view(name));
  Q_ASSERT_X(it != switchByName_.end(), "TChartForm::Switch", name);
  // Debug builds stop on an unknown name; otherwise the caller gets nullptr.
  return it == switchByName_.end() ? nullptr : it->second;
}

void TChartForm::CopyAsBitmap() {
  QApplication::clipboard()->setPixmap(view_->grab());
}

QByteArray TChartForm::SvgPicture() const {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(view_->size());
  generator.setViewBox(QRect(QPoint(0, 0), view_->size()));
  generator.setTitle(windowTitle());
  QPainter painter(&generator);
  view_->render(&painter);
  // Ending the painter finishes the SVG document in the buffer before the bytes are returned.
  painter.end();
  return bytes;
}

void TChartForm::CopyAsMetafile() {
  auto* data = new QMimeData;
  data->setData(QStringLiteral("image/svg+xml"), SvgPicture());
  // The bitmap goes along with the SVG for programs that do not take SVG; the clipboard takes
  // ownership of data.
  data->setImageData(view_->grab().toImage());
  QApplication::clipboard()->setMimeData(data);
}

QSize TChartForm::PictureSize() const {
  return view_->size();
}

bool TChartForm::SaveAsBitmap(const std::string& path, QSize size) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Only a .bmp extension, in any case, gives BMP; every other extension is saved as PNG.
  const std::string format = UpperCase(FileExtension(path)) == ".BMP" ? "BMP" : "PNG";
  QPixmap picture;
  if (size.isEmpty() || size == view_->size()) {
    picture = view_->grab();
  } else {
    // The chart drawn anew into the size asked for: lines and texts stay sharp.
    picture = QPixmap(size);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    view_->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), view_->rect(),
                  Qt::IgnoreAspectRatio);
  }
  FileFailure failure;
  // A failure either to encode the picture or to write the file shows the same message.
  if (picture.save(&buffer, format.c_str()) &&
      WriteFileAtomic(path, std::string_view(bytes.constData(), bytes.size()), &failure))
    return true;
  ws_.ui.error(
      WithCause(FormatText(ws_.text(Msg::GuiPictureWriteError), {path}), failure, ws_.texts));
  return false;
}

bool TChartForm::SaveAsMetafile(const std::string& path) {
  const QByteArray bytes = SvgPicture();
  FileFailure failure;
  if (WriteFileAtomic(path, std::string_view(bytes.constData(), bytes.size()), &failure))
    return true;
  ws_.ui.error(
      WithCause(FormatText(ws_.text(Msg::GuiPictureWriteError), {path}), failure, ws_.texts));
  return false;
}

}  // namespace vsk
