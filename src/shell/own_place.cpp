#include "shell/own_place.h"

#include "core/database/connection.h"
#include "core/settings.h"

namespace shell {
namespace {

struct Level
{
    QString t_program_settings::*setting;
    const char* parameter;
    const char* nameQuery;
};

const Level levels[OwnPlace::Levels] = {
    {&t_program_settings::OblID, "obl", "select nazv from sobl where obl = :obl"},
    {&t_program_settings::GrpID, "ngr", "select nazv from sgrup where obl = :obl and ngr = :ngr"},
    {&t_program_settings::TerID, "ter", "select nazv from ster where obl = :obl and ngr = :ngr and ter = :ter"},
    {&t_program_settings::NlpuID, "nlpu",
     "select nazv from slpu where obl = :obl and ngr = :ngr and ter = :ter and nlpu = :nlpu"},
    {&t_program_settings::NPodrazdID, "podrazd",
     "select name from spodrazd where obl = :obl and ngr = :ngr and ter = :ter and nlpu = :nlpu "
     "and podrazd = :podrazd"},
};

} // namespace

OwnPlace OwnPlace::of(const t_program_settings& settings)
{
    OwnPlace place;
    for (int level = 0; level < Levels; ++level)
        place.codes[level] = settings.*levels[level].setting;
    return place;
}

void OwnPlace::store(t_program_settings& settings) const
{
    for (int level = 0; level < Levels; ++level)
        settings.*levels[level].setting = codes[level];
}

void OwnPlace::readNames()
{
    Parameters path;
    for (int level = 0; level < Levels; ++level) {
        path.insert(levels[level].parameter, codes[level].toInt());
        names[level] = GetReadTransaction().value(levels[level].nameQuery, path).toString();
    }
}

} // namespace shell
