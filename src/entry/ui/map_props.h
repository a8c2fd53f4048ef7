#pragma once

#include "entry/ui/live_edit_dialog.h"

#include <functional>
#include <memory>

class QCheckBox;
class QFontDialog;
class QPlainTextEdit;
class QRadioButton;
class QTreeWidget;

namespace entry {

class MapView;
namespace map {
class TMapChart;
struct TGradation;
struct TGLFont;
} // namespace map

/// "Параметри картограми": every change shows on the map at once; OK writes the map's settings, anything else puts
/// the map back as it was when the dialog opened.
class TfrmMapProps : public LiveEditDialog
{
    Q_OBJECT

public:
    /// refit lays the map's panel out again after a change of orientation.
    TfrmMapProps(map::TMapChart& chart, MapView& view, std::function<void()> refit, QWidget* parent);
    ~TfrmMapProps() override;

    /// Opens the class editor on the selected interval; a warning without one.
    void editGradation();

protected:
    void takeSnapshot() override;
    void fill() override;
    void keep() override;
    void restore() override;

private:
    // map_props_layout.cpp
    void layOut();
    QWidget* makeViewPage();
    QWidget* makeDataPage();
    QWidget* makeSettlementPage();
    QWidget* makeMorePage();

    // map_props.cpp
    void connectControls();
    void FillGradationList();
    void reloadValues();
    void changed();
    void chooseFont(int which);
    void setOrientation(bool landscape);

    map::TMapChart& FEditMapChart;
    MapView& m_view;
    std::function<void()> m_refit;
    std::unique_ptr<map::TMapChart> FSavedMapChart;
    bool m_savedShowData = true;

    LimitedSpinBox* seXAngle = nullptr;
    LimitedSpinBox* seYAngle = nullptr;
    LimitedSpinBox* seViewAngle = nullptr;
    QCheckBox* cbInteractive = nullptr;
    QRadioButton* rbPortrait = nullptr;
    QRadioButton* rbLandscape = nullptr;
    QPlainTextEdit* memName = nullptr;
    QCheckBox* cbDrawAsHeight = nullptr;
    QCheckBox* cbDrawAsColor = nullptr;
    LimitedSpinBox* seGradationCount = nullptr;
    QCheckBox* cbAutoGradation = nullptr;
    ColorSwatch* pnlMinColor = nullptr;
    ColorSwatch* pnlMaxColor = nullptr;
    QCheckBox* cbAutoMinMax = nullptr;
    LimitedSpinBox* seAbsMin = nullptr;
    LimitedSpinBox* seAbsMax = nullptr;
    QTreeWidget* lvGradation = nullptr;
    QAction* EditGradationAct = nullptr;
    ColorSwatch* pnlMarkerColor = nullptr;
    ColorSwatch* pnlContourColor = nullptr;
    LimitedSpinBox* seMarkerSize = nullptr;
    LimitedSpinBox* seContourWidth = nullptr;
    QPushButton* btnSelectSettlementFont = nullptr;
    QCheckBox* cbShowData = nullptr;
    ColorSwatch* pnlBgColor = nullptr;
    QPushButton* btnSelectLegendFont = nullptr;
    QPushButton* btnSelecMapCaptionFont = nullptr;
};

/// "Градація": the bounds and the colour of one interval, acting on the map at once.
class TfrmGradationEditor : public TfrmModal
{
    Q_OBJECT

public:
    /// index is the interval, from 0; the last interval has no class above it to edit.
    TfrmGradationEditor(map::TMapChart& chart, MapView& view, int index, QWidget* parent);

protected:
    void FormShow() override;

private:
    void boundsChanged();

    map::TMapChart& FMapChart;
    MapView& m_view;
    map::TGradation& FGradation;
    map::TGradation* FNextGradation;
    bool FEdit = false;
    bool m_first;
    LimitedSpinBox* seLowBound = nullptr;
    LimitedSpinBox* seHighBound = nullptr;
    ColorSwatch* pnlColor = nullptr;
};

/// The font of one of the map's texts: the face and its colour, which the map keeps beside it.
class MapFontDialog : public QDialog
{
    Q_OBJECT

public:
    MapFontDialog(const map::TGLFont& font, QWidget* parent);

    map::TGLFont chosen() const;

private:
    QFontDialog* m_faces;
    ColorSwatch* pnlFontColor;
};

} // namespace entry
