/*
 * Checks the map from its text file to the chart on the screen. A file gives shapes, the shapes
 * take values from a database table and colours from the gradations they are bound to, and the
 * chart owns both and turns mouse movements into angles or caption offsets. Some tests work on
 * temporary files or on shapes built by hand; the fixtures add the program's folder, its settings
 * files and sample tables. What a user can change, such as classes, angles and caption offsets, is
 * written and then read back.
 */
#include "core/database/connection.h"
#include "core/folders.h"
#include "entry/map/gradations.h"
#include "entry/map/labels.h"
#include "entry/map/map_chart.h"
#include "entry/map/map_file.h"
#include "entry/map/regions.h"
#include "platform/files/code_page.h"
#include "platform/files/ini_file.h"
#include "platform/firebird/transaction.h"
#include "support/database_fixture.h"
#include "support/paths.h"

#include <QTemporaryDir>

namespace {

using namespace entry::map;

// The name is the same for each call and the file is truncated, so within one folder a new case
// replaces the one before.
QString writeFile(const QTemporaryDir& folder, const QByteArray& bytes)
{
    const QString path = folder.filePath("Map.txt");
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
    return path;
}

/// A shape record of a file; the vertices of a square unless given.
QByteArray shapeRecord(const QByteArray& name, const QByteArray& codes, const QByteArray& vertexCount = "4",
                       const QByteArray& faces = "f: 0 1 2\r\nf: 0 2 3\r\n", const QByteArray& faceCount = "2")
{
    // The four vertices are written whatever vertexCount says, and the faces are given apart from
    // their count. A test can therefore make a count disagree with what follows it. The point 5 0
    // 5 is the middle of the square.
    return "n: " + name + "\r\ni: 1\r\ni: 1\r\ni: 0\r\n" + codes + "p: 5 0 5\r\nv: " + vertexCount
           + "\r\np: 0 0 0\r\np: 10 0 0\r\np: 10 0 10\r\np: 0 0 10\r\ni: 0\r\nf: " + faceCount + "\r\n" + faces
           + "k: 0\r\n";
}

TEST(MapFileTokens, FollowTheSeparatorsExactly)
{
    const QTemporaryDir folder;
    struct Case
    {
        QByteArray bytes;
        QList<QByteArray> tokens;
    };
    // The last token of each list is empty: it is what a read at the end of the file gives. Two
    // blanks in a row likewise enclose an empty token, so "a  b " gives "a", "", "b" and "".
    for (const Case& c : std::vector<Case>{
             {"a b\r\nc\r\n", {"a", "b", "c", ""}},
             // A lone LF eats the first character of the next line; a blank line is a token of its own.
             {"ab\ncd\r\n", {"ab", "d", ""}},
             {"a\r\n\r\nb\r\n", {"a", "", "b", ""}},
             {"a  b ", {"a", "", "b", ""}},
             // The character that ends the file never joins a token.
             {"ab c", {"ab", "", ""}},
         }) {
        QStringList errors;
        TDataReader reader(writeFile(folder, c.bytes), errors);
        QList<QByteArray> tokens;
        for (qsizetype i = 0; i < c.tokens.size(); ++i)
            tokens << reader.ReadToken().toByteArray();
        EXPECT_EQ(tokens, c.tokens) << c.bytes.toStdString();
        EXPECT_TRUE(errors.isEmpty());
    }

    QStringList errors;
    // Each number is read together with the label before it. "x" gives 0 and is recorded as an
    // error. "1,5" also gives 0 as a float but adds no message, which is why exactly one error is
    // expected.
    TDataReader reader(writeFile(folder, "l: 12\r\nl: x\r\nl: +7\r\nl: 2.5e1\r\nl: 1,5\r\n"), errors);
    EXPECT_EQ(reader.ReadInt(), 12);
    EXPECT_EQ(reader.ReadInt(), 0);
    EXPECT_EQ(reader.ReadInt(), 7);
    EXPECT_EQ(reader.ReadFloat(), 25.0f);
    EXPECT_EQ(reader.ReadFloat(), 0.0f);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("Помилка при зчитуванні цілого числа з файлу: \n\r"));
}

TEST(MapFile, ReadsTheSampleWholeWithOutlinesAndUpwardNormals)
{
    const IniFile noOffsets(QString{});
    const MapFile map = readMapFile(paths::sampleMap(), noOffsets);
    EXPECT_TRUE(map.errors.isEmpty()) << map.errors.join("\n").toStdString();
    EXPECT_TRUE(map.whole);
    ASSERT_EQ(map.shapes.size(), 12U);
    const TRegion& region = map.shapes[0];
    EXPECT_EQ(region.FName, QString("Наддніпрянська\u00a0область"));
    EXPECT_EQ(QStringList({region.FRegion, region.FGroup, region.FTerritory, region.FClinic}),
              QStringList({"1", "0", "0", "0"}));
    EXPECT_TRUE(region.FHidden);
    // A 4 × 4 grid has 16 outer edges and shares all the others.
    EXPECT_EQ(region.FContour.size(), 16U);
    for (const TVec3f& normal : region.FNormals)
        EXPECT_EQ(normal, (TVec3f{0, 1, 0}));
    // The offset key joins the four codes of a shape: region 3, group 2, territory 1 and clinic 0
    // give "3210".
    EXPECT_EQ(map.shapes[11].FName, QString("Озерянський\u00a0район"));
    EXPECT_EQ(map.shapes[11].offsetKey(), "3210");
}

// Damaged files must still give a result that can be drawn. A fault may mark a shape as broken,
// but no face that is kept may point past the vertices of its shape.
TEST(MapFile, ABadFileNeverMakesTheMapReadOutsideItsShapes)
{
    const QTemporaryDir folder;
    const IniFile noOffsets(QString{});
    const QByteArray region = "r: 1\r\ng: 0\r\nt: 0\r\nc: 0\r\n";
    // `broken` lists the names of the shapes to be marked, and `whole` says whether the file was
    // read to its proper end. These are independent: a bad index breaks shape A, yet B after it is
    // still read and the file counts as whole. An integerErrors of -1 asks for at least one such
    // error, without fixing the number.
    struct Case
    {
        const char* what;
        QByteArray bytes;
        int integerErrors;
        QStringList broken;
        bool whole;
    };
    for (const Case& c : std::vector<Case>{
             {"negative shape count", "l: 0\r\nc: -3\r\n", 1, {}, true},
             {"more shapes than the file can hold", "l: 0\r\nc: 2000000000\r\n", 1, {}, true},
             {"more vertices than the file can hold",
              "l: 0\r\nc: 1\r\n" + shapeRecord("A", region, "99999999"),
              // The lost count shifts what follows, whose integers do not convert.
              -1,
              {"A"},
              false},
             {"index beyond the vertices",
              "l: 0\r\nc: 2\r\n" + shapeRecord("A", region, "4", "f: 0 1 4\r\nf: 0 2 3\r\n") + shapeRecord("B", region),
              0,
              {"A"},
              true},
             {"negative index",
              "l: 0\r\nc: 1\r\n" + shapeRecord("A", region, "4", "f: 0 -1 2\r\nf: 0 2 3\r\n"),
              0,
              {"A"},
              true},
             {"no triangle", "l: 0\r\nc: 1\r\n" + shapeRecord("A", region, "4", "", "0"), 0, {"A"}, true},
             {"truncated inside a shape",
              "l: 0\r\nc: 2\r\n" + shapeRecord("A", region) + "n: B\r\ni: 1\r\n",
              -1,
              {"B"},
              false},
         }) {
        const MapFile map = readMapFile(writeFile(folder, c.bytes), noOffsets);
        const auto integerErrors = map.errors.filter("цілого числа").size();
        if (c.integerErrors >= 0)
            EXPECT_EQ(integerErrors, c.integerErrors) << c.what;
        else
            EXPECT_GT(integerErrors, 0) << c.what;
        EXPECT_EQ(map.brokenShapes, c.broken) << c.what;
        EXPECT_EQ(map.whole, c.whole) << c.what;
        // The bounds are checked for the broken shapes too, not just for the good ones. With four
        // vertices the highest valid index is 3, so the 4 in one case is the first one beyond
        // them.
        for (const TRegion& shape : map.shapes) {
            for (const TVec3ui& face : shape.FSrcFaces)
                EXPECT_TRUE(face.x < shape.FSrcVerts.size() && face.y < shape.FSrcVerts.size()
                            && face.z < shape.FSrcVerts.size())
                    << c.what;
            EXPECT_EQ(shape.FBroken, c.broken.contains(shape.FName)) << c.what;
        }
    }
}

TEST(MapFile, RaisingHangsWallsFromTheOutline)
{
    TRegion shape;
    shape.FSrcVerts = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    shape.FSrcFaces = {{0, 1, 2}, {0, 2, 3}};
    shape.FSrcPivot = {5, 0, 5};
    shape.ResetGeometry();
    shape.BuildContour();
    // The diagonal is shared; two shapes that meet along an edge do not compare their triangles.
    EXPECT_EQ(shape.FContour, (T2uiArray{{0, 1}, {1, 2}, {2, 3}, {3, 0}}));

    shape.setHeight(20);
    EXPECT_EQ(shape.FPivot, (TVec3f{5, 20, 5}));
    // The four top vertices stay, and each of the four outline edges gets a wall with six vertices
    // of its own in two triangles: 4 + 24 vertices and 2 + 8 faces. As walls share no vertices
    // with the top, each can have its own normal.
    ASSERT_EQ(shape.FVerts.size(), 4U + 4 * 6);
    EXPECT_EQ(shape.FFaces.size(), 2U + 4 * 2);
    EXPECT_EQ(shape.FVerts[0], (TVec3f{0, 20, 0}));
    // The first wall, under the edge (0, 1): B, A, A − d.
    EXPECT_EQ(shape.FVerts[4], (TVec3f{10, 20, 0}));
    EXPECT_EQ(shape.FVerts[6], (TVec3f{0, 0, 0}));
    EXPECT_EQ(shape.FNormals[4], (TVec3f{0, 0, 1}));
    // The top's normal follows the order of its vertices: the edges (10, 0, 0) and (10, 0, 10) of
    // the first triangle have a cross product that points down the Y axis.
    EXPECT_EQ(shape.FNormals[0], (TVec3f{0, -1, 0}));

    // At height 0 the walls must go and the pivot must return, which shows that raising starts
    // from the source geometry and does not add to the last result.
    shape.setHeight(0);
    EXPECT_EQ(shape.FVerts.size(), 4U);
    EXPECT_EQ(shape.FPivot, shape.FSrcPivot);
}

// In the integer the highest byte is blue and the lowest is red, so 0xFF0000 becomes (0, 0, 1, 1).
// Values such as 0x7F807F lie in the middle of the range, where a conversion back that cut off
// fractions could miss by one.
TEST(MapColours, ColourValuesGoThereAndBack)
{
    for (const int color : {0, 0xFFFFFF, 0xE3BB51, 0x0000FF, 0x010203, 0x7F807F})
        EXPECT_EQ(ColorToTColor(ColorToGL(color)), color);
    EXPECT_EQ(ColorToGL(0xFF0000), (TVec4f{0, 0, 1, 1}));
}

TEST(MapGradations, BoundsColoursAndClassesOfValues)
{
    TGradations gradations;
    gradations.setMax(100);
    gradations.DoAutoGradation();
    ASSERT_EQ(gradations.Count(), 5);
    std::vector<double> bounds;
    // Five classes up to 100 have four steps of 25 between their lower bounds, and the last class
    // begins at the maximum itself.
    for (int i = 0; i < 5; ++i)
        bounds.push_back(gradations.GetGradation(i).FLowBound);
    EXPECT_EQ(bounds, (std::vector<double>{0, 25, 50, 75, 100}));
    const TVec4f white = ColorToGL(0xFFFFFF);
    const TVec4f blue = ColorToGL(0xFF0000);
    EXPECT_EQ(gradations.GetGradation(0).FColor, white);
    // The colours run from white to blue over the first four classes, in thirds: red falls from 1
    // to 2/3 in class 1 and reaches 0 in class 3. The last class, for values above the maximum,
    // repeats that blue.
    EXPECT_NEAR(gradations.GetGradation(1).FColor.x, 2.0 / 3, 1e-6);
    EXPECT_EQ(gradations.GetGradation(3).FColor, blue);
    EXPECT_EQ(gradations.GetGradation(4).FColor, blue);

    // A value on a bound belongs to the class below; only what lies above the maximum reaches the last class.
    for (const auto& [value, index] :
         std::vector<std::pair<double, int>>{{-5, 0}, {0, 0}, {25, 0}, {25.5, 1}, {100, 3}, {101, 4}})
        EXPECT_EQ(gradations.FindByValue(value), &gradations.GetGradation(index)) << value;
    EXPECT_EQ(gradations.GetRelativeValue(100), 1);
    EXPECT_EQ(gradations.GetRelativeValue(25), 0.25);

    // With equal minimum and maximum there is no range to divide by. The relative value is then
    // constant: 0 when both are 0, even for 3, and 1 when both are 5, even for -7.
    gradations.setMax(0);
    gradations.DoAutoGradation();
    EXPECT_EQ(gradations.FindByValue(0), &gradations.GetGradation(0));
    EXPECT_EQ(gradations.FindByValue(3), &gradations.GetGradation(4));
    EXPECT_EQ(gradations.GetRelativeValue(3), 0);
    gradations.setMin(5);
    gradations.setMax(5);
    EXPECT_EQ(gradations.GetRelativeValue(-7), 1);

    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
    for (const auto& [bound, shown] : std::vector<std::pair<double, long long>>{{2.5, 2}, {3.5, 4}, {-0.5, 0}})
        EXPECT_EQ(roundedBound(bound), shown);
}

TEST_F(ProgramFixture, MapGradationsKeepAHandEditedCountWithinTheDialogsLimits)
{
    IniFile ini(GetFormStorageIniFileName("TGradations"));
    // Counts below 3 are raised to 3 and counts above 11 are lowered to 11. In each case the last
    // bound must be the stored maximum of 60; seven classes, for example, lie 10 apart.
    for (const auto& [stored, count] : std::vector<std::pair<int, int>>{{1, 3}, {-4, 3}, {2, 3}, {40, 11}, {7, 7}}) {
        ini.writeInteger("Map", "FGradationCount", stored);
        ini.writeFloat("Map", "FMax", 60);
        TGradations gradations;
        gradations.ReadProperties(ini);
        EXPECT_EQ(gradations.Count(), count) << stored;
        const double last = gradations.GetGradation(count - 1).FLowBound;
        EXPECT_EQ(last, 60) << stored;
    }

    // Classes edited by hand come back as they were written; automatic ones are computed anew.
    TGradations edited;
    edited.setAutoGradation(false);
    edited.GetGradation(2).FLowBound = 7.5;
    edited.GetGradation(2).FColor = ColorToGL(0x00FF00);
    edited.WriteProperties(ini);
    TGradations read;
    read.ReadProperties(ini);
    EXPECT_FALSE(read.AutoGradation());
    EXPECT_EQ(read.GetGradation(2).FLowBound, 7.5);
    EXPECT_EQ(read.GetGradation(2).FColor, ColorToGL(0x00FF00));
}

TEST_F(ProgramFixture, MapCaptionOffsetsSurviveAMapFileThatCannotBeRead)
{
    // The offsets are saved to disk because the regions open this settings file by themselves.
    IniFile ini(GetFormStorageIniFileName("TRegions"));
    ini.writeFloat("SettlementCaptionOffset", "1000X", 3.5);
    ini.writeFloat("SettlementCaptionOffset", "1000Y", 2);
    ini.writeFloat("SettlementCaptionOffset", "2000Z", -1.25);
    ini.save();

    TGradations gradations;
    TRegions missing;
    missing.Init(gradations);
    const QString absent = path("Map/Map.txt");
    EXPECT_EQ(missing.Load(absent), QStringList({"Помилка при відкритті файлу: " + absent,
                                                 "Помилка при зчитуванні цілого числа з файлу: \n\r" + absent,
                                                 "Помилка при зчитуванні цілого числа з файлу: \n\r" + absent,
                                                 "Помилка при закритті файлу: " + absent}));
    EXPECT_EQ(missing.Count(), 0);
    // Nothing was loaded, so there are no shapes to write. Saving must leave the stored section
    // alone in that case, or one unreadable map would cost the user all the caption positions.
    missing.saveCaptionOffsets();
    EXPECT_EQ(IniFile(ini.path()).readFloat("SettlementCaptionOffset", "1000X"), 3.5);

    // Read whole, the file gives its shapes the stored offsets, Y included; Y is never written back, and a
    // shape moved only along Y leaves no key.
    QDir().mkpath(path("Map"));
    ASSERT_TRUE(QFile::copy(paths::sampleMap(), absent));
    TRegions read;
    read.Init(gradations);
    EXPECT_TRUE(read.Load(absent).isEmpty());
    ASSERT_TRUE(read.loadedWhole());
    // An axis without a stored value takes its default: 0 for X and Z, and 0.5 for Y, as the
    // second shape shows.
    EXPECT_EQ(read.items()[0].FCaptionOffset, (TVec3f{3.5, 2, 0}));
    EXPECT_EQ(read.items()[1].FCaptionOffset, (TVec3f{0, 0.5, -1.25}));
    // The second shape now differs from the default in Y alone, so its key has to vanish along
    // with the old 2000Z. The third has an X of 1, and a shape that is written gets both its X and
    // its Z.
    read.items()[1].FCaptionOffset = {0, 4, 0};
    read.items()[2].FCaptionOffset = {1, 0.5, 0};
    read.saveCaptionOffsets();
    const IniFile written(ini.path());
    EXPECT_EQ(written.keys("SettlementCaptionOffset"), QStringList({"1000X", "1000Z", "3000X", "3000Z"}));
}

class MapValues : public SampleFixture
{
protected:
    // The regions are bound to the gradations, which are declared first and so are destroyed after
    // them.
    MapValues() { regions.Init(gradations); }

    // Selects one figure of F121000, column P1 in row 100 for 2026. "0" as region means the whole
    // country, and "0" as group means the whole region.
    MapSelection cell(const QString& region, const QString& group = "0")
    {
        return {"2026", "1", region, group, "0", "0", "F121000", "P1", RowCode(100)};
    }

    TGradations gradations;
    TRegions regions;
};

TEST_F(MapValues, ShowsTheCountryOrOneRegionAndRefusesWhatLiesBelow)
{
    ASSERT_TRUE(regions.Load(GetAppDir() + "Map/Map.txt").isEmpty());
    // Removes the summary rows of the sample, so the three inserted below are the only ones that
    // the map can find at these levels.
    sql("delete from F121000 where ngr = 0 or nlpu = 0");
    sql("insert into F121000 (ogod, roz, obl, ngr, ter, nlpu, npodrazd, shstr, p1) values "
        "(2026, 1, 1, 0, 0, 0, 0, 100, 40)");
    sql("insert into F121000 (ogod, roz, obl, ngr, ter, nlpu, npodrazd, shstr, p1) values "
        "(2026, 1, 2, 0, 0, 0, 0, 100, 10)");
    sql("insert into F121000 (ogod, roz, obl, ngr, ter, nlpu, npodrazd, shstr, p1) values "
        "(2026, 1, 1, 2, 1, 0, 0, 100, 7)");

    EXPECT_EQ(regions.SetRequisites(cell("0"), GetTransaction()), TRegionDataLevel::rdlRegion);
    QStringList shown;
    for (const TRegion& shape : regions.items())
        if (!shape.FHidden)
            shown << shape.offsetKey() + "=" + QString::number(shape.FValue);
    // The region without a row counts as 0, also for the automatic minimum.
    EXPECT_EQ(shown, QStringList({"1000=40", "2000=10", "3000=0"}));
    EXPECT_EQ(std::pair(gradations.Min(), gradations.Max()), std::pair(0.0, 40.0));
    // The highest value has a relative value of 1 and gets the full height of 100. Being equal to
    // the maximum it falls into class 3, since the last class takes only what lies above.
    const TRegion& highest = regions.items()[0];
    EXPECT_EQ(highest.FHeight, 100);
    EXPECT_EQ(highest.FColor, gradations.GetGradation(3).FColor);
    EXPECT_TRUE(highest.FCaptionText.startsWith(highest.FName + " (40"));

    // Inside region 1 the shapes are territories. The inserted row with group 2 and territory 1
    // belongs to key 1210, and the others count as 0.
    EXPECT_EQ(regions.SetRequisites(cell("1"), GetTransaction()), TRegionDataLevel::rdlTerritory);
    shown.clear();
    for (const TRegion& shape : regions.items())
        if (!shape.FHidden)
            shown << shape.offsetKey() + "=" + QString::number(shape.FValue);
    EXPECT_EQ(shown, QStringList({"1110=0", "1120=0", "1210=7", "1220=0"}));

    // Nothing is drawn below a group, so the answer is empty, and the selection and the visible
    // shapes stay as the last successful call left them.
    EXPECT_EQ(regions.SetRequisites(cell("1", "2"), GetTransaction()), std::nullopt);
    EXPECT_EQ(regions.selection().Region, "1");
    EXPECT_FALSE(regions.items()[5].FHidden);

    // A table without its data table changes nothing.
    GetTransaction().rollback();
    sql("drop table F121000");
    EXPECT_ANY_THROW(regions.SetRequisites(cell("0"), GetTransaction()));
    EXPECT_FALSE(regions.items()[5].FHidden);
    EXPECT_TRUE(regions.items()[0].FHidden);
    EXPECT_EQ(regions.selection().Region, "1");

    regions.setShowData(false);
    EXPECT_EQ(regions.items()[0].FCaptionText, regions.items()[0].FName);
}

} // namespace

namespace {

class MapTurns : public ProgramFixture
{
protected:
    MapTurns()
    {
        QDir().mkpath(path("Map"));
        QFile::copy(paths::sampleMap(), path("Map/Map.txt"));
        chart.Init(path("Map/Map.txt"), {1, 1, 1, 1});
        // Leaves the regions visible and hides what lies inside them. GetCenter() is called after
        // this, so that it finds the choice of shapes already made.
        for (TRegion& shape : chart.FRegions.items())
            shape.FHidden = shape.FGroup != "0";
        chart.FRegions.GetCenter();
    }

    /// A press at a point, a drag by (dx, dy) in steps of one pixel, and the release.
    void drag(QPoint from, int dx, int dy, Qt::KeyboardModifiers keys)
    {
        chart.BeginTransform(size, {from.x(), from.y()});
        // The differences of the rounded positions add up to exactly dx and dy. For (20, -30)
        // there are 30 steps, each moving one pixel in Y and none or one in X, 20 in all. With no
        // distance the loop does not run.
        const int steps = std::max(std::abs(dx), std::abs(dy));
        for (int i = 0; i < steps; ++i)
            chart.CalcTransform({dx * (i + 1) / steps - dx * i / steps, dy * (i + 1) / steps - dy * i / steps}, keys);
        chart.EndTransform();
    }

    // The chart counts window Y from the bottom and the mouse from the top, so Y is turned over:
    // 100 from the bottom of a 600 pixel window is 500 from its top.
    QPoint captionOf(int shape) const
    {
        const QPointF at = chart.WorldToWin(TMapChart::captionAnchor(chart.FRegions.items()[shape]), size);
        return {int(std::lrint(at.x())), size.height() - int(std::lrint(at.y()))};
    }

    const QSize size{800, 600};
    TMapChart chart;
};

TEST_F(MapTurns, ShiftTurnsAndCtrlZoomsWithinTheirLimits)
{
    // The viewport is a square on the longer side, centred on the window: 800 by 600 gives a side
    // of 800 that starts at (600 - 800) / 2 = -100.
    EXPECT_EQ(TMapChart::viewport({800, 600}), QRect(0, -100, 800, 800));
    EXPECT_EQ(TMapChart::viewport({600, 800}), QRect(-100, 0, 800, 800));
    // A point in the corner, away from the captions, since a press on a caption would drag that
    // instead. The distances are long enough to run into the limits: 0 to 80 and -180 to 180 for
    // the angles, 10 to 120 for the view angle.
    const QPoint empty(5, 5);
    drag(empty, 0, -2000, Qt::ShiftModifier);
    EXPECT_EQ(chart.FXAngle, 80);
    drag(empty, 3000, 3000, Qt::ShiftModifier);
    EXPECT_EQ(chart.FXAngle, 0);
    EXPECT_EQ(chart.FYAngle, 180);
    drag(empty, -5000, 0, Qt::ShiftModifier);
    EXPECT_EQ(chart.FYAngle, -180);
    drag(empty, 0, 2000, Qt::ControlModifier);
    EXPECT_EQ(chart.ViewAngle(), 120);
    drag(empty, 0, -2000, Qt::ControlModifier);
    EXPECT_EQ(chart.ViewAngle(), 10);
    // Without a key the drag does nothing.
    drag(empty, 300, 300, Qt::NoModifier);
    EXPECT_EQ(std::tuple(chart.FXAngle, chart.FYAngle, chart.ViewAngle()), std::tuple(0.0f, -180.0f, 10.0f));
}

TEST_F(MapTurns, ADragFromACaptionMovesOnlyItAlsoWhenTurningIsOff)
{
    chart.FInteractive = false;
    drag({5, 5}, 0, -100, Qt::ShiftModifier);
    EXPECT_EQ(chart.FXAngle, 0);

    const QPoint caption = captionOf(1);
    // The caption answers within about ten pixels of its anchor: 9 is still a hit and 11 is not.
    EXPECT_EQ(chart.GetActiveCaption(size, {caption.x() + 9, caption.y()}), 1);
    EXPECT_EQ(chart.GetActiveCaption(size, {caption.x() + 11, caption.y()}), -1);
    // One pixel is a tenth of a map unit. 20 pixels to the right give -2 in X and 30 upwards give
    // 3 in Z, while Y keeps its 0.5. Shift is held, yet the map does not turn, because the drag
    // began on a caption.
    drag(caption, 20, -30, Qt::ShiftModifier);
    const TVec3f offset = chart.FRegions.items()[1].FCaptionOffset;
    EXPECT_NEAR(offset.x, -2, 1e-5);
    EXPECT_EQ(offset.y, 0.5);
    EXPECT_NEAR(offset.z, 3, 1e-5);
    EXPECT_EQ(chart.FRegions.items()[0].FCaptionOffset, (TVec3f{0, 0.5, 0}));
    EXPECT_EQ(std::pair(chart.FXAngle, chart.FYAngle), std::pair(0.0f, 0.0f));
    // On the screen the caption went with the pointer, if at the map's own pace.
    const QPoint moved = captionOf(1);
    EXPECT_GT(moved.x(), caption.x());
    EXPECT_LT(moved.y(), caption.y());
}

TEST_F(MapTurns, ACopyIsBoundToItsOwnClassesAndSettingsGoBackAsStored)
{
    chart.FXAngle = 30;
    chart.FOrientation = QPageLayout::Portrait;
    chart.setViewAngle(5);
    EXPECT_EQ(chart.ViewAngle(), 10);
    {
        const TMapChart copy = chart;
        // The regions point at the gradations of their chart. A member by member copy would keep
        // the pointer to the source's gradations, so copying and assigning both have to bind it
        // anew.
        EXPECT_EQ(copy.FRegions.gradations(), &copy.FGradations);
        TMapChart back;
        back = copy;
        EXPECT_EQ(back.FRegions.gradations(), &back.FGradations);
        chart = copy;
    }
    // The copy is gone; the chart's shapes still find their classes.
    EXPECT_EQ(chart.FRegions.gradations(), &chart.FGradations);
    // Uses the pointer after the copy has been destroyed; had the assignment taken over the copy's
    // address, this would read a dead object.
    chart.FRegions.applyValues();

    // A turn made of many small steps is stored as the Single it is, in its shortest text.
    chart.FYAngle = 0;
    // Adding 0.1f sixty times gives a float that is not exactly 6. Writing it as a double would
    // produce a long text, hence the limit on its length, and reading it back must give the same
    // float.
    for (int step = 0; step < 60; ++step)
        chart.FYAngle += 0.1f;
    chart.WriteProperties();
    const IniFile stored(GetFormStorageIniFileName("TMapChart"));
    EXPECT_EQ(stored.readInteger("Map", "FOrientation", -1), 0);
    EXPECT_LE(stored.readString("Map", "FYAngle").size(), 9) << stored.readString("Map", "FYAngle");
    EXPECT_EQ(float(stored.readFloat("Map", "FYAngle")), chart.FYAngle);
    // Only 1 is read as landscape; 0 and an unknown 2 both give portrait. The angle of 30 stays in
    // the file because just one value is rewritten in each round.
    for (const auto& [value, orientation] : std::vector<std::pair<int, QPageLayout::Orientation>>{
             {0, QPageLayout::Portrait}, {1, QPageLayout::Landscape}, {2, QPageLayout::Portrait}}) {
        IniFile ini(GetFormStorageIniFileName("TMapChart"));
        ini.writeInteger("Map", "FOrientation", value);
        ini.save();
        TMapChart read;
        read.ReadProperties();
        EXPECT_EQ(read.FOrientation, orientation) << value;
        EXPECT_EQ(read.FXAngle, 30);
    }
}

} // namespace

namespace {

TEST(MapTitle, WrapsAtBlanksNeverInsideQuotes)
{
    // Each character is ten pixels wide.
    const auto width = [](const QString& text) { return 10.0 * text.size(); };
    struct Case
    {
        QStringList rows;
        QStringList wrapped;
    };
    // At ten pixels a character, 120 pixels hold twelve. "один два три" fits exactly once its
    // double blank has become a single one. The quoted title is thirteen characters long and too
    // wide, but it stays whole on a row of its own.
    for (const Case& c : std::vector<Case>{
             {{"коротко"}, {"коротко"}},
             {{"один  два три чотири"}, {"один два три", "чотири"}},
             {{"таблиця \"Усі хвороби\" 2026"}, {"таблиця", "\"Усі хвороби\"", "2026"}},
             // A word too wide alone stands on its own row after an empty one.
             {{"надзвичайнодовгеслово так"}, {"", "надзвичайнодовгеслово", "так"}},
         })
        EXPECT_EQ(WordWrap(c.rows, width, 120), c.wrapped) << c.rows.join("|").toStdString();
}

} // namespace
