#include "simulation_fixture.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QTest>

// What a screen reader is told about every control, in Spanish.
class tst_Accessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void simulationWindow_data();
    void simulationWindow();
    void readoutsTellTheirValue();
    void slidersTellTheirValue();
    void titleWindow_data();
    void titleWindow();

private:
    std::unique_ptr<SimulationFixture> m_app;
};

void tst_Accessibility::initTestCase()
{
    m_app = std::make_unique<SimulationFixture>();
    QVERIFY(m_app->shown());
}

void tst_Accessibility::cleanupTestCase()
{
    m_app.reset();
}

void tst_Accessibility::simulationWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    const auto row = [](const char *control, const char *name, QAccessible::Role role) {
        QTest::newRow(control) << QString::fromUtf8(name) << int(role);
    };
    const struct
    {
        const char *slider;
        const char *readout;
        const char *caption;
    } parameters[] = {
        {"HScroll1", "Label8", "Desplazamiento Angular Inicial 1"},
        {"HScroll2", "Label9", "Velocidad Angular Inicial 1"},
        {"HScroll3", "Label10", "Aceleración Angular 1"},
        {"HScroll4", "Label11", "Desplazamiento Angular Inicial 2"},
        {"HScroll5", "Label12", "Velocidad Angular Inicial 2"},
        {"HScroll6", "Label13", "Aceleración Angular 2"},
        {"HScroll7", "Label14", "Tiempo Final"},
    };
    for (const auto &p : parameters) {
        row(p.slider, p.caption, QAccessible::ScrollBar);
        row(p.readout, p.caption, QAccessible::StaticText);
    }
    row("Label20", "Tiempo de Simulación", QAccessible::StaticText);
    row("Label17", "Desplazamiento Angular Final 1", QAccessible::StaticText);
    row("Label18", "Desplazamiento Angular Final 2", QAccessible::StaticText);
    row("Command1", "Iniciar Movimiento", QAccessible::Button);
    row("Command2", "Detener Movimiento", QAccessible::Button);
    row("Command3", "Regresar", QAccessible::Button);
    row("Pelota1", "Pelota 1", QAccessible::Client);
    row("Pelota2", "Pelota 2", QAccessible::Client);
    row("Label1", "Desplazamiento Angular Inicial 1", QAccessible::StaticText);
    row("Form2", "Rotelia.", QAccessible::Client);
}

void tst_Accessibility::simulationWindow()
{
    QFETCH(QString, name);
    QFETCH(int, role);
    const QString control = QString::fromLatin1(QTest::currentDataTag());
    QObject *object = control == QLatin1String("Form2")
        ? static_cast<QObject *>(m_app->form)
        : m_app->form->findChild<QWidget *>(control);
    QVERIFY(object);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(int(accessible->role()), role);
}

void tst_Accessibility::readoutsTellTheirValue()
{
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    m_app->setSlider("HScroll5", 25);
    QLocale::setDefault(QLocale::system());
    QAccessibleInterface *readout
        = QAccessible::queryAccessibleInterface(m_app->child<QLabel>("Label12"));
    QCOMPARE(readout->text(QAccessible::Value), QStringLiteral("2,5"));
    QCOMPARE(readout->text(QAccessible::Name), QStringLiteral("Velocidad Angular Inicial 2"));
}

void tst_Accessibility::slidersTellTheirValue()
{
    m_app->setSlider("HScroll7", 7);
    QAccessibleValueInterface *value
        = QAccessible::queryAccessibleInterface(m_app->slider("HScroll7"))->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 7);
    QCOMPARE(value->maximumValue().toInt(), 1000);
    QCOMPARE(m_app->child<QLabel>("Label7")->buddy(), m_app->slider("HScroll7"));
}

void tst_Accessibility::titleWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Command1") << QStringLiteral("Salir");
    QTest::newRow("Command2") << QStringLiteral("Continuar");
    QTest::newRow("Label2") << QStringLiteral("\"Rotelia\"");
    QTest::newRow("Image1") << QStringLiteral("Logotipo");
}

void tst_Accessibility::titleWindow()
{
    QFETCH(QString, name);
    QWidget *control
        = m_app->title->findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control);
    QCOMPARE(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name), name);
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
