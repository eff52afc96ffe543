// The entry rules of a text field or table cell: the characters it takes and the most
// characters the user may type. The limit is for typing only: a longer text that the program
// puts into the field (a value read from a file) is shown whole and may be shortened.
#pragma once

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace vsk {

class EntryValidator : public QRegularExpressionValidator {
  Q_OBJECT
 public:
  // `maxLength` 0: no limit.
  EntryValidator(const QString& pattern, int maxLength, QObject* parent)
      : QRegularExpressionValidator(QRegularExpression(pattern), parent), max_(maxLength) {}

  // The program put a text of `length` characters into the field.
  void Allow(int length) { allowed_ = length; }

  State validate(QString& input, int& pos) const override {
    // Once the text is within the limit, the limit holds again.
    if (input.size() <= max_) allowed_ = 0;
    if (max_ > 0 && input.size() > max_ && input.size() > allowed_) return Invalid;
    return QRegularExpressionValidator::validate(input, pos);
  }

 private:
  int max_;
  mutable int allowed_ = 0;
};

// Gives a field its entry rules.
inline EntryValidator* SetEntryRules(QLineEdit* edit, const QString& pattern, int maxLength) {
  auto* v = new EntryValidator(pattern, maxLength, edit);
  edit->setMaxLength(32767);
  edit->setValidator(v);
  return v;
}

// Puts a text of the program into a field, whole, whatever its entry limit.
inline void SetEntryText(QLineEdit* edit, const QString& text) {
  if (auto* v = qobject_cast<EntryValidator*>(const_cast<QValidator*>(edit->validator())))
    v->Allow(static_cast<int>(text.size()));
  edit->setText(text);
}

}  // namespace vsk
