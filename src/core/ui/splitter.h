#pragma once

#include <QSplitter>

/// The two panes share the room in the given proportion, whatever the size of the window, and neither collapses.
inline QSplitter* makeSplitter(Qt::Orientation orientation, QWidget* first, int firstShare, QWidget* second,
                               int secondShare)
{
    constexpr int moreThanAnyScreen = 10'000;
    auto* splitter = new QSplitter(orientation);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(first);
    splitter->addWidget(second);
    splitter->setSizes({firstShare * moreThanAnyScreen, secondShare * moreThanAnyScreen});
    return splitter;
}
