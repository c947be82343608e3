#include "companion_window.h"
#include "controls/picture_box.h"
#include "controls/text_box.h"
#include "data_window/data_window.h"
#include "layout_checks.h"
#include "model/kinematics.h"
#include "reference_frame/zoom.h"
#include "simulation_fixture.h"
#include "window_activation.h"

#include <QHeaderView>
#include <QScreen>
#include <QTableView>
#include <QTest>

#include <cmath>

// Zooming with the keys every program uses, on a classroom projector. Zooming makes a pixel
// fewer twips: every place and size stays what it is in twips, the texts grow with their boxes,
// and the windows grow about their centres without leaving the screen. CTest runs this on a
// large screen, where every step fits, and on a 1024 x 768 one, where the steps stop at 125 %;
// it tells the test which (ROTELIA_ZOOM_LIMIT).
class tst_Zoom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyPlaceStaysInTwips_data();
    void everyPlaceStaysInTwips();
    void keys_data();
    void keys();
    void stepsKeepTheCentreAndPairsThePlace();
    void largestStepThatFitsIsTheLimit();
    void bothWindowsFollowTheZoom();
    void focusStaysAndARunGoesOn();
    void companionsFollowTheZoom();
    void dataWindowFollowsTheZoom();
    void dataTableRowsFollowTheZoom_data();
    void dataTableRowsFollowTheZoom();

private:
    /// each control of the window and its geometry in twips at 100 %
    static QHash<QString, QRect> twipPlaces(QWidget *window);
    static void zoomIn(QWidget *window, int steps);
    std::unique_ptr<SimulationFixture> m_app;
    /// the largest step at which both windows fit on the screen of this run
    int m_limit = 0;
};

void tst_Zoom::initTestCase()
{
    m_limit = qEnvironmentVariableIntValue("ROTELIA_ZOOM_LIMIT");
    QVERIFY2(m_limit > 0, "say where the steps stop on this run's screen: ROTELIA_ZOOM_LIMIT");
}

void tst_Zoom::init()
{
    m_app = std::make_unique<SimulationFixture>();
    QVERIFY(shownAsTheOneWindow(m_app->form));
}

void tst_Zoom::cleanup()
{
    m_app.reset();
    reference_frame::setZoomPercent(100);
}

QHash<QString, QRect> tst_Zoom::twipPlaces(QWidget *window)
{
    QHash<QString, QRect> places;
    for (const QWidget *control : window->findChildren<QWidget *>())
        if (!control->objectName().isEmpty())
            places.insert(control->objectName(), twipGeometry(control));
    return places;
}

void tst_Zoom::zoomIn(QWidget *window, int steps)
{
    for (int n = 0; n < steps; ++n)
        QTest::keyClick(window, Qt::Key_Plus, Qt::ControlModifier);
}

void tst_Zoom::everyPlaceStaysInTwips_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("percent");
    for (int steps = 1; steps < int(std::size(reference_frame::zoomSteps)); ++steps)
        QTest::addRow("%d %%", reference_frame::zoomSteps[steps])
            << steps << reference_frame::zoomSteps[steps];
}

void tst_Zoom::everyPlaceStaysInTwips()
{
    QFETCH(int, steps);
    QFETCH(int, percent);
    if (percent > m_limit)
        QSKIP("this step does not fit on this screen");
    QWidget *windows[] = {m_app->form, m_app->title};
    QHash<QString, QRect> before[2];
    QHash<QString, int> lines;
    for (int w = 0; w < 2; ++w) {
        before[w] = twipPlaces(windows[w]);
        for (const auto *box : windows[w]->findChildren<controls::TextBox *>())
            lines.insert(windows[w]->objectName() + box->objectName(), linesDrawn(box));
    }
    const auto *ball = m_app->child<controls::PictureBox>("Pelota1");
    const QPointF ballTwips(ball->left(), ball->top());
    const float H = m_app->referenceLength();

    zoomIn(m_app->form, steps);
    QCOMPARE(reference_frame::zoomPercent(), percent);
    const double twipsPerPixel = 1500.0 / percent;
    for (int w = 0; w < 2; ++w) {
        QWidget *window = windows[w];
        QCOMPARE(window->size(),
            QSize(qRound(window->objectName() == QLatin1String("Form2") ? 11385 / twipsPerPixel
                                                                        : 10875 / twipsPerPixel),
                qRound(7995 / twipsPerPixel)));
        for (auto place = before[w].cbegin(); place != before[w].cend(); ++place) {
            const QWidget *control = window->findChild<QWidget *>(place.key());
            if (qobject_cast<const controls::PictureBox *>(control))
                continue; // placed by Left and Top, checked below
            const QRect twips = place.value();
            const QRect expected(qRound(twips.x() / twipsPerPixel),
                qRound(twips.y() / twipsPerPixel), qRound(twips.width() / twipsPerPixel),
                qRound(twips.height() / twipsPerPixel));
            QVERIFY2(std::abs(control->x() - expected.x()) <= 1
                    && std::abs(control->y() - expected.y()) <= 1
                    && std::abs(control->width() - expected.width()) <= 1
                    && std::abs(control->height() - expected.height()) <= 1,
                qPrintable(QStringLiteral("%1 at %2 %3 %4 %5, not near %6 %7 %8 %9")
                               .arg(place.key())
                               .arg(control->x())
                               .arg(control->y())
                               .arg(control->width())
                               .arg(control->height())
                               .arg(expected.x())
                               .arg(expected.y())
                               .arg(expected.width())
                               .arg(expected.height())));
        }
        for (const auto *box : window->findChildren<controls::TextBox *>()) {
            QVERIFY2(textFitsItsBox(box), qPrintable(box->objectName()));
            // Hinted faces do not grow exactly with their size: a caption may take a line
            // fewer, never one more.
            QVERIFY2(linesDrawn(box) <= lines.value(window->objectName() + box->objectName()),
                qPrintable(box->objectName()));
        }
    }
    QCOMPARE(QPointF(ball->left(), ball->top()), ballTwips);
    QCOMPARE(ball->pos(),
        QPoint(qRound(ball->left() / twipsPerPixel), qRound(ball->top() / twipsPerPixel)));
    QCOMPARE(ball->width(), qRound(28 * percent / 100.0));
    QCOMPARE(m_app->referenceLength(), H);
    const QRect free = m_app->form->screen()->availableGeometry();
    QVERIFY(free.contains(m_app->form->frameGeometry()));
}

void tst_Zoom::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("percent");
    const Qt::KeyboardModifiers keypad = Qt::ControlModifier | Qt::KeypadModifier;
    QTest::newRow("Ctrl and +") << int(Qt::Key_Plus) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                << 150;
    QTest::newRow("Ctrl and =") << int(Qt::Key_Equal) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                << 150;
    QTest::newRow("Ctrl and the keypad's +") << int(Qt::Key_Plus) << keypad << 150;
    QTest::newRow("Ctrl and -") << int(Qt::Key_Minus) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                << 100;
    QTest::newRow("Ctrl and the keypad's -") << int(Qt::Key_Minus) << keypad << 100;
    QTest::newRow("Ctrl and 0") << int(Qt::Key_0) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                << 100;
}

// From 125 %, wherever the focus is.
void tst_Zoom::keys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, percent);
    if (m_limit < 150)
        QSKIP("the steps above 125 % do not fit on this screen");
    zoomIn(m_app->form, 1);
    QCOMPARE(reference_frame::zoomPercent(), 125);
    QWidget *focused = m_app->slider("HScroll3");
    focused->setFocus();
    QTest::keyClick(focused, Qt::Key(key), modifiers);
    QCOMPARE(reference_frame::zoomPercent(), percent);
}

// The window as the desktop frames it grows about its centre: a step moves the centre by no
// more than the rounding of the sizes, and a step in and out again, ten times over, leaves the
// window where it was to the pixel.
void tst_Zoom::stepsKeepTheCentreAndPairsThePlace()
{
    QWidget *form = m_app->form;
    const QRect start = form->frameGeometry();
    const QSize zoomedSize(qRound(11385 / 12.0), qRound(7995 / 12.0));
    const auto centreMoved = [&] {
        const QRect framed = form->frameGeometry();
        const QPoint doubled = framed.topLeft() * 2 + QPoint(framed.width(), framed.height())
            - start.topLeft() * 2 - QPoint(start.width(), start.height());
        return QPointF(doubled) / 2;
    };
    const auto nearStart = [&] {
        const QPointF moved = centreMoved();
        return form->size() == zoomedSize && std::abs(moved.x()) <= 3 && std::abs(moved.y()) <= 3;
    };
    // Where a window manager frames the window, its new place comes back from it a little later.
    for (int pair = 1; pair <= 10; ++pair) {
        QTest::keyClick(form, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(reference_frame::zoomPercent(), 125);
        QTRY_VERIFY2(nearStart(),
            qPrintable(QStringLiteral("step %1 in: the centre moved %2, %3 px")
                           .arg(pair)
                           .arg(centreMoved().x())
                           .arg(centreMoved().y())));
        QTest::keyClick(form, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(reference_frame::zoomPercent(), 100);
        QTRY_COMPARE(form->frameGeometry(), start);
    }
}

void tst_Zoom::largestStepThatFitsIsTheLimit()
{
    zoomIn(m_app->form, int(std::size(reference_frame::zoomSteps)) + 2);
    QCOMPARE(reference_frame::zoomPercent(), m_limit);
    const QRect free = m_app->form->screen()->availableGeometry();
    QVERIFY(free.contains(m_app->form->frameGeometry()));
    QTest::keyClick(m_app->form, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(reference_frame::zoomPercent(), 100);
}

// One zoom for the session: the title window opens at the zoom set on the simulation window,
// and Ctrl+0 there brings both back.
void tst_Zoom::bothWindowsFollowTheZoom()
{
    zoomIn(m_app->form, 1);
    m_app->back();
    QVERIFY(shownAsTheOneWindow(m_app->title));
    QCOMPARE(m_app->title->size(), QSize(qRound(10875 / 12.0), qRound(7995 / 12.0)));
    QVERIFY(m_app->title->screen()->availableGeometry().contains(m_app->title->frameGeometry()));
    QTest::keyClick(m_app->title, Qt::Key_0, Qt::ControlModifier);
    m_app->forward();
    QVERIFY(shownAsTheOneWindow(m_app->form));
    QCOMPARE(m_app->form->size(), QSize(759, 533));
}

void tst_Zoom::focusStaysAndARunGoesOn()
{
    m_app->setSlider("HScroll2", 50);
    m_app->setSlider("HScroll7", 100);
    m_app->startWithTestClock();
    m_app->tick(5);
    QWidget *focused = QApplication::focusWidget();
    QCOMPARE(focused, m_app->child<QWidget>("Command2"));
    zoomIn(m_app->form, 1);
    QCOMPARE(reference_frame::zoomPercent(), 125);
    QCOMPARE(QApplication::focusWidget(), focused);
    QVERIFY(m_app->running());
    m_app->tick();
    QCOMPARE(m_app->text("Label20"), QStringLiteral("1"));
    m_app->verifyBallAt("Pelota1", model::Body::One, model::bodyAngle(0, 50, 0, 0.5));
}

// A window that keeps the simulation window company grows with the others and starts at the
// zoom they have; a zoom key on it zooms them all.
void tst_Zoom::companionsFollowTheZoom()
{
    std::unique_ptr<window::FormWindow> made = makeCompanionWindow();
    window::FormWindow *companion = made.get();
    m_app->flow->addCompanion(std::move(made));
    m_app->flow->showCompanion(companion);
    QVERIFY(QTest::qWaitForWindowExposed(companion));
    const QSize before = companion->size();
    zoomIn(m_app->form, 1);
    QCOMPARE(reference_frame::zoomPercent(), 125);
    QCOMPARE(companion->size(), before * 1.25);
    std::unique_ptr<window::FormWindow> late = makeCompanionWindow();
    window::FormWindow *second = late.get();
    m_app->flow->addCompanion(std::move(late));
    QCOMPARE(second->size(), before * 1.25);
    QTest::keyClick(companion, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(reference_frame::zoomPercent(), 100);
    QCOMPARE(companion->size(), before);
    QCOMPARE(second->size(), before);
    QCOMPARE(m_app->form->size(), QSize(759, 533));
}

// The data window's text grows with the zoom from the desktop's own size, its headers still
// whole, and the window grows with it.
void tst_Zoom::dataWindowFollowsTheZoom()
{
    m_app->form->activateWindow();
    QVERIFY(shownAsTheOneWindow(m_app->form));
    QTest::keyClick(m_app->form, Qt::Key_D, Qt::ControlModifier);
    DataWindow *data = m_app->flow->dataWindow();
    QVERIFY(data);
    QVERIFY(QTest::qWaitForWindowExposed(data));
    const qreal points = data->font().pointSizeF();
    const QSize size = data->size();
    zoomIn(m_app->form, 1);
    QCOMPARE(reference_frame::zoomPercent(), 125);
    QCOMPARE(data->font().pointSizeF(), points * 1.25);
    // Where the screen has no room for it beside the simulation window, it takes the room there
    // is rather than cover the circles.
    const QRect free = data->screen()->availableGeometry();
    const QRect circles = m_app->form->keptInSight().translated(m_app->form->geometry().topLeft());
    if (m_app->form->frameGeometry().width() + size.width() * 1.25 <= free.width())
        QVERIFY2(data->width() >= size.width() * 1.2,
            qPrintable(QStringLiteral("%1 then %2").arg(size.width()).arg(data->width())));
    else
        QVERIFY2(data->width() > size.width() && !data->frameGeometry().intersects(circles),
            qPrintable(QStringLiteral("%1 then %2").arg(size.width()).arg(data->width())));
    const auto *table = data->findChild<QTableView *>("DataTable");
    const QHeaderView *header = table->horizontalHeader();
    for (int column = 0; column < header->count(); ++column) {
        const QString text = table->model()->headerData(column, Qt::Horizontal).toString();
        int widest = 0;
        for (const QString &line : text.split(QLatin1Char('\n')))
            widest = std::max(widest, header->fontMetrics().horizontalAdvance(line));
        QVERIFY2(header->sectionSize(column) >= widest,
            qPrintable(
                QStringLiteral("\"%1\" in %2 px").arg(text).arg(header->sectionSize(column))));
    }
    QTest::keyClick(data, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(reference_frame::zoomPercent(), 100);
    QCOMPARE(data->font().pointSizeF(), points);
}

void tst_Zoom::dataTableRowsFollowTheZoom_data()
{
    everyPlaceStaysInTwips_data();
}

// The table's rows are as high as its text needs with some room, at every step: more of them
// show at 100 %, and the digits have room at 200 %.
void tst_Zoom::dataTableRowsFollowTheZoom()
{
    QFETCH(int, steps);
    QFETCH(int, percent);
    if (percent > m_limit)
        QSKIP("this step does not fit on this screen");
    m_app->setSlider("HScroll7", 3);
    m_app->form->activateWindow();
    QVERIFY(shownAsTheOneWindow(m_app->form));
    QTest::keyClick(m_app->form, Qt::Key_D, Qt::ControlModifier);
    DataWindow *data = m_app->flow->dataWindow();
    QVERIFY(data);
    m_app->startWithTestClock();
    while (m_app->running())
        m_app->tick();
    const auto *table = data->findChild<QTableView *>("DataTable");
    const auto rowFits = [table] {
        const int line = table->fontMetrics().height();
        const int row = table->rowHeight(0);
        return row >= line + 2 && row <= 2 * line;
    };
    QVERIFY2(rowFits(), qPrintable(QString::number(table->rowHeight(0))));
    const int atFirst = table->rowHeight(0);
    zoomIn(m_app->form, steps);
    QCOMPARE(reference_frame::zoomPercent(), percent);
    QVERIFY2(rowFits(), qPrintable(QString::number(table->rowHeight(0))));
    QVERIFY(table->rowHeight(0) >= atFirst * percent / 100 - 2);
}

QTEST_MAIN(tst_Zoom)
#include "tst_zoom.moc"
