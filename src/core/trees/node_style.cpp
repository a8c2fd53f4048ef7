/*
 * Builds node captions and holds the one collator that sorts the trees' texts.
 */
#include "core/trees/node_style.h"

QString GetNodeCaption(const QString& name, const QString& code, CodePlace place)
{
    switch (place) {
    case CodePlace::After:
        return name + QStringLiteral(" (") + code + u')';
    case CodePlace::Before:
        return code + u' ' + name;
    case CodePlace::Hidden:
        break;
    }
    // Hidden ends here, as would a value outside the enum.
    return name;
}

const QCollator& captionCollator()
{
    static const QCollator collator(QLocale::Ukrainian);
    return collator;
}
