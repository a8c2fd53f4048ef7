#pragma once

#include "core/grid/print_formats.h"
#include "core/report/row_code.h"
#include "entry/map/gradations.h"
#include "entry/map/map_shape.h"

#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class IniFile;
class Transaction;

namespace entry::map {

enum class TRegionDataLevel {
    rdlRegion,
    rdlTerritory,
};

/// The table cell that the map shows, and the place whose shapes show it.
struct MapSelection
{
    QString Year;
    QString Cut;
    QString Region;
    QString Group;
    QString Territory;
    QString Clinic;
    QString Table;
    /// "P" and the column's number.
    QString PFldName;
    RowCode UnConvertedRow;
};

/// The shapes of the map and the selection they show: which are visible, their values, colours, raises and
/// captions. The colour classes are the chart's, bound by Init; drawing is the window's.
class TRegions
{
public:
    TRegions() = default;

    void Init(TGradations& gradations) { FGradations = &gradations; }
    const TGradations* gradations() const { return FGradations; }

    /// Reads the map file; the caption offsets come from the settings file "TRegions". Returns what went wrong,
    /// each to be told on its own.
    QStringList Load(const QString& fileName);
    /// Whether the last Load read its file whole, so that the caption offsets may be written back.
    bool loadedWhole() const { return m_loadedWhole; }
    /// Whether the last Load could open its file.
    bool fileOpened() const { return m_fileOpened; }

    /// Chooses the shapes for the selection and loads their values. Nothing, and no change, for a place below a
    /// region; the level shown for an empty table. Throws DatabaseError and changes nothing when the values
    /// cannot be read.
    std::optional<TRegionDataLevel> SetRequisites(const MapSelection& selection, Transaction& transaction);
    /// Reloads the values of the visible shapes; throws DatabaseError and leaves them as they were.
    void LoadRegionValues(Transaction& transaction);
    /// Colours, raises and captions from the values held.
    void applyValues();
    void UpdateCaptions();
    void GetCenter();

    bool ShowData() const { return FShowData; }
    void setShowData(bool on);
    bool DrawAsHeight() const { return FDrawAsHeight; }
    void setDrawAsHeight(bool on, Transaction& transaction);
    bool DrawAsColor() const { return FDrawAsColor; }
    void setDrawAsColor(bool on, Transaction& transaction);

    std::vector<TRegion>& items() { return FItems; }
    const std::vector<TRegion>& items() const { return FItems; }
    int Count() const { return int(FItems.size()); }
    const TVec3f& center() const { return FCenter; }
    const MapSelection& selection() const { return m_selection; }
    TRegionDataLevel level() const { return FRegionDataLevel; }

    float FMarkerSize = 1;
    TVec4f FMarkerColor = ColorToGL(14924625);
    int FContourWidth = 1;
    TVec4f FContourColor = ColorToGL(14924625);

    /// Drawing settings, section "Map"; the fonts are the window's.
    void ReadProperties(const IniFile& ini);
    void WriteProperties(IniFile& ini) const;
    /// Rewrites section "SettlementCaptionOffset": X and Z of each shape whose caption was moved sideways.
    void writeCaptionOffsets(IniFile& ini) const;
    /// The offsets into the settings file "TRegions", when the map file was read whole; a file that could not be
    /// read must not cost the user the captions they placed.
    void saveCaptionOffsets() const;

    /// A copy bound to the given classes, never to the source's.
    void Assign(const TRegions& source, TGradations& gradations);

private:
    void CalcMinMax();

    std::vector<TRegion> FItems;
    TGradations* FGradations = nullptr;
    bool FShowData = true;
    bool FDrawAsHeight = true;
    bool FDrawAsColor = true;
    MapSelection m_selection;
    double FHeightScale = 100;
    TVec3f FCenter;
    std::shared_ptr<const TPFldPrintFormat> FPFldFormat;
    TRegionDataLevel FRegionDataLevel = TRegionDataLevel::rdlRegion;
    bool m_loadedWhole = false;
    bool m_fileOpened = false;
};

} // namespace entry::map
