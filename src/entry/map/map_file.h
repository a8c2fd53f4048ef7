#pragma once

#include "entry/map/map_shape.h"

#include <QByteArray>
#include <QStringList>
#include <array>
#include <vector>

class IniFile;

namespace entry::map {

/// Reads the map geometry file token by token: a token ends at a blank, CR or LF, and after CR or LF one more
/// character is dropped, so that lines must end with CR LF. Failures are gathered in the order they happen for the
/// caller to show; a malformed integer counts as 0 and reading goes on.
class TDataReader
{
public:
    TDataReader(const QString& fileName, QStringList& errors);
    ~TDataReader();
    TDataReader(const TDataReader&) = delete;
    TDataReader& operator=(const TDataReader&) = delete;

    /// Valid until the reader goes.
    QByteArrayView ReadToken();
    QString ReadValue(bool label = true);
    float ReadFloat(bool label = true);
    int ReadInt(bool label = true);
    /// The number of records that follow, each taking at least minBytes: one that is negative or more than the rest
    /// of the file can hold is malformed.
    int ReadCount(qsizetype minBytes);
    TVec3f ReadVec3();
    std::array<float, 4> ReadRect();
    std::array<int, 3> ReadTriple();

    bool opened() const { return m_opened; }
    /// Whether a read has found the end of the file.
    bool ranOut() const { return m_ranOut; }

private:
    void malformedInteger();

    QString m_fileName;
    QStringList& m_errors;
    QByteArray m_data;
    qsizetype m_pos = 0;
    bool m_opened = false;
    bool m_ranOut = false;
};

/// The shapes of a map file.
struct MapFile
{
    std::vector<TRegion> shapes;
    /// Failures in the order they were met, each to be shown on its own.
    QStringList errors;
    /// The names of the shapes that are never shown, for one message.
    QStringList brokenShapes;
    /// Opened and read to the last shape: only then may what is kept for the shapes be rewritten.
    bool whole = false;
    /// The file could be opened at all.
    bool opened = false;
};

/// Reads the shapes, hidden, with their geometry ready for drawing and their caption offsets taken from the
/// section "SettlementCaptionOffset" of offsets. A file that ends early keeps the shapes read until then.
MapFile readMapFile(const QString& fileName, const IniFile& offsets);

QString captionOffsetSection();

} // namespace entry::map
