// The list of saved births: a search box, a table that reads the library a
// page at a time, and Open and Delete.
#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <QPointer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "library/birth_store.h"
#include "platform/platform.h"

class QLabel;

namespace halvarin {
class FrmImportResult;
}
class QLineEdit;
class QPushButton;
class QTableView;

namespace halvarin {

// The births a search finds, fetched from the library a page at a time, so
// that a library of any size opens at once. The columns sort in the library.
class BirthsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum ColumnKind { kNameColumn, kDateColumn, kTimeColumn, kPlaceColumn, kSavedColumn, kColumns };
  static constexpr int kPage = 200;

  // Reads nothing until Reload() or Set_Query().
  explicit BirthsModel(BirthStore& store, QObject* parent = nullptr);

  // Shows the births whose name, place or note holds `query`.
  void Set_Query(const QString& query);
  // Reads the library again (after a change).
  void Reload();
  const SavedBirth* Birth_At(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  // Reads every birth the search finds that is not read yet, in one go:
  // for a jump to the end of the list.
  void Fetch_All();
  // How many births the search finds, and how many the library holds; or
  // why the library could not say.
  StoreOutcome<std::size_t> Match_Count() const;
  StoreOutcome<std::size_t> Total_Count() const;

  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;
  void sort(int column, Qt::SortOrder order) override;

 signals:
  // A read of the library was refused, saying why: the list ends with the
  // births read before it.
  void refused(const QString& why);

 private:
  BirthStore& store_;
  std::string query_;
  BirthOrder order_ = BirthOrder::Name;
  bool descending_ = false;
  std::vector<SavedBirth> rows_;
  bool atEnd_ = false;
};

class FrmBirths : public QDialog {
  Q_OBJECT

 public:
  FrmBirths(BirthStore& store, Platform platform, QWidget* parent = nullptr);

  // Runs with the birth chosen by Open (or a double click, or Enter).
  std::function<void(const SavedBirth&)> onOpen;

  QLineEdit* txtSearch = nullptr;
  QTableView* grdBirths = nullptr;
  QPushButton* cmdOpen = nullptr;
  QPushButton* cmdDelete = nullptr;
  QPushButton* cmdImport = nullptr;  // "Import...": births from a CSV file
  QPushButton* cmdExport = nullptr;  // "Export...": every birth as CSV
  QPushButton* cmdClose = nullptr;
  // "3 of 120 births match", under the list.
  QLabel* lblCount = nullptr;
  // The window of the last import's refused rows, while it is open.
  QPointer<FrmImportResult> importResult;
  BirthsModel* Model() const { return model_; }

  void cmdOpen_Click();
  void cmdDelete_Click();
  // Saves the births of a CSV file chosen in the platform's file dialog, as
  // 'halvarin births import' does: each row checked as a reading is, the good
  // ones in one transaction, none twice; then says how many were saved and
  // which rows were refused, with their line and reason.
  void cmdImport_Click();
  // Saves every birth, as 'halvarin births export' writes them, in a CSV
  // file chosen in the platform's file dialog.
  void cmdExport_Click();

 private:
  std::optional<SavedBirth> Chosen() const;
  void Update_Buttons();
  void Update_Count();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  BirthStore& store_;
  Platform platform_;
  BirthsModel* model_ = nullptr;
};

}  // namespace halvarin
