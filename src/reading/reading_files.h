// A reading document written to a file (text, HTML or PDF) or painted on
// pages for a printer.
#pragma once

#include <QPageSize>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "birth/outcome.h"
#include "reading/reading_document.h"

class QPagedPaintDevice;

namespace halvarin {

enum class DocumentFormat { Text, Html, Pdf };

// "text", "html" or "pdf".
std::optional<DocumentFormat> Format_From_Name(std::string_view name);

// The format a file name asks for by its ending (.txt, .html or .htm, .pdf),
// or nothing.
std::optional<DocumentFormat> Format_From_Path(const QString& path);

// A4 or Letter (or whatever the user's paper is), by the locale's paper
// setting.
QPageSize Locale_Page_Size();

// Paints the document on pages: the chart's page first when it has one, then
// the title and birth data, then each body's positions. A page breaks between positions, never
// inside one; a body's heading stays with its first position.
void Paint_Document(QPagedPaintDevice& device, const ReadingDocument& document);

// The document as a web page with its pictures drawn here (which needs a GUI
// application for fonts).
std::string Render_Html(const ReadingDocument& document);

// The document in a format, as the bytes of a file (PDF too).
QByteArray Document_Bytes(const ReadingDocument& document, DocumentFormat format);

// Writes through a temporary file that replaces the target only once every
// byte is written and flushed: a failed save leaves no half-written file and
// never touches a file that was there before. A target that is not a regular
// file (a device, a FIFO) is written to directly. Done, or refused with the
// system's reason ("No space left on device"), in the system's encoding.
Check Save_Document(const QString& path, DocumentFormat format, const ReadingDocument& document);

// Writes bytes to a file the same way.
Check Save_Bytes(const QString& path, const QByteArray& bytes);
// The same, the path given as the system's bytes (a command-line argument).
Check Save_Bytes(const std::string& path, std::string_view bytes);

}  // namespace halvarin
