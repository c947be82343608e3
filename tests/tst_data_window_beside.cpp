#include "data_window/data_window.h"
#include "reference_frame/zoom.h"
#include "simulation_fixture.h"
#include "window_activation.h"

#include <QScreen>

// "Datos de la corrida" beside the simulation window on the screens schools have, at every step
// of the zoom that fits there: wherever the screen holds both side by side, neither covers the
// other and both stand whole on the screen; where it does not, the data window takes the room
// there is and never covers the circles. Also a step and its opposite give the data window its
// size back, and it is never wider than the screen, whatever its texts. CTest runs this on a
// school laptop's 1366 x 768, a monitor's 1600 x 1000, a projector's 2560 x 1440 and 800 x 600.
class tst_DataWindowBeside : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sideBySideAtEveryStep_data();
    void sideBySideAtEveryStep();
    void aStepAndItsOppositeGiveTheSizeBack();
    void wholeOnTheScreenWithLongTexts_data();
    void wholeOnTheScreenWithLongTexts();

private:
    DataWindow *openWithKeys();
    /// zoom steps in from 100 %, each as far as the program takes it; the last reached
    int zoomTo(int percent);
    /// both windows as the promise says they stand, or what is wrong
    QString placesWrong() const;

    std::unique_ptr<SimulationFixture> m_app;
    DataWindow *m_window = nullptr;
};

void tst_DataWindowBeside::init()
{
    m_app = std::make_unique<SimulationFixture>();
    QVERIFY(shownAsTheOneWindow(m_app->form));
}

void tst_DataWindowBeside::cleanup()
{
    m_app.reset();
    m_window = nullptr;
    reference_frame::setZoomPercent(100);
}

DataWindow *tst_DataWindowBeside::openWithKeys()
{
    m_app->form->activateWindow();
    QTest::keyClick(m_app->form->focusWidget(), Qt::Key_D, Qt::ControlModifier);
    m_window = m_app->flow->dataWindow();
    if (m_window && !QTest::qWaitForWindowExposed(m_window))
        qWarning("the data window was not shown");
    return m_window;
}

int tst_DataWindowBeside::zoomTo(int percent)
{
    while (reference_frame::zoomPercent() < percent) {
        const int before = reference_frame::zoomPercent();
        QTest::keyClick(m_app->form, Qt::Key_Plus, Qt::ControlModifier);
        if (reference_frame::zoomPercent() == before)
            break;
    }
    return reference_frame::zoomPercent();
}

QString tst_DataWindowBeside::placesWrong() const
{
    const QRect free = m_app->form->screen()->availableGeometry();
    const QRect simulation = m_app->form->frameGeometry();
    const QRect data = m_window->frameGeometry();
    // The circles' axes are their diameters.
    QRect circles;
    for (const char *axis : {"Line2", "Line3", "Line4", "Line5"}) {
        const auto *line = m_app->child<QWidget>(axis);
        circles |= QRect(line->mapToGlobal(QPoint(0, 0)), line->size());
    }
    const auto shown = [](const QRect &rect) {
        return QStringLiteral("%1,%2 %3x%4")
            .arg(rect.x())
            .arg(rect.y())
            .arg(rect.width())
            .arg(rect.height());
    };
    const QString where = QStringLiteral(" (simulation %1, data %2, screen %3, at %4 %)")
                              .arg(shown(simulation), shown(data), shown(free))
                              .arg(reference_frame::zoomPercent());
    if (!free.contains(simulation))
        return QStringLiteral("the simulation window is not whole on the screen") + where;
    if (!free.contains(data))
        return QStringLiteral("the data window is not whole on the screen") + where;
    const bool bothFit = simulation.width() + m_window->sizeHint().width() <= free.width();
    if (bothFit && data.intersects(simulation))
        return QStringLiteral("the two fit side by side but overlap") + where;
    if (data.intersects(circles))
        return QStringLiteral("the data window covers the circles") + where;
    return {};
}

void tst_DataWindowBeside::sideBySideAtEveryStep_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("openedFirst");
    for (int percent : reference_frame::zoomSteps) {
        QTest::addRow("opened at 100 %%, zoomed to %d %%", percent) << percent << true;
        QTest::addRow("zoomed to %d %%, then opened", percent) << percent << false;
    }
}

void tst_DataWindowBeside::sideBySideAtEveryStep()
{
    QFETCH(int, percent);
    QFETCH(bool, openedFirst);
    if (openedFirst) {
        QVERIFY(openWithKeys());
        QVERIFY2(placesWrong().isEmpty(), qPrintable(placesWrong()));
    }
    if (zoomTo(percent) < percent)
        QSKIP("the zoom stops before this step on this screen");
    if (!openedFirst)
        QVERIFY(openWithKeys());
    QVERIFY2(placesWrong().isEmpty(), qPrintable(placesWrong()));
    // Back to 100 %, each step as promised too.
    while (reference_frame::zoomPercent() > 100) {
        QTest::keyClick(m_app->form, Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY2(placesWrong().isEmpty(), qPrintable(placesWrong()));
    }
}

// The data window's size, to the pixel, after each step in and back, where the screen holds it
// whole at the larger step or not.
void tst_DataWindowBeside::aStepAndItsOppositeGiveTheSizeBack()
{
    QVERIFY(openWithKeys());
    const QSize before = m_window->size();
    for (int percent : reference_frame::zoomSteps) {
        if (percent == 100)
            continue;
        const int reached = zoomTo(percent);
        while (reference_frame::zoomPercent() > 100)
            QTest::keyClick(m_app->form, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(m_window->size(), before);
        if (reached < percent)
            break;
    }
}

void tst_DataWindowBeside::wholeOnTheScreenWithLongTexts_data()
{
    QTest::addColumn<int>("percent");
    for (int percent : reference_frame::zoomSteps)
        QTest::addRow("%d %%", percent) << percent;
}

// A run with accelerations of two decimals makes the longest texts of the window: they wrap,
// and the window is never wider than the screen.
void tst_DataWindowBeside::wholeOnTheScreenWithLongTexts()
{
    QFETCH(int, percent);
    m_app->setSlider("HScroll3", 1);
    m_app->setSlider("HScroll6", 9);
    m_app->setSlider("HScroll7", 3);
    QVERIFY(openWithKeys());
    m_app->startWithTestClock();
    while (m_app->running())
        m_app->tick();
    if (zoomTo(percent) < percent)
        QSKIP("the zoom stops before this step on this screen");
    const QRect free = m_app->form->screen()->availableGeometry();
    QVERIFY2(free.contains(m_window->frameGeometry()), qPrintable(placesWrong()));
    for (const char *button : {"SaveData", "SaveGraphs"}) {
        const auto *shown = m_window->findChild<QWidget *>(button);
        QVERIFY2(free.contains(QRect(shown->mapToGlobal(QPoint(0, 0)), shown->size())), button);
    }
}

QTEST_MAIN(tst_DataWindowBeside)
#include "tst_data_window_beside.moc"
