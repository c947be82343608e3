#include "app/application_flow.h"
#include "app/application_identity.h"
#include "app/lesson_opening.h"
#include "child_control.h"
#include "controls/interval_timer.h"
#include "controls/text_box.h"
#include "data_window/data_window.h"
#include "languages/catalogues.h"
#include "simulation_fixture.h"
#include "simulation_window/form2.h"
#include "title_window/form1.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <map>

// Every text the windows show and tell a screen reader, the context menu and a bad lesson's
// message come out of the catalogues in the language asked for: met in English, none is left as
// the Spanish it is written in. The catalogues test holds every source text to a translation; a
// text whose context the program names otherwise than lupdate does (a tr() of a class in a
// namespace, or one called through a helper) is Spanish all the same, and only a run finds it.
class tst_NothingLeftInSpanish : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextIsInTheLanguageAsked();
};

namespace {

/// where a text was met ("Form2 Label1 name") and what it was
using Texts = std::map<QString, QString>;

void add(Texts &texts, const QString &where, const QString &text)
{
    if (!text.isEmpty())
        texts[where] = text;
}

void addWidget(Texts &texts, const QWidget *widget)
{
    const QString where = widget->window()->objectName() + QLatin1Char(' ') + widget->objectName();
    add(texts, where + QStringLiteral(" title"), widget->isWindow() ? widget->windowTitle() : "");
    if (const auto *box = qobject_cast<const controls::TextBox *>(widget))
        add(texts, where + QStringLiteral(" text"), box->text());
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        add(texts, where + QStringLiteral(" text"), label->text());
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        add(texts, where + QStringLiteral(" text"), button->text());
    add(texts, where + QStringLiteral(" tooltip"), widget->toolTip());
    QAccessibleInterface *told
        = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(widget));
    if (!told)
        return;
    add(texts, where + QStringLiteral(" name"), told->text(QAccessible::Name));
    add(texts, where + QStringLiteral(" description"), told->text(QAccessible::Description));
    add(texts, where + QStringLiteral(" value"), told->text(QAccessible::Value));
}

void addWindow(Texts &texts, const QWidget *window)
{
    addWidget(texts, window);
    for (const QWidget *child : window->findChildren<QWidget *>())
        if (!child->objectName().isEmpty())
            addWidget(texts, child);
}

/// the table's headers and its first row, as shown and as told
void addTable(Texts &texts, const QTableView *table)
{
    const QAbstractItemModel *model = table->model();
    for (int column = 0; column < model->columnCount(); ++column) {
        const QString where = QStringLiteral("table column %1 ").arg(column);
        for (const auto &[role, name] : {std::pair {Qt::DisplayRole, "header"},
                 {Qt::AccessibleTextRole, "header told"}, {Qt::ToolTipRole, "header tip"}})
            add(texts, where + QLatin1String(name),
                model->headerData(column, Qt::Horizontal, role).toString());
        add(texts, where + QStringLiteral("cell told"),
            model->data(model->index(0, column), Qt::AccessibleTextRole).toString());
    }
    add(texts, QStringLiteral("table row told"),
        model->headerData(0, Qt::Vertical, Qt::AccessibleTextRole).toString());
}

/// the context menu's entries, as Shift+F10 opens it
void addMenu(Texts &texts, Form2 *form)
{
    QTest::keyClick(form->focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return;
    for (const QAction *entry : menu->actions())
        add(texts, QStringLiteral("menu ") + entry->shortcut().toString(), entry->text());
    menu->close();
}

/// everything met in a session in that language: both windows, the data window after a run,
/// the context menu and a bad lesson's message
Texts metIn(const QString &language, const QString &badLesson)
{
    Texts texts;
    if (!languages::installCatalogues(language))
        return texts;
    ApplicationFlow flow;
    flow.start();
    Form2 *form = flow.simulationWindow();
    if (!QTest::qWaitForWindowExposed(form))
        return texts;
    addMenu(texts, form);
    QTest::keyClick(form->focusWidget(), Qt::Key_D, Qt::ControlModifier);
    SimulationFixture::setSlider(child<QScrollBar>(form, "HScroll7"), 1);
    QTest::mouseClick(child<QPushButton>(form, "Command1"), Qt::LeftButton);
    auto *timer = child<controls::IntervalTimer>(form, "Timer1");
    timer->setEnabled(false);
    while (!child<QPushButton>(form, "Command1")->isEnabled())
        emit timer->timeout();
    DataWindow *data = flow.dataWindow();
    if (!data)
        return texts;
    addWindow(texts, flow.titleWindow());
    addWindow(texts, form);
    addWindow(texts, data);
    addTable(texts, data->findChild<QTableView *>());
    add(texts, QStringLiteral("bad lesson"), lessonFromFile(badLesson).problem());
    return texts;
}

} // namespace

void tst_NothingLeftInSpanish::initTestCase()
{
    describeApplication();
}

void tst_NothingLeftInSpanish::everyTextIsInTheLanguageAsked()
{
    QTemporaryDir folder;
    const QString bad = folder.filePath(QStringLiteral("tarea.rotelia"));
    QFile lesson(bad);
    QVERIFY(lesson.open(QIODevice::WriteOnly));
    lesson.write("rotelia=1&d1=30&v1=150&a1=4&d2=0&v2=50&a2=0&t=10\n");
    lesson.close();
    const Texts spanish = metIn(QStringLiteral("es"), bad);
    const Texts english = metIn(QStringLiteral("en"), bad);
    QVERIFY(languages::installCatalogues(QStringLiteral("es")));
    QVERIFY2(spanish.size() > 100, qPrintable(QString::number(spanish.size())));
    QCOMPARE(english.size(), spanish.size());
    // Words, not the program's name nor numbers alone, are what a language changes.
    const QRegularExpression words(QStringLiteral("[^\\W\\d_]{2,}"));
    QStringList leftInSpanish;
    for (const auto &[where, text] : spanish) {
        if (!QString(text).remove(QStringLiteral("Rotelia")).contains(words))
            continue;
        const auto found = english.find(where);
        if (found == english.end() || found->second == text)
            leftInSpanish << where + QStringLiteral(": ") + text;
    }
    QVERIFY2(leftInSpanish.isEmpty(), qPrintable(leftInSpanish.join(QStringLiteral("\n"))));
}

QTEST_MAIN(tst_NothingLeftInSpanish)
#include "tst_nothing_left_in_spanish.moc"
