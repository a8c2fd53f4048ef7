/*
 * Holds the selection of the report windows and its previous state as two function-local statics,
 * and converts their code texts to and from a numeric ReportKey. KeysChanged() compares the two,
 * which is meaningful only if the old keys were copied to previousKeys() before the shared ones
 * were overwritten.
 */
#include "core/report/shared_keys.h"

ReportKey TTablInfo::key() const
{
    // toInt() also yields 0 for a text that is not a number.
    return {ogod.toInt(), roz.toInt(), obl.toInt(), ngr.toInt(), ter.toInt(), nlpu.toInt(), npodrazd.toInt()};
}

ReportKey ReportKeys::key() const
{
    return {KeyOgod.toInt(), KeyRoz.toInt(),  KeyObl.toInt(),     KeyNgr.toInt(),
            KeyTer.toInt(),  KeyNlpu.toInt(), KeyNpodrazd.toInt()};
}

void ReportKeys::setKey(const ReportKey& key)
{
    KeyOgod = QString::number(key.ogod);
    KeyRoz = QString::number(key.roz);
    KeyObl = QString::number(key.obl);
    KeyNgr = QString::number(key.ngr);
    KeyTer = QString::number(key.ter);
    KeyNlpu = QString::number(key.nlpu);
    KeyNpodrazd = QString::number(key.npodrazd);
}

ReportKeys& sharedKeys()
{
    static ReportKeys keys;
    return keys;
}

ReportKeys& previousKeys()
{
    // No twin has a value yet, so the first selection always counts as a change.
    static ReportKeys keys = [] {
        ReportKeys blank;
        for (QString* code : {&blank.KeyOgod, &blank.KeyRoz, &blank.KeyObl, &blank.KeyNgr, &blank.KeyTer,
                              &blank.KeyNlpu, &blank.KeyNpodrazd})
            code->clear();
        return blank;
    }();
    return keys;
}

bool KeysChanged()
{
    // The form and the captions are not compared, so a new KeyForm alone is no change.
    const ReportKeys& now = sharedKeys();
    const ReportKeys& before = previousKeys();
    return now.KeyTabl != before.KeyTabl || now.KeyOgod != before.KeyOgod || now.KeyRoz != before.KeyRoz
           || now.KeyObl != before.KeyObl || now.KeyNgr != before.KeyNgr || now.KeyTer != before.KeyTer
           || now.KeyNlpu != before.KeyNlpu || now.KeyNpodrazd != before.KeyNpodrazd;
}

QString GetRozFormShifr(const QString& code)
{
    // The first letter is replaced whatever it is: "P12" becomes "F12".
    return code.isEmpty() ? code : u'F' + code.mid(1);
}
