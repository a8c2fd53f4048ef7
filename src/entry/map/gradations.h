#pragma once

#include "entry/map/math3d.h"

#include <vector>

class IniFile;

namespace entry::map {

/// One colour class: the values above its lower bound, up to the next class's bound.
struct TGradation
{
    TVec4f FColor;
    double FLowBound = 0;
};

/// The colour classes of the map, lowest first: classes 0 .. n−2 are the intervals of the legend, class n−1 starts
/// at the maximum and takes only the values above it. Bounds and colours are computed between the minimum and the
/// maximum while automatic classes are on, and edited by hand otherwise.
class TGradations
{
public:
    /// The dialog offers 2 to 10 intervals; a count outside is brought within.
    static constexpr int minCount = 3;
    static constexpr int maxCount = 11;

    TGradations();

    int Count() const { return int(FItems.size()); }
    /// Makes that many classes and switches automatic classes on, which computes them.
    void setCount(int count);
    TGradation& GetGradation(int index) { return FItems[index]; }
    const TGradation& GetGradation(int index) const { return FItems[index]; }

    bool AutoGradation() const { return FAutoGradation; }
    void setAutoGradation(bool on);
    bool AutoMinMax() const { return FAutoMinMax; }
    void setAutoMinMax(bool on) { FAutoMinMax = on; }
    double Min() const { return FMin; }
    void setMin(double value) { FMin = value; }
    double Max() const { return FMax; }
    void setMax(double value) { FMax = value; }
    const TVec4f& MinColor() const { return FMinColor; }
    void setMinColor(const TVec4f& color) { FMinColor = color; }
    const TVec4f& MaxColor() const { return FMaxColor; }
    void setMaxColor(const TVec4f& color) { FMaxColor = color; }

    void DoAutoGradation();
    /// The class of a value; a value on a bound belongs to the class below it. Null only with no classes, or one.
    const TGradation* FindByValue(double value) const;
    /// 0 at the minimum, 1 at the maximum.
    double GetRelativeValue(double value) const;

    void ReadProperties(const IniFile& ini);
    void WriteProperties(IniFile& ini) const;

private:
    TVec4f FMinColor;
    TVec4f FMaxColor;
    std::vector<TGradation> FItems;
    bool FAutoGradation = true;
    bool FAutoMinMax = true;
    double FMin = 0;
    double FMax = 0;
};

/// The legend's numbers: each class's bound rounded to a whole number, halves to even.
long long roundedBound(double bound);

} // namespace entry::map
