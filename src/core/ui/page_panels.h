#pragma once

#include <QPageLayout>
#include <QSize>

class QWidget;

/// The ratio of width to height of the default printer's page in that orientation; defaultPageRatio when there is no
/// print queue or it does not answer.
double printerPageRatio(QPageLayout::Orientation orientation);

/// Lays the page panel out inside the frame panel as a printed page of that orientation.
void UpdatePanels(QWidget* frame, QWidget* page, QPageLayout::Orientation orientation);

/// The size of a saved picture: half the default printer's page, or 3365 by 2360 without a print queue.
QSize pictureSize(QPageLayout::Orientation orientation);
