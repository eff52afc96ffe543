/*
 * Builds the start-up windows: the welcome dialog with its "do not show again" box, the three-tab
 * about dialog, a modal width and height prompt for bitmap pictures, a painted splash picture, and
 * the splash screen that shows it. Every visible text is looked up in the workspace by message id.
 * The welcome dialog's OK writes its flag to the settings file straight away. In the splash form,
 * Hold and the click, key and timer paths all end in Finish, which runs the `done` callback at
 * most once.
 */
#include "ui/dialogs/vskdialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/vsksettings.h"
#include "core/vskworkspace.h"
#include "ui/base/vskqtext.h"
#include "ui/base/vskqtui.h"
#include "ui/base/vsktextid.h"
#include "ui/dialogs/vskhelpform.h"

namespace vsk {

TWelcomeForm::TWelcomeForm(Workspace& ws, QWidget* parent) : QDialog(parent), ws_(ws) {
  setObjectName(QStringLiteral("WelcomeForm"));
  SetTitleId(this, ws_, Msg::GuiWelcomeCaption);
  auto* layout = new QVBoxLayout(this);
  auto* text = new QPlainTextEdit(this);
  text->setReadOnly(true);
  text->setPlainText(MessageText(ws_.text(Msg::GuiWelcomeText)));
  text->setMinimumSize(520, 260);
  layout->addWidget(text);
  noShow_ = new QCheckBox(this);
  SetTextId(noShow_, ws_, Msg::GuiWelcomeNoShow);
  // The box is the inverse of showgeneralinfo: checked means the welcome is not shown again.
  // OkClicked inverts it back.
  noShow_->setChecked(!ws_.options.showgeneralinfo);
  layout->addWidget(noShow_);
  ok_ = new QPushButton(this);
  SetTextId(ok_, ws_, Msg::GuiOk);
  ok_->setDefault(true);
  layout->addWidget(ok_, 0, Qt::AlignRight);
  connect(ok_, &QPushButton::clicked, this, &TWelcomeForm::OkClicked);
  ok_->setFocus();
  AddHelpKey(this, [] { return std::string("welcome-about.html"); });
}

void TWelcomeForm::OkClicked() {
  // The option changes in memory even if the write below fails. A failed write is only reported,
  // and the dialog still closes.
  ws_.options.showgeneralinfo = !noShow_->isChecked();
  if (!WriteWelcomeFlags(ws_.SettingsFile, ws_.options, ws_.texts)) ws_.error(Msg::IniWriteError);
  accept();
}

TAboutForm::TAboutForm(Workspace& ws, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutForm"));
  SetTitleId(this, ws, Msg::GuiAbout);
  auto* layout = new QVBoxLayout(this);
  pages_ = new QTabWidget(this);
  // captions[i] and texts[i] pair up by index: tab 0 is the about text, tab 1 the legal notice,
  // tab 2 the disclaimer.
  const Msg captions[3] = {Msg::GuiAbout, Msg::GuiLegalNotice, Msg::GuiDisclaimer};
  const Msg texts[3] = {Msg::GuiAboutText, Msg::GuiLegalText, Msg::GuiDisclaimerText};
  for (int i = 0; i < 3; ++i) {
    auto* page = new QWidget(pages_);
    auto* v = new QVBoxLayout(page);
    auto* name = new QLabel(page);
    SetTextId(name, ws, Msg::GuiProgramName);
    QFont big = name->font();
    // The program name is drawn 6 points above the label's default size, for example 9 becomes 15,
    // and bold.
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    name->setFont(big);
    v->addWidget(name);
    auto* version = new QLabel(page);
    SetTextId(version, ws, Msg::GuiVersion);
    v->addWidget(version);
    auto* text = new QPlainTextEdit(page);
    text->setReadOnly(true);
    text->setPlainText(MessageText(ws.text(texts[i])));
    v->addWidget(text);
    // The tab is added with no text, and SetTabTextId then addresses it by index i. This only
    // works because tabs are added in loop order, so the new tab's index is i.
    pages_->addTab(page, QString());
    SetTabTextId(pages_, i, ws, captions[i]);
  }
  pages_->setCurrentIndex(0);
  layout->addWidget(pages_);
  auto* ok = new QPushButton(this);
  SetTextId(ok, ws, Msg::GuiOk);
  ok->setDefault(true);
  layout->addWidget(ok, 0, Qt::AlignRight);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  resize(460, 300);
  ok->setFocus();
  AddHelpKey(this, [] { return std::string("welcome-about.html#about"); });
}

std::optional<QSize> AskPictureSize(const Workspace& ws, QSize initial) {
  // A window of its own, outside the frame's widgets: the frame looks its actions up among
  // them when the focus moves, which it does while this dialog's fields go down.
  QDialog dialog;
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setObjectName(QStringLiteral("PictureSizeForm"));
  SetTitleId(&dialog, ws, Msg::GuiPictureSize);
  auto* form = new QFormLayout(&dialog);
  // Both slots start null and the loop fills them. They stay valid after exec because their parent
  // dialog lives on the stack until the function returns.
  QSpinBox* sides[2] = {};
  const Msg labels[2] = {Msg::GuiPictureWidth, Msg::GuiPictureHeight};
  const int values[2] = {initial.width(), initial.height()};
  for (int i = 0; i < 2; ++i) {
    sides[i] = new QSpinBox(&dialog);
    sides[i]->setObjectName(i == 0 ? QStringLiteral("PictureWidth")
                                   : QStringLiteral("PictureHeight"));
    sides[i]->setRange(16, 10000);
    // Keeps the start value inside the spin box range, for example an initial 20000×8 shows as
    // 10000×16.
    sides[i]->setValue(std::clamp(values[i], 16, 10000));
    auto* label = new QLabel(&dialog);
    SetTextId(label, ws, labels[i]);
    form->addRow(label, sides[i]);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  // Cancel, Escape or closing the window all give nullopt. Only OK reads the two spin boxes.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return QSize(sides[0]->value(), sides[1]->value());
}

QPixmap SplashPicture(const Workspace& ws) {
  // A fixed 480×280 canvas. Every coordinate below is in these pixels.
  QPixmap pixmap(480, 280);
  QPainter p(&pixmap);
  QLinearGradient sky(0, 0, 0, 280);
  sky.setColorAt(0, QColor(70, 130, 180));
  sky.setColorAt(1, QColor(200, 230, 250));
  p.fillRect(pixmap.rect(), sky);
  // Fields in rows, watered by a canal.
  p.setPen(Qt::NoPen);
  // Six bands of 18 px in alternating greens fill y 170 to 278. The 10 px canal sits just above
  // them, at 160 to 170.
  for (int i = 0; i < 6; ++i) {
    p.setBrush(i % 2 ? QColor(90, 150, 60) : QColor(120, 175, 70));
    p.drawRect(0, 170 + i * 18, 480, 18);
  }
  p.setBrush(QColor(60, 120, 200));
  p.drawRect(0, 160, 480, 10);
  p.setPen(Qt::white);
  QFont title = p.font();
  title.setPointSize(34);
  title.setBold(true);
  p.setFont(title);
  p.drawText(QRect(0, 30, 480, 60), Qt::AlignCenter, QText(ws, Msg::GuiProgramName));
  QFont sub = p.font();
  sub.setPointSize(12);
  sub.setBold(false);
  p.setFont(sub);
  // Trimmed, so surrounding spaces or newlines in the version text do not shift the centred line.
  p.drawText(QRect(0, 95, 480, 30), Qt::AlignCenter, QText(ws, Msg::GuiVersion).trimmed());
  return pixmap;
}

TSplashForm::TSplashForm(const QPixmap& picture)
    : QSplashScreen(picture, Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("SplashForm"));
  // Single-shot, so the timeout reaches Finish once per Hold.
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { Finish(); });
}

void TSplashForm::Hold(int milliseconds, std::function<void()> done) {
  done_ = std::move(done);
  // Dismissed before the hold began (while the main window was being built): done at once.
  if (dismissed_) {
    Finish();
    return;
  }
  // From here the window ends by the timeout or by Finish through a click or key, whichever comes
  // first.
  timer_.start(milliseconds);
}

// Any click on the splash dismisses it at once, whatever the button.
void TSplashForm::mousePressEvent(QMouseEvent*) {
  Finish();
}

void TSplashForm::keyPressEvent(QKeyEvent*) {
  Finish();
}

// Finish may run several times (timer, click, key, Hold). Stopping and closing again does no harm.
// finished_ keeps `done` to one run. When no callback is set yet, finished_ stays false, so a
// later Hold still runs it through dismissed_.
void TSplashForm::Finish() {
  dismissed_ = true;
  timer_.stop();
  close();
  if (finished_ || !done_) return;
  finished_ = true;
  done_();
}

}  // namespace vsk
