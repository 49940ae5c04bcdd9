// Saving, printing and copying a reading, and the reading command's document
// formats, through the real program where it matters.
#include "reading/reading_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <csignal>

#include "forms/frm_chart.h"
#include "forms/frm_main.h"
#include "reading/reading_document.h"
#include "reading/timeline.h"
#include "sabian/sabian_table.h"
#include "support/fake_platform.h"
#include "support/form_entries.h"

namespace halvarin {
namespace {

// The arguments shared by most of these tests, to which each adds its own options. The order
// matters: some tests replace element 0, the command, or element 2, the value after --name.
const QStringList kExample = {"reading", "--name", "Ravi",   "--date", "1990-07-15",
                              "--time",  "08:30",  "--zone", "34",     "--lon",
                              "77:13E",  "--lat",  "28:36N"};

// The result of one finished run. Output and errors stay apart as raw bytes, so a test can compare
// them exactly or decode them as UTF-8 itself.
struct ProgramRun {
  int status;
  QByteArray out;
  QByteArray err;
};

// Runs the built program, whose path the build passes in as HALVARIN_PROGRAM, and waits up to 60
// seconds for it. Both streams are read after the wait, when their content is complete. A run that
// takes longer fails the calling test, but a result is still returned.
ProgramRun Halvarin(QStringList args) {
  QProcess process;
  process.start(QStringLiteral(HALVARIN_PROGRAM), args);
  EXPECT_TRUE(process.waitForFinished(60000));
  return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// The text of a PDF, pages separated by form feeds, white space folded.
QString Pdf_Text(const QString& path) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
  EXPECT_TRUE(process.waitForFinished(60000)) << "pdftotext (poppler-utils) is needed";
  QString text = QString::fromUtf8(process.readAllStandardOutput());
  // A PDF's text may hold the single-character ligatures U+FB01 and U+FB02, so they are spelt out
  // here; otherwise a search for a word with "fi" or "fl" could miss it.
  text.replace(QChar(0xFB01), QStringLiteral("fi")).replace(QChar(0xFB02), QStringLiteral("fl"));
  // The set names its characters one by one and leaves out the form feed, because the tests find
  // page breaks by it. The class \s would fold the breaks away too.
  text.replace(QRegularExpression(QStringLiteral("[ \\t\\n\\r]+")), QStringLiteral(" "));
  return text;
}

// Folds white space as Pdf_Text does, so that a line of the text document can be found in the
// PDF's text however it was wrapped there.
QString Folded(const QString& text) { return text.simplified(); }

TEST(ReadingFormats, TextHtmlAndPdfOfTheExample) {
  QTemporaryDir folder;
  const ProgramRun plain = Halvarin(kExample);
  ASSERT_EQ(plain.status, 0) << plain.err.toStdString();
  const ProgramRun text = Halvarin(kExample + QStringList{"--format", "text"});
  // Text is the format used when none is named, so naming it must not change a byte.
  EXPECT_EQ(text.out, plain.out);

  const QString html = folder.filePath("reading.html");
  ASSERT_EQ(Halvarin(kExample + QStringList{"--format", "html", "--output", html}).status, 0);
  QFile htmlFile(html);
  ASSERT_TRUE(htmlFile.open(QIODevice::ReadOnly));
  const QString page = QString::fromUtf8(htmlFile.readAll());
  EXPECT_TRUE(page.startsWith("<!DOCTYPE html>"));
  EXPECT_TRUE(page.contains("<h3>Karmic Condition: 22º Cancer</h3>"));
  EXPECT_TRUE(page.contains("<h2>Sabian Symbol For Saturn</h2>"));

  const QString pdf = folder.filePath("reading.pdf");
  const ProgramRun written = Halvarin(kExample + QStringList{"--format", "pdf", "--output", pdf});
  ASSERT_EQ(written.status, 0) << written.err.toStdString();
  EXPECT_TRUE(written.out.isEmpty());
  const QString pdfText = Pdf_Text(pdf);
  ASSERT_TRUE(pdfText.contains("Halvarin v1.40 Sabian Symbol Astrology Reading for Ravi"));
  EXPECT_TRUE(pdfText.contains("Indian Time, IST, +5.3"));

  // Every position of the text document is in the PDF, in order, and no page
  // break falls inside one.
  const QStringList blocks = QString::fromUtf8(plain.out).split("\n\n");
  int cursor = 0;
  int positions = 0;
  for (const QString& block : blocks) {
    const QStringList lines = block.split('\n', Qt::SkipEmptyParts);
    if (lines.size() < 2 || !lines[0].contains(" (")) continue;
    const QString heading = lines[0].section(" (", 0, 0);  // "Karmic Condition: 22º Cancer"
    // The last 40 characters are enough to find where the block ends, and a shorter line is used
    // whole.
    const QString last = Folded(lines.last()).right(40);
    // The search starts where the block before it ended. This checks the order, and it keeps a
    // heading that occurs under several bodies from matching an earlier one.
    const int start = pdfText.indexOf(heading, cursor);
    ASSERT_GE(start, 0) << heading.toStdString();
    const int end = pdfText.indexOf(last, start);
    ASSERT_GE(end, 0) << last.toStdString();
    // The stretch from the heading to the start of the closing words holds no form feed if the
    // position stayed on one page.
    EXPECT_EQ(pdfText.mid(start, end - start).indexOf(QChar('\f')), -1)
        << "a page breaks inside " << heading.toStdString();
    cursor = end;
    ++positions;
  }
  // Seven bodies with three positions each give 21. The count also guards against a loop that
  // skipped its blocks and so checked nothing.
  EXPECT_EQ(positions, 21);
  EXPECT_GE(pdfText.count(QChar('\f')), 2) << "several pages";
}

// The longest name the form takes wraps in the PDF, over pages, every letter
// of it there once; the rest of the document follows it.
// The timeline at the end of the HTML and PDF documents: the picture in the
// page, then each entry the timeline command gives, in its order.
TEST(ReadingFormats, TheTimelineInHtmlAndPdf) {
  // The programs started below inherit this variable, which fixes the moment they take as now.
  // Without it the "In force on" line would change with the day the test is run.
  ASSERT_EQ(setenv("HALVARIN_NOW", "2026-12-16T10:00Z", 1), 0);
  QTemporaryDir folder;
  // The same span and points go to the timeline command and to both documents, so their entries
  // can be compared one by one.
  const QStringList span = {"--to-age", "70", "--points", "sun,mercury"};
  QStringList timeline = kExample;
  timeline[0] = "timeline";
  const ProgramRun csv = Halvarin(timeline + span + QStringList{"--format", "csv"});
  ASSERT_EQ(csv.status, 0) << csv.err.toStdString();
  // date, age, degree as the documents' rows show them.
  struct Row {
    QString point, date, age, degree, marks;
  };
  std::vector<Row> rows;
  const QStringList lines = QString::fromUtf8(csv.out).split('\n', Qt::SkipEmptyParts);
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QStringList f = lines[i].split(',');
    // Only fields 0 to 7 are read below, so a comma inside a later field adds to the count without
    // doing harm.
    ASSERT_GE(f.size(), 9) << lines[i].toStdString();
    const std::string age = Age_Text({f[1].toInt(), f[2].toInt()});
    QString marks;
    // The marks are put together as the documents show them: a field 6 other than "direct" goes in
    // brackets, and a 1 in field 7 adds "(again)", after a space if something stands before it. An
    // entry with neither has empty marks.
    if (f[6] != "direct") marks = "(" + f[6] + ")";
    if (f[7] == "1") marks += QString(marks.isEmpty() ? "" : " ") + "(again)";
    rows.push_back({f[3], f[0], QString::fromStdString(age), f[5] + " (" + f[4] + ")", marks});
  }
  // The documents give the Sun's entries, then Mercury's.
  std::stable_partition(rows.begin(), rows.end(), [](const Row& r) { return r.point == "sun"; });
  // These two checks make sure that the loops below have entries to compare and that at least one
  // of them carries marks.
  ASSERT_GT(rows.size(), 70u);
  ASSERT_TRUE(
      std::any_of(rows.begin(), rows.end(), [](const Row& r) { return !r.marks.isEmpty(); }));

  const QString html = folder.filePath("timeline.html");
  const ProgramRun made =
      Halvarin(kExample + span + QStringList{"--timeline", "--format", "html", "--output", html});
  ASSERT_EQ(made.status, 0) << made.err.toStdString();
  QFile htmlFile(html);
  ASSERT_TRUE(htmlFile.open(QIODevice::ReadOnly));
  const QString page = QString::fromUtf8(htmlFile.readAll());
  const qsizetype section = page.indexOf("<section class=\"timeline\">");
  // The last body's heading must come before the section, which places the timeline at the end of
  // the page.
  ASSERT_GT(section, page.indexOf("Sabian Symbol For Saturn"));
  EXPECT_GT(page.indexOf("<figure class=\"timeline\">\n<svg", section), section);
  EXPECT_GT(page.indexOf("aria-label=\"Progressed timeline from 1990-07-15 to 2060-07-15\""),
            section);
  qsizetype at = section;
  for (const Row& r : rows) {
    const QString cells = "<td class=\"date\">" + r.date + "</td><td class=\"age\">" + r.age +
                          "</td><td class=\"degree\">" + r.degree + "</td>";
    // The search moves forward from the entry before, so a row that is out of order fails like a
    // missing one: indexOf then gives -1, which is not greater than at.
    const qsizetype found = page.indexOf(cells, at);
    ASSERT_GT(found, at) << cells.toStdString();
    // The symbol's cell ends with the entry's marks, or without any.
    const qsizetype end = page.indexOf("</td></tr>", found);
    const QString row = page.mid(found, end - found);
    // Both sides are true for an entry with marks and both false for one without, so an empty
    // marks element at the end of a row fails too.
    EXPECT_EQ(row.endsWith("<span class=\"marks\">" + r.marks + "</span>"), !r.marks.isEmpty())
        << row.toStdString();
    EXPECT_EQ(row.count("class=\"marks\""), r.marks.isEmpty() ? 0 : 1) << row.toStdString();
    at = found;
  }

  const QString pdf = folder.filePath("timeline.pdf");
  ASSERT_EQ(
      Halvarin(kExample + span + QStringList{"--timeline", "--format", "pdf", "--output", pdf})
          .status,
      0);
  // The last program that needs the fixed moment has finished, so the variable is taken away again
  // for the tests that follow.
  unsetenv("HALVARIN_NOW");
  const QString pages = Pdf_Text(pdf);
  qsizetype from = pages.indexOf("Progressed Timeline From 1990-07-15 to 2060-07-15");
  ASSERT_GT(from, pages.indexOf("Sabian Symbol For Saturn"));
  // From 15 July 1990 to 16 December 2026 it is 36 full years and then 5 full months, with one day
  // left over that the age does not show.
  EXPECT_GT(pages.indexOf("In force on 2026-12-16 (age 36 years 5 months)", from), from);
  for (const Row& r : rows) {
    // The table's columns follow one another in the extracted text, and Pdf_Text has folded the
    // gaps between them to single spaces.
    const QString entry = r.date + " " + r.age + " " + r.degree + " ";
    const qsizetype found = pages.indexOf(entry, from);
    ASSERT_GT(found, from) << entry.toStdString();
    from = found;
  }
}

// Makes the same document with a name of one letter and with a name of 32767 letters. The short
// one shows how many times W occurs outside the name, so the difference between the two counts
// must be exactly 32767.
TEST(ReadingFormats, ALongNameWrapsInThePdf) {
  QTemporaryDir folder;
  const auto pdf_text = [&](const QString& name) {
    const QString pdf = folder.filePath("reading.pdf");
    QStringList args = kExample;
    // Element 2 is the value after --name. The two calls write to the same path, which works
    // because the text is extracted before the next call.
    args[2] = name;
    const ProgramRun written = Halvarin(args + QStringList{"--format", "pdf", "--output", pdf});
    EXPECT_EQ(written.status, 0) << written.err.toStdString();
    return Pdf_Text(pdf);
  };
  // The chart has the first page to itself, its title shortened to fit; the
  // reading's own pages follow it and carry the whole name.
  const auto after_chart = [](const QString& text) { return text.mid(text.indexOf('\f') + 1); };
  const QString shortText = after_chart(pdf_text(QStringLiteral("B")));
  const QString longText = after_chart(pdf_text(QString(32767, QChar('W'))));
  EXPECT_EQ(longText.count(QChar('W')), shortText.count(QChar('W')) + 32767);
  // Every line of the name is a whole line of the page: no letter cut off at
  // the right edge, none drawn twice at a page break.
  const int nameStart = longText.indexOf(QStringLiteral("Reading for W"));
  const int birthData = longText.indexOf(QStringLiteral("Date of Birth"));
  ASSERT_GE(nameStart, 0);
  ASSERT_GT(birthData, nameStart);
  // Form feeds between the start of the name and the birth data are page breaks inside the name
  // itself.
  EXPECT_GE(longText.mid(nameStart, birthData - nameStart).count(QChar('\f')), 5)
      << "the name runs over several pages";
  EXPECT_TRUE(longText.contains(QStringLiteral("Karmic Condition: 22º Cancer")));
  EXPECT_TRUE(longText.contains(QStringLiteral("Sabian Symbol For Saturn")));
}

TEST(ReadingFormats, FormatOptionsAreChecked) {
  // A PDF is not written to standard output, so a missing --output is an error. The next two runs
  // end with status 2, for an unknown format and for --json beside a different format, while
  // --json beside json is accepted because the two agree.
  EXPECT_EQ(Halvarin(kExample + QStringList{"--format", "pdf"}).err,
            "halvarin reading: --format pdf needs --output FILE\n");
  EXPECT_EQ(Halvarin(kExample + QStringList{"--format", "doc"}).status, 2);
  EXPECT_EQ(Halvarin(kExample + QStringList{"--json", "--format", "html"}).status, 2);
  EXPECT_EQ(Halvarin(kExample + QStringList{"--json", "--format", "json"}).status, 0);
}

TEST(ReadingFormats, TheChartAsSvgAndPngAndAtTheHeadOfEachDocument) {
  QTemporaryDir folder;
  // SVG on standard output, at the default width.
  const ProgramRun svg = Halvarin(kExample + QStringList{"--format", "svg"});
  ASSERT_EQ(svg.status, 0) << svg.err.toStdString();
  EXPECT_TRUE(svg.out.startsWith("<?xml"));
  // The expected heights are about 1.414 times the width, rounded to whole pixels: 1200 gives
  // 1697, 600 gives 849 and 800 gives 1131.
  EXPECT_TRUE(svg.out.contains("viewBox=\"0 0 1200 1697\""));
  EXPECT_TRUE(svg.out.contains(">22º Cancer<"));
  // To a file at another width; PNG at a width of its own.
  const QString svgPath = folder.filePath("chart.svg");
  ASSERT_EQ(
      Halvarin(kExample + QStringList{"--format", "svg", "--size", "600", "--output", svgPath})
          .status,
      0);
  QFile svgFile(svgPath);
  ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
  EXPECT_TRUE(svgFile.readAll().contains("viewBox=\"0 0 600 849\""));
  const QString pngPath = folder.filePath("chart.png");
  const ProgramRun png =
      Halvarin(kExample + QStringList{"--format", "png", "--size", "800", "--output", pngPath});
  ASSERT_EQ(png.status, 0) << png.err.toStdString();
  EXPECT_TRUE(png.out.isEmpty());
  // An image that cannot be loaded has size 0 by 0, so this also checks that the file is a
  // readable picture.
  EXPECT_EQ(QImage(pngPath).size(), QSize(800, 1131));

  // The text document: the summary table after the birth data.
  const ProgramRun text = Halvarin(kExample);
  const QString plain = QString::fromUtf8(text.out);
  const int summary = plain.indexOf("\n\nSummary\n=======\n\nBody ");
  // A summary that is not found gives -1, which fails here whatever the other search returns. The
  // next check sets the other bound, before the first body.
  ASSERT_GT(summary, plain.indexOf("Latitude: 28°36' North"));
  EXPECT_LT(summary, plain.indexOf("Sabian Symbol For Sun"));
  // The seconds may be any two digits, while the degree, the minutes and the table number are
  // fixed.
  EXPECT_TRUE(
      plain.contains(QRegularExpression("\nSun +22°31'\\d\\d\" Cancer +22º Cancer \\(112\\)\n")));
  // The web page: the picture inside it, before the first body.
  const ProgramRun html = Halvarin(kExample + QStringList{"--format", "html"});
  const QString page = QString::fromUtf8(html.out);
  const int picture = page.indexOf("<figure class=\"chart\">\n<svg");
  ASSERT_GT(picture, 0);
  EXPECT_LT(picture, page.indexOf("<h2>Sabian Symbol For Sun</h2>"));
  // An XML declaration belongs at the start of an SVG file of its own, so the picture set inside
  // the page must come without it.
  EXPECT_FALSE(page.contains("<?xml"));
  // The picture steps out of the column of text to the page's width, up to
  // a width at which its labels read as the text does.
  EXPECT_TRUE(page.contains("figure.chart { width: min(calc(100vw - 2em), 64em);"));
  // The PDF: the wheel and summary alone on the first page.
  const QString pdf = folder.filePath("reading.pdf");
  ASSERT_EQ(Halvarin(kExample + QStringList{"--format", "pdf", "--output", pdf}).status, 0);
  const QString pages = Pdf_Text(pdf);
  // Pages are separated by form feeds, so section 0 is the first page and section 1, read below,
  // the second.
  const QString first = pages.section(QChar('\f'), 0, 0);
  EXPECT_TRUE(first.contains("Karmic Condition")) << first.toStdString();
  EXPECT_TRUE(first.contains("Classic sky, classic numbering"));
  EXPECT_TRUE(first.contains("22º Cancer"));
  EXPECT_FALSE(first.contains("Halvarin v1.40")) << "the title page follows the chart";
  EXPECT_TRUE(pages.section(QChar('\f'), 1, 1).contains("Halvarin v1.40 Sabian Symbol"));
}

TEST(ReadingFormats, PictureOptionsAreChecked) {
  // Each case holds the added options and the exact message. 199 and 8001 lie one step outside the
  // limits, "12x" starts with a number but is not one, and the last two give a size to formats
  // that take none.
  const std::pair<QStringList, const char*> cases[] = {
      {{"--format", "png"}, "halvarin reading: --format png needs --output FILE\n"},
      {{"--format", "svg", "--size", "199"},
       "halvarin reading: --size takes a width in pixels from 200 to 8000; got '199'\n"},
      {{"--format", "svg", "--size", "8001"},
       "halvarin reading: --size takes a width in pixels from 200 to 8000; got '8001'\n"},
      {{"--format", "svg", "--size", "12x"},
       "halvarin reading: --size takes a width in pixels from 200 to 8000; got '12x'\n"},
      {{"--format", "svg", "--size", ""},
       "halvarin reading: --size takes a width in pixels from 200 to 8000; got ''\n"},
      {{"--size", "600"}, "halvarin reading: --size is for --format svg or png\n"},
      {{"--format", "pdf", "--size", "600", "--output", "x.pdf"},
       "halvarin reading: --size is for --format svg or png\n"},
  };
  for (const auto& [extra, message] : cases) {
    const ProgramRun run = Halvarin(kExample + extra);
    EXPECT_EQ(run.status, 2) << extra.join(' ').toStdString();
    EXPECT_EQ(run.err.toStdString(), std::string(message)) << extra.join(' ').toStdString();
    EXPECT_TRUE(run.out.isEmpty());
  }
  // The lower limit itself is accepted, so the range includes 200.
  EXPECT_EQ(Halvarin(kExample + QStringList{"--format", "svg", "--size", "200"}).status, 0);
}

TEST(ReadingFormats, HtmlEscapesTheName) {
  // The command line's name rule keeps such signs out of a name given there.
  QStringList args = kExample;
  args[2] = "<b>&\"";
  const ProgramRun refused = Halvarin(args + QStringList{"--format", "html"});
  EXPECT_EQ(refused.status, 2);
  EXPECT_TRUE(refused.out.isEmpty());
  // Text pasted into the form's name box, and a birth place typed there, may
  // hold them: the page escapes both.
  Entries entries;
  entries.name = "<b>&\"";
  entries.birthPlace = "<i>&\"";
  // Calling Reading_Document directly goes past the command line's rule for names, which is how
  // text from the form reaches the page.
  const std::string html =
      Render_Html(Reading_Document(entries, {1, 2, 3, 4, 5, 6, 7}, LoadSabianTable()));
  // The ampersand belongs to the entered text, so a tag in the page's own markup does not match
  // this search.
  EXPECT_EQ(html.find("<b>&"), std::string::npos);
  EXPECT_EQ(html.find("<i>&"), std::string::npos);
  EXPECT_NE(html.find("Reading for &lt;b&gt;&amp;&quot;"), std::string::npos);
  EXPECT_NE(html.find("&lt;i&gt;&amp;&quot;"), std::string::npos);
}

// A save into a folder the user may not write to, as a user other than root
// (root writes anywhere): it fails with a message, leaves no file behind and
// keeps the earlier file's bytes.
TEST(ReadingFormats, AFailedSaveKeepsTheEarlierFile) {
  QTemporaryDir base;
  // QTemporaryDir makes a folder that its owner alone can enter. The program run as another user
  // has to pass through it to reach both the copy and the target.
  QFile::setPermissions(base.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                         QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                         QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                         QFileDevice::ExeGroup);
  const QString folder = base.filePath("locked");
  ASSERT_TRUE(QDir().mkdir(folder));
  // The other user runs a copy of the program from here: the build folder may
  // lie where only its owner can reach.
  const QString program = base.filePath("halvarin");
  ASSERT_TRUE(QFile::copy(QStringLiteral(HALVARIN_PROGRAM), program));
  QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                     QFileDevice::ReadOther | QFileDevice::ExeOther |
                                     QFileDevice::ReadGroup | QFileDevice::ExeGroup);
  // Counts the targets made so far. The folder still holds the first one in the second round, so
  // the expected number of files grows with the loop.
  int files = 0;
  for (const char* name : {"reading.txt", "reading.pdf"}) {
    ++files;
    const QString target = folder + "/" + name;
    QFile earlier(target);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier bytes\n");
    earlier.close();
    // The file itself can be written by others, so what stops the save is the folder. A program
    // that wrote straight into the file would succeed here and lose the earlier bytes.
    earlier.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                           QFileDevice::ReadOther | QFileDevice::WriteOther);
    // Takes the write permission off the folder once the earlier file is in it, so that no new
    // file can be made beside that file.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                      QFileDevice::ReadOther | QFileDevice::ExeOther |
                                      QFileDevice::ReadGroup | QFileDevice::ExeGroup);
    const QString format = QString(name).endsWith("pdf") ? "pdf" : "text";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The group has to change first, because after setuid the process no longer has the right to
      // change it. Exit status 90 marks a failed switch and 91 below a failed execv, and neither
      // can be taken for the 2 expected of the program.
      if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
      std::vector<QByteArray> args = {program.toLocal8Bit()};
      for (const QString& a : kExample + QStringList{"--format", format, "--output", target}) {
        args.push_back(a.toUtf8());
      }
      // argv points into the bytes that args owns, so it is filled after args is complete. execv
      // needs the null pointer at the end to know where the list stops.
      std::vector<char*> argv;
      for (QByteArray& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(91);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A program ended by a signal has no exit status, so this comes before the status is read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2) << name;
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "earlier bytes\n") << name;
    // Hidden files are counted too, since a temporary file may have a name that starts with a dot.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), files)
        << "no temporary file left";
    // The next round must be able to make its own file here, and the temporary folder can be
    // removed at the end only if its content can be.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
}

// Runs the program under a file-size limit, its signal ignored, as a full
// disk would stop it: the status and what it wrote on stderr.
std::pair<int, std::string> Halvarin_Under_Size_Limit(const QStringList& args, rlim_t limit) {
  int errPipe[2];
  // Status -1 cannot come from a program that ran, so a caller can tell this case from a real exit
  // status.
  if (pipe(errPipe) != 0) return {-1, "no pipe"};
  const pid_t child = fork();
  if (child == 0) {
    close(errPipe[0]);
    // Descriptor 2 is standard error, so what the program writes there goes into the pipe and is
    // read by the parent below.
    dup2(errPipe[1], 2);
    const rlimit size{limit, limit};
    // Both the limit and the ignored signal stay in force across execv. With SIGXFSZ ignored, a
    // write past the limit returns the error "File too large"; otherwise the signal would end the
    // program before it could report anything.
    setrlimit(RLIMIT_FSIZE, &size);
    signal(SIGXFSZ, SIG_IGN);
    std::vector<QByteArray> bytes = {QByteArray(HALVARIN_PROGRAM)};
    for (const QString& a : args) bytes.push_back(QFile::encodeName(a));
    std::vector<char*> argv;
    for (QByteArray& a : bytes) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(91);
  }
  // The parent must close its own copy of the writing end, or the loop below would wait for more
  // input after the program has ended.
  close(errPipe[1]);
  std::string err;
  char buffer[4096];
  // Reads until the program closes its end, and only then waits for it. In the other order a
  // program with much to say could fill the pipe and block for ever.
  for (ssize_t n; (n = read(errPipe[0], buffer, sizeof buffer)) > 0;) err.append(buffer, n);
  close(errPipe[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // An ending by signal gives 128 plus the signal's number, as shells report it, so it does not
  // look like the status 2 the caller expects.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), err};
}

// A file-size limit fails the last writes, as a full disk does: every output
// keeps its earlier file, leaves nothing behind, and says why.
TEST(ReadingFormats, AWriteThatFailsLateKeepsTheEarlierFile) {
  QTemporaryDir folder;
  const QString csv = folder.filePath(QStringLiteral("in.csv"));
  {
    // The braces end the file object's life here, which closes the file and writes out its content
    // before the batch command reads it.
    QFile in(csv);
    ASSERT_TRUE(in.open(QIODevice::WriteOnly));
    in.write("name,date,time,zone,dst,lon,lat\nRavi,1990-07-15,08:30,34,no,77:13E,28:36N\n");
  }
  struct Case {
    QString name;
    QStringList args;
  } const cases[] = {
      {"reading.txt", kExample + QStringList{"--format", "text"}},
      {"reading.json", kExample + QStringList{"--json"}},
      {"reading.html", kExample + QStringList{"--format", "html"}},
      {"reading.pdf", kExample + QStringList{"--format", "pdf"}},
      {"batch.jsonl", {"batch", csv, "--json"}},
  };
  for (const Case& c : cases) {
    const QString target = folder.filePath(c.name);
    QFile earlier(target);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier bytes\n");
    earlier.close();
    // Taken before the run and compared after it. The list includes in.csv and the results of
    // earlier rounds, so it must match exactly and not just in length.
    const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    // The limit is 3000 bytes. The size check at the end of the loop shows that the complete
    // output is longer, so the limit does stop it.
    const auto [status, err] =
        Halvarin_Under_Size_Limit(c.args + QStringList{"--output", target}, 3000);
    EXPECT_EQ(status, 2) << c.name.toStdString() << ": " << err;
    // The first argument is the command, "reading" or "batch", and the message names it.
    const std::string command = c.args.front().toStdString();
    // The last line: the offscreen fonts may say something of their own first.
    const std::string expected =
        "halvarin " + command + ": cannot write '" + target.toStdString() + "': File too large\n";
    // The length is compared first because the subtraction is unsigned: for a shorter text it
    // would wrap round to a huge position.
    EXPECT_TRUE(err.size() >= expected.size() &&
                err.compare(err.size() - expected.size(), expected.size(), expected) == 0)
        << err;
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "earlier bytes\n") << c.name.toStdString();
    earlier.close();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), files)
        << "no temporary file left";
    // Without the limit the same command writes the file.
    EXPECT_EQ(Halvarin(c.args + QStringList{"--output", target}).status, 0);
    EXPECT_GT(QFileInfo(target).size(), 3000);
  }
}

// The window's Save Reading As goes through the same save.
TEST(ReadingFormats, SaveReadingAsUnderASizeLimitKeepsTheEarlierFile) {
  ReadingDocument document;
  document.title = "Halvarin reading";
  // A subtitle of 5000 letters brings the output over the 3000 byte limit, which the loop checks
  // for each format before it uses it.
  document.subtitle = std::string(5000, 'x');
  QTemporaryDir folder;
  for (const DocumentFormat format :
       {DocumentFormat::Text, DocumentFormat::Html, DocumentFormat::Pdf}) {
    const QByteArray bytes = Document_Bytes(document, format);
    ASSERT_GT(bytes.size(), 3000);
    const QString target = folder.filePath(QStringLiteral("saved"));
    QFile earlier(target);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier bytes\n");
    earlier.close();
    int pipes[2];
    ASSERT_EQ(pipe(pipes), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The limit holds for a whole process, so it is set in a child. In the test program itself
      // it would go on to stop the files of later tests.
      const rlimit size{3000, 3000};
      setrlimit(RLIMIT_FSIZE, &size);
      signal(SIGXFSZ, SIG_IGN);
      // The child is a copy of this program, so it can call Save_Document directly. It sends the
      // outcome through the pipe, because a failed expectation in the child would not reach the
      // parent's test result.
      const Check saved = Save_Document(target, format, document);
      const QByteArray report =
          saved ? QByteArray("saved") : QByteArray::fromStdString(saved.error().message);
      (void)!write(pipes[1], report.constData(), static_cast<std::size_t>(report.size()));
      // _exit leaves out the exit handlers and the flushing of buffers that the child copied from
      // the test program.
      _exit(0);
    }
    close(pipes[1]);
    char buffer[512];
    // If the child ends without writing, read returns 0 because the parent has closed its own
    // writing end. The text compared below is then empty and the test fails without hanging.
    const ssize_t n = read(pipes[0], buffer, sizeof buffer);
    close(pipes[0]);
    waitpid(child, nullptr, 0);
    EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0), "File too large");
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "earlier bytes\n");
    earlier.close();
    // The three formats are saved under the same name, so one file is expected in each round.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
  }
}

// Stands in for the file dialogs. A test sets answer and filter before it triggers a save, then
// looks at the title, the filters and the suggested name that the window passed in.
class RecordingFiles final : public FileDialogs {
 public:
  std::optional<QString> Save_File_Name(QWidget*, const QString& dialogTitle,
                                        const QString& suggestion, const QStringList& filters,
                                        QString* chosenFilter) override {
    title = dialogTitle;
    offered = filters;
    suggested = suggestion;
    // The pointer may be null when the caller does not ask which file type was chosen.
    if (chosenFilter) *chosenFilter = filter;
    // An empty answer stands for a dialog the user cancelled.
    return answer;
  }
  // The display saves; it never opens a file.
  std::optional<QString> Open_File_Name(QWidget*, const QString&, const QString&,
                                        const QStringList&) override {
    ADD_FAILURE() << "the display asked for a file to open";
    return std::nullopt;
  }
  std::optional<QString> answer;
  QString filter;
  QStringList offered;
  QString title;
  QString suggested;
};

// Stands in for the printer: the window's paint function draws on a PDF writer, and the bytes stay
// in pdf for the test to look at.
class PdfPrinting final : public Printing {
 public:
  void Print(QWidget*, const std::function<void(QPagedPaintDevice&)>& paint) override {
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    // Declared after the buffer, so it is destroyed first and still has a place to write to until
    // then.
    QPdfWriter writer(&buffer);
    paint(writer);
  }
  QByteArray pdf;
};

// Shows the main form with the example reading open, its file dialogs and its printing replaced by
// the recorders above. The form holds pointers to them, so they are declared before it: members
// are destroyed in reverse order, and the form goes first.
class DisplayFileTest : public ::testing::Test {
 protected:
  test_support::FakePlatform platform;
  RecordingFiles files;
  PdfPrinting printing;
  std::unique_ptr<FrmMain> form;
  QTemporaryDir folder;

  void SetUp() override {
    // The fake platform supplies the remaining services. The two pointers are set before the form
    // is built because the form receives the platform in its constructor.
    Platform p = platform.Get();
    p.files = &files;
    p.printing = &printing;
    form = std::make_unique<FrmMain>(p);
    form->show();
    // A failed assertion in SetUp keeps the test body from running, so the tests can count on an
    // open display.
    ASSERT_TRUE(test_support::Show_Example_Reading(*form));
  }

  FrmDisplay* Display() { return form->Display(); }
};

TEST_F(DisplayFileTest, FileMenuKeepsItsEntriesInOrder) {
  QStringList entries;
  // The first menu of the bar is read as the user sees it, with a dash for each separator. The
  // ampersands mark the keyboard letters and are part of the text.
  for (QAction* action : Display()->menuBar()->actions().first()->menu()->actions()) {
    entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
  }
  EXPECT_EQ(entries, (QStringList{"&Save Reading As...", "&Print...", "&Copy Reading",
                                  "Include Progressions &Timeline", "-", "&Back", "-", "E&xit"}));
  EXPECT_EQ(Display()->mnuSaveAs->shortcut(), QKeySequence(QKeySequence::Save));
  EXPECT_EQ(Display()->mnuPrint->shortcut(), QKeySequence(QKeySequence::Print));
}

TEST_F(DisplayFileTest, SaveAsEachFormat) {
  // Each case holds the name typed, the file type chosen and how the file must begin. With an
  // ending in the name the file type is left empty, so the ending alone decides.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"a.txt", "", "Halvarin v1.40\nSabian Symbol Astrology Reading for RAVI\n"},
      {"b.html", "", "<!DOCTYPE html>"},
      {"c.pdf", "", "%PDF"},
      {"d", "Web page (*.html *.htm)", "<!DOCTYPE html>"},  // no ending: the file type decides
      {"e", "Plain text (*.txt)", "Halvarin v1.40"},
  };
  for (const auto& [name, filter, start] : cases) {
    files.answer = folder.filePath(name);
    files.filter = filter;
    Display()->mnuSaveAs->trigger();
    // For a name without an ending the window adds one, so "d" with the web page type is looked
    // for as "d.html" and "e" with plain text as "e.txt".
    QString path = *files.answer;
    if (QString(filter).contains("html")) path += ".html";
    if (QString(filter).contains("txt")) path += ".txt";
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_TRUE(saved.readAll().startsWith(start)) << name;
  }
  EXPECT_TRUE(platform.messages.shown.empty());
  EXPECT_EQ(files.offered.size(), 3);
  EXPECT_TRUE(files.suggested.endsWith("Halvarin reading - RAVI.pdf"));
  EXPECT_EQ(files.title, "Save Reading As");
  files.answer.reset();  // cancelled: nothing happens
  Display()->mnuSaveAs->trigger();
  EXPECT_TRUE(platform.messages.shown.empty());
}

TEST_F(DisplayFileTest, AFailedSaveNamesTheFileAndKeepsTheReading) {
  // An ordinary file stands where the path needs a folder. This makes the save fail for root too,
  // which a missing permission would not.
  QFile blocker(folder.filePath("not-a-folder"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  files.answer = folder.filePath("not-a-folder/reading.pdf");
  Display()->mnuSaveAs->trigger();
  ASSERT_EQ(platform.messages.shown.size(), 1u);
  EXPECT_TRUE(platform.messages.shown[0].text.contains("not-a-folder/reading.pdf"));
  EXPECT_TRUE(platform.messages.shown[0].text.startsWith("The reading could not be saved"));
  EXPECT_EQ(platform.messages.shown[0].icon, MessageIcon::Critical);
  EXPECT_TRUE(Display()->isVisible());
}

TEST_F(DisplayFileTest, CopyPutsTheTextDocumentOnTheClipboard) {
  // Empties the clipboard first, so text left by an earlier test cannot pass for this copy.
  QApplication::clipboard()->clear();
  Display()->mnuCopy->trigger();
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), Render_Text(Display()->Document()));
  EXPECT_TRUE(QApplication::clipboard()->text().contains("Karmic Condition: "));
}

TEST_F(DisplayFileTest, TheChartMenuOpensTheWheelInAWindowOfItsOwn) {
  FrmDisplay* display = Display();
  const QSize displaySize = display->size();
  ASSERT_TRUE(display->mnuChartWheel->isEnabled());
  EXPECT_EQ(display->mnuChartWheel->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
  EXPECT_EQ(display->menuBar()->actions()[1]->text(), "&Chart");
  display->activateWindow();
  // Key presses reach a menu shortcut only in the active window, so the test waits for that before
  // it sends Ctrl+G.
  ASSERT_TRUE(QTest::qWaitForWindowActive(display));
  QTest::keyClick(display, Qt::Key_G, Qt::ControlModifier);
  FrmChart* chart = display->Chart_Window();
  ASSERT_TRUE(chart);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(chart));
  // The display keeps its seven tabs and its size; the chart's window is
  // the display's size at first, and it can be resized and maximised.
  EXPECT_EQ(display->size(), displaySize);
  EXPECT_EQ(chart->picChart->size(), display->centralWidget()->size());
  EXPECT_TRUE(chart->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_LT(chart->minimumWidth(), chart->width());
  chart->resize(1200, 900);
  // The new size reaches the picture through the event loop, so the test waits for it, for up to
  // 10 seconds.
  EXPECT_TRUE(QTest::qWaitFor([&] { return chart->picChart->width() == 1200; }, 10000));
  // What a screen reader says of it: its name, and the summary as text.
  EXPECT_EQ(chart->picChart->accessibleName(), "Chart wheel and summary");
  const QString description = chart->picChart->accessibleDescription();
  EXPECT_TRUE(description.contains("Sabian Symbol Astrology Reading for RAVI"));
  EXPECT_TRUE(
      description.contains(QString::fromStdString(Summary_Text(*display->Document().chart))));
  EXPECT_TRUE(description.contains("Karmic Condition"));
  EXPECT_TRUE(description.contains("Classic sky, classic numbering"));
  EXPECT_EQ(chart->picChart->focusPolicy(), Qt::StrongFocus);
  // Opened again, the same window; Esc closes it and the reading stays.
  display->mnuChartWheel->trigger();
  EXPECT_EQ(display->Chart_Window(), chart);
  QTest::keyClick(chart, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !display->Chart_Window(); }, 10000));
  EXPECT_TRUE(display->isVisible());
}

TEST_F(DisplayFileTest, TheChartSavesAsSvgAndPng) {
  Display()->mnuChartWheel->trigger();
  FrmChart* chart = Display()->Chart_Window();
  ASSERT_TRUE(chart);
  // No file type is set here, so the name's ending decides the format. A PNG file starts with the
  // byte 0x89 followed by the letters PNG.
  for (const char* name : {"wheel.svg", "wheel.png"}) {
    files.answer = folder.filePath(name);
    chart->mnuSaveChart->trigger();
    QFile saved(*files.answer);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << name;
    const QByteArray bytes = saved.readAll();
    EXPECT_TRUE(QString(name).endsWith("svg") ? bytes.startsWith("<?xml")
                                              : bytes.startsWith("\x89PNG"))
        << name;
  }
  EXPECT_TRUE(files.suggested.endsWith("Halvarin chart - RAVI.svg"));
  EXPECT_EQ(files.title, "Save Chart As");
  EXPECT_TRUE(platform.messages.shown.empty());
  // The folder does not exist and the save does not make it, so the user gets a message.
  files.answer = folder.filePath("no-such-folder/wheel.svg");
  chart->mnuSaveChart->trigger();
  ASSERT_EQ(platform.messages.shown.size(), 1u);
  EXPECT_TRUE(platform.messages.shown[0].text.startsWith("The chart could not be saved"));
}

// Checked, "Include Progressions Timeline" puts the timeline at the end of
// what is saved, printed and copied; unchecked (as it starts), the document
// is the display's own.
TEST_F(DisplayFileTest, TheTimelineGoesIntoTheDocumentsWhenChosen) {
  // The window runs inside this process, so setting the variable here fixes the moment for its
  // timeline directly.
  ASSERT_EQ(setenv("HALVARIN_NOW", "2026-12-16T10:00Z", 1), 0);
  QAction* include = Display()->mnuIncludeTimeline;
  ASSERT_TRUE(include->isEnabled());
  ASSERT_TRUE(include->isCheckable());
  EXPECT_FALSE(include->isChecked());
  const std::string plain = Render_Text(Display()->Document());
  Display()->mnuCopy->trigger();
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), plain);
  // Clearing the bytes first means that the page count below belongs to this print alone.
  printing.pdf.clear();
  Display()->mnuPrint->trigger();
  // The character after "Page" is part of each search, so the "/Type /Pages" entry for the page
  // tree is not counted as a page.
  const qsizetype plainPages =
      printing.pdf.count("/Type /Page\n") + printing.pdf.count("/Type /Page ");

  include->trigger();
  ASSERT_TRUE(include->isChecked());
  Display()->mnuCopy->trigger();
  const std::string copied = QApplication::clipboard()->text().toStdString();
  // The copied text must begin with the unchanged document, and the next check puts the timeline's
  // title exactly at its end, with nothing between.
  EXPECT_EQ(copied.substr(0, plain.size()), plain);
  EXPECT_EQ(copied.find("\n\nProgressed Timeline\n"), plain.size());
  EXPECT_NE(copied.find("\nFrom "), std::string::npos);
  EXPECT_NE(copied.find("\nProgressed Moon\n"), std::string::npos);
  files.answer = folder.filePath("with-timeline.html");
  Display()->mnuSaveAs->trigger();
  QFile saved(*files.answer);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_TRUE(saved.readAll().contains("<section class=\"timeline\">"));
  printing.pdf.clear();
  Display()->mnuPrint->trigger();
  EXPECT_GT(printing.pdf.count("/Type /Page\n") + printing.pdf.count("/Type /Page "), plainPages);
  // The display's own document is left as it was.
  EXPECT_EQ(Render_Text(Display()->Document()), plain);

  // A moment that cannot be read: the user is told, nothing is copied.
  ASSERT_EQ(setenv("HALVARIN_NOW", "later", 1), 0);
  // Known text goes onto the clipboard first, so the check below can tell a copy that was given up
  // from one that replaced it.
  QApplication::clipboard()->setText("kept");
  Display()->mnuCopy->trigger();
  unsetenv("HALVARIN_NOW");
  EXPECT_EQ(QApplication::clipboard()->text(), "kept");
  // One message in the whole test also means that the copies, the save and the prints before it
  // reported nothing.
  ASSERT_EQ(platform.messages.shown.size(), 1u);
  EXPECT_TRUE(platform.messages.shown[0].text.startsWith("The timeline could not be made."));
}

TEST_F(DisplayFileTest, PrintPaintsThePages) {
  Display()->mnuPrint->trigger();
  EXPECT_TRUE(printing.pdf.startsWith("%PDF"));
  // More than one page shows that the paint function started new pages on the device it was given.
  EXPECT_GT(printing.pdf.count("/Type /Page\n") + printing.pdf.count("/Type /Page "), 1);
  EXPECT_TRUE(Display()->isVisible());
}

}  // namespace
}  // namespace halvarin
