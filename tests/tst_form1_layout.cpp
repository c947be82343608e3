#include "child_control.h"
#include "controls/caption.h"
#include "controls/push_button.h"
#include "layout_checks.h"
#include "title_window/form1.h"

#include <QLabel>
#include <QTest>

class tst_Form1Layout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void window();
    void texts_data();
    void texts();
    void buttons_data();
    void buttons();
    void logo();
    void focusOrder();
    void resizingMovesNothing();
    void aReaderHearsItsTextsOnArrival_data();
    void aReaderHearsItsTextsOnArrival();

private:
    Form1 *m_form = nullptr;
};

void tst_Form1Layout::init()
{
    m_form = new Form1;
}

void tst_Form1Layout::cleanup()
{
    delete m_form;
    m_form = nullptr;
}

void tst_Form1Layout::window()
{
    QCOMPARE(m_form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Rotelia."));
    QCOMPARE(m_form->size(), QSize(725, 533));
    QVERIFY(!m_form->windowIcon().isNull());
    QVERIFY(!m_form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!m_form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(m_form->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(m_form->backgroundRole(), QPalette::Button);
    QVERIFY(m_form->autoFillBackground());
}

void tst_Form1Layout::texts_data()
{
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<double>("points");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("text");
    const QColor buttonText = QPalette().color(QPalette::ButtonText);
    QTest::newRow("Label1") << QRect(2160, 1920, 6855, 1695) << 21.75 << buttonText << QString();
    QTest::newRow("Label2") << QRect(1320, 4200, 8655, 735) << 26.25 << QColor(0, 0, 255)
                            << QStringLiteral("\"Rotelia\"");
    QTest::newRow("Label3") << QRect(3120, 5640, 4815, 615) << 18.0 << buttonText << QString();
}

void tst_Form1Layout::texts()
{
    QFETCH(QRect, twips);
    QFETCH(double, points);
    QFETCH(QColor, colour);
    QFETCH(QString, text);
    auto *label
        = m_form->findChild<controls::Caption *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(label);
    QCOMPARE(twipGeometry(label), twips);
    QVERIFY(!label->text().isEmpty());
    if (!text.isEmpty())
        QCOMPARE(label->text(), text);
    QCOMPARE(label->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    QCOMPARE(label->font().pixelSize(), qRound(points * 20 / 15));
    QVERIFY(label->font().bold() && label->font().italic());
    QCOMPARE(resolvedFamily(label), QStringLiteral("Liberation Sans"));
    QCOMPARE(label->textColour(), colour);
    QCOMPARE(label->frameShape(), QFrame::NoFrame);
    QVERIFY2(textFitsItsBox(label), qPrintable(label->text()));
}

void tst_Form1Layout::buttons_data()
{
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Command1") << QRect(600, 6840, 2895, 855) << QStringLiteral("Salir");
    QTest::newRow("Command2") << QRect(7320, 6840, 2895, 855) << QStringLiteral("Continuar");
}

void tst_Form1Layout::buttons()
{
    QFETCH(QRect, twips);
    QFETCH(QString, caption);
    auto *button
        = m_form->findChild<controls::PushButton *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(button);
    QCOMPARE(twipGeometry(button), twips);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->font().pixelSize(), 21); // 15.75 points
    QVERIFY(button->font().bold() && button->font().italic());
    QVERIFY(!button->isDefault() && !button->autoDefault());
    QVERIFY(captionFitsItsButton(button));
    QVERIFY(button->isEnabled());
}

void tst_Form1Layout::logo()
{
    QLabel *image = m_form->findChild<QLabel *>(QStringLiteral("Image1"));
    QVERIFY(image);
    QCOMPARE(twipGeometry(image), QRect(4440, 120, 2040, 1800));
    QCOMPARE(image->size(), QSize(136, 120));
    QVERIFY(image->hasScaledContents());
    QCOMPARE(image->pixmap().size(), QSize(162, 142));
    QCOMPARE(image->focusPolicy(), Qt::NoFocus);
    // The logo's transparent corner shows the window's background.
    QCOMPARE(
        shownAt(m_form, image->geometry().topLeft()), m_form->palette().color(QPalette::Button));
}

void tst_Form1Layout::focusOrder()
{
    auto *salir = child<QPushButton>(m_form, "Command1");
    auto *continuar = child<QPushButton>(m_form, "Command2");
    m_form->showAsOnlyWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    QCOMPARE(QApplication::focusWidget(), salir);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), continuar);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), salir);
}

void tst_Form1Layout::resizingMovesNothing()
{
    QHash<QWidget *, QRect> before;
    for (auto *control : m_form->findChildren<QWidget *>())
        before.insert(control, control->geometry());
    for (QSize size : {QSize(300, 200), QSize(1000, 800)}) {
        m_form->resize(size);
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QCOMPARE(it.key()->geometry(), it.value());
    }
}

// A reader hears the window's name, then what it is and its texts, each line a sentence, the
// title without the quotation marks the eye sees.
void tst_Form1Layout::aReaderHearsItsTextsOnArrival_data()
{
    QTest::addColumn<QString>("institution");
    QTest::addColumn<QString>("author");
    QTest::addColumn<QString>("heard");
    QTest::newRow("a school's") << QString::fromUtf8("Liceo N.º 5\nDepartamento de Ciencias.")
                                << QString::fromUtf8("Prof. Ana Pérez")
                                << QString::fromUtf8("Ventana de título. Liceo N.º 5. "
                                                     "Departamento de Ciencias. Rotelia. Prof. "
                                                     "Ana Pérez.");
    QTest::newRow("one line, no author") << QStringLiteral("Escuela 12") << QString()
                                         << QStringLiteral("Ventana de título. Escuela 12. "
                                                           "Rotelia.");
}

void tst_Form1Layout::aReaderHearsItsTextsOnArrival()
{
    QFETCH(QString, institution);
    QFETCH(QString, author);
    QFETCH(QString, heard);
    Form1 form(institution, author);
    QCOMPARE(form.accessibleDescription(), heard);
    QCOMPARE(
        form.findChild<controls::Caption *>("Label2")->accessibleName(), QStringLiteral("Rotelia"));
}

QTEST_MAIN(tst_Form1Layout)
#include "tst_form1_layout.moc"
