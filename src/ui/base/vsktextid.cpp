/*
 * Keeps catalogue message ids on widgets, actions, tab captions, list items and table heading
 * items, as dynamic properties or item data, and rebuilds every such text from those ids when the
 * language changes. Each Set or Add function stores the id first and then sets the text through
 * QText in the language in force. RetranslateTexts walks a root and everything below it: it sets
 * widget texts, then action texts, and then calls each widget's hook by name. Hooks run last, so a
 * widget that composes its own texts finds the id-kept texts already set.
 */
#include "ui/base/vsktextid.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <QVariant>

#include "core/vskworkspace.h"
#include "ui/base/vskqtext.h"

namespace vsk {

namespace {

// The dynamic properties that keep the ids.
constexpr const char* kText = "vskTextIds";       // list of ids, joined by kJoiner
constexpr const char* kJoiner = "vskTextJoiner";  // the joiner of kText
constexpr const char* kTitle = "vskTitleId";
constexpr const char* kTip = "vskToolTipId";
constexpr const char* kPlaceholder = "vskPlaceholderId";
// SetListId and AddItemId fill unknown slots with -1, and a retranslation skips those entries, so
// such a tab or item keeps whatever text it was given.
constexpr const char* kTabs = "vskTabIds";    // one id per tab, -1 for a tab of no catalogue text
constexpr const char* kItems = "vskItemIds";  // one id per list item, as kTabs
constexpr const char* kHook = "vskRetranslateHook";  // the method RetranslateTexts calls
// The id and the kept suffix of a table heading, in the heading item's data.
constexpr int kHeaderIdRole = Qt::UserRole + 0x5641;
constexpr int kHeaderSuffixRole = kHeaderIdRole + 1;

// Each id is looked up in the workspace's current language and the texts are joined in order; an
// empty id list gives an empty text.
QString Joined(const Workspace& ws, const QVariantList& ids, const QString& joiner) {
  QStringList texts;
  for (const QVariant& id : ids) texts << QText(ws, static_cast<Msg>(id.toInt()));
  return texts.join(joiner);
}

// The setter is chosen by the first class that matches, in this order; a widget of any other class
// gets its window title set.
void ApplyText(QWidget* widget, const QString& text) {
  if (auto* label = qobject_cast<QLabel*>(widget))
    label->setText(text);
  else if (auto* button = qobject_cast<QAbstractButton*>(widget))
    button->setText(text);
  else if (auto* group = qobject_cast<QGroupBox*>(widget))
    group->setTitle(text);
  else if (auto* menu = qobject_cast<QMenu*>(widget))
    menu->setTitle(text);
  else
    widget->setWindowTitle(text);
}

// Pads the list with -1 up to `index`: for example, index 2 on an empty list gives [-1, -1, id].
void SetListId(QObject* object, const char* property, int index, Msg id) {
  QVariantList ids = object->property(property).toList();
  while (ids.size() <= index) ids << -1;
  ids[index] = static_cast<int>(id);
  object->setProperty(property, ids);
}

Msg IdOf(const QVariant& value) {
  return static_cast<Msg>(value.toInt());
}

QTableWidgetItem* HeaderItem(QTableWidget* table, Qt::Orientation orientation, int section) {
  return orientation == Qt::Horizontal ? table->horizontalHeaderItem(section)
                                       : table->verticalHeaderItem(section);
}

// Only heading items carrying an id are touched; the stored suffix is appended unchanged after the
// new text.
void RetranslateHeaders(QTableWidget* table, const Workspace& ws) {
  for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
    const int count = o == Qt::Horizontal ? table->columnCount() : table->rowCount();
    for (int i = 0; i < count; ++i) {
      QTableWidgetItem* item = HeaderItem(table, o, i);
      if (!item) continue;
      const QVariant id = item->data(kHeaderIdRole);
      if (id.isValid())
        item->setText(QText(ws, IdOf(id)) + item->data(kHeaderSuffixRole).toString());
    }
  }
}

// Each kept property is applied on its own, so one widget may have its text, title, tool tip and
// list texts all set again. The loops over tabs and list items stop at the shorter of the id list
// and the widget's count, so extra ids or extra items are left alone.
void RetranslateWidget(QWidget* w, const Workspace& ws) {
  const QVariant text = w->property(kText);
  if (text.isValid()) ApplyText(w, Joined(ws, text.toList(), w->property(kJoiner).toString()));
  if (const QVariant title = w->property(kTitle); title.isValid())
    w->setWindowTitle(QText(ws, IdOf(title)));
  if (const QVariant tip = w->property(kTip); tip.isValid()) w->setToolTip(QText(ws, IdOf(tip)));
  if (const QVariant ph = w->property(kPlaceholder); ph.isValid())
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->setPlaceholderText(QText(ws, IdOf(ph)));
  if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
    const QVariantList ids = w->property(kTabs).toList();
    for (int i = 0; i < ids.size() && i < tabs->count(); ++i)
      if (ids[i].toInt() >= 0) tabs->setTabText(i, QText(ws, IdOf(ids[i])));
  }
  if (auto* table = qobject_cast<QTableWidget*>(w)) RetranslateHeaders(table, ws);
  if (auto* combo = qobject_cast<QComboBox*>(w)) {
    const QVariantList ids = w->property(kItems).toList();
    for (int i = 0; i < ids.size() && i < combo->count(); ++i)
      if (ids[i].toInt() >= 0) combo->setItemText(i, QText(ws, IdOf(ids[i])));
  }
}

// Actions keep only a text and a tool tip.
void RetranslateAction(QAction* a, const Workspace& ws) {
  if (const QVariant text = a->property(kText); text.isValid())
    a->setText(Joined(ws, text.toList(), a->property(kJoiner).toString()));
  if (const QVariant tip = a->property(kTip); tip.isValid()) a->setToolTip(QText(ws, IdOf(tip)));
}

}  // namespace

void SetTextId(QWidget* widget, const Workspace& ws, Msg id) {
  SetTextId(widget, ws, {id});
}

// The joiner is stored next to the ids so that a retranslation joins the parts the same way.
void SetTextId(QWidget* widget, const Workspace& ws, std::initializer_list<Msg> parts,
               const QString& joiner) {
  QVariantList ids;
  for (Msg id : parts) ids << static_cast<int>(id);
  widget->setProperty(kText, ids);
  widget->setProperty(kJoiner, joiner);
  ApplyText(widget, Joined(ws, ids, joiner));
}

void SetTitleId(QWidget* widget, const Workspace& ws, Msg id) {
  widget->setProperty(kTitle, static_cast<int>(id));
  widget->setWindowTitle(QText(ws, id));
}

void SetToolTipId(QWidget* widget, const Workspace& ws, Msg id) {
  widget->setProperty(kTip, static_cast<int>(id));
  widget->setToolTip(QText(ws, id));
}

void SetPlaceholderId(QLineEdit* edit, const Workspace& ws, Msg id) {
  edit->setProperty(kPlaceholder, static_cast<int>(id));
  edit->setPlaceholderText(QText(ws, id));
}

void SetTabTextId(QTabWidget* tabs, int index, const Workspace& ws, Msg id) {
  SetListId(tabs, kTabs, index, id);
  tabs->setTabText(index, QText(ws, id));
}

// Keeps the id list aligned with the item indexes. After addItem there are n items. The stored
// list is cut to n-1 entries and padded with -1 to that length, then the new id is appended.
// Example: a list with ids [5, 7] that was cleared and then given one item has count 1, so [5, 7]
// is cut to [] and becomes [id].
void AddItemId(QComboBox* combo, const Workspace& ws, Msg id, const QVariant& data) {
  combo->addItem(QText(ws, id), data);
  // The ids of items gone with a clear() of the list are dropped.
  QVariantList ids = combo->property(kItems).toList();
  ids = ids.mid(0, combo->count() - 1);
  while (ids.size() < combo->count() - 1) ids << -1;
  ids << static_cast<int>(id);
  combo->setProperty(kItems, ids);
}

void SetItemTextId(QComboBox* combo, int index, const Workspace& ws, Msg id) {
  SetListId(combo, kItems, index, id);
  combo->setItemText(index, QText(ws, id));
}

void SetHeaderTextId(QTableWidget* table, Qt::Orientation orientation, int section,
                     const Workspace& ws, Msg id, const QString& suffix) {
  // When the heading item is missing, one is created and handed to the table.
  QTableWidgetItem* item = HeaderItem(table, orientation, section);
  if (!item) {
    item = new QTableWidgetItem;
    if (orientation == Qt::Horizontal)
      table->setHorizontalHeaderItem(section, item);
    else
      table->setVerticalHeaderItem(section, item);
  }
  item->setData(kHeaderIdRole, static_cast<int>(id));
  item->setData(kHeaderSuffixRole, suffix);
  item->setText(QText(ws, id) + suffix);
}

// A single-id text with an empty joiner, so a retranslation sets exactly the one catalogue text.
void SetTextId(QAction* action, const Workspace& ws, Msg id, Msg tip) {
  action->setProperty(kText, QVariantList{static_cast<int>(id)});
  action->setProperty(kJoiner, QString());
  action->setText(QText(ws, id));
  if (tip != Msg::Count_) {
    action->setProperty(kTip, static_cast<int>(tip));
    action->setToolTip(QText(ws, tip));
  }
}

// Only the method name is stored. It is invoked through Qt's meta-object system, so `method` must
// be an invokable method or slot of the widget.
void SetRetranslateHook(QWidget* widget, const char* method) {
  widget->setProperty(kHook, QByteArray(method));
}

// findChildren searches recursively, and the root is put first when it is a widget or action
// itself. Hooks run only on widgets, and only after all widget and action texts are set.
// DirectConnection makes each hook run before this function returns.
void RetranslateTexts(QObject* root, const Workspace& ws) {
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  if (auto* w = qobject_cast<QWidget*>(root)) widgets.prepend(w);
  for (QWidget* w : widgets) RetranslateWidget(w, ws);
  QList<QAction*> actions = root->findChildren<QAction*>();
  if (auto* a = qobject_cast<QAction*>(root)) actions.prepend(a);
  for (QAction* a : actions) RetranslateAction(a, ws);
  for (QWidget* w : widgets)
    if (const QVariant hook = w->property(kHook); hook.isValid())
      QMetaObject::invokeMethod(w, hook.toByteArray().constData(), Qt::DirectConnection);
}

}  // namespace vsk
