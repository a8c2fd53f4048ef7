#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <vector>

/// The parts of a document package (a ZIP archive) held in memory, in the order of its central directory. Parts keep
/// their names; only their contents change. Sizes are taken from the central directory, so entries written with a
/// data descriptor read as well. Failures are FileError.
class WordPackage
{
public:
    /// Reads the whole package.
    explicit WordPackage(const QString& path);

    const QString& fileName() const { return m_fileName; }
    QStringList partNames() const;
    /// The part of that name, compared without regard to case; null when there is none.
    const QByteArray* part(const QString& name) const;
    /// Replaces the content of a part that is there.
    void setPart(const QString& name, const QByteArray& content);

    /// Writes every part, deflated, into a new archive at the path.
    void save(const QString& path) const;
    /// Writes a package of these parts, in this order.
    static void write(const QString& path, const QList<QPair<QString, QByteArray>>& parts);

    /// The file in the folder to save the document into: the name of the package that was read, or, while that one
    /// is held open, the same with "_1" to "_9" before its extension. A file is held open while an office suite keeps
    /// its lock file beside it, or while it cannot be written. When all ten are held, the last one is given.
    QString MakeOutputName(const QString& folder) const;

private:
    struct Part
    {
        QString name;
        QByteArray content;
    };

    Part* find(const QString& name);

    QString m_fileName;
    std::vector<Part> m_parts;
};
