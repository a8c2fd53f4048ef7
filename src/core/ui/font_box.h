#pragma once

#include <QComboBox>
#include <QFontDatabase>

/// The names of the installed fonts. A stored name that this machine lacks is listed too, and so stays as it is.
class FontBox : public QComboBox
{
public:
    FontBox() { addItems(QFontDatabase::families()); }

    void setFontName(const QString& name)
    {
        if (!name.isEmpty() && findText(name) < 0)
            insertItem(0, name);
        setCurrentIndex(findText(name));
    }
};
