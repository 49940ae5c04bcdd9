// The form's side of the atlas: the places matching what is typed in a box,
// offered by a completer.
#pragma once

#include <QAbstractListModel>
#include <QCompleter>
#include <cstdint>
#include <functional>
#include <vector>

#include "atlas/atlas.h"

class QLineEdit;

namespace halvarin {

// A folded name as a list shows it: each word's first letter a capital
// ("bondi junction" is "Bondi Junction").
QString Shown_Name(const QString& folded);

// The matches of the last query, one row each: "Pune, Maharashtra, India",
// with the place's atlas index under Qt::UserRole; a place met by another of
// its names shows that name after its label ("Bondy, Île-de-France, France
// (Bondi)"). When nothing matches, the places a typing slip away, each shown
// with "(did you mean this?)".
class PlaceListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  // `atlas` is asked for on the first query, so that nothing is read before
  // the person types a place.
  PlaceListModel(std::function<const Atlas*()> atlas, QObject* parent = nullptr);

  void Set_Query(const QString& query);
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  static constexpr std::size_t kShown = 12;

 private:
  std::function<const Atlas*()> atlas_;
  std::vector<PlaceMatch> matches_;
};

// Offers the matches for what is typed into `box`; `chosen` runs with the
// place's atlas index when one is picked.
class PlaceCompleter : public QCompleter {
  Q_OBJECT

 public:
  PlaceCompleter(QLineEdit* box, std::function<const Atlas*()> atlas,
                 std::function<void(std::uint32_t)> chosen);
  PlaceListModel* Places() const { return places_; }

 private:
  PlaceListModel* places_;
};

}  // namespace halvarin
