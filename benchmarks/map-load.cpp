/*
 * Times the loading of the map that writeNationalMap() makes once, against a plain pass that reads
 * the same file and converts its tokens to floats. The same m_regions is loaded in every round, so
 * check() also holds Load to replacing the former shapes: their number must stay 525.
 */
#include "entry/map/regions.h"
#include "map_case.h"

#include <QFile>
#include <charconv>

namespace {

/// Reading the map of the national set: its shapes, outlines and normals.
class MapLoadCase : public BenchCase
{
public:
    MapLoadCase()
        : m_path(writeNationalMap())
    {
        m_regions.Init(m_gradations);
    }

    double budget() const override { return 3; }

    void floor() override
    {
        QFile file(m_path);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        const char* at = bytes.constData();
        const char* end = at + bytes.size();
        m_sum = 0;
        while (at < end) {
            const char* token = at;
            while (at < end && *at != ' ' && *at != '\r' && *at != '\n')
                ++at;
            // from_chars leaves the value alone when it finds no number, so a label such as v:
            // adds 0.
            float value = 0;
            std::from_chars(token, at, value);
            m_sum += value;
            // Steps over one space, or over CR and LF together, to the start of the next token.
            at += at < end && *at != ' ' ? 2 : 1;
        }
    }

    void work() override { m_errors = m_regions.Load(m_path); }

    void check() override
    {
        require(m_errors.isEmpty(), "no failure in the map file");
        require(m_regions.Count() == 525 && m_regions.loadedWhole(), "525 shapes read whole");
        // A region is a grid of 40 by 25 squares: 40 × 25 × 2 = 2,000 triangles, and 2 × (40 + 25)
        // = 130 edges around it.
        require(m_regions.items()[0].FSrcFaces.size() == 2000 && m_regions.items()[0].FContour.size() == 130,
                "a region of 2,000 triangles with 130 outer edges");
        // A territory has 11 × 11 = 121 vertices. The file lists no normals, so Load has to
        // compute one for each.
        require(m_regions.items()[524].FContour.size() == 40 && m_regions.items()[524].FNormals.size() == 121,
                "a territory of 40 outer edges and 121 normals");
    }

private:
    QString m_path;
    entry::map::TGradations m_gradations;
    entry::map::TRegions m_regions;
    QStringList m_errors;
    double m_sum = 0;
};

} // namespace

std::unique_ptr<BenchCase> makeBenchCase()
{
    return std::make_unique<MapLoadCase>();
}
