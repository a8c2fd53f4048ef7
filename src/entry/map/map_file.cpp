/*
 * Parses a map file into shapes that are ready to draw. readMapFile drives a TDataReader, whose
 * reads all share one forward-moving position in the loaded bytes, so every field must be read in
 * file order even when its value is dropped. Bad numbers become 0 and parsing goes on; integer
 * failures add a message to the caller's list. Counts are checked against the bytes left before
 * anything is sized by them. Each shape gets its codes, caption offset and mesh, and then its
 * derived geometry.
 */
#include "entry/map/map_file.h"

#include "platform/files/code_page.h"
#include "platform/files/ini_file.h"

#include <QCoreApplication>
#include <QFile>
#include <charconv>

namespace entry::map {
namespace {

// Looks texts up under the reader's own translation context; the source text comes back when there
// is no translation.
QString tr(const char* text)
{
    return QCoreApplication::translate("entry::map::TDataReader", text);
}

// The least a record can take, one byte for each of its tokens: a point is a label and three numbers, a shape
// eight labelled values, a point and four counts, a leading record a labelled integer, three rectangles, a text,
// four numbers and a text.
constexpr qsizetype pointBytes = 4;
// Comes to 28 bytes: eight labelled values, the pivot and four labelled counts.
constexpr qsizetype shapeBytes = 8 * 2 + pointBytes + 4 * 2;
// Comes to 29 bytes. Like shapeBytes it is a lower bound, so raising it above what a record can
// really take would refuse good files.
constexpr qsizetype leadingRecordBytes = 2 + 3 * 5 + 2 + 4 * 2 + 2;

bool isSeparator(char c)
{
    return c == ' ' || c == '\r' || c == '\n';
}

} // namespace

// The list of errors is held by reference and must outlive the reader, as the destructor may still
// add to it.
TDataReader::TDataReader(const QString& fileName, QStringList& errors)
    : m_fileName(fileName)
    , m_errors(errors)
{
    QFile file(fileName);
    if (file.open(QIODevice::ReadOnly)) {
        m_data = file.readAll();
        // An error while reading counts as not opened, and the bytes read until then are cleared
        // below.
        m_opened = file.error() == QFileDevice::NoError;
    }
    if (!m_opened) {
        m_data.clear();
        m_errors << tr("Помилка при відкритті файлу: ") + fileName;
    }
}

TDataReader::~TDataReader()
{
    if (!m_opened)
        m_errors << tr("Помилка при закритті файлу: ") + m_fileName;
}

// Moves past the token and its separator. In "12\r\n7 " the first call returns "12" and stops at
// the 7; the second returns "7" and sets m_ranOut, as the last blank ends the file. Two blanks in
// a row give an empty token. The position never passes the size, which ReadCount relies on for the
// bytes left.
QByteArrayView TDataReader::ReadToken()
{
    const char* data = m_data.constData();
    const qsizetype size = m_data.size();
    const qsizetype start = m_pos;
    if (m_pos >= size)
        m_ranOut = true;
    while (m_pos < size) {
        const char c = data[m_pos++];
        // The character that ends the file is never part of a token.
        if (m_pos == size) {
            m_ranOut = true;
            return QByteArrayView(data + start, m_pos - 1 - start);
        }
        if (isSeparator(c)) {
            const qsizetype end = m_pos - 1;
            // Skips the LF after a CR. The test for the last character above ensures that there is
            // still one to skip.
            if (c != ' ')
                ++m_pos;
            return QByteArrayView(data + start, end - start);
        }
    }
    return {};
}

QString TDataReader::ReadValue(bool label)
{
    if (label)
        ReadToken();
    return fromAnsi(ReadToken());
}

// The whole token must be a number: "1.5x" gives 0, and no error is recorded, unlike ReadInt.
float TDataReader::ReadFloat(bool label)
{
    if (label)
        ReadToken();
    const QByteArrayView token = ReadToken();
    const char* first = token.data();
    const char* last = first + token.size();
    // std::from_chars does not accept a leading plus.
    if (first != last && *first == '+')
        ++first;
    float value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last ? value : 0;
}

void TDataReader::malformedInteger()
{
    m_errors << tr("Помилка при зчитуванні цілого числа з файлу: \n\r") + m_fileName;
}

int TDataReader::ReadInt(bool label)
{
    if (label)
        ReadToken();
    const QByteArrayView token = ReadToken();
    const char* first = token.data();
    const char* last = first + token.size();
    // "+7" loses its plus and reads as 7, but "+-7" keeps it and is refused. The length test comes
    // before first[1] is looked at.
    if (first != last && *first == '+' && last - first > 1 && first[1] != '-')
        ++first;
    int value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (first == last || error != std::errc() || end != last) {
        malformedInteger();
        return 0;
    }
    return value;
}

// With 100 bytes left and records of at least 28, up to 3 fit, so a count of 4 is reported and
// read as 0. This keeps a damaged count from reserving huge arrays.
int TDataReader::ReadCount(qsizetype minBytes)
{
    const qsizetype before = m_errors.size();
    const int count = ReadInt();
    if (count < 0 || qsizetype(count) > (m_data.size() - m_pos) / minBytes) {
        if (m_errors.size() == before)
            malformedInteger();
        return 0;
    }
    return count;
}

TVec3f TDataReader::ReadVec3()
{
    const float x = ReadFloat(true);
    const float y = ReadFloat(false);
    const float z = ReadFloat(false);
    return {x, y, z};
}

std::array<float, 4> TDataReader::ReadRect()
{
    std::array<float, 4> rect;
    // One label stands before the first number, so a rectangle takes five tokens.
    for (int i = 0; i < 4; ++i)
        rect[i] = ReadFloat(i == 0);
    return rect;
}

std::array<int, 3> TDataReader::ReadTriple()
{
    std::array<int, 3> triple;
    for (int i = 0; i < 3; ++i)
        triple[i] = ReadInt(i == 0);
    return triple;
}

// Shared by readMapFile and TRegions::writeCaptionOffsets, so that offsets are read from where
// they were written.
QString captionOffsetSection()
{
    return QStringLiteral("SettlementCaptionOffset");
}

MapFile readMapFile(const QString& fileName, const IniFile& offsets)
{
    MapFile map;
    {
        // The inner block ends the reader before map is returned, so the message its destructor
        // may add still reaches map.errors.
        TDataReader reader(fileName, map.errors);
        const int leading = reader.ReadCount(leadingRecordBytes);
        // The leading records are read just to move the position to the count of shapes.
        for (int i = 0; i < leading && !reader.ranOut(); ++i) {
            reader.ReadInt();
            for (int r = 0; r < 3; ++r)
                reader.ReadRect();
            reader.ReadValue();
            for (int n = 0; n < 4; ++n)
                reader.ReadFloat();
            reader.ReadValue();
        }
        const int count = reader.ReadCount(shapeBytes);
        map.shapes.reserve(count);
        // A file that ends early would give each shape still to come an integer error for every count: the shapes
        // read until then are kept and the rest are not looked for.
        for (int i = 0; i < count && !reader.ranOut(); ++i) {
            TRegion& shape = map.shapes.emplace_back();
            const QString fullName = reader.ReadValue();
            // Keeps what follows the last dot: "a.b.c" gives "c". Without a dot lastIndexOf gives
            // -1, and the whole name is kept.
            shape.FName = fullName.mid(fullName.lastIndexOf(u'.') + 1);
            shape.FCaptionText = shape.FName;
            reader.ReadInt();
            shape.FHidden = true;
            reader.ReadInt();
            reader.ReadInt();
            shape.FRegion = reader.ReadValue();
            shape.FGroup = reader.ReadValue();
            shape.FTerritory = reader.ReadValue();
            shape.FClinic = reader.ReadValue();

            // The key is built from the four codes, so they must be read first. A missing entry
            // leaves the default offset of 0, 0.5, 0.
            const QString key = shape.offsetKey();
            const QString section = captionOffsetSection();
            shape.FCaptionOffset = {float(offsets.readFloat(section, key + "X", shape.FCaptionOffset.x)),
                                    float(offsets.readFloat(section, key + "Y", shape.FCaptionOffset.y)),
                                    float(offsets.readFloat(section, key + "Z", shape.FCaptionOffset.z))};

            shape.FSrcPivot = reader.ReadVec3();
            const int vertices = reader.ReadCount(pointBytes);
            shape.FSrcVerts.resize(vertices);
            for (TVec3f& vertex : shape.FSrcVerts)
                vertex = reader.ReadVec3();
            reader.ReadInt();
            const int faces = reader.ReadCount(pointBytes);
            shape.FSrcFaces.reserve(faces);
            for (int f = 0; f < faces; ++f) {
                const auto [a, b, c] = reader.ReadTriple();
                // Indices count from 0: with 3 vertices, 0 to 2 are valid and a 3 breaks the
                // shape. The remaining triples are still read to keep the position right.
                if (a < 0 || b < 0 || c < 0 || a >= vertices || b >= vertices || c >= vertices)
                    shape.FBroken = true;
                else
                    shape.FSrcFaces.push_back({std::uint32_t(a), std::uint32_t(b), std::uint32_t(c)});
            }
            const int discarded = reader.ReadCount(pointBytes);
            for (int p = 0; p < discarded; ++p)
                reader.ReadVec3();

            if (vertices == 0 || faces == 0)
                shape.FBroken = true;
            if (shape.FBroken) {
                // The steps below index vertices by face, so a broken shape goes through them with
                // no faces and gets an empty outline.
                shape.FSrcFaces.clear();
                map.brokenShapes << shape.FName;
            }
            // Must come before CalcNormals, which works on the arrays that this fills.
            shape.ResetGeometry();
            shape.BuildContour();
            shape.CalcNormals();
        }
        map.opened = reader.opened();
        map.whole = reader.opened() && !reader.ranOut();
    }
    return map;
}

} // namespace entry::map
