/*
 * Draws the cartogram in two passes: renderMapScene puts the shapes down with OpenGL's
 * fixed-function pipeline, then paintMapTexts paints captions, title and legend over them with
 * QPainter. MapView runs both on its window at each paint, while mapPicture runs them into an
 * image, strip by strip, on the off-screen context that MapPictureTarget holds. Both passes must
 * get the same chart and size, or the captions drift away from their shapes. Mouse events pass
 * through m_mouse to the chart's BeginTransform, CalcTransform and EndTransform, and the next
 * paint shows the outcome.
 */
#include "entry/ui/map_view.h"

#include "core/log.h"
#include "core/messages.h"
#include "core/stored_color.h"
#include "entry/map/labels.h"

#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLVersionFunctionsFactory>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace entry {
namespace {

using namespace map;

// Components outside 0 to 1 are cut to the range, and the alpha in w is dropped; a caller that
// wants transparency sets it afterwards.
QColor qColor(const TVec4f& c)
{
    return QColor::fromRgbF(std::clamp(c.x, 0.0f, 1.0f), std::clamp(c.y, 0.0f, 1.0f), std::clamp(c.z, 0.0f, 1.0f));
}

QFont scaledFont(const TGLFont& font, double scale)
{
    QFont face = font.font;
    if (scale != 1)
        face.setPointSize(std::max(1, int(std::lrint(face.pointSize() * scale))));
    return face;
}

// All of this is set again for each frame or strip, because a QPainter working on the same context
// leaves blending, scissor and stencil as it needed them.
void setUpPipeline(QOpenGLFunctions_2_1& gl)
{
    gl.glShadeModel(GL_SMOOTH);
    gl.glPointSize(7);
    // The model transform and glScalef stretch normals too; without renormalizing, the brightness
    // would change with the scale.
    gl.glEnable(GL_NORMALIZE);
    gl.glEnable(GL_LIGHTING);
    gl.glEnable(GL_LIGHT0);
    // Lets glColor feed the lit material; otherwise lit shapes would ignore their class colour.
    gl.glEnable(GL_COLOR_MATERIAL);
    // Faces turned away from the light still keep 0.7 of their colour, so classes stay
    // recognizable on the dark side.
    const GLfloat ambient[] = {0.7f, 0.7f, 0.7f, 1};
    gl.glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    gl.glEnable(GL_DEPTH_TEST);
    gl.glDisable(GL_CULL_FACE);
    gl.glDisable(GL_BLEND);
    gl.glDisable(GL_SCISSOR_TEST);
    gl.glDisable(GL_STENCIL_TEST);
    gl.glDisable(GL_TEXTURE_2D);
    gl.glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

/// A flat ring in the plane z = 0, inner radius 0.7, outer 1.2, in ten slices.
void drawMarkerRing(QOpenGLFunctions_2_1& gl)
{
    constexpr int slices = 10;
    gl.glBegin(GL_TRIANGLE_STRIP);
    // The loop includes i = slices, which repeats the first pair of points and closes the ring: 11
    // pairs make 20 triangles.
    for (int i = 0; i <= slices; ++i) {
        const double a = 2 * M_PI * i / slices;
        gl.glVertex3f(float(0.7 * std::cos(a)), float(0.7 * std::sin(a)), 0);
        gl.glVertex3f(float(1.2 * std::cos(a)), float(1.2 * std::sin(a)), 0);
    }
    gl.glEnd();
}

// Qt stores matrices by column, as glLoadMatrixf reads them. The mode stays selected afterwards,
// so the model-view matrix is loaded last and the later push, translate and scale calls act on it.
void loadMatrix(QOpenGLFunctions_2_1& gl, GLenum mode, const QMatrix4x4& matrix)
{
    gl.glMatrixMode(mode);
    gl.glLoadMatrixf(matrix.constData());
}

} // namespace

QString contextFailure()
{
    return QObject::tr("Помилка при створенні контексту OpenGL!");
}

QSurfaceFormat mapSurfaceFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(2, 1);
    // glBegin, the matrix stack and the built-in lighting do not exist in a core profile.
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    return format;
}

// Needs a current context. A strip is drawn with the viewport of the whole window, only shifted,
// so the geometry is the same in each strip and the seams do not show.
void renderMapScene(QOpenGLFunctions_2_1& gl, const TMapChart& chart, const QSize& size,
                    const std::optional<TVec4f>& background, bool topDown, int skippedRows, int bufferRows)
{
    if (size.isEmpty())
        return;
    setUpPipeline(gl);
    const QRect view = TMapChart::viewport(size);
    // With 1200 rows skipped and view.y() at 0, the viewport starts at -1200, and window rows 1200
    // to 1799 land on buffer rows 0 to 599.
    gl.glViewport(view.x(), view.y() - skippedRows, view.width(), view.height());
    const TVec4f& bg = background.value_or(chart.FBgColor);
    gl.glClearColor(bg.x, bg.y, bg.z, 1);
    // glClear ignores the viewport, so the margins around it get the background as well; the
    // scissor test, which would limit it, is already off.
    gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    QMatrix4x4 projection = chart.FCamera.projection();
    // The flip is applied after the projection, so lighting is unaffected. It reverses the winding
    // of the triangles, which does no harm as long as face culling stays off.
    if (topDown) {
        QMatrix4x4 flip;
        flip.scale(1, -1, 1);
        projection = flip * projection;
    }
    loadMatrix(gl, GL_PROJECTION, projection);
    const QMatrix4x4 modelView = chart.FCamera.modelView() * chart.modelTransform();
    loadMatrix(gl, GL_MODELVIEW, modelView);
    // In a strip, a shape whose box falls wholly above or below it is left out: each strip would pass every
    // vertex of the map through the pipeline again.
    const QMatrix4x4 toClip = projection * modelView;
    const auto outsideStrip = [&](const TRegion& shape) {
        if (bufferRows <= 0)
            return false;
        // front() needs at least one vertex, which is why the caller tests FVerts.empty() first.
        TVec3f low = shape.FVerts.front();
        TVec3f high = low;
        for (const TVec3f& v : shape.FVerts) {
            low = {std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z)};
            high = {std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z)};
        }
        // Rows grow upwards in the buffer: top ends as the largest row of the box and bottom as
        // the smallest, so each starts at the opposite extreme.
        double top = -1e9;
        double bottom = 1e9;
        // The three bits of corner choose between low and high: corner 5, binary 101, takes high
        // x, low y and high z.
        for (int corner = 0; corner < 8; ++corner) {
            const QVector4D clip =
                toClip
                * QVector4D(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z, 1);
            // A corner level with the eye or behind it has no usable row, so the shape is drawn
            // rather than judged.
            if (clip.w() <= 0)
                return false;
            // Turns clip coordinates of -1 to 1 into a buffer row: for a view 3000 rows high from
            // 0 with 1200 skipped, the middle of the window is 1500 - 1200 = 300, inside a strip
            // of 600.
            const double row = view.y() - skippedRows + (clip.y() / clip.w() + 1) / 2 * view.height();
            top = std::max(top, row);
            bottom = std::min(bottom, row);
        }
        // A pixel of room for the contour lines and the rounding of the rasterizer.
        return top < -2 || bottom > bufferRows + 2;
    };
    // Placed after the turn, the light turns with the map.
    const GLfloat light[] = {500, 300, -500, 1};
    gl.glLightfv(GL_LIGHT0, GL_POSITION, light);

    const TRegions& regions = chart.FRegions;
    gl.glEnableClientState(GL_VERTEX_ARRAY);
    gl.glEnableClientState(GL_NORMAL_ARRAY);
    for (const TRegion& shape : regions.items()) {
        if (shape.FHidden || shape.FVerts.empty() || outsideStrip(shape))
            continue;
        gl.glPushMatrix();
        gl.glTranslatef(shape.FPivot.x, shape.FPivot.y, shape.FPivot.z);
        // Hides the size parameter for the rest of the loop body: here it is the marker's scale,
        // not the window.
        const float size = regions.FMarkerSize;
        gl.glScalef(size, size, size);
        // The last transform written acts first on the ring: it is shifted by -0.1, shrunk
        // tenfold, laid flat into the horizontal plane and then scaled. The shift ends up as a
        // lift of 0.01 of the marker size above the pivot; for size 10 that is 0.1, with an outer
        // radius of 1.2.
        gl.glRotatef(90, 1, 0, 0);
        gl.glDisable(GL_LIGHTING);
        const TVec4f& marker = regions.FMarkerColor;
        gl.glColor4f(marker.x, marker.y, marker.z, marker.w);
        gl.glScalef(0.1f, 0.1f, 0.1f);
        gl.glTranslatef(0, 0, -0.1f);
        drawMarkerRing(gl);
        gl.glEnable(GL_LIGHTING);
        gl.glPopMatrix();

        // Raised shapes need shading to show their sides; flat ones keep the exact class colour,
        // the same as in the legend.
        if (regions.DrawAsHeight())
            gl.glEnable(GL_LIGHTING);
        else
            gl.glDisable(GL_LIGHTING);
        gl.glColor3f(shape.FColor.x, shape.FColor.y, shape.FColor.z);
        // The arrays are read straight from the chart's vectors during glDrawElements, with stride
        // 0: vertices and normals must be packed floats, one normal to each vertex, and unchanged
        // until the call returns.
        gl.glVertexPointer(3, GL_FLOAT, 0, shape.FVerts.data());
        gl.glNormalPointer(GL_FLOAT, 0, shape.FNormals.data());
        gl.glDrawElements(GL_TRIANGLES, GLsizei(shape.FFaces.size() * 3), GL_UNSIGNED_INT, shape.FFaces.data());

        gl.glLineWidth(float(regions.FContourWidth));
        const TVec4f& contour = regions.FContourColor;
        gl.glColor4f(contour.x, contour.y, contour.z, contour.w);
        gl.glPushMatrix();
        // Lifts the lines a little off the surface; at equal depth they would fail the depth test
        // against the faces just drawn.
        gl.glTranslatef(0, 0.05f, 0);
        gl.glDisable(GL_LIGHTING);
        // The contour's indices refer to the same vertex array as the faces, still set from above.
        gl.glDrawElements(GL_LINES, GLsizei(shape.FContour.size() * 2), GL_UNSIGNED_INT, shape.FContour.data());
        gl.glEnable(GL_LIGHTING);
        gl.glPopMatrix();
    }
    gl.glDisableClientState(GL_NORMAL_ARRAY);
    gl.glDisableClientState(GL_VERTEX_ARRAY);
}

// The chart counts window positions from the bottom and QPainter from the top, hence the repeated
// height minus y.
void paintMapTexts(QPainter& painter, const TMapChart& chart, const QSize& size, double scale)
{
    if (size.isEmpty())
        return;
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double height = size.height();

    // Captions stand with their baseline at their anchor, on a plate of their shape's class colour and in a colour
    // that reads on it, so that one running over a neighbour still reads. One that would cover a caption drawn
    // before it moves down below that one.
    const QFont settlement = scaledFont(chart.FSettlementFont, scale);
    // Measured for the painter's own device, since the same point size has another width on an
    // image of another resolution.
    const QFontMetricsF settlementMetrics(settlement, painter.device());
    painter.setFont(settlement);
    const double margin = std::max(1.0, scale);
    std::vector<QRectF> placed;
    for (const TRegion& shape : chart.FRegions.items()) {
        if (shape.FHidden)
            continue;
        const QPointF anchor = chart.WorldToWin(TMapChart::captionAnchor(shape), size);
        QPointF at(anchor.x(), height - anchor.y());
        QRectF plate(at.x() - margin, at.y() - settlementMetrics.ascent() - margin,
                     settlementMetrics.horizontalAdvance(shape.FCaptionText) + 2 * margin,
                     settlementMetrics.height() + 2 * margin);
        // Eight moves at most, so a dense cluster cannot hold the loop; after the eighth the
        // caption stays where it is, even over another.
        for (int moves = 0; moves < 8; ++moves) {
            const auto covered =
                std::ranges::find_if(placed, [&](const QRectF& other) { return other.intersects(plate); });
            if (covered == placed.end())
                break;
            // Moves the plate's top to the other's bottom: with the bottom at 120 and the top at
            // 110 it goes down 10. Rectangles that only touch do not intersect, so the same one is
            // not found again.
            const double down = covered->bottom() - plate.top();
            plate.translate(0, down);
            at.ry() += down;
        }
        placed.push_back(plate);
        QColor under = qColor(shape.FColor);
        under.setAlphaF(0.8f);
        painter.fillRect(plate, under);
        painter.setPen(captionColor(chart.FSettlementFont.color, shape.FColor));
        painter.drawText(at, shape.FCaptionText);
    }

    // The title, centred, from the top, wrapped at blanks.
    const QFont title = scaledFont(chart.FMapCaptionFont, scale);
    const QFontMetricsF titleMetrics(title, painter.device());
    painter.setFont(title);
    painter.setPen(colorFromStored(chart.FMapCaptionFont.color));
    const QStringList rows = WordWrap(
        chart.FMapCaption, [&](const QString& text) { return titleMetrics.horizontalAdvance(text); }, size.width());
    const double rowHeight = titleMetrics.height();
    // Each baseline lies a descent above the bottom of its row: with rows 20 high and a descent of
    // 4 the baselines are 16, 36 and so on.
    for (int r = 0; r < rows.size(); ++r)
        painter.drawText(QPointF((size.width() - titleMetrics.horizontalAdvance(rows[r])) / 2,
                                 rowHeight * (r + 1) - titleMetrics.descent()),
                         rows[r]);

    // The legend: n − 1 boxes in a black frame, and under them the n bounds.
    const TGradations& classes = chart.FGradations;
    // The last gradation gives only the upper bound of the interval before it, and its colour is
    // not drawn: five gradations make four boxes and five numbers. With fewer than two there is no
    // interval to show.
    const int n = classes.Count();
    if (n < 2)
        return;
    const QFont legend = scaledFont(chart.FLegendFont, scale);
    const QFontMetricsF legendMetrics(legend, painter.device());
    const double textHeight = legendMetrics.height();
    QStringList bounds;
    for (int i = 0; i < n; ++i)
        bounds << QString::number(roundedBound(classes.GetGradation(i).FLowBound));
    const QSizeF segment(legendBoxWidth(bounds, legendMetrics, size.width()), 0.02 * size.height());
    // The lower left corner of the boxes, one text height above the baseline of the bounds, which
    // leaves the numbers room beneath.
    const QPointF origin(chart.FLegendPos.x, height - chart.FLegendPos.y - textHeight);
    for (int i = 0; i + 1 < n; ++i)
        painter.fillRect(
            QRectF(origin.x() + i * segment.width(), origin.y() - segment.height(), segment.width(), segment.height()),
            qColor(classes.GetGradation(i).FColor));
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(origin.x(), origin.y() - segment.height(), (n - 1) * segment.width(), segment.height()));
    painter.setFont(legend);
    painter.setPen(colorFromStored(chart.FLegendFont.color));
    // Each number begins at the left edge of its box, and the last at the right edge of the frame.
    for (int i = 0; i < n; ++i)
        painter.drawText(QPointF(chart.FLegendPos.x + i * segment.width(), height - chart.FLegendPos.y), bounds[i]);
}

QColor captionColor(int storedFontColor, const TVec4f& classColor)
{
    // Contrast as the ratio of relative luminances; 4.5 is what small text needs to be read.
    const auto luminance = [](const QColor& c) {
        // Undoes the sRGB gamma of a channel, since luminance is a weighted sum of linear values.
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const auto contrast = [](double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); };
    const QColor font = colorFromStored(storedFontColor);
    const double under = luminance(qColor(classColor));
    if (contrast(luminance(font), under) >= 4.5)
        return font;
    // 1 and 0 are the luminances of white and black. For a class of luminance 0.05 white gives
    // 10.5 and black 2, so white wins; for 0.5 it is about 1.9 against 11, so black. A tie goes to
    // black.
    return contrast(1, under) > contrast(0, under) ? QColor(Qt::white) : QColor(Qt::black);
}

// On a map 800 wide the floor is 40; a widest bound of 48 with a digit of 8 makes the box 56.
double legendBoxWidth(const QStringList& bounds, const QFontMetricsF& metrics, double mapWidth)
{
    double widest = 0;
    for (const QString& bound : bounds)
        widest = std::max(widest, metrics.horizontalAdvance(bound));
    return std::max(0.05 * mapWidth, widest + metrics.horizontalAdvance("0"));
}

// Nothing is created until the first begin(). Defined here because the header only
// forward-declares types its pointers own.
MapPictureTarget::MapPictureTarget() = default;

MapPictureTarget::~MapPictureTarget()
{
    // The framebuffer goes with its own context current.
    if (m_buffer && m_context && m_context->makeCurrent(m_surface.get())) {
        m_buffer.reset();
        m_context->doneCurrent();
    }
}

// Each successful call has to be followed by end(). The context and surface are kept only once
// both have been created, so after a failure there the next call starts afresh.
QOpenGLFunctions_2_1& MapPictureTarget::begin(const QSize& size)
{
    if (!m_context) {
        auto context = std::make_unique<QOpenGLContext>();
        context->setFormat(mapSurfaceFormat());
        auto surface = std::make_unique<QOffscreenSurface>();
        surface->setFormat(context->format());
        surface->create();
        if (!context->create() || !surface->isValid())
            throw std::runtime_error(contextFailure().toStdString());
        m_context = std::move(context);
        m_surface = std::move(surface);
    }
    if (!m_context->makeCurrent(m_surface.get()))
        throw std::runtime_error(contextFailure().toStdString());
    if (!m_gl) {
        // Resolved with the context current; the functions object belongs to the context, hence
        // the plain pointer.
        auto* gl = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_2_1>(m_context.get());
        if (!gl || !gl->initializeOpenGLFunctions()) {
            end();
            throw std::runtime_error(contextFailure().toStdString());
        }
        m_gl = gl;
    }
    if (!m_buffer || m_buffer->size() != size) {
        // The old buffer is freed before the new one is allocated, so the two do not take memory
        // together.
        m_buffer.reset();
        QOpenGLFramebufferObjectFormat format;
        format.setAttachment(QOpenGLFramebufferObject::Depth);
        m_buffer = std::make_unique<QOpenGLFramebufferObject>(size, format);
    }
    if (!m_buffer->isValid() || !m_buffer->bind()) {
        // Dropped while the context is still current, and so that the next begin() builds a new
        // one.
        m_buffer.reset();
        end();
        throw std::runtime_error(contextFailure().toStdString());
    }
    return *m_gl;
}

// Only after a successful makeCurrent: the context is used without a test, and releasing the
// buffer needs it current.
void MapPictureTarget::end()
{
    if (m_buffer)
        m_buffer->release();
    m_context->doneCurrent();
}

QImage mapPicture(const TMapChart& chart, const QSize& size, MapPictureTarget& target)
{
    // A picture for paper is thousands of pixels a side: drawn in strips, its buffers take a fraction of it.
    constexpr int stripRows = 600;
    QImage picture(size, QImage::Format_RGB32);
    // An image with an empty side is null too, so the loop below cannot get a strip of height 0
    // and run forever.
    if (picture.isNull())
        throw std::runtime_error(contextFailure().toStdString());
    const QSize strip(size.width(), std::min(size.height(), stripRows));
    QOpenGLFunctions_2_1& gl = target.begin(strip);
    // Drawn upside down, the rows come back in the order of an image.
    gl.glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // A picture 1500 rows high is drawn from rows 0, 600 and 1200 in the same 600-row buffer; the
    // last pass reads back only 300 rows, as more would run past the image.
    for (int top = 0; top < size.height(); top += strip.height()) {
        renderMapScene(gl, chart, size, TVec4f{1, 1, 1, 1}, true, top, strip.height());
        const int rows = std::min(strip.height(), size.height() - top);
        // RGB32 rows take four bytes a pixel without padding, so one call fills all the strip's
        // rows in the image.
        gl.glReadPixels(0, 0, size.width(), rows, GL_BGRA, GL_UNSIGNED_BYTE, picture.scanLine(top));
    }
    target.end();
    {
        // The block ends the painter before the conversion, which must not change an image still
        // being painted on.
        QPainter painter(&picture);
        // At 2000 pixels wide the fonts grow 2.5 times.
        paintMapTexts(painter, chart, size, size.width() / 800.0);
    }
    // 24 bits, in place: a JPEG is written from them without turning each row.
    picture.convertTo(QImage::Format_RGB888);
    return picture;
}

// Builds and drops a context for one picture; for a series, pass one target to the other overload.
QImage mapPicture(const TMapChart& chart, const QSize& size)
{
    MapPictureTarget target;
    return mapPicture(chart, size, target);
}

// The chart is held by reference and has to outlive the view.
MapView::MapView(TMapChart& chart, QWidget* parent)
    : QOpenGLWidget(parent)
    , m_chart(chart)
{
    setObjectName("MapPanel");
    // Has to be set before the widget is first shown, when its context is created.
    setFormat(mapSurfaceFormat());
    // Moves must arrive without a button held, or the cursor could not change over a caption.
    setMouseTracking(true);
    setMinimumSize(50, 50);
}

void MapView::initializeGL()
{
    m_ready = context()->isValid() && initializeOpenGLFunctions();
    if (!m_ready) {
        LogStr("The map has no OpenGL 2.1 context.");
        ShowErr(contextFailure());
    }
}

void MapView::paintGL()
{
    if (!m_ready)
        return;
    const QSize size = this->size();
    renderMapScene(*this, m_chart, size);
    // Drawing goes on after a failed command; the box comes once, not at every frame of the timer.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR && !m_errorShown) {
        m_errorShown = true;
        ShowErr(tr("Остання команда OpenGL була помилковою!\n\rКод помилки\n\r") + QString::number(error));
    }
    QPainter painter(this);
    paintMapTexts(painter, m_chart, size);
}

// The coordinates are updated first, because BeginTransform starts from them.
void MapView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || FDblClick)
        return;
    m_mouse.UpdateCoords({int(event->position().x()), int(event->position().y())});
    m_mouse.ButtonDown(event->button());
    m_chart.BeginTransform(size(), m_mouse.FCoords);
}

void MapView::mouseMoveEvent(QMouseEvent* event)
{
    // Done before the test of m_active, so that m_mouse keeps up with the pointer while the map
    // takes no turns.
    m_mouse.UpdateCoords({int(event->position().x()), int(event->position().y())});
    if (!m_active)
        return;
    m_chart.CalcTransform(m_mouse.FDif, event->modifiers());
    // While the map is being turned no caption is searched for; a caption already being dragged
    // keeps the cursor by its own flag.
    const bool over = m_chart.FState & mcsTransform ? false : m_chart.GetActiveCaption(size(), m_mouse.FCoords) >= 0;
    if (over || m_chart.FState & mcsDragSettlementCaption)
        setCursor(Qt::SizeAllCursor);
    else
        unsetCursor();
    update();
}

// The release of whichever button ends the transform. It also closes a double click, so the next
// press works again.
void MapView::mouseReleaseEvent(QMouseEvent* event)
{
    m_mouse.ButtonUp(event->button());
    m_chart.EndTransform();
    FDblClick = false;
    update();
}

// The transform is ended before the signal goes out, so a slot that opens a dialog finds the chart
// at rest.
void MapView::mouseDoubleClickEvent(QMouseEvent*)
{
    FDblClick = true;
    m_chart.EndTransform();
    emit doubleClicked();
}

} // namespace entry
