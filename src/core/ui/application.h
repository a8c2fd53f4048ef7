#pragma once

#include <QApplication>

/// The application object of the program and of its tests. An exception that leaves a slot or an event handler
/// goes to MyExcept, and the program carries on.
class Application : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override;
};

/// Gives the application its look: the style, the icons, the language of its texts and of Qt's own, and numbers with
/// a decimal point and no grouping; and gives the activation back to the window under each box or dialog that closes.
/// Call it once, before the first window and before the settings are read.
void setUpApplication(const QString& language = "uk");
