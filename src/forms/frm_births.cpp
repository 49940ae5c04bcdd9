/*
 * Shows the births of a BirthStore in a table that can be searched and sorted, and opens, deletes,
 * imports and exports them. The model holds only the pages read so far; a new search, a new order,
 * a deletion and an import all go through Reload, which empties it and reads the first page again.
 * Searching, sorting and counting are left to the store, because the rows in memory may be only a
 * part. The dialog selects a row after each reload, and the buttons follow the selection. Export
 * bypasses the model and reads the whole library.
 */
#include "forms/frm_births.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <climits>
#include <cstdint>

#include "forms/form_kit.h"
#include "forms/frm_import_result.h"
#include "forms/save_folder.h"
#include "request/births_csv.h"
#include "request/births_import.h"

namespace halvarin {

namespace {

// The length is passed along, so a zero byte inside the text does not cut it short.
QString Q(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A file read through Qt, for the CSV reader.
class QtFileSource final : public ByteSource {
 public:
  // Only a reference is kept: the file must be open already and outlive this source.
  explicit QtFileSource(QFile& file) : file_(file) {}
  // Zero bytes means the end of the file; a negative count from Qt is an error and becomes a
  // refusal.
  Outcome<std::size_t> Read(char* buffer, std::size_t size) override {
    const qint64 n = file_.read(buffer, static_cast<qint64>(size));
    if (n < 0) return Refuse("cannot read the file: " + file_.errorString().toStdString());
    return static_cast<std::size_t>(n);
  }

 private:
  QFile& file_;
};

// What an import did, in words: what it saved and how many rows it refused
// (the window of the refused rows lists them).
QString Import_Report(const QString& file, const BirthStore::AddAllCounts& counts,
                      std::size_t refused) {
  // With 3 added, 1 skipped and 2 refused the text reads: 3 births were saved from "a.csv". 1 was
  // in the library already. 2 rows were refused. The form of arg that fills two places at once
  // takes strings only, hence QString::number.
  QString text = counts.added == 1 ? QStringLiteral("1 birth was saved from \"%1\".").arg(file)
                                   : QStringLiteral("%1 births were saved from \"%2\".")
                                         .arg(QString::number(counts.added), file);
  if (counts.skipped != 0) {
    text += counts.skipped == 1
                ? QStringLiteral(" 1 was in the library already.")
                : QStringLiteral(" %1 were in the library already.").arg(counts.skipped);
  }
  if (refused == 0) return text;
  text += refused == 1 ? QStringLiteral(" 1 row was refused.")
                       : QStringLiteral(" %1 rows were refused.").arg(refused);
  return text;
}

}  // namespace

// Nothing is read here; the first Reload does that. The store is held by reference and must
// outlive the model.
BirthsModel::BirthsModel(BirthStore& store, QObject* parent)
    : QAbstractTableModel(parent), store_(store) {}

void BirthsModel::Set_Query(const QString& query) {
  query_ = query.toStdString();
  Reload();
}

// The reset ends with no rows, and the first page then arrives as an ordinary insertion. Whoever
// listens to modelReset therefore sees an empty table, while a caller finds the first page in
// place when this returns. atEnd_ has to be cleared before fetchMore, which otherwise returns at
// once.
void BirthsModel::Reload() {
  beginResetModel();
  rows_.clear();
  atEnd_ = false;
  endResetModel();
  fetchMore({});
}

// The pointer leads into rows_, so the next fetch or reload can leave it dangling. Copy the birth
// to keep it longer.
const SavedBirth* BirthsModel::Birth_At(int row) const {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return nullptr;
  return &rows_[static_cast<std::size_t>(row)];
}

// Counts the rows read so far, not the births that match. A valid parent gives 0 because the cells
// of a table have no children.
int BirthsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int BirthsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumns;
}

QVariant BirthsModel::data(const QModelIndex& index, int role) const {
  const SavedBirth* b = Birth_At(index.row());
  if (!b || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
  if (role == Qt::ToolTipRole) return Q(b->note);
  switch (index.column()) {
    case kNameColumn:
      return Q(b->name);
    case kDateColumn:
      return Q(b->date);
    case kTimeColumn:
      return b->timeUnknown ? QStringLiteral("Unknown") : Q(b->time);
    case kPlaceColumn:
      // A birth without a place name shows its longitude and latitude instead.
      return b->place.empty() ? Q(b->lon + " " + b->lat) : Q(b->place);
    case kSavedColumn:
      // Takes characters 0 to 9 and 11 to 15 and puts a space in place of character 10. The stored
      // text must have at least 11 characters, as substr throws when it starts past the end.
      return Q(b->saved.substr(0, 10) + " " + b->saved.substr(11, 5));
    default:
      return {};
  }
}

QVariant BirthsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  // Indexed by column, like kOrders in sort(): both must follow the order of the column constants
  // and have kColumns entries.
  static const char* const kNames[] = {"Name", "Date", "Time", "Place", "Saved"};
  return section >= 0 && section < kColumns ? QString::fromLatin1(kNames[section]) : QVariant();
}

// The view asks this as it nears the last row and calls fetchMore while the answer is true.
bool BirthsModel::canFetchMore(const QModelIndex& parent) const {
  return !parent.isValid() && !atEnd_;
}

void BirthsModel::fetchMore(const QModelIndex& parent) {
  if (parent.isValid() || atEnd_) return;
  // The number of rows held is the offset of the next page: with 200 held, reading goes on at row
  // 200, counted from 0.
  const auto page = store_.List(query_, order_, descending_, rows_.size(), kPage);
  if (!page) {
    // A refusal also ends the reading, or the view would keep asking and be refused each time. The
    // rows already held stay, and Reload tries again.
    atEnd_ = true;
    emit refused(Q(page.error().message));
    return;
  }
  // A page that is not full is the last. When the births fill their pages exactly, one more read
  // comes back empty, and the next line stops it before an insertion of no rows, which Qt does not
  // allow.
  atEnd_ = page->size() < static_cast<std::size_t>(kPage);
  if (page->empty()) return;
  const int first = static_cast<int>(rows_.size());
  // The last row is inclusive: 200 held and 100 read announce 200 to 299. The call must come
  // before rows_ changes.
  beginInsertRows({}, first, first + static_cast<int>(page->size()) - 1);
  rows_.insert(rows_.end(), page->begin(), page->end());
  endInsertRows();
}

// Reads all that is left in one go instead of page by page, for a jump to the end of the list.
void BirthsModel::Fetch_All() {
  if (atEnd_) return;
  const auto rest = store_.List(query_, order_, descending_, rows_.size(), SIZE_MAX);
  if (!rest) {
    atEnd_ = true;
    emit refused(Q(rest.error().message));
    return;
  }
  atEnd_ = true;
  if (rest->empty()) return;
  const int first = static_cast<int>(rows_.size());
  beginInsertRows({}, first, first + static_cast<int>(rest->size()) - 1);
  rows_.insert(rows_.end(), rest->begin(), rest->end());
  endInsertRows();
}

StoreOutcome<std::size_t> BirthsModel::Match_Count() const { return store_.Count(query_); }

StoreOutcome<std::size_t> BirthsModel::Total_Count() const { return store_.Count(""); }

// The view calls this when sorting is switched on and when a header is clicked. Rows in memory are
// not reordered, since the first births of the new order may not have been read yet.
void BirthsModel::sort(int column, Qt::SortOrder order) {
  static const BirthOrder kOrders[] = {BirthOrder::Name, BirthOrder::Date, BirthOrder::Time,
                                       BirthOrder::Place, BirthOrder::Saved};
  if (column < 0 || column >= kColumns) return;
  order_ = kOrders[column];
  descending_ = order == Qt::DescendingOrder;
  Reload();
}

FrmBirths::FrmBirths(BirthStore& store, Platform platform, QWidget* parent)
    : QDialog(parent), store_(store), platform_(platform) {
  setObjectName(QStringLiteral("frmBirths"));
  setWindowTitle(QStringLiteral("Open Birth"));
  auto* layout = new QVBoxLayout(this);
  auto* searchRow = new QHBoxLayout;
  auto* searchLabel = new QLabel(QStringLiteral("&Search:"), this);
  txtSearch = new QLineEdit(this);
  txtSearch->setObjectName(QStringLiteral("txtSearch"));
  txtSearch->setAccessibleName(QStringLiteral("Search saved births by name, place or note"));
  txtSearch->setPlaceholderText(QStringLiteral("Name, place or note"));
  txtSearch->setClearButtonEnabled(true);
  // Qt makes the clear button as an unnamed child of the field, so it can be found only after
  // setClearButtonEnabled.
  for (QToolButton* clear : txtSearch->findChildren<QToolButton*>()) {
    clear->setAccessibleName(QStringLiteral("Clear the search"));
  }
  searchLabel->setBuddy(txtSearch);
  searchRow->addWidget(searchLabel);
  searchRow->addWidget(txtSearch, 1);
  layout->addLayout(searchRow);

  model_ = new BirthsModel(store_, this);
  // What the first read of the library meets is said as the window opens
  // (the table's sorting makes the first read); a later read that is
  // refused says so under the list, where the count would be.
  QString firstRefusal;
  // The slot writes to a local variable by reference, so this connection must be cut before the
  // constructor returns.
  const QMetaObject::Connection opening =
      connect(model_, &BirthsModel::refused, this, [&firstRefusal](const QString& why) {
        if (firstRefusal.isEmpty()) firstRefusal = why;
      });
  grdBirths = new QTableView(this);
  grdBirths->setObjectName(QStringLiteral("grdBirths"));
  grdBirths->setAccessibleName(QStringLiteral("Saved births"));
  grdBirths->setModel(model_);
  grdBirths->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdBirths->setSelectionMode(QAbstractItemView::SingleSelection);
  grdBirths->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab leaves the table for the next control instead of moving from cell to cell.
  grdBirths->setTabKeyNavigation(false);
  grdBirths->verticalHeader()->hide();
  grdBirths->horizontalHeader()->setStretchLastSection(true);
  // Set before sorting is enabled, because setSortingEnabled sorts at once by the column and order
  // shown here.
  grdBirths->horizontalHeader()->setSortIndicator(BirthsModel::kNameColumn, Qt::AscendingOrder);
  grdBirths->setSortingEnabled(true);
  grdBirths->setColumnWidth(BirthsModel::kNameColumn, 200);
  grdBirths->setColumnWidth(BirthsModel::kPlaceColumn, 200);
  form_kit::Use_Readable_Selection(grdBirths);
  form_kit::Use_Readable_Placeholder(txtSearch);
  // Ctrl+End goes to the last birth found, not the last one read so far.
  grdBirths->installEventFilter(this);
  layout->addWidget(grdBirths, 1);
  lblCount = new QLabel(this);
  lblCount->setObjectName(QStringLiteral("lblCount"));
  layout->addWidget(lblCount);

  auto* buttons = new QHBoxLayout;
  cmdOpen = new QPushButton(QStringLiteral("&Open"), this);
  cmdOpen->setObjectName(QStringLiteral("cmdOpen"));
  // Enter in the search field presses this button, so typing a name and Enter opens the first
  // match.
  cmdOpen->setDefault(true);
  cmdDelete = new QPushButton(QStringLiteral("&Delete"), this);
  cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
  cmdImport = new QPushButton(QStringLiteral("&Import..."), this);
  cmdImport->setObjectName(QStringLiteral("cmdImport"));
  cmdImport->setAccessibleName(QStringLiteral("Import saved births from a CSV file"));
  cmdExport = new QPushButton(QStringLiteral("E&xport..."), this);
  cmdExport->setObjectName(QStringLiteral("cmdExport"));
  cmdExport->setAccessibleName(QStringLiteral("Export every saved birth as CSV"));
  cmdClose = new QPushButton(QStringLiteral("Close"), this);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));
  buttons->addWidget(cmdOpen);
  buttons->addWidget(cmdDelete);
  buttons->addWidget(cmdImport);
  buttons->addWidget(cmdExport);
  buttons->addStretch(1);
  buttons->addWidget(cmdClose);
  layout->addLayout(buttons);
  resize(760, 440);

  // Set_Query has read the first page by the time it returns, so the first match can be selected
  // at once. With no match nothing is selected, and Open and Delete go grey.
  connect(txtSearch, &QLineEdit::textChanged, this, [this](const QString& text) {
    model_->Set_Query(text);
    if (model_->rowCount() > 0) grdBirths->selectRow(0);
    Update_Buttons();
  });
  connect(grdBirths, &QTableView::doubleClicked, this, [this] { cmdOpen_Click(); });
  connect(cmdOpen, &QPushButton::clicked, this, [this] { cmdOpen_Click(); });
  connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
  connect(cmdImport, &QPushButton::clicked, this, [this] { cmdImport_Click(); });
  connect(cmdExport, &QPushButton::clicked, this, [this] { cmdExport_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
  // Taken after setModel, which gives the table a new selection model.
  connect(grdBirths->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { Update_Buttons(); });
  // Runs inside Reload, before the first page is read: the buttons go grey until a row is selected
  // again. The count comes from the store and is right already. A refusal of that page comes later
  // and so replaces the count in the label.
  connect(model_, &QAbstractItemModel::modelReset, this, [this] {
    Update_Buttons();
    Update_Count();
  });
  // A new order starts at its top, with its first row chosen.
  connect(grdBirths->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, [this] {
    // setSortingEnabled connected the table's own sort to this signal earlier, and slots run in
    // the order of connection, so the model holds the new order by now.
    grdBirths->scrollToTop();
    if (model_->rowCount() > 0) grdBirths->selectRow(0);
  });
  // Done by hand, since the first read came before the slots above were connected.
  if (model_->rowCount() > 0) grdBirths->selectRow(0);
  Update_Buttons();
  Update_Count();
  disconnect(opening);
  connect(model_, &BirthsModel::refused, this, [this](const QString& why) {
    lblCount->setText(why);
    grdBirths->setAccessibleDescription(why);
  });
  if (!firstRefusal.isEmpty()) platform_.messages->Show(firstRefusal, MessageIcon::Critical);
}

// When either count is refused the text stays empty. A search that finds 3 of 120 gives "3 of 120
// births match"; one that finds a single birth gives "1 of 120 births matches".
void FrmBirths::Update_Count() {
  const StoreOutcome<std::size_t> found = model_->Match_Count();
  const StoreOutcome<std::size_t> total = model_->Total_Count();
  QString text;
  if (found && total) {
    const auto births = [](std::size_t n) {
      return n == 1 ? QStringLiteral("1 birth") : QStringLiteral("%1 births").arg(n);
    };
    if (txtSearch->text().isEmpty()) {
      text = births(*total) + QStringLiteral(" saved");
    } else {
      text = QStringLiteral("%1 of %2 %3")
                 .arg(QString::number(*found), births(*total),
                      *found == 1 ? QStringLiteral("matches") : QStringLiteral("match"));
    }
  }
  lblCount->setText(text);
  // The table says it too, for a screen reader in the list.
  grdBirths->setAccessibleDescription(text);
}

bool FrmBirths::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grdBirths && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_End && (key->modifiers() & Qt::ControlModifier)) {
      // All rows must be in the model before the last one is looked up.
      model_->Fetch_All();
      if (model_->rowCount() > 0) {
        const int last = model_->rowCount() - 1;
        grdBirths->setCurrentIndex(model_->index(
            last, grdBirths->currentIndex().isValid() ? grdBirths->currentIndex().column() : 0));
        grdBirths->selectRow(last);
        grdBirths->scrollToBottom();
      }
      // Stops the key here, or the table would handle it as well.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Returns a copy, so the birth stays usable after a reload has emptied the model.
std::optional<SavedBirth> FrmBirths::Chosen() const {
  const QModelIndexList rows = grdBirths->selectionModel()->selectedRows();
  if (rows.isEmpty()) return std::nullopt;
  const SavedBirth* birth = model_->Birth_At(rows.front().row());
  if (!birth) return std::nullopt;
  return *birth;
}

// A library that is only open for reading can still be opened from and exported, but not deleted
// from or imported into.
void FrmBirths::Update_Buttons() {
  const bool chosen = Chosen().has_value();
  cmdOpen->setEnabled(chosen);
  cmdDelete->setEnabled(chosen && !store_.Read_Only());
  cmdImport->setEnabled(!store_.Read_Only());
}

void FrmBirths::cmdOpen_Click() {
  const std::optional<SavedBirth> birth = Chosen();
  if (!birth) return;
  // The window is dismissed before the handler runs. onOpen may be unset, and then the dialog only
  // closes.
  accept();
  if (onOpen) onOpen(*birth);
}

void FrmBirths::cmdDelete_Click() {
  const std::optional<SavedBirth> birth = Chosen();
  if (!birth) return;
  if (!platform_.messages->Ask(
          QStringLiteral("Delete the saved birth of %1 (%2)?").arg(Q(birth->name), Q(birth->date)),
          MessageIcon::Information)) {
    return;
  }
  if (const auto removed = store_.Remove(birth->id); !removed) {
    platform_.messages->Show(Q(removed.error().message), MessageIcon::Critical);
    return;
  }
  // Read before Reload, which clears the current row. The selection then falls on the birth that
  // moved up into its place: after deleting row 4 of rows 0 to 4, min(4, 3) selects row 3.
  const int row = grdBirths->currentIndex().row();
  model_->Reload();
  if (model_->rowCount() > 0) grdBirths->selectRow(std::min(row, model_->rowCount() - 1));
  Update_Buttons();
}

void FrmBirths::cmdImport_Click() {
  if (!platform_.files) return;
  static const QStringList kFilters = {QStringLiteral("CSV file (*.csv)"),
                                       QStringLiteral("All files (*)")};
  const QString folder = Start_Folder(platform_.settings, QStringLiteral("Births"));
  const std::optional<QString> path =
      platform_.files->Open_File_Name(this, QStringLiteral("Import Births"), folder, kFilters);
  if (!path) return;
  Remember_Folder(platform_.settings, QStringLiteral("Births"), *path);
  const QString shown = QDir::toNativeSeparators(*path);
  // Shared by the failures below. It returns nothing, so "return refuse(...)" both reports and
  // leaves.
  const auto refuse = [&](const QString& why) {
    platform_.messages->Show(
        QStringLiteral("No birth was imported from \"%1\".\n\n%2").arg(shown, why),
        MessageIcon::Critical);
  };
  QFile file(*path);
  if (!file.open(QIODevice::ReadOnly)) {
    refuse(file.errorString());
    return;
  }
  // The import shows how far it is and stays responsive: Cancel stops it,
  // and what it saved so far is rolled back.
  QProgressDialog progress(QStringLiteral("Reading the births..."), QStringLiteral("Cancel"), 0,
                           static_cast<int>(std::min<qint64>(file.size(), INT_MAX)), this);
  progress.setObjectName(QStringLiteral("dlgImportProgress"));
  progress.setWindowTitle(QStringLiteral("Import Births"));
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(500);
  // Without these two calls the window would reset and hide when the reading reaches the maximum,
  // though it is needed again for the saving.
  progress.setAutoReset(false);
  progress.setAutoClose(false);
  progress.setValue(0);
  // Each birth is gathered as it is read, and none is held; the library
  // takes them in one transaction at the end.
  StoreOutcome<std::unique_ptr<BirthImport>> import = store_.Import();
  if (!import) {
    progress.close();
    return refuse(Q(import.error().message));
  }
  QtFileSource source(file);
  BirthsFile births;
  std::vector<RefusedRow> refused;
  std::optional<StoreRefusal> failed;  // why the import took no more births
  const Check read = Read_Births_File(
      source, births,
      [&](const SavedBirth& birth) {
        // Returning false stops the reader; the reason is kept in failed for after the read.
        auto added = (*import)->Add(birth);
        if (!added) failed = std::move(added).error();
        return !failed;
      },
      [&](const RefusedRow& row) { refused.push_back(row); }, Window_Import_Answers(),
      [&](std::size_t) {
        // Progress is the position in the file, in bytes, held to the maximum because the dialog
        // counts in int.
        progress.setValue(static_cast<int>(std::min<qint64>(file.pos(), progress.maximum())));
        // Lets a click on Cancel arrive, which wasCanceled then reports; returning false stops the
        // reading.
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
      });
  const auto cancelled = [&] {
    progress.close();
    platform_.messages->Show(
        QStringLiteral("The import from \"%1\" was cancelled: no birth was saved.").arg(shown),
        MessageIcon::Information);
  };
  // Asked before births.stopped, so that a birth the library did not take is reported with its
  // reason and not as a cancel.
  if (failed) {
    progress.close();
    return refuse(Q(failed->message));
  }
  if (births.stopped) return cancelled();
  if (!read) {
    progress.close();
    return refuse(Q(read.error().message));
  }
  progress.setLabelText(QStringLiteral("Saving the births..."));
  // The same window now counts births instead of bytes, so both its range and its value start
  // afresh.
  progress.setRange(0, static_cast<int>(std::min<std::size_t>((*import)->Gathered(), INT_MAX)));
  progress.setValue(0);
  const StoreOutcome<BirthStore::AddAllCounts> counts = (*import)->Save(
      [&](std::size_t looked) {
        progress.setValue(static_cast<int>(std::min<std::size_t>(looked, INT_MAX)));
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
      },
      500);
  // A stop asked for with Cancel comes back as an error too, and is told apart here to be reported
  // as a cancel, not a failure.
  if (!counts && counts.error().problem == StoreProblem::Stopped) return cancelled();
  progress.close();
  if (!counts) return refuse(Q(counts.error().message));
  // The search and the order stay as they were, so imported births that do not match the search
  // are not shown.
  model_->Reload();
  if (model_->rowCount() > 0) grdBirths->selectRow(0);
  Update_Buttons();
  // Made before the refused rows are moved into the result window, while their number can still be
  // read.
  const QString report = Import_Report(shown, *counts, refused.size());
  if (refused.empty()) {
    platform_.messages->Show(report, MessageIcon::Information);
    return;
  }
  // Rows were refused: a window that lists every one of them and can save
  // the list.
  delete importResult;
  importResult = new FrmImportResult(platform_, report, std::move(refused), this);
  importResult->setAttribute(Qt::WA_DeleteOnClose);
  // Returns at once, so the window goes on living after this method ends.
  importResult->open();
}

void FrmBirths::cmdExport_Click() {
  if (!platform_.files) return;
  static const QStringList kFilters = {QStringLiteral("CSV file (*.csv)")};
  const QString folder = Start_Folder(platform_.settings, QStringLiteral("Births"));
  QString filter = kFilters[0];
  std::optional<QString> path = platform_.files->Save_File_Name(
      this, QStringLiteral("Export Births"),
      QDir(folder).filePath(QStringLiteral("Halvarin births.csv")), kFilters, &filter);
  if (!path) return;
  Remember_Folder(platform_.settings, QStringLiteral("Births"), *path);
  // A name typed without an ending gets one: "births" becomes "births.csv", while "births.txt"
  // stays as it is.
  if (QFileInfo(*path).suffix().isEmpty()) *path += QStringLiteral(".csv");
  // Takes the whole library in the order of its ids, whatever the search and the table's sorting
  // are.
  const auto births = store_.List("", BirthOrder::Id, false, 0, SIZE_MAX);
  if (!births) {
    platform_.messages->Show(Q(births.error().message), MessageIcon::Critical);
    return;
  }
  const std::string text = Births_Csv(*births);
  // The file is written whole or not at all: an earlier one stays when the
  // write fails.
  QSaveFile file(*path);
  // The steps stop at the first that fails, and a write of fewer bytes than asked counts as a
  // failure. Only commit puts the new file in place of the old one.
  const bool written = file.open(QIODevice::WriteOnly) &&
                       file.write(text.data(), static_cast<qint64>(text.size())) ==
                           static_cast<qint64>(text.size()) &&
                       file.commit();
  if (!written) {
    platform_.messages->Show(QStringLiteral("The births could not be exported to \"%1\".\n\n%2")
                                 .arg(QDir::toNativeSeparators(*path), file.errorString()),
                             MessageIcon::Critical);
  }
}

}  // namespace halvarin
