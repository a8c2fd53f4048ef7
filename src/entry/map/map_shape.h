#pragma once

#include "entry/map/math3d.h"

#include <QString>

namespace entry::map {

/// A triangle mesh of the map as read and as drawn: the working arrays are the source ones, raised and walled.
struct TObj
{
    T3fArray FSrcVerts;
    T3fArray FVerts;
    T3uiArray FSrcFaces;
    T3uiArray FFaces;
    T3fArray FNormals;
    QString FName;
    bool FHidden = true;
    TVec3f FSrcPivot;
    TVec3f FPivot;
    TVec4f FColor;

    /// A unit normal for each working vertex, the sum of those of the triangles it belongs to.
    void CalcNormals();
};

/// One region or territory of the map: its mesh, its outline, the network codes that find its report row, its value
/// and the offset of its caption from its pivot.
struct TRegion : TObj
{
    T2uiArray FContour;
    QString FRegion;
    QString FGroup;
    QString FTerritory;
    QString FClinic;
    double FValue = 0;
    float FHeight = 0;
    /// Shown after the pivot; dragged by the user.
    TVec3f FCaptionOffset{0, 0.5f, 0};
    QString FCaptionText;
    /// A shape whose file record is not whole (an index beyond its vertices, no vertex, no triangle) is never
    /// shown.
    bool FBroken = false;

    void ResetGeometry();
    /// The edges that no other triangle of this shape shares, holes included.
    void BuildContour();
    /// Raises the top by h and hangs walls from the outline down to the level of the file.
    void setHeight(float h);
    float Height() const { return FHeight; }
    /// The four codes run together: the key of the shape's caption offset.
    QString offsetKey() const { return FRegion + FGroup + FTerritory + FClinic; }
};

} // namespace entry::map
