#pragma once

#include "core/report/report_key.h"

#include <QString>

/// One key set with its names, as texts; for windows that compare or copy between two key sets.
struct TTablInfo
{
    QString ogod;
    QString roz;
    QString obl;
    QString ngr;
    QString ter;
    QString nlpu;
    QString npodrazd;
    QString rozn;
    QString obln;
    QString grn;
    QString tern;
    QString lpun;
    QString podrazdn;

    /// The codes as numbers; an empty one counts as 0.
    ReportKey key() const;
};

/// What a report window has selected: form, table, year, section and place in the network, each
/// with its caption. Codes are decimal texts, empty when nothing is selected.
struct ReportKeys
{
    QString KeyOgod = QStringLiteral("0");

    QString KeyForm;
    QString KeyFormName;
    QString KeyTabl;
    QString KeyTablName;

    QString KeyRoz = QStringLiteral("0");
    QString KeyRozForm;
    QString KeyRozName;

    QString KeyObl = QStringLiteral("0");
    QString KeyNgr = QStringLiteral("0");
    QString KeyTer = QStringLiteral("0");
    QString KeyNlpu = QStringLiteral("0");
    QString KeyNpodrazd = QStringLiteral("0");

    QString KeyOblName;
    QString KeyNgrName;
    QString KeyTerName;
    QString KeyNlpuName;
    QString KeyNpodrazdName;

    /// The codes as numbers; an empty one counts as 0.
    ReportKey key() const;
    /// Sets the seven codes and leaves the captions alone.
    void setKey(const ReportKey& key);

    friend bool operator==(const ReportKeys&, const ReportKeys&) = default;
};

/// The selection that all report windows share. It is the windows' business: logic gets its keys
/// as an argument. Main thread only.
ReportKeys& sharedKeys();

/// The twin of each shared key, holding the value it had before its last change. Whoever reads a
/// tree into the shared keys copies that tree's keys here first.
ReportKeys& previousKeys();

/// True when the table, the year, the section or a network code differs from its twin.
bool KeysChanged();

/// The form under which a form's sections are kept: its code with "F" as the first letter.
QString GetRozFormShifr(const QString& code);
