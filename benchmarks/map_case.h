/*
 * Builds the whole text of a map in memory and writes it below the program folder, anew at each
 * call. Regions come first and territories after them, and the case that loads the map finds its
 * shapes by that order. The counts written before the vertices, the faces and the shapes must
 * match the lines that follow.
 */
#pragma once

#include "core/folders.h"
#include "harness/bench_case.h"
#include "platform/files/code_page.h"

#include <QDir>
#include <QFile>

/// A map file of the national set: 25 regions of 2,000 triangles and their 500 territories of 200, each a grid of
/// squares, written as the map's own files are: CR LF after every token's line.
inline QString writeNationalMap()
{
    QDir().mkpath(GetAppDir() + "Map");
    const QString path = GetAppDir() + "Map/Map.txt";
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "room for the map file");
    QByteArray text;
    const auto line = [&](const QByteArray& label, const QByteArray& value) { text += label + ' ' + value + "\r\n"; };
    const auto number = [](double value) { return QByteArray::number(value, 'g', 7); };
    const auto shape = [&](int region, int group, int territory, QRectF area, int columns, int rows) {
        line("Name:", toAnsi(QString("Країна.Місце%1-%2-%3").arg(region).arg(group).arg(territory)));
        for (int i = 0; i < 3; ++i)
            line("i:", "0");
        line("OBL:", QByteArray::number(region));
        line("NGR:", QByteArray::number(group));
        line("TER:", QByteArray::number(territory));
        line("NLPU:", "0");
        // The x axis is mirrored here and in the vertices; both must keep the same sign.
        line("Pivot:", number(-area.center().x()) + " 0 " + number(area.center().y()));
        line("Vertices:", QByteArray::number((columns + 1) * (rows + 1)));
        // Row by row, with columns + 1 vertices in each; the faces below compute their indices
        // from this order.
        for (int j = 0; j <= rows; ++j)
            for (int i = 0; i <= columns; ++i)
                line("v:", number(-(area.left() + area.width() * i / columns)) + " 0 "
                               + number(area.top() + area.height() * j / rows));
        line("Normals:", "0");
        line("Faces:", QByteArray::number(columns * rows * 2));
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i < columns; ++i) {
                // With 40 columns the first square has p00 = 0 and p01 = 41, and gives the
                // triangles 0, 1, 42 and 0, 42, 41. They share the diagonal and turn the same way.
                const int p00 = j * (columns + 1) + i;
                const int p01 = p00 + columns + 1;
                line("f:",
                     QByteArray::number(p00) + ' ' + QByteArray::number(p00 + 1) + ' ' + QByteArray::number(p01 + 1));
                line("f:", QByteArray::number(p00) + ' ' + QByteArray::number(p01 + 1) + ' ' + QByteArray::number(p01));
            }
        line("Points:", "0");
    };
    line("Records:", "0");
    line("Shapes:", QByteArray::number(25 + 500));
    const auto regionArea = [](int region) {
        // Five regions to a row, by whole-number division: region 7 starts at -150, -150.
        return QRectF(-250 + (region - 1) % 5 * 100, -250 + (region - 1) / 5 * 100, 100, 100);
    };
    for (int region = 1; region <= 25; ++region)
        shape(region, 0, 0, regionArea(region), 40, 25);
    for (int region = 1; region <= 25; ++region)
        for (int group = 1; group <= 4; ++group)
            for (int territory = 1; territory <= 5; ++territory) {
                const QRectF area = regionArea(region);
                // Cells 0 to 19, in four rows of five, each 20 by 25, fill the region of 100 by
                // 100 exactly: group 3, territory 2 is cell 11, at 20, 50 from the corner.
                const int cell = (group - 1) * 5 + territory - 1;
                shape(region, group, territory, QRectF(area.left() + cell % 5 * 20, area.top() + cell / 5 * 25, 20, 25),
                      10, 10);
            }
    // What is still buffered reaches the disk when file is destroyed on return, before the caller
    // opens the path.
    file.write(text);
    return path;
}
