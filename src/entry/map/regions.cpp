/*
 * Joins the map's shapes to figures from a data table. Load fills FItems, SetRequisites decides
 * from the selection which shapes show, and LoadRegionValues fetches a value for each of those.
 * applyValues then turns the values into colour, height and caption through FGradations, which may
 * be null. The selection is kept, so switching a display mode on can run the same query again. The
 * centre is worked out after steps that can move vertices, and dragged caption offsets are kept in
 * a settings file between loads.
 */
#include "entry/map/regions.h"

#include "core/database/table_code.h"
#include "core/folders.h"
#include "core/grid/column_widths.h"
#include "core/report/table_facts.h"
#include "entry/map/map_file.h"
#include "platform/files/ini_file.h"
#include "platform/firebird/transaction.h"

#include <QHash>

namespace entry::map {
namespace {

const QString section = QStringLiteral("Map");

// Load and saveCaptionOffsets both take the file from here, so offsets come back from where they
// were saved.
QString regionsSettingsFile()
{
    return GetFormStorageIniFileName("TRegions");
}

/// The codes as the data table holds them: the facility's is a decimal.
struct ShapeCodes
{
    double region = 0, group = 0, territory = 0, clinic = 0;
    bool operator==(const ShapeCodes&) const = default;
};

// Codes are compared as numbers, so "07" and "7" match the same row. If one text is not a number
// the shape has no codes and gets the value 0.
std::optional<ShapeCodes> codesOf(const TRegion& shape)
{
    ShapeCodes codes;
    for (const auto& [text, code] : {std::pair{&shape.FRegion, &codes.region},
                                     {&shape.FGroup, &codes.group},
                                     {&shape.FTerritory, &codes.territory},
                                     {&shape.FClinic, &codes.clinic}}) {
        bool ok = false;
        *code = text->toDouble(&ok);
        if (!ok)
            return std::nullopt;
    }
    return codes;
}

// Covers the same four fields as operator==, since QHash needs equal keys to have equal hashes.
size_t qHash(const ShapeCodes& codes, size_t seed = 0)
{
    return qHashMulti(seed, codes.region, codes.group, codes.territory, codes.clinic);
}

} // namespace

// The shapes come back hidden and stay so until SetRequisites picks some.
QStringList TRegions::Load(const QString& fileName)
{
    const IniFile settings(regionsSettingsFile());
    MapFile map = readMapFile(fileName, settings);
    FItems = std::move(map.shapes);
    m_loadedWhole = map.whole;
    m_fileOpened = map.opened;
    // All shapes start in the lowest colour, or white without gradations, until values are
    // applied.
    const TVec4f color = FGradations ? FGradations->MinColor() : TVec4f{1, 1, 1, 1};
    for (TRegion& shape : FItems)
        shape.FColor = color;
    if (!map.brokenShapes.isEmpty())
        map.errors << QCoreApplication::translate("entry::map::TRegions",
                                                  "Фігури файлу карти з помилковими вершинами чи трикутниками не "
                                                  "показуються: %1")
                          .arg(map.brokenShapes.join(", "));
    return map.errors;
}

// An empty table changes nothing and returns the current level. Region "0" shows the shapes whose
// group is "0"; region "5" with group "0" shows the shapes of region "5" whose group is not "0".
// Any other group gives nullopt and leaves the map untouched.
std::optional<TRegionDataLevel> TRegions::SetRequisites(const MapSelection& selection, Transaction& transaction)
{
    if (selection.Table.isEmpty())
        return FRegionDataLevel;
    TRegionDataLevel level;
    if (selection.Region == "0")
        level = TRegionDataLevel::rdlRegion;
    else if (selection.Group != "0")
        return std::nullopt;
    else
        level = TRegionDataLevel::rdlTerritory;

    // A select that fails leaves the map as it was: the shapes shown, their values and the selection.
    const std::vector<TRegion> before = FItems;
    const MapSelection selectionBefore = m_selection;
    const auto formatsBefore = FPFldFormat;
    try {
        for (TRegion& shape : FItems) {
            const bool shown = level == TRegionDataLevel::rdlRegion
                                   ? shape.FGroup == "0"
                                   : shape.FRegion == selection.Region && shape.FGroup != "0";
            // A broken shape stays hidden whatever the selection.
            shape.FHidden = shape.FBroken || !shown;
        }
        // Selection, hidden flags and formats must be in place before LoadRegionValues, which
        // reads them directly or through applyValues and UpdateCaptions.
        m_selection = selection;
        FHeightScale = 100;
        FPFldFormat = std::make_shared<const TPFldPrintFormat>(loadTableFacts(selection.Table));
        LoadRegionValues(transaction);
    } catch (...) {
        FItems = before;
        m_selection = selectionBefore;
        FPFldFormat = formatsBefore;
        throw;
    }
    FRegionDataLevel = level;
    // Comes after the values are applied, as raised shapes change the extent of the map.
    GetCenter();
    return level;
}

// Does nothing without a table or when the field has no column number. Otherwise it queries once
// for all places, hands the values to the visible shapes, and redraws their look through
// applyValues.
void TRegions::LoadRegionValues(Transaction& transaction)
{
    const MapSelection& s = m_selection;
    const auto column = valueColumnNumber(s.PFldName);
    if (s.Table.isEmpty() || !column)
        return;
    const bool country = s.Region == "0";
    const QString select =
        QString("select obl, ngr, ter, nlpu, %1 from %2 where ogod = :Year and roz = :Cut and shstr = :Row and %3")
            .arg("P" + QString::number(*column), TableCode(s.Table).text(),
                 country ? "obl <> 0 and ngr = 0" : "obl = :Region and ngr <> 0 and ter <> 0 and nlpu = 0");
    // Values are bound as parameters, while column and table are names and have to stand in the
    // text itself. Region is added just for the second form of the select, the one that names it.
    Parameters parameters{{"Year", s.Year}, {"Cut", s.Cut}, {"Row", s.UnConvertedRow.value()}};
    if (!country)
        parameters.insert("Region", s.Region);

    // The first row of each place counts, as a look-up in the result would find it.
    QHash<ShapeCodes, double> values;
    for (const Statement& row : transaction.query(select, parameters)) {
        const ShapeCodes codes{row[0].toDouble(), row[1].toDouble(), row[2].toDouble(), row[3].toDouble()};
        // A null counts as 0 and still takes the place: rows of null and then 20 for the same
        // codes give 0.
        if (!values.contains(codes))
            values.insert(codes, row[4].isNull() ? 0 : row[4].toDouble());
    }
    for (TRegion& shape : FItems)
        if (!shape.FHidden) {
            const auto codes = codesOf(shape);
            shape.FValue = codes ? values.value(*codes, 0) : 0;
        }
    // The bounds must be renewed before applyValues, which looks up colours and heights by them.
    if (FGradations && FGradations->AutoMinMax())
        CalcMinMax();
    applyValues();
}

// Hidden shapes keep their colour and height. A value without a gradation, or colouring switched
// off, gives the lowest colour.
void TRegions::applyValues()
{
    for (TRegion& shape : FItems) {
        if (shape.FHidden)
            continue;
        const TGradation* gradation = FGradations && FDrawAsColor ? FGradations->FindByValue(shape.FValue) : nullptr;
        shape.FColor = gradation ? gradation->FColor : FGradations ? FGradations->MinColor() : TVec4f{1, 1, 1, 1};
        // A relative value of 0.5 at a scale of 100 raises the shape by 50. setHeight starts again
        // from the source mesh, so repeated calls do not add up.
        if (FDrawAsHeight && FGradations)
            shape.setHeight(float(FGradations->GetRelativeValue(shape.FValue) * FHeightScale));
    }
    UpdateCaptions();
}

// Needs FGradations, which LoadRegionValues tests before the call. Both bounds are set before
// DoAutoGradation is called.
void TRegions::CalcMinMax()
{
    double low = 999999999;
    double high = -999999999;
    for (const TRegion& shape : FItems)
        if (!shape.FHidden) {
            low = std::min(low, shape.FValue);
            high = std::max(high, shape.FValue);
        }
    FGradations->setMin(low);
    FGradations->setMax(high);
    FGradations->DoAutoGradation();
}

// Before the first selection the captions stay the plain names given by readMapFile. Later, a
// shape "A" whose value is formatted as "12" reads "A (12)".
void TRegions::UpdateCaptions()
{
    if (m_selection.Table.isEmpty())
        return;
    for (TRegion& shape : FItems)
        shape.FCaptionText =
            FShowData && FPFldFormat
                ? QString("%1 (%2)").arg(shape.FName, FPFldFormat->ToFormatedStr(m_selection.PFldName, shape.FValue))
                : shape.FName;
}

// The values are already in the shapes, so no query is needed.
void TRegions::setShowData(bool on)
{
    FShowData = on;
    UpdateCaptions();
}

// The flag is set before the load because applyValues reads it. Switching off flattens hidden
// shapes too, and the centre follows as the vertices move.
void TRegions::setDrawAsHeight(bool on, Transaction& transaction)
{
    FDrawAsHeight = on;
    if (on)
        LoadRegionValues(transaction);
    else
        for (TRegion& shape : FItems)
            shape.setHeight(0);
    GetCenter();
}

// Colour moves no vertices, so the centre stays as it is.
void TRegions::setDrawAsColor(bool on, Transaction& transaction)
{
    FDrawAsColor = on;
    if (on)
        LoadRegionValues(transaction);
    else
        for (TRegion& shape : FItems)
            shape.FColor = FGradations ? FGradations->MinColor() : TVec4f{1, 1, 1, 1};
}

// Takes the middle of the box around the visible vertices and not their mean, so finely drawn
// shapes do not pull it: x from 2 to 6 gives 4. With no visible vertex the centre is the origin.
void TRegions::GetCenter()
{
    TVec3f low{9999999, 9999999, 9999999};
    TVec3f high = -low;
    bool any = false;
    for (const TRegion& shape : FItems) {
        if (shape.FHidden)
            continue;
        for (const TVec3f& v : shape.FVerts) {
            any = true;
            low = {std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z)};
            high = {std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z)};
        }
    }
    FCenter = any ? (low + high) * 0.5f : TVec3f{};
}

void TRegions::ReadProperties(const IniFile& ini)
{
    FMarkerSize = float(ini.readFloat(section, "FMarkerSize", 1.0));
    // The default is 227 * 65536 + 187 * 256 + 81, which ColorToGL splits into red 81, green 187
    // and blue 227, each divided by 255.
    FMarkerColor = ColorToGL(ini.readInteger(section, "FMarkerColor", 14924625));
    // Stored as a float but held as a whole number: 2.6 reads as 3.
    FContourWidth = int(std::lrint(ini.readFloat(section, "FContourWidth", 1)));
    FContourColor = ColorToGL(ini.readInteger(section, "FContourColor", 14924625));
    FShowData = ini.readBool(section, "FShowData", true);
    FDrawAsHeight = ini.readBool(section, "FDrawAsHeight", true);
    FDrawAsColor = ini.readBool(section, "FDrawAsColor", true);
}

// Keys must match those of ReadProperties. Alpha is not stored, so colours come back opaque.
void TRegions::WriteProperties(IniFile& ini) const
{
    ini.writeFloat(section, "FMarkerSize", settingOf(FMarkerSize));
    ini.writeInteger(section, "FMarkerColor", ColorToTColor(FMarkerColor));
    ini.writeFloat(section, "FContourWidth", FContourWidth);
    ini.writeInteger(section, "FContourColor", ColorToTColor(FContourColor));
    ini.writeBool(section, "FShowData", FShowData);
    ini.writeBool(section, "FDrawAsHeight", FDrawAsHeight);
    ini.writeBool(section, "FDrawAsColor", FDrawAsColor);
}

void TRegions::writeCaptionOffsets(IniFile& ini) const
{
    const QString offsets = captionOffsetSection();
    // Clearing the section first drops entries of shapes whose captions went back to their place,
    // and also those of shapes not in FItems.
    ini.removeSection(offsets);
    for (const TRegion& shape : FItems) {
        const TVec3f& offset = shape.FCaptionOffset;
        // Needs no entry, as a missing one reads back as x and z of 0.
        if (offset.x == 0 && offset.z == 0)
            continue;
        ini.writeFloat(offsets, shape.offsetKey() + "X", settingOf(offset.x));
        ini.writeFloat(offsets, shape.offsetKey() + "Z", settingOf(offset.z));
    }
}

// After a partial load FItems lacks some shapes, and rewriting the section would lose their
// offsets.
void TRegions::saveCaptionOffsets() const
{
    if (!m_loadedWhole)
        return;
    IniFile ini(regionsSettingsFile());
    writeCaptionOffsets(ini);
    ini.save();
}

// Copies everything from source, then puts back what must stay with this object. The gradations
// passed in are kept by pointer and must outlive it.
void TRegions::Assign(const TRegions& source, TGradations& gradations)
{
    const bool showData = FShowData;
    const TRegionDataLevel level = FRegionDataLevel;
    const auto formats = FPFldFormat;
    *this = source;
    // The assignment copied the pointer to the source's gradations; without this, both maps would
    // share them.
    FGradations = &gradations;
    // As a copy is made, the value display and its formats stay the copy's own.
    FShowData = showData;
    FRegionDataLevel = level;
    // The source's formats serve when this object had none yet, so that captions can still show
    // values.
    FPFldFormat = formats ? formats : source.FPFldFormat;
}

} // namespace entry::map
