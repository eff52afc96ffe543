#include "ui/shell/vsklanguage.h"

#include <QAbstractButton>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTabWidget>
#include <QTranslator>
#include <QVariant>
#include <QWidget>
#include <array>

#include "core/vskdatafolder.h"

#ifndef VESKARO_BUILD_TRANSLATIONS
#define VESKARO_BUILD_TRANSLATIONS ""
#endif

namespace vsk {

namespace {

constexpr std::array kLanguages = {
    Language{"en", Msg::LanguageEnglish, "English"},
    Language{"fr", Msg::LanguageFrench, "French"},
    Language{"es", Msg::LanguageSpanish, "Spanish"},
};

constexpr const char* kPartsProperty = "vskCatalogueParts";

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Whole texts of the old language and the messages they are.
class TextIndex {
 public:
  TextIndex(const Texts& before, const Texts& after) : after_(after) {
    for (int i = 0; i < static_cast<int>(Msg::Count_); ++i) {
      const auto id = static_cast<Msg>(i);
      if (IsFixedText(id)) continue;
      const QString text = FromView(before(id));
      // A later entry of the same wording takes the place of an earlier one.
      if (!text.trimmed().isEmpty()) index_.insert(text, id);
    }
  }

  // The new text of `text`, or `text` itself when it is not a catalogue text.
  QString operator()(const QString& text) const {
    const auto it = index_.constFind(text);
    return it == index_.constEnd() ? text : FromView(after_(*it));
  }

 private:
  const Texts& after_;
  QHash<QString, Msg> index_;
};

void RetranslateChart(QChart* chart, const TextIndex& tr) {
  if (!chart) return;
  chart->setTitle(tr(chart->title()));
  for (QAbstractAxis* axis : chart->axes()) axis->setTitleText(tr(axis->titleText()));
  for (QAbstractSeries* series : chart->series()) series->setName(tr(series->name()));
}

}  // namespace

std::span<const Language> Languages() {
  return kLanguages;
}

const Language* FindLanguage(const std::string& code) {
  for (const Language& l : kLanguages)
    if (code == l.code) return &l;
  return nullptr;
}

QString TranslationFile(const std::string& code) {
  const QString name = QStringLiteral("veskaro_%1.qm").arg(QString::fromStdString(code));
  for (const QString& folder :
       {QString::fromStdString(DataFolder()) + QStringLiteral("/translations"),
        QStringLiteral(VESKARO_BUILD_TRANSLATIONS)}) {
    if (folder.isEmpty()) continue;
    const QFileInfo file(folder + QLatin1Char('/') + name);
    if (file.isFile()) return file.absoluteFilePath();
  }
  return {};
}

LanguageSwitch::LanguageSwitch() = default;

LanguageSwitch::~LanguageSwitch() {
  if (program_) QCoreApplication::removeTranslator(program_.get());
  if (qt_) QCoreApplication::removeTranslator(qt_.get());
}

bool LanguageSwitch::Apply(const std::string& code, Texts& texts) {
  const Language* language = FindLanguage(code);
  if (!language) return false;
  std::unique_ptr<QTranslator> program;
  std::unique_ptr<QTranslator> qt;
  if (code != "en") {
    const QString file = TranslationFile(code);
    program = std::make_unique<QTranslator>();
    if (file.isEmpty() || !program->load(file)) return false;
    // Qt's own texts (standard buttons and dialogs) when its translations are installed.
    qt = std::make_unique<QTranslator>();
    if (!qt->load(QLocale(QString::fromLatin1(code)), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      qt.reset();
  }
  if (program_) QCoreApplication::removeTranslator(program_.get());
  if (qt_) QCoreApplication::removeTranslator(qt_.get());
  program_ = std::move(program);
  qt_ = std::move(qt);
  if (qt_) QCoreApplication::installTranslator(qt_.get());
  if (program_) QCoreApplication::installTranslator(program_.get());
  current_ = code;
  FillTexts(texts);
  return true;
}

void FillTexts(Texts& texts) {
  texts.Clear();
  for (int i = 0; i < static_cast<int>(Msg::Count_); ++i) {
    const auto id = static_cast<Msg>(i);
    if (IsFixedText(id)) continue;
    const std::string_view source = DefaultText(id);
    const QByteArray text =
        QCoreApplication::translate("Msg", source.data(), MsgName(id).data()).toUtf8();
    if (std::string_view(text.constData(), static_cast<size_t>(text.size())) != source)
      texts.Replace(id, text.toStdString());
  }
}

void KeepCatalogueText(QWidget* widget, std::initializer_list<Msg> parts) {
  QVariantList ids;
  for (Msg id : parts) ids << static_cast<int>(id);
  widget->setProperty(kPartsProperty, ids);
}

void RetranslateWidgets(QWidget* root, const Texts& before, const Texts& after) {
  const TextIndex tr(before, after);
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* w : widgets) {
    w->setWindowTitle(tr(w->windowTitle()));
    if (!w->toolTip().isEmpty()) w->setToolTip(tr(w->toolTip()));
    const QVariant parts = w->property(kPartsProperty);
    if (parts.isValid()) {
      QStringList texts;
      for (const QVariant& id : parts.toList())
        texts << FromView(after(static_cast<Msg>(id.toInt())));
      if (auto* label = qobject_cast<QLabel*>(w)) label->setText(texts.join(QLatin1Char(' ')));
      if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(texts.join(QLatin1Char(' ')));
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      if (!label->text().isEmpty()) label->setText(tr(label->text()));
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      button->setText(tr(button->text()));
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      group->setTitle(tr(group->title()));
    } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
      for (int i = 0; i < tabs->count(); ++i) tabs->setTabText(i, tr(tabs->tabText(i)));
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
      for (int i = 0; i < combo->count(); ++i) combo->setItemText(i, tr(combo->itemText(i)));
    } else if (auto* menu = qobject_cast<QMenu*>(w)) {
      menu->setTitle(tr(menu->title()));
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      edit->setPlaceholderText(tr(edit->placeholderText()));
    } else if (auto* view = qobject_cast<QChartView*>(w)) {
      RetranslateChart(view->chart(), tr);
    }
  }
  for (QAction* action : root->findChildren<QAction*>()) {
    action->setText(tr(action->text()));
    action->setToolTip(tr(action->toolTip()));
    action->setStatusTip(tr(action->statusTip()));
  }
}

}  // namespace vsk
