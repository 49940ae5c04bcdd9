#include "platform/qt_platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>

namespace halvarin {

void QtMessageBoxes::Show(const QString& text, MessageIcon icon) {
  QMessageBox box(icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::Information,
                  QStringLiteral("Halvarin"), text, QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

bool DesktopBrowser::Open(const QUrl& url) {
  if (!url.isValid()) return false;
  return QDesktopServices::openUrl(url);
}

WebSearchLookup::WebSearchLookup(Browser& browser, QString searchAddress)
    : browser_(browser), searchAddress_(std::move(searchAddress)) {}

void WebSearchLookup::Lookup(const QString& searchText, const QString& /*pageAddress*/) {
  browser_.Open(Search_Url(searchAddress_, searchText));
}

QUrl WebSearchLookup::Search_Url(const QString& searchAddress, const QString& searchText) {
  return QUrl::fromEncoded(searchAddress.toUtf8() + QUrl::toPercentEncoding(searchText),
                           QUrl::StrictMode);
}

QString Place_Search_Address() { return QStringLiteral(HALVARIN_PLACE_SEARCH_ADDRESS); }

}  // namespace halvarin
