#include "forms/place_completer.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>

#include "platform/qt_text.h"

namespace halvarin {

QString Shown_Name(const QString& folded) {
  QString shown = folded;
  for (qsizetype i = 0; i < shown.size(); ++i) {
    if (i == 0 || shown[i - 1] == QLatin1Char(' ')) shown[i] = shown[i].toUpper();
  }
  return shown;
}

PlaceListModel::PlaceListModel(std::function<const Atlas*()> atlas, QObject* parent)
    : QAbstractListModel(parent), atlas_(std::move(atlas)) {}

void PlaceListModel::Set_Query(const QString& query) {
  beginResetModel();
  matches_.clear();
  if (const Atlas* atlas = query.trimmed().isEmpty() ? nullptr : atlas_()) {
    matches_ = atlas->Find_Places(query.toStdString(), kShown);
    // A file that changed under the search offers nothing.
    if (!atlas->Still_Sound()) matches_.clear();
  }
  endResetModel();
}

int PlaceListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(matches_.size());
}

QVariant PlaceListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const PlaceMatch& match = matches_[static_cast<std::size_t>(index.row())];
  if (role == Qt::EditRole) return To_QString(Place_Label(match.place));
  if (role == Qt::DisplayRole) {
    // Nothing matched what was typed: the list offers near spellings, and
    // says so.
    if (match.quality == MatchQuality::Suggestion) {
      return To_QString(Place_Label(match.place)) + QStringLiteral(" (did you mean this?)");
    }
    // Met by another of its names (a former or foreign one, another
    // spelling): that name beside the label says why it is offered ("Bondy,
    // Île-de-France, France (Bondi)").
    if (!match.otherName.empty() && match.place.district.empty()) {
      return To_QString(Place_Label(match.place)) + QStringLiteral(" (") +
             Shown_Name(To_QString(match.otherName)) + QLatin1Char(')');
    }
    return To_QString(Place_Label(match.place));
  }
  if (role == Qt::UserRole) return QVariant::fromValue(match.index);
  return {};
}

PlaceCompleter::PlaceCompleter(QLineEdit* box, std::function<const Atlas*()> atlas,
                               std::function<void(std::uint32_t)> chosen)
    : QCompleter(box), places_(new PlaceListModel(std::move(atlas), this)) {
  setObjectName(QStringLiteral("cmpPlaces"));
  setModel(places_);
  // The model holds only matches already: show them all as they are.
  setCompletionMode(QCompleter::UnfilteredPopupCompletion);
  setMaxVisibleItems(static_cast<int>(PlaceListModel::kShown));
  setWidget(box);
  connect(box, &QLineEdit::textEdited, this, [this, box](const QString& text) {
    places_->Set_Query(text);
    if (places_->rowCount() > 0) {
      // As wide as the longest offer, so that region and country show whole.
      const int width =
          popup()->sizeHintForColumn(0) + popup()->verticalScrollBar()->sizeHint().width() + 8;
      complete(QRect(0, 0, std::max(box->width(), width), box->height()));
    } else if (popup()) {
      popup()->hide();
    }
  });
  // Queued, so that the place's own name goes into the box after the
  // completer has written the row's text there.
  connect(
      this, qOverload<const QModelIndex&>(&QCompleter::activated), this,
      [chosen = std::move(chosen)](const QModelIndex& index) {
        chosen(index.data(Qt::UserRole).value<std::uint32_t>());
      },
      Qt::QueuedConnection);
}

}  // namespace halvarin
