// The timeline drawn: read back from its SVG, a lane label for each point, a
// band label for each degree that has room, the mark for today only when
// today lies in the span, and every text inside the picture.
#include "reading/timeline_painter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRectF>
#include <QString>
#include <QXmlStreamReader>
#include <vector>

#include "support/example_entries.h"
#include "support/run_reading.h"

namespace halvarin {
namespace {

struct SvgText {
  QString text;
  QPointF at;
};

struct Svg {
  QRectF viewBox;
  std::vector<SvgText> texts;
};

Svg Read_Svg(const QByteArray& bytes) {
  Svg svg;
  QXmlStreamReader xml(bytes);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes a = xml.attributes();
    if (xml.name() == QLatin1String("svg")) {
      const QStringList box = a.value("viewBox").toString().split(' ');
      if (box.size() == 4) {
        svg.viewBox =
            QRectF(box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble());
      }
    } else if (xml.name() == QLatin1String("text")) {
      const QPointF at(a.value("x").toDouble(), a.value("y").toDouble());
      svg.texts.push_back({xml.readElementText().trimmed(), at});
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return svg;
}

bool Has_Text(const Svg& svg, const QString& text) {
  for (const SvgText& t : svg.texts) {
    if (t.text == text) return true;
  }
  return false;
}

Timeline Example_Timeline(CivilDate on, int toAge) {
  static const SabianTable table = LoadSabianTable();
  const Reading reading = *Run_Reading(test_support::Example_Entries()).reading;
  TimelineRequest request;
  request.on = on;
  request.toAge = toAge;
  Outcome<Timeline> made = Make_Timeline(reading, {}, request, table);
  EXPECT_TRUE(made) << made.error().message;
  return made ? std::move(made).value() : Timeline{};
}

TEST(TimelineDrawing, LanesBandsAndToday) {
  const Timeline timeline = Example_Timeline({2026, 12, 16}, 100);
  const QByteArray bytes = Timeline_Svg(timeline, 1600);
  const Svg svg = Read_Svg(bytes);
  const QSize size = Timeline_Picture_Size(timeline, 1600);
  EXPECT_EQ(svg.viewBox.size(), QSizeF(size));
  // As large as asked in a browser's pixels, not in millimetres at another
  // resolution.
  const qsizetype open = bytes.indexOf("<svg");
  const QByteArray root = bytes.mid(open, bytes.indexOf('>', open) - open);
  EXPECT_TRUE(root.contains(" width=\"1600\"")) << root.toStdString();
  EXPECT_TRUE(root.contains(" height=\"" + QByteArray::number(size.height()) + "\""))
      << root.toStdString();
  for (const char* name : {"Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn"}) {
    EXPECT_TRUE(Has_Text(svg, name)) << name;
  }
  EXPECT_TRUE(Has_Text(svg, "Today"));
  EXPECT_TRUE(Has_Text(svg, "Progressed Timeline"));
  // Saturn's slow lane has room for its degrees and their symbols: the
  // degree it enters first stands for years.
  QString saturn;
  for (const TimelineEntry& e : timeline.entries) {
    if (e.point == 6 && saturn.isEmpty()) saturn = QString::number(e.degree) + "  ";
  }
  bool labelled = false;
  for (const SvgText& t : svg.texts) labelled = labelled || t.text.startsWith(saturn);
  EXPECT_TRUE(labelled) << saturn.toStdString();
  for (const SvgText& t : svg.texts) {
    EXPECT_TRUE(svg.viewBox.contains(t.at)) << t.text.toStdString();
  }
  // Today outside the span: no mark.
  const Svg early = Read_Svg(Timeline_Svg(Example_Timeline({2026, 12, 16}, 10), 1600));
  EXPECT_FALSE(Has_Text(early, "Today"));
  EXPECT_TRUE(Has_Text(early, "age 5"));
}

TEST(TimelineDrawing, PointingAtABandFindsItsEntry) {
  const Timeline timeline = Example_Timeline({2026, 12, 16}, 100);
  const QRectF area(0, 0, 1600, 600);
  // The last band of each slow lane is the last entry of its point.
  for (const int k : {0, 5, 6}) {
    std::optional<std::size_t> last;
    for (std::size_t i = 0; i < timeline.entries.size(); ++i) {
      if (timeline.entries[i].point == k) last = i;
    }
    bool found = false;
    for (double y = 0; y < 600 && !found; y += 2) {
      const TimelineHit hit = Timeline_Hit(timeline, area, QPointF(1586, y));
      if (hit.point == k) {
        EXPECT_EQ(hit.entry, last);
        found = true;
      }
    }
    EXPECT_TRUE(found) << k;
  }
  const QImage image = Timeline_Image(timeline, 800);
  EXPECT_EQ(image.size(), Timeline_Picture_Size(timeline, 800));
  EXPECT_FALSE(Timeline_Png(timeline, 800).isEmpty());
}

}  // namespace
}  // namespace halvarin
