// Catalogue texts on widgets, kept by message id. A widget, tab, list item or action whose
// text comes from the catalogue is given it through these functions: they set the text in the
// language in force and keep the ids on the object, so that a language switch sets the text
// again from the ids (RetranslateTexts), never by looking up the wording it shows. Texts that
// a window composes from data and numbers are not kept here: the window builds them again in
// its Refresh after a switch.
#pragma once

#include <QString>
#include <QVariant>
#include <Qt>
#include <initializer_list>

#include "core/vskmessages.h"

class QAction;
class QComboBox;
class QLineEdit;
class QObject;
class QTabWidget;
class QTableWidget;
class QWidget;

namespace vsk {

struct Workspace;

// The text of a label, button or check box, the title of a group box or menu: the catalogue
// texts of `parts` joined by `joiner` ("Rooting depth" and "(m)" joined by a blank).
void SetTextId(QWidget* widget, const Workspace& ws, Msg id);
void SetTextId(QWidget* widget, const Workspace& ws, std::initializer_list<Msg> parts,
               const QString& joiner = QStringLiteral(" "));
// The caption of a top-level window or dialog.
void SetTitleId(QWidget* widget, const Workspace& ws, Msg id);
void SetToolTipId(QWidget* widget, const Workspace& ws, Msg id);
void SetPlaceholderId(QLineEdit* edit, const Workspace& ws, Msg id);
// The caption of tab `index` (the tab must exist).
void SetTabTextId(QTabWidget* tabs, int index, const Workspace& ws, Msg id);
// Adds a list item with a catalogue text; `data` as QComboBox::addItem's user data.
void AddItemId(QComboBox* combo, const Workspace& ws, Msg id, const QVariant& data = {});
void SetItemTextId(QComboBox* combo, int index, const Workspace& ws, Msg id);
// The heading of column or row `section` of a table: the catalogue text followed by `suffix`
// (a row number, say), which stays as it is.
void SetHeaderTextId(QTableWidget* table, Qt::Orientation orientation, int section,
                     const Workspace& ws, Msg id, const QString& suffix = {});
// An action's text (and its tool tip, when `tip` is not Msg::Count_).
void SetTextId(QAction* action, const Workspace& ws, Msg id, Msg tip = Msg::Count_);

// The widget, given its catalogue text by SetTextId: `WithTextId(new QLabel(parent), ws, id)`.
template <class W>
W* WithTextId(W* widget, const Workspace& ws, Msg id) {
  SetTextId(widget, ws, id);
  return widget;
}

// A widget that builds texts of its own from the catalogue (a table whose headings come from
// its sheet): RetranslateTexts calls its invokable method `method` once the texts kept by id
// are set again.
void SetRetranslateHook(QWidget* widget, const char* method);

// Sets again, from the ids kept by the functions above, every text of `root` and of all the
// widgets and actions it holds, in the language of `ws`; then runs the hooks of those widgets.
void RetranslateTexts(QObject* root, const Workspace& ws);

}  // namespace vsk
