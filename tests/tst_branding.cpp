#include "child_control.h"
#include "controls/caption.h"
#include "layout_checks.h"
#include "title_window/form1.h"

#include <QLabel>
#include <QTest>

namespace {

// What this build's title window must show: the project's own credit and logo, or what the
// branding test asks of a school's build through the environment ("\n" starts a new line).
QString expected(const char *variable, const QString &fallback)
{
    if (!qEnvironmentVariableIsSet(variable))
        return fallback;
    return qEnvironmentVariable(variable).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
}

} // namespace

class tst_Branding : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void institutionAndAuthor();
    void logo();
    void textsFitTheirBoxes();

private:
    Form1 *m_form = nullptr;
};

void tst_Branding::init()
{
#ifndef ROTELIA_DEFAULT_BRANDING
    if (!qEnvironmentVariableIsSet("ROTELIA_EXPECTED_INSTITUTION"))
        QSKIP("this build carries a school's own branding, which the test branding checks");
#endif
    m_form = new Form1;
}

void tst_Branding::cleanup()
{
    delete m_form;
    m_form = nullptr;
}

// By default no person and no institution: a credit to the project.
void tst_Branding::institutionAndAuthor()
{
    QCOMPARE(child<controls::Caption>(m_form, "Label1")->text(),
        expected("ROTELIA_EXPECTED_INSTITUTION",
            QString::fromUtf8("Proyecto Rotelia\nSoftware libre para la física")));
    QCOMPARE(child<controls::Caption>(m_form, "Label3")->text(),
        expected("ROTELIA_EXPECTED_AUTHOR", QStringLiteral("Equipo de Rotelia")));
}

void tst_Branding::logo()
{
    const QString path = expected("ROTELIA_EXPECTED_LOGO", QStringLiteral(ROTELIA_DEFAULT_LOGO));
    const QImage picture(path);
    QVERIFY2(!picture.isNull(), qPrintable(path));
    auto *image = child<QLabel>(m_form, "Image1");
    QVERIFY(image->hasScaledContents());
    // Compared premultiplied: a clear pixel is clear whatever colour the file gives it.
    QCOMPARE(image->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
        picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

// A school's texts must fit the boxes laid out for them, like the project's own.
void tst_Branding::textsFitTheirBoxes()
{
    for (const char *name : {"Label1", "Label3"}) {
        auto *label = child<controls::Caption>(m_form, name);
        QVERIFY2(textFitsItsBox(label), qPrintable(label->text()));
    }
}

QTEST_MAIN(tst_Branding)
#include "tst_branding.moc"
