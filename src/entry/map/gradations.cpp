/*
 * Computes the bounds and colours of the map's classes, finds the class of a value and keeps the
 * settings in an ini section. The setters of the range and of the end colours only store their
 * value, so DoAutoGradation() has to be called after them for the classes to follow.
 */
#include "entry/map/gradations.h"

#include "platform/files/ini_file.h"

#include <cmath>

namespace entry::map {
namespace {

const QString section = QStringLiteral("Map");

} // namespace

TGradations::TGradations()
    : FMinColor(ColorToGL(0xFFFFFF))
    , FMaxColor(ColorToGL(0xFF0000))
{
    setCount(5);
}

void TGradations::setCount(int count)
{
    // All classes are made anew, so bounds and colours set by hand are lost.
    FItems.assign(std::clamp(count, minCount, maxCount), TGradation{});
    setAutoGradation(true);
}

void TGradations::setAutoGradation(bool on)
{
    FAutoGradation = on;
    DoAutoGradation();
}

void TGradations::DoAutoGradation()
{
    if (!FAutoGradation)
        return;
    const int n = Count();
    // With a range of 0 to 100 and five classes the step is 25 and the bounds are 0, 25, 50, 75
    // and 100. The colour share `t` runs 0, 1/3, 2/3, 1, and is held at 1 for the fifth, so the
    // last two classes both have the maximum's colour.
    const float step = float(FMax - FMin) / float(n - 1);
    for (int i = 0; i < n; ++i) {
        TGradation& item = FItems[i];
        item.FLowBound = double(float(i) * step) + FMin;
        const float t = std::min(float(i) / float(n - 2), 1.0f);
        item.FColor = FMaxColor * t + FMinColor * (1 - t);
    }
}

const TGradation* TGradations::FindByValue(double value) const
{
    const int n = Count();
    // With those bounds 25 falls in class 0, 26 in class 1 and 100 in class 3. A value below the
    // minimum also lands in class 0, as its lower bound is not tested.
    for (int i = 0; i + 1 < n; ++i)
        if (value <= FItems[i + 1].FLowBound)
            return &FItems[i];
    if (n == 0 || value <= FItems[n - 1].FLowBound)
        return nullptr;
    return &FItems[n - 1];
}

double TGradations::GetRelativeValue(double value) const
{
    // An empty range would divide by zero. Values outside the range are not clamped and give
    // results below 0 or above 1.
    if (FMax != FMin)
        return (value - FMin) / (FMax - FMin);
    return FMax != 0 ? 1 : 0;
}

void TGradations::ReadProperties(const IniFile& ini)
{
    // A count edited by hand below three would divide by zero.
    setCount(ini.readInteger(section, "FGradationCount", 5));
    // Set directly, since setAutoGradation() would compute from a range and colours that are not
    // read yet.
    FAutoGradation = ini.readBool(section, "FAutoGradation", true);
    FMinColor = ColorToGL(ini.readInteger(section, "FMinColor", 0xFFFFFF));
    FMaxColor = ColorToGL(ini.readInteger(section, "FMaxColor", 0xFF0000));
    FAutoMinMax = ini.readBool(section, "FAutoMinMax", true);
    FMin = ini.readFloat(section, "FMin", 0);
    FMax = ini.readFloat(section, "FMax", 0);
    for (int i = 0; i < Count(); ++i) {
        TGradation& item = FItems[i];
        const QString prefix = QString("FGradation%1").arg(i);
        item.FColor = ColorToGL(ini.readInteger(section, prefix + "FColor", ColorToTColor(item.FColor)));
        item.FLowBound = ini.readFloat(section, prefix + "FLowBound", item.FLowBound);
    }
    // With automatic classes on, this overwrites the bounds and colours just read; otherwise they
    // stand.
    DoAutoGradation();
}

void TGradations::WriteProperties(IniFile& ini) const
{
    ini.writeBool(section, "FAutoGradation", FAutoGradation);
    ini.writeInteger(section, "FGradationCount", Count());
    ini.writeInteger(section, "FMinColor", ColorToTColor(FMinColor));
    ini.writeInteger(section, "FMaxColor", ColorToTColor(FMaxColor));
    ini.writeBool(section, "FAutoMinMax", FAutoMinMax);
    ini.writeFloat(section, "FMin", FMin);
    ini.writeFloat(section, "FMax", FMax);
    for (int i = 0; i < Count(); ++i) {
        const QString prefix = QString("FGradation%1").arg(i);
        ini.writeInteger(section, prefix + "FColor", ColorToTColor(FItems[i].FColor));
        ini.writeFloat(section, prefix + "FLowBound", FItems[i].FLowBound);
    }
}

long long roundedBound(double bound)
{
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    return std::llrint(bound);
}

} // namespace entry::map
