#pragma once

#include "entry/map/map_chart.h"

#include <QImage>
#include <QOpenGLFunctions_2_1>
#include <QOpenGLWidget>
#include <memory>
#include <optional>

class QOffscreenSurface;
class QOpenGLFramebufferObject;

namespace entry {

/// The drawing surface of the cartogram: the shapes with the fixed-function pipeline, then the captions, the title
/// and the legend over them. It draws the chart it is given and tells its owner of the mouse; the chart stays the
/// owner's.
class MapView : public QOpenGLWidget, protected QOpenGLFunctions_2_1
{
    Q_OBJECT

public:
    MapView(map::TMapChart& chart, QWidget* parent);

    map::TMapChart& chart() const { return m_chart; }
    /// Whether the turns of the mouse reach the map: only while it is shown.
    void setActive(bool active) { m_active = active; }
    /// Whether OpenGL could be set up on this window.
    bool ready() const { return m_ready; }

signals:
    void doubleClicked();

protected:
    void initializeGL() override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    map::TMapChart& m_chart;
    map::TGLMouse m_mouse;
    bool m_active = false;
    bool m_ready = false;
    bool m_errorShown = false;
    /// A double click is in progress: its second press begins no turn.
    bool FDblClick = false;
};

/// Draws a frame of the chart on the current context, over a window of that size, on the chart's background or
/// another; topDown turns it upside down, as an image's rows run. A buffer that holds only a strip of the window
/// gets its bufferRows rows that follow the first skippedRows; 0 rows is the whole window.
void renderMapScene(QOpenGLFunctions_2_1& gl, const map::TMapChart& chart, const QSize& size,
                    const std::optional<map::TVec4f>& background = std::nullopt, bool topDown = false,
                    int skippedRows = 0, int bufferRows = 0);
/// The captions, the title and the legend, with the fonts grown by scale.
void paintMapTexts(QPainter& painter, const map::TMapChart& chart, const QSize& size, double scale = 1);
/// The colour of a caption over a shape of that class colour: the font's own where it reads well on it, else white
/// on a dark class and black on a light one.
QColor captionColor(int storedFontColor, const map::TVec4f& classColor);

/// The width of one box of the legend: a twentieth of the map's, but no narrower than the widest of the bounds written
/// under the boxes and a digit more, so that six-digit bounds do not run into each other.
double legendBoxWidth(const QStringList& bounds, const QFontMetricsF& metrics, double mapWidth);

/// The off-screen context and buffers of the map's pictures, kept from one picture to the next of the same size: at
/// thousands of pixels a side, fresh buffers cost more than the drawing itself. Main thread only.
class MapPictureTarget
{
public:
    MapPictureTarget();
    ~MapPictureTarget();
    Q_DISABLE_COPY_MOVE(MapPictureTarget)

    /// Makes the context current on a bound framebuffer of that size; throws std::runtime_error when OpenGL cannot.
    QOpenGLFunctions_2_1& begin(const QSize& size);
    /// Leaves no context current.
    void end();

private:
    std::unique_ptr<QOpenGLContext> m_context;
    std::unique_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<QOpenGLFramebufferObject> m_buffer;
    QOpenGLFunctions_2_1* m_gl = nullptr;
};

/// The map drawn off screen at that size on white, its texts scaled to the width as 800 pixels are to the screen.
/// Throws std::runtime_error when OpenGL cannot draw it.
QImage mapPicture(const map::TMapChart& chart, const QSize& size, MapPictureTarget& target);
QImage mapPicture(const map::TMapChart& chart, const QSize& size);

/// "Помилка при створенні контексту OpenGL!"
QString contextFailure();

/// The format of the map's contexts: the fixed-function pipeline, with a depth buffer.
QSurfaceFormat mapSurfaceFormat();

} // namespace entry
