// A window as a screen reader finds it: the tree of accessible objects the
// toolkit hands an assistive technology, and what each one says it is.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

namespace halvarin::test_support {

// Every object under `window`, depth first, the window itself excluded.
inline void Accessible_Descendants(QAccessibleInterface* from,
                                   std::vector<QAccessibleInterface*>& out) {
  if (!from) return;
  for (int i = 0; i < from->childCount(); ++i) {
    QAccessibleInterface* child = from->child(i);
    if (!child || !child->isValid()) continue;
    out.push_back(child);
    // The cells and headers of tables and lists belong to them; the
    // tables themselves are checked.
    const QAccessible::Role role = child->role();
    if (role == QAccessible::Table || role == QAccessible::List || role == QAccessible::Tree ||
        role == QAccessible::ComboBox) {
      continue;
    }
    Accessible_Descendants(child, out);
  }
}

inline std::vector<QAccessibleInterface*> Accessible_Tree(QWidget* window) {
  std::vector<QAccessibleInterface*> out;
  Accessible_Descendants(QAccessible::queryAccessibleInterface(window), out);
  return out;
}

// A control a person operates: it takes the focus, or it is a kind of
// control that is pressed, ticked, chosen or typed into. Scroll bars belong
// to the scroll area they move.
inline bool Is_Interactive(QAccessibleInterface* node) {
  switch (node->role()) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::Link:
    case QAccessible::PageTab:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Table:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
      return true;
    case QAccessible::ScrollBar:
    case QAccessible::MenuItem:
      return false;
    default:
      return node->state().focusable;
  }
}

// The texts of the labels that say what `node` is.
inline QStringList Label_Texts(QAccessibleInterface* node) {
  QStringList texts;
  for (const auto& [label, relation] : node->relations(QAccessible::Label)) {
    if (label && !label->text(QAccessible::Name).trimmed().isEmpty()) {
      texts << label->text(QAccessible::Name).trimmed();
    }
  }
  return texts;
}

// What a screen reader says the control is: for a combo box (whose name is
// its current value on Linux) its labels and description, for the others
// the name, or the labels where there is none.
inline QString What_It_Is(QAccessibleInterface* node) {
  const QStringList labels = Label_Texts(node);
  if (node->role() == QAccessible::ComboBox) {
    if (labels.isEmpty()) return {};
    return labels.join(QLatin1Char('/')) + QStringLiteral(" - ") +
           node->text(QAccessible::Description);
  }
  const QString name = node->text(QAccessible::Name).trimmed();
  return name.isEmpty() ? labels.join(QLatin1Char('/')) : name;
}

inline std::string Describe(QAccessibleInterface* node) {
  QString where;
  if (QObject* object = node->object()) {
    where = object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                           : object->objectName();
  }
  return (where + QStringLiteral(" (role ") + QString::number(node->role()) +
          QStringLiteral(") \"") + node->text(QAccessible::Name) + QStringLiteral("\""))
      .toStdString();
}

}  // namespace halvarin::test_support
