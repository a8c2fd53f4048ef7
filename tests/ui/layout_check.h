#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

/// Finds what a person would call cramped in a shown window: a caption of a label, button, check box, radio button,
/// tab, group box, column title or closed combo box that is wider than the room it has, a list or grid with room for
/// fewer than three rows, a protocol whose lines are cut or whose columns leave room empty, and a window that does not
/// fit the screen. Each page of the window's tab widgets and stacked widgets is looked at in turn, and each one is
/// kept as a picture in the given folder.
class LayoutCheck
{
public:
    /// Pictures go to the folder; faults whose description starts with an allowed text are left out of faults().
    LayoutCheck(QString pictureFolder, QStringList allowed);

    /// Looks at the window on all its pages and leaves it on the pages that it had.
    void inspect(QWidget& window);

    /// One line for each fault: the window's class, the control, and what is wrong with it.
    QStringList faults() const { return m_faults; }
    /// The allowed faults that were found, so that an allowance that is no longer needed can be seen.
    QStringList allowedFound() const { return m_allowedFound; }
    /// The windows looked at, by class.
    QStringList inspected() const { return m_inspected; }

private:
    void inspectPage(QWidget& window);
    void report(const QString& fault);
    void takePicture(QWidget& window);

    QString m_folder;
    QStringList m_allowed;
    QStringList m_faults;
    QStringList m_allowedFound;
    QStringList m_inspected;
    QSet<QString> m_seen;
    int m_pictures = 0;
};

/// The class of the window without its namespace, as faults and pictures name it.
QString windowName(const QWidget& window);
