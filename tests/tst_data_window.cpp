#include "controls/scroll_bar.h"
#include "data_window/data_window.h"
#include "plot/graph.h"
#include "run_data/run_record.h"
#include "run_data/table_text.h"
#include "simulation_fixture.h"
#include "window_activation.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

// "Datos de la corrida" beside the simulation window: opened by Ctrl+D or the context menu, the
// run as a table and graphs, kept after the run and cleared by the next Start.
class tst_DataWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void madeOnlyWhenFirstAsked();
    void contextMenuOpensIt_data();
    void contextMenuOpensIt();
    void tableRowsOfARun_data();
    void tableRowsOfARun();
    void openedInTheMiddleOfARunShowsAllOfIt();
    void finalTimeMovedDuringARunMovesTheAxes();
    void aSecondStartClearsIt();
    void goesAndComesBackWithTheSimulationWindow();
    void closesWithEscCtrlWAndItsBoxEndingNothing_data();
    void closesWithEscCtrlWAndItsBoxEndingNothing();
    void cursorReadsTheRunAtOneTime();
    void cursorKeepsTheFocusForAReader();
    void theTimeUnitIsWrittenOneWay();
    void graphsLeaveRoomAboveTheLargestValue();
    void nothingMovesWhenARunEnds_data();
    void nothingMovesWhenARunEnds();
    void aReaderMeetsItAsAWindow();
    void aReaderIsToldNoSymbols();
    void copyPutsTheTableOnTheClipboard();
    void graphsPictureIsTwiceAsDense();
    void saveDataThroughTheFileDialog_data();
    void saveDataThroughTheFileDialog();

private:
    DataWindow *openWithKeys();
    QTableView *table() const { return m_window->findChild<QTableView *>("DataTable"); }
    int rows() const { return table()->model()->rowCount(); }
    QString cell(int row, int column) const
    {
        return table()->model()->index(row, column).data().toString();
    }
    /// a run by the test's clock: started, ticked until it ends, or stopped after `shown` ticks
    void run(int finalTime, int shown = -1);

    std::unique_ptr<SimulationFixture> m_app;
    DataWindow *m_window = nullptr;
};

void tst_DataWindow::init()
{
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    m_app = std::make_unique<SimulationFixture>();
    QVERIFY(shownAsTheOneWindow(m_app->form));
    m_window = nullptr;
}

void tst_DataWindow::cleanup()
{
    m_app.reset();
    QLocale::setDefault(QLocale::c());
}

DataWindow *tst_DataWindow::openWithKeys()
{
    // Ctrl+D is a key of the simulation window, pressed while it has the keyboard.
    m_app->form->activateWindow();
    if (!shownAsTheOneWindow(m_app->form))
        qWarning("the simulation window did not become the active window");
    QTest::keyClick(m_app->form->focusWidget(), Qt::Key_D, Qt::ControlModifier);
    m_window = m_app->flow->dataWindow();
    // The window opened takes the keyboard, as its keys need.
    if (m_window && !shownAsTheOneWindow(m_window))
        qWarning("the data window did not become the active window");
    return m_window;
}

void tst_DataWindow::run(int finalTime, int shown)
{
    m_app->setSlider("HScroll7", finalTime);
    m_app->startWithTestClock();
    for (int n = 0; m_app->running(); ++n) {
        if (n == shown) {
            m_app->stop();
            break;
        }
        m_app->tick();
    }
}

void tst_DataWindow::madeOnlyWhenFirstAsked()
{
    QVERIFY(!m_app->flow->dataWindow());
    QCOMPARE(m_app->flow->windows().size(), 2);
    QVERIFY(openWithKeys());
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Datos de la corrida"));
    QCOMPARE(m_app->flow->windows().size(), 3);
    QCOMPARE(m_app->flow->windows().last().role, ApplicationFlow::Role::CompanionOfSimulation);
    // Before any run it says how to start one.
    QVERIFY(m_window->findChild<QLabel *>("Status")->text().contains("Iniciar Movimiento"));
    QCOMPARE(rows(), 0);
    // Asked again, the same window.
    openWithKeys();
    QCOMPARE(m_app->flow->dataWindow(), m_window);
    QCOMPARE(m_app->flow->windows().size(), 3);
}

void tst_DataWindow::contextMenuOpensIt_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("right click") << "right click";
    QTest::newRow("Menu key, the event X11 and Windows make of it") << "Menu key";
    QTest::newRow("Shift+F10, pressed") << "Shift+F10";
}

// The menu's first entry says what it opens, the lesson's two follow it; opened from the
// keyboard, the focus is on the first, so that Enter chooses it.
void tst_DataWindow::contextMenuOpensIt()
{
    QFETCH(QString, how);
    QStringList entries;
    bool onItsEntry = false;
    QTimer poll;
    poll.setInterval(5);
    int polls = 0;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || (how != "right click" && !menu->activeAction() && ++polls < 200))
            return;
        poll.stop();
        for (QAction *action : menu->actions())
            entries.append(action->text());
        onItsEntry = menu->activeAction() && menu->activeAction() == menu->actions().first();
        if (how == "right click" && !menu->actions().isEmpty())
            menu->actions().first()->trigger();
        else
            QTest::keyClick(menu, Qt::Key_Return);
        menu->close();
    });
    poll.start();
    QWidget *target = m_app->slider("HScroll3");
    target->setFocus();
    if (how == "Shift+F10") {
        QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier);
    } else {
        QContextMenuEvent event(
            how == "right click" ? QContextMenuEvent::Mouse : QContextMenuEvent::Keyboard,
            QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(target, &event);
    }
    // The menu pops up and leaves the event loop to the program.
    QTRY_COMPARE(entries,
        QStringList({"Datos de la corrida", QString::fromUtf8("Copiar enlace de la lección"),
            QString::fromUtf8("Guardar lección...")}));
    QCOMPARE(onItsEntry, how != "right click");
    QTRY_VERIFY(m_app->flow->dataWindow());
    QVERIFY(m_app->flow->dataWindow()->isVisible());
}

void tst_DataWindow::tableRowsOfARun_data()
{
    QTest::addColumn<int>("finalTime");
    QTest::addColumn<int>("stoppedAfter");
    QTest::addColumn<QStringList>("times");
    QTest::newRow("F = 0: one row") << 0 << -1 << QStringList {"0,0"};
    QTest::newRow("F = 2: the whole times and the last tick")
        << 2 << -1 << QStringList {"0,0", "1,0", "1,9"};
    QTest::newRow("stopped early") << 50 << 25 << QStringList {"0,0", "1,0", "2,0", "2,4"};
}

void tst_DataWindow::tableRowsOfARun()
{
    QFETCH(int, finalTime);
    QFETCH(int, stoppedAfter);
    QFETCH(QStringList, times);
    m_app->setSlider("HScroll1", 30);
    m_app->setSlider("HScroll2", 25);
    openWithKeys();
    run(finalTime, stoppedAfter);
    QStringList shown;
    for (int row = 0; row < rows(); ++row)
        shown.append(cell(row, 0));
    QCOMPARE(shown, times);
    // The first row: the initial angle, the initial velocity; body 2 at rest.
    QCOMPARE(cell(0, 1), "30,00");
    QCOMPARE(cell(0, 2), "2,50");
    QCOMPARE(cell(0, 3), "0,00");
    // A reader hears the headers, the cells and the rows in words, each cell with its column's
    // name and each row by its time.
    QAbstractItemModel *model = table()->model();
    QCOMPARE(model->headerData(1, Qt::Horizontal, Qt::AccessibleTextRole).toString(),
        QString::fromUtf8("Ángulo 1 en grados"));
    QCOMPARE(model->headerData(2, Qt::Horizontal, Qt::AccessibleTextRole).toString(),
        QString::fromUtf8("Velocidad angular 1 en grados por unidad de tiempo"));
    QCOMPARE(model->data(model->index(0, 1), Qt::AccessibleTextRole).toString(),
        QString::fromUtf8("ángulo 1 30,00"));
    QCOMPARE(model->data(model->index(0, 2), Qt::AccessibleTextRole).toString(),
        QString::fromUtf8("velocidad 1 2,50"));
    const int last = rows() - 1;
    QCOMPARE(model->headerData(last, Qt::Vertical, Qt::AccessibleTextRole).toString(),
        QStringLiteral("tiempo ") + times.last());
}

void tst_DataWindow::openedInTheMiddleOfARunShowsAllOfIt()
{
    m_app->setSlider("HScroll7", 100);
    m_app->startWithTestClock();
    m_app->tick(35);
    openWithKeys();
    QCOMPARE(rows(), 4);
    m_app->tick(10);
    QCOMPARE(rows(), 5);
    QCOMPARE(cell(4, 0), "4,0");
    // Closed and opened again, it still follows the run.
    m_window->close();
    m_app->tick(10);
    openWithKeys();
    QVERIFY(m_window->isVisible());
    QCOMPARE(rows(), 6);
}

void tst_DataWindow::finalTimeMovedDuringARunMovesTheAxes()
{
    openWithKeys();
    m_app->setSlider("HScroll7", 10);
    m_app->startWithTestClock();
    m_app->tick(5);
    QScrollBar *finalTime = m_app->slider("HScroll7");
    finalTime->setFocus();
    QTest::keyClick(finalTime, Qt::Key_PageDown);
    m_app->tick(400);
    QVERIFY(!m_app->running());
    // 30 whole times from 0 and the last tick.
    QCOMPARE(rows(), 31);
    QCOMPARE(cell(30, 0), "29,9");
}

void tst_DataWindow::aSecondStartClearsIt()
{
    openWithKeys();
    run(3);
    QCOMPARE(rows(), 4);
    m_app->startWithTestClock();
    QCOMPARE(rows(), 0);
    m_app->tick();
    QCOMPARE(rows(), 1);
}

void tst_DataWindow::goesAndComesBackWithTheSimulationWindow()
{
    openWithKeys();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_app->setSlider("HScroll7", 100);
    m_app->startWithTestClock();
    m_app->tick(22);
    m_app->back();
    QVERIFY(!m_window->isVisible());
    QVERIFY(m_app->title->isVisible());
    // "Regresar" ended the run: its last tick is a row of its own.
    QCOMPARE(rows(), 4);
    m_app->forward();
    QVERIFY(m_window->isVisible());
    QCOMPARE(rows(), 4);
    // It stands beside the simulation window, not over it.
    QVERIFY(!m_window->frameGeometry().intersects(m_app->form->geometry())
        || m_window->screen()->availableGeometry().width()
            < m_app->form->frameGeometry().width() + m_window->frameGeometry().width());
}

void tst_DataWindow::closesWithEscCtrlWAndItsBoxEndingNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("Ctrl+W") << "Ctrl+W";
    QTest::newRow("close box") << "close";
}

void tst_DataWindow::closesWithEscCtrlWAndItsBoxEndingNothing()
{
    QFETCH(QString, how);
    QSignalSpy ended(m_app->flow.get(), &ApplicationFlow::ended);
    openWithKeys();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QWidget *focused = m_window->focusWidget() ? m_window->focusWidget() : m_window;
    if (how == "Esc")
        QTest::keyClick(focused, Qt::Key_Escape);
    else if (how == "Ctrl+W")
        QTest::keyClick(focused, Qt::Key_W, Qt::ControlModifier);
    else
        m_window->close();
    QVERIFY(!m_window->isVisible());
    QTest::qWait(20);
    QCOMPARE(ended.count(), 0);
    QVERIFY(m_app->form->isVisible());
    m_app->back();
    m_app->forward();
    QVERIFY(!m_window->isVisible());
}

// The cursor goes through the rows; each is marked on both graphs, selected in the table and
// told as the values there.
void tst_DataWindow::cursorReadsTheRunAtOneTime()
{
    m_app->setSlider("HScroll1", 30);
    m_app->setSlider("HScroll2", 25);
    m_app->setSlider("HScroll6", 4);
    openWithKeys();
    auto *cursor = m_window->findChild<controls::ScrollBar *>("TimeCursor");
    QVERIFY(!cursor->isEnabled());
    run(10);
    QVERIFY(cursor->isEnabled());
    QCOMPARE(cursor->maximum(), 10);
    cursor->setFocus();
    for (int n = 0; n < 4; ++n)
        QTest::keyClick(cursor, Qt::Key_Right);
    QCOMPARE(cursor->value(), 4);
    QCOMPARE(table()->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(table()->selectionModel()->selectedRows().first().row(), 4);
    const QString told = QString::fromUtf8(
        "t = 4: ángulo 1 = 40,00°, velocidad angular 1 = 2,50 °/u.t.; ángulo 2 = 0,32°, velocidad "
        "angular 2 = 0,16 °/u.t.");
    QCOMPARE(m_window->cursorText(4), told);
    QCOMPARE(m_window->findChild<QLabel *>("CursorValue")->text(), told);
    // A reader hears it in words, the time first and the numbers without their ending zeros.
    const QString heard
        = QString::fromUtf8("Tiempo 4, ángulos 40 y 0,32 grados, velocidades 2,5 y 0,16");
    QCOMPARE(cursor->property("valueText").toString(), heard);
    QCOMPARE(m_window->findChild<QLabel *>("CursorValue")->accessibleName(), heard);
    // Each graph says what it shows and how it ends.
    const QString angles
        = m_window->findChild<plot::Graph *>("AngleGraph")->accessibleDescription();
    QVERIFY2(angles.contains(QString::fromUtf8("cuerpo 1 55,00 grados")), qPrintable(angles));
    QVERIFY2(angles.contains(QString::fromUtf8("más rápido el cuerpo 1")), qPrintable(angles));
}

// A reader is told every move of the table's current cell as a move of the focus, and follows
// it: the cursor, moved by keys, marks its row in the table without making it current, or the
// reader would leave the cursor after its first step (tests/desktop/test_orca_data_window.py
// hears it through Orca). The row is the current one once the keyboard brings the focus back.
void tst_DataWindow::cursorKeepsTheFocusForAReader()
{
    openWithKeys();
    run(10);
    auto *cursor = m_window->findChild<controls::ScrollBar *>("TimeCursor");
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    const QModelIndex before = table()->currentIndex();
    cursor->setFocus(Qt::TabFocusReason);
    QSignalSpy currentMoves(table()->selectionModel(), &QItemSelectionModel::currentChanged);
    for (int n = 0; n < 3; ++n)
        QTest::keyClick(cursor, Qt::Key_Right);
    QCOMPARE(cursor->value(), 3);
    QCOMPARE(table()->selectionModel()->selectedRows().first().row(), 3);
    QCOMPARE(currentMoves.count(), 0);
    QCOMPARE(table()->currentIndex(), before);
    QCOMPARE(cursor->hasFocus(), true);
    table()->setFocus(Qt::BacktabFocusReason);
    QCOMPARE(table()->currentIndex().row(), 3);
    QCOMPARE(table()->selectionModel()->selectedRows().size(), 1);
    // The student's own move from there is from that row.
    QTest::keyClick(table(), Qt::Key_Down);
    QCOMPARE(table()->currentIndex().row(), 4);
}

// Wherever the window shows a unit of time, in its labels, the table's headers, the graphs' axes
// and what it copies, it is the teachers' guide's "u.t.".
void tst_DataWindow::theTimeUnitIsWrittenOneWay()
{
    m_app->setSlider("HScroll3", 4);
    openWithKeys();
    run(3);
    m_window->findChild<controls::ScrollBar *>("TimeCursor")->setValue(2);
    QStringList shown;
    for (const QLabel *label : m_window->findChildren<QLabel *>())
        shown.append(label->text());
    for (int column = 0; column < table()->model()->columnCount(); ++column)
        shown.append(table()->model()->headerData(column, Qt::Horizontal).toString());
    for (const plot::Graph *graph : m_window->findChildren<plot::Graph *>())
        shown.append(graph->axisLabel(Qt::Vertical));
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    shown.append(QApplication::clipboard()->mimeData()->text().section('\n', 0, 0));
    int units = 0;
    for (const QString &text : shown) {
        const QString flat = QString(text).replace('\n', ' ');
        units += int(flat.count(QString::fromUtf8("°/u.t.")));
        QVERIFY2(!flat.contains(QRegularExpression(QString::fromUtf8("°/(?!u\\.t\\.)"))),
            qPrintable(flat));
    }
    // the velocity's axis; twice each in the accelerations, the cursor, the headers, the copy
    QVERIFY2(units >= 1 + 2 + 2 + 2 + 2, qPrintable(shown.join(" | ")));
}

// A constant velocity is drawn below the top of its axis, not along the frame, and so is the
// angle where the run ends.
void tst_DataWindow::graphsLeaveRoomAboveTheLargestValue()
{
    m_app->setSlider("HScroll1", 30);
    m_app->setSlider("HScroll2", 25);
    openWithKeys();
    run(10);
    const auto top = [this](const char *graph) {
        return m_window->findChild<plot::Graph *>(graph)->verticalRange().second;
    };
    QVERIFY2(top("VelocityGraph") >= 2.5 * 1.05, qPrintable(QString::number(top("VelocityGraph"))));
    QVERIFY2(top("AngleGraph") >= 55 * 1.05, qPrintable(QString::number(top("AngleGraph"))));
}

void tst_DataWindow::nothingMovesWhenARunEnds_data()
{
    QTest::addColumn<int>("finalTime");
    QTest::addColumn<int>("velocity");
    QTest::newRow("a short run") << 3 << 10;
    QTest::newRow("a long run at full speed") << 1000 << 100;
}

// The texts that change when a run ends (what the window says of the run, the cursor's values)
// had their room from the start: the table, the graphs and the buttons stay where they are.
void tst_DataWindow::nothingMovesWhenARunEnds()
{
    QFETCH(int, finalTime);
    QFETCH(int, velocity);
    m_app->setSlider("HScroll2", velocity);
    m_app->setSlider("HScroll6", 10);
    openWithKeys();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_app->setSlider("HScroll7", finalTime);
    m_app->startWithTestClock();
    const auto places = [this] {
        QList<QRect> found;
        for (const char *name : {"DataTable", "AngleGraph", "TimeCursor", "SaveData"})
            found.append(m_window->findChild<QWidget *>(name)->geometry());
        return found;
    };
    m_app->tick(2);
    QCoreApplication::processEvents();
    const QList<QRect> during = places();
    while (m_app->running())
        m_app->tick();
    QCoreApplication::processEvents();
    QVERIFY(!m_window->findChild<QLabel *>("CursorValue")->text().isEmpty());
    QCOMPARE(places(), during);
}

// Named by its caption and described by what it is for, as the program's other windows are.
void tst_DataWindow::aReaderMeetsItAsAWindow()
{
    openWithKeys();
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Datos de la corrida"));
    // Heard after its name: its first line, and once there is a run, the accelerations.
    QCOMPARE(window->text(QAccessible::Description),
        QString::fromUtf8("Todavía no hay datos. Pulse Iniciar Movimiento en la ventana de "
                          "simulación, y la tabla y los gráficos seguirán la corrida."));
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(this->table());
    QCOMPARE(table->parent()->object(), m_window);
    m_app->setSlider("HScroll3", 2);
    m_app->setSlider("HScroll6", 4);
    run(2);
    QCOMPARE(window->text(QAccessible::Description),
        QString::fromUtf8("La última corrida. Mueva el cursor de tiempo para leer los valores en "
                          "cada momento. Aceleración angular 1 0,02 y aceleración angular 2 "
                          "0,04, en grados por unidad de tiempo al cuadrado."));
}

namespace {

/// every name, description and value a reader is given of the object and everything in it,
/// each with where it was found
QStringList toldTexts(QAccessibleInterface *object, const QString &where = {})
{
    QStringList told;
    const QString here = where + QLatin1Char('/') + object->text(QAccessible::Name);
    for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        if (!object->text(kind).isEmpty())
            told.append(here + QStringLiteral(": ") + object->text(kind));
    if (const QObject *o = object->object(); o && o->property("valueText").isValid())
        told.append(here + QStringLiteral(" value text: ") + o->property("valueText").toString());
    for (int i = 0; i < object->childCount(); ++i)
        if (QAccessibleInterface *child = object->child(i))
            told += toldTexts(child, here);
    return told;
}

} // namespace

// What a reader says is written for the ear: none of the symbols the screen shows, which a
// reader reads aloud as words ("dos puntos", "barra", "abrir paréntesis", "punto punto punto"),
// in any of the windows, during a run or after it, wherever the time cursor stands.
void tst_DataWindow::aReaderIsToldNoSymbols()
{
    m_app->setSlider("HScroll1", 30);
    m_app->setSlider("HScroll2", 25);
    m_app->setSlider("HScroll3", 3);
    m_app->setSlider("HScroll6", 4);
    m_app->setSlider("HScroll7", 10);
    openWithKeys();
    const auto told = [&] {
        QStringList all;
        for (QWidget *window : {static_cast<QWidget *>(m_app->form),
                 static_cast<QWidget *>(m_app->title), static_cast<QWidget *>(m_window)})
            all += toldTexts(QAccessible::queryAccessibleInterface(window));
        return all;
    };
    QStringList heard = told();
    m_app->startWithTestClock();
    m_app->tick(25);
    heard += told();
    m_app->tick(100);
    QVERIFY(!m_app->running());
    QCOMPARE(rows(), 11);
    auto *cursor = m_window->findChild<controls::ScrollBar *>("TimeCursor");
    for (int row : {0, 5, cursor->maximum()}) {
        cursor->setValue(row);
        heard += told();
    }
    const QStringList symbols {QStringLiteral(":"), QStringLiteral(";"), QStringLiteral("="),
        QStringLiteral("("), QStringLiteral(")"), QStringLiteral("/"), QString::fromUtf8("²"),
        QString::fromUtf8("…"), QStringLiteral("..."), QString::fromUtf8("°")};
    QStringList withSymbols;
    for (const QString &text : heard) {
        // What was found where: only the text itself counts.
        const QString said = text.mid(text.indexOf(QStringLiteral(": ")) + 2);
        if (std::any_of(symbols.begin(), symbols.end(),
                [&](const QString &symbol) { return said.contains(symbol); }))
            withSymbols.append(text);
    }
    withSymbols.removeDuplicates();
    QVERIFY2(withSymbols.isEmpty(), qPrintable(withSymbols.join(QLatin1Char('\n'))));
}

void tst_DataWindow::copyPutsTheTableOnTheClipboard()
{
    m_app->setSlider("HScroll2", 10);
    openWithKeys();
    run(2);
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData *copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied);
    QStringList lines = copied->text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + 3);
    QCOMPARE(lines[2], QStringLiteral("1,0\t1,00\t1,00\t0,00\t0,00"));
    QVERIFY2(copied->html().contains(QStringLiteral("x:num=\"1.9\">1,9</td>")),
        qPrintable(copied->html()));

    // With one row selected, that row alone; the cursor's row is no choice.
    table()->selectionModel()->select(table()->model()->index(1, 0),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    lines = QApplication::clipboard()->mimeData()->text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[1].startsWith(QStringLiteral("1,0\t")));
}

void tst_DataWindow::graphsPictureIsTwiceAsDense()
{
    openWithKeys();
    run(5);
    const QImage picture = m_window->graphsPicture();
    QCOMPARE(picture.devicePixelRatio(), 2 * m_window->devicePixelRatioF());
    QVERIFY(picture.width() >= 2 * 200);
}

void tst_DataWindow::saveDataThroughTheFileDialog_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<bool>("fails");
    QTest::newRow("a name without an extension gets .csv") << "corrida"
                                                           << "corrida.csv" << false;
    QTest::newRow("a name with its own extension keeps it") << "datos.txt"
                                                            << "datos.txt" << false;
    QTest::newRow("a folder that is not there") << "falta/corrida.csv"
                                                << "" << true;
}

// "Guardar datos..." asks where through the file dialog, and writes the CSV there; where that
// cannot be done, a message says so in Spanish.
void tst_DataWindow::saveDataThroughTheFileDialog()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QFETCH(bool, fails);
    QTemporaryDir folder;
    // A platform's own dialog (Windows') cannot be driven from inside the program: Qt's own
    // stands in for it, so the rest of the way is the one the student's dialog takes.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    openWithKeys();
    run(1);
    bool answered = false;
    QString message;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->findChild<QLineEdit *>())
            return;
        answered = true;
        dialog->setDirectory(folder.path());
        dialog->findChild<QLineEdit *>()->setText(folder.filePath(typed));
        if (fails) {
            QTimer::singleShot(0, this, [&] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    message = box->text();
                    box->accept();
                }
            });
        }
        // As the student does: Enter in the name field.
        QTest::keyClick(dialog->findChild<QLineEdit *>(), Qt::Key_Return);
    });
    QTest::keyClick(table(), Qt::Key_S, Qt::ControlModifier);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);
    QVERIFY2(answered, "no file dialog asked where to save");
    if (fails) {
        QVERIFY2(message.startsWith(QString::fromUtf8("No se guardaron los datos")),
            qPrintable(message));
        // The file by its name, and why.
        QVERIFY2(message.contains(QStringLiteral("corrida.csv"))
                && message.contains(QStringLiteral("carpeta no existe")),
            qPrintable(message));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
        return;
    }
    QFile file(folder.filePath(saved));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(saved));
    const QByteArray contents = file.readAll();
    QVERIFY(contents.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(contents.mid(3)).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 1 + 2 + 1);
    QCOMPARE(lines[1], QStringLiteral(R"("0,0";"0,00";"0,00";"0,00";"0,00")"));
    QCOMPARE(lines[2], QStringLiteral(R"("1,0";"0,00";"0,00";"0,00";"0,00")"));
}

QTEST_MAIN(tst_DataWindow)
#include "tst_data_window.moc"
