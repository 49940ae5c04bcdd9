#include "reading/reading_files.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "birth/date_text.h"
#include "birth/version.h"
#include "platform/qt_text.h"
#include "platform/safe_file.h"
#include "reading/chart_painter.h"
#include "reading/timeline_painter.h"

#if defined(__GLIBC__)
#include <langinfo.h>
#endif

namespace halvarin {

namespace {

QString E(std::string_view text) { return To_QString(Html_Escape(text)); }

// One block that must not be split across pages, as rich text.
QString Title_Block(const ReadingDocument& document) {
  QString html =
      QStringLiteral("<h1 style='margin:0'>%1</h1><p style='font-size:large'>%2</p><table>")
          .arg(E(document.title), E(document.subtitle));
  for (const auto& [label, value] : document.birthData) {
    html += QStringLiteral("<tr><td><b>%1</b>&nbsp;&nbsp;</td><td>%2</td></tr>")
                .arg(E(label), E(value));
  }
  return html + QStringLiteral("</table>");
}

QString Position_Block(const DocumentPosition& p) {
  QString html =
      QStringLiteral("<h3 style='margin-bottom:2px'>%1: %2</h3><p><b>%3</b></p><p>Number %4</p>")
          .arg(E(p.caption), E(p.name), E(p.symbol), E(p.number));
  if (!p.interpretation.empty()) html += QStringLiteral("<p>%1</p>").arg(E(p.interpretation));
  return html;
}

QString Heading_Block(const DocumentBody& body) {
  QString html = QStringLiteral("<h2 style='margin-top:12px'>%1</h2>").arg(E(body.heading));
  if (!body.exactPosition.empty()) {
    html += QStringLiteral("<p><b>%1</b></p>").arg(E(body.exactPosition));
  }
  return html;
}

// Where the lines of `b` are laid out from, in the document: a paragraph's
// layout lies within its frame, a table cell's within its table.
QPointF Layout_Origin(QTextDocument& document, const QTextBlock& b) {
  return document.documentLayout()->blockBoundingRect(b).topLeft();
}

// Where a block ends a page: the bottom of its last line that fits, page by
// page, and finally its own bottom. A block no taller than a page is one.
std::vector<qreal> Page_Cuts(QTextDocument& block, qreal pageHeight) {
  const qreal height = block.size().height();
  if (height <= pageHeight) return {height};
  std::vector<qreal> lineEnds;
  for (QTextBlock b = block.begin(); b != block.end(); b = b.next()) {
    const qreal origin = Layout_Origin(block, b).y();
    const QTextLayout* lines = b.layout();
    for (int i = 0; lines && i < lines->lineCount(); ++i) {
      lineEnds.push_back(origin + lines->lineAt(i).rect().bottom());
    }
  }
  std::sort(lineEnds.begin(), lineEnds.end());
  std::vector<qreal> cuts;
  qreal top = 0;
  while (height - top > pageHeight) {
    // The last line end on this page; a line taller than a page is cut.
    auto fit = std::upper_bound(lineEnds.begin(), lineEnds.end(), top + pageHeight);
    qreal cut = top + pageHeight;
    if (fit != lineEnds.begin() && *std::prev(fit) > top) cut = *std::prev(fit);
    cuts.push_back(cut);
    top = cut;
  }
  cuts.push_back(height);
  return cuts;
}

// Draws the lines of `block` that begin between `top` and `bottom`, the
// first of them at `y` on the page. Line by line, so that no line is drawn
// twice, cut, on two pages.
void Draw_Lines(QPainter& painter, QTextDocument& block, qreal top, qreal bottom, qreal y) {
  for (QTextBlock b = block.begin(); b != block.end(); b = b.next()) {
    const QPointF origin = Layout_Origin(block, b);
    QTextLayout* lines = b.layout();
    for (int i = 0; lines && i < lines->lineCount(); ++i) {
      const QTextLine line = lines->lineAt(i);
      if (origin.y() + line.y() < top || origin.y() + line.y() >= bottom) continue;
      line.draw(&painter, QPointF(origin.x(), origin.y() - top + y));
    }
  }
}

// The width in pixels the timeline's picture is laid out for on paper: its
// letters then read at about 7 points across a page.
constexpr int kTimelinePictureWidth = 720;

// A row of a timeline's table: its cells' widths (in percent of the page's)
// and rich texts. Every row of a table has the same widths, so the rows line
// up as one table although each is a block of its own.
struct TimelineCell {
  int width = 0;
  QString html;
};
QString Timeline_Row(std::initializer_list<TimelineCell> cells) {
  QString row = QStringLiteral(
      "<table width='100%' cellspacing='0' cellpadding='1' "
      "style='font-size:9pt'><tr>");
  for (const TimelineCell& cell : cells) {
    row += QStringLiteral("<td width='%1%'>%2</td>").arg(cell.width).arg(cell.html);
  }
  return row + QStringLiteral("</tr></table>");
}

// An entry's row: date, age, degree, and the symbol with the entry's marks.
QString Entry_Row(const QString& date, const QString& age, const QString& degree,
                  const QString& symbol) {
  return Timeline_Row({{13, date}, {21, age}, {19, degree}, {47, symbol}});
}

// The timeline as blocks: its heading first, then the degrees in force as
// one block, then each point's rows, a heading with the first.
std::vector<QString> Timeline_Blocks(const Timeline& timeline) {
  const SabianTable table = LoadSabianTable();
  const auto name = [&](SymbolNumber n, const std::string& text) {
    return E(text + " (" + std::to_string(n) + ")");
  };
  std::vector<QString> blocks;
  blocks.push_back(
      QStringLiteral("<h2 style='margin-top:0'>Progressed Timeline</h2><p>%1</p><p>%2</p>")
          .arg(E("From " + Iso_Date_Text(timeline.firstDate) + " to " +
                 Iso_Date_Text(timeline.lastDate) + " (born " + Iso_Date_Text(timeline.birthDate) +
                 ")"),
               E(timeline.method)));
  const std::vector<int> points = Timeline_Points(timeline);
  if (timeline.onDegrees) {
    QString html = QStringLiteral("<h3 style='margin-bottom:2px'>%1</h3>")
                       .arg(E("In force on " + Iso_Date_Text(timeline.on) + " (age " +
                              Age_Text(Age_Between(timeline.birthDate, timeline.on)) + ")"));
    for (const int k : points) {
      const SymbolNumber n = (*timeline.onDegrees)[static_cast<std::size_t>(k)];
      html += Timeline_Row({{13, E(kBodyNames[static_cast<std::size_t>(k)])},
                            {21, name(n, Position_Name(n, table))},
                            {66, E(table.SabianMeaning(n))}});
    }
    blocks.push_back(html);
  }
  for (const int k : points) {
    const SymbolNumber start = timeline.atStart[static_cast<std::size_t>(k)];
    blocks.push_back(QStringLiteral("<h3 style='margin-bottom:2px'>Progressed %1</h3>")
                         .arg(E(kBodyNames[static_cast<std::size_t>(k)])) +
                     Entry_Row(QStringLiteral("<b>Date</b>"), QStringLiteral("<b>Age</b>"),
                               QStringLiteral("<b>Degree</b>"), QStringLiteral("<b>Symbol</b>")) +
                     Entry_Row(E(Iso_Date_Text(timeline.firstDate)), QStringLiteral("at the start"),
                               name(start, Position_Name(start, table)),
                               E(timeline.startSymbols[static_cast<std::size_t>(k)])));
    for (const TimelineEntry& e : timeline.entries) {
      if (e.point != k) continue;
      QString symbol = E(e.symbol);
      if (const std::string marks = Entry_Marks(e); !marks.empty()) {
        symbol += QStringLiteral(" <i>%1</i>").arg(E(marks));
      }
      blocks.push_back(
          Entry_Row(E(Iso_Date_Text(e.date)), E(Age_Text(e.age)), name(e.degree, e.name), symbol));
    }
  }
  return blocks;
}

}  // namespace

std::optional<DocumentFormat> Format_From_Name(std::string_view name) {
  if (name == "text") return DocumentFormat::Text;
  if (name == "html") return DocumentFormat::Html;
  if (name == "pdf") return DocumentFormat::Pdf;
  return std::nullopt;
}

std::optional<DocumentFormat> Format_From_Path(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("txt")) return DocumentFormat::Text;
  if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
    return DocumentFormat::Html;
  if (suffix == QLatin1String("pdf")) return DocumentFormat::Pdf;
  return std::nullopt;
}

QPageSize Locale_Page_Size() {
#if defined(__GLIBC__) && defined(_NL_PAPER_WIDTH)
  // The paper of the user's LC_PAPER, in millimetres.
  const auto width =
      static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_WIDTH)));
  const auto height =
      static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_HEIGHT)));
  if (width > 0 && height > 0) {
    const QPageSize size(QSizeF(width, height), QPageSize::Millimeter, QString(),
                         QPageSize::FuzzyMatch);
    if (size.id() == QPageSize::Letter || size.id() == QPageSize::A4) return size;
  }
#endif
  const QLocale::Territory territory = QLocale().territory();
  const bool letter = territory == QLocale::UnitedStates || territory == QLocale::Canada ||
                      territory == QLocale::Mexico || territory == QLocale::Philippines ||
                      territory == QLocale::Chile || territory == QLocale::Colombia;
  return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

void Paint_Document(QPagedPaintDevice& device, const ReadingDocument& document) {
  QPainter painter(&device);
  const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
  const qreal width = page.width();
  QFont font(QStringLiteral("Verdana"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(10);

  std::vector<QString> blocks;
  blocks.push_back(Title_Block(document));
  if (document.houses) {
    blocks.push_back(QString::fromStdString(Houses_Html_Section(*document.houses)));
  }
  for (const DocumentBody& body : document.bodies) {
    for (std::size_t i = 0; i < body.positions.size(); ++i) {
      // A body's heading goes with its first position.
      blocks.push_back((i == 0 ? Heading_Block(body) : QString()) +
                       Position_Block(body.positions[i]));
    }
    if (!body.windowLine.empty()) {
      blocks.push_back(QStringLiteral("<p><i>%1</i></p>").arg(E(body.windowLine)));
    }
  }

  if (document.chart) {
    // The wheel and the summary have the first page to themselves.
    Paint_Chart(painter, *document.chart, QRectF(0, 0, page.width(), page.height()));
    device.newPage();
  }
  qreal y = 0;
  const auto paint_block = [&](const QString& html) {
    QTextDocument block;
    block.documentLayout()->setPaintDevice(&device);
    block.setDefaultFont(font);
    // A word wider than the page (a name of one long run of letters) breaks
    // where it must instead of running off the paper.
    QTextOption option = block.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    block.setDefaultTextOption(option);
    block.setTextWidth(width);
    block.setHtml(html);
    const qreal height = block.size().height();
    if (y > 0 && y + height > page.height()) {
      device.newPage();
      y = 0;
    }
    // Only a block taller than a page (a very long name) is ever split: at
    // the line ends, a page at a time.
    const std::vector<qreal> cuts = Page_Cuts(block, page.height());
    if (cuts.size() == 1) {
      painter.save();
      painter.translate(0, y);
      block.drawContents(&painter);
      painter.restore();
      y += height;
      return;
    }
    qreal top = 0;
    for (std::size_t i = 0; i < cuts.size(); ++i) {
      if (i != 0) {
        device.newPage();
        y = 0;
      }
      Draw_Lines(painter, block, top, cuts[i], y);
      y += cuts[i] - top;
      top = cuts[i];
    }
  };
  for (const QString& html : blocks) paint_block(html);
  if (document.timeline) {
    // The timeline starts a page: its heading, its picture across the
    // page, then the degrees in force and each point's entries.
    const std::vector<QString> timeline = Timeline_Blocks(*document.timeline);
    device.newPage();
    y = 0;
    paint_block(timeline.front());
    y += Draw_Timeline_Picture(painter, *document.timeline, QRectF(0, y, width, page.height() - y),
                               kTimelinePictureWidth);
    y += width / 60;
    for (std::size_t i = 1; i < timeline.size(); ++i) paint_block(timeline[i]);
  }
}

QByteArray Document_Bytes(const ReadingDocument& document, DocumentFormat format) {
  switch (format) {
    case DocumentFormat::Text:
      return QByteArray::fromStdString(Render_Text(document));
    case DocumentFormat::Html:
      return QByteArray::fromStdString(Render_Html(document));
    case DocumentFormat::Pdf:
      break;
  }
  // The pages are made in memory, so that the file is written in one go and
  // every write of it can be checked.
  QByteArray pdf;
  QBuffer buffer(&pdf);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setPageSize(Locale_Page_Size());
    writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
    writer.setResolution(300);
    writer.setTitle(To_QString(document.title + " - " + document.subtitle));
    writer.setCreator(QString::fromLatin1(kProgramCaption));
    Paint_Document(writer, document);
  }
  return pdf;
}

std::string Render_Html(const ReadingDocument& document) {
  return Render_Html(
      document, {[](const Chart& chart) { return Chart_Inline_Svg(chart, 1000); },
                 [](const Timeline& timeline) { return Timeline_Inline_Svg(timeline, 1000); }});
}

Check Save_Bytes(const std::string& path, std::string_view bytes) { return Save_File(path, bytes); }

Check Save_Bytes(const QString& path, const QByteArray& bytes) {
  return Save_Bytes(QFile::encodeName(path).toStdString(),
                    std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

Check Save_Document(const QString& path, DocumentFormat format, const ReadingDocument& document) {
  return Save_Bytes(path, Document_Bytes(document, format));
}

}  // namespace halvarin
