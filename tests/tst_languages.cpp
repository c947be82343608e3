#include "languages/catalogues.h"
#include "languages/language_choice.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Which language the desktop's preferred languages choose, and the catalogues that put Qt's
// texts and the program's in it.
class LanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void chosenLanguage_data();
    void chosenLanguage();
    void qtTextsInEveryLanguage_data();
    void qtTextsInEveryLanguage();
    void countsInEveryLanguage_data();
    void countsInEveryLanguage();
    void damagedCatalogueLeavesSpanish();
    void missingCataloguesLeaveTheSourceTexts();
};

void LanguagesTest::chosenLanguage_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("language");
    QTest::newRow("a Spanish desktop") << QStringList {"es-ES", "es-Latn-ES", "es"} << "es";
    QTest::newRow("C names no language") << QStringList {"C"} << "es";
    QTest::newRow("nothing asked") << QStringList {} << "es";
    QTest::newRow("a language the program lacks") << QStringList {"fr-FR", "de"} << "es";
    QTest::newRow("Catalan") << QStringList {"ca", "ca-Latn-ES", "ca-ES"} << "ca";
    QTest::newRow("Valencian") << QStringList {"ca-ES-valencia"} << "ca";
    QTest::newRow("the first the program has") << QStringList {"fr", "fr-FR", "eu-ES"} << "eu";
    QTest::newRow("Spanish before Catalan") << QStringList {"es-ES", "ca-ES"} << "es";
    QTest::newRow("Galician") << QStringList {"gl-ES"} << "gl";
    QTest::newRow("Portuguese of Brazil") << QStringList {"pt-BR"} << "pt";
    QTest::newRow("Portuguese alone") << QStringList {"pt"} << "pt";
    QTest::newRow("Portuguese of Portugal") << QStringList {"pt-PT", "pt-Latn-PT"} << "pt_PT";
    QTest::newRow("Portuguese of Mozambique") << QStringList {"pt-MZ"} << "pt_PT";
    QTest::newRow("English of the United States") << QStringList {"en-US"} << "en";
    QTest::newRow("English of Ireland") << QStringList {"en-IE"} << "en";
}

void LanguagesTest::chosenLanguage()
{
    QFETCH(QStringList, preferred);
    QFETCH(QString, language);
    QCOMPARE(languages::chosenLanguage(preferred), language);
}

void LanguagesTest::qtTextsInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("save");
    QTest::addColumn<QString>("replace");
    QTest::newRow("es") << "es"
                        << "&Guardar"
                        << "El fichero %1 ya existe.\n¿Desea reemplazarlo?";
    QTest::newRow("ca") << "ca"
                        << "De&sa"
                        << "%1 ja existeix.\nEl voleu substituir?";
    QTest::newRow("eu") << "eu"
                        << "&Gorde"
                        << "%1 badago lehendik.\nOrdeztu nahi duzu?";
    QTest::newRow("gl") << "gl"
                        << "&Gardar"
                        << "Xa existe %1.\nQuere substituílo?";
    QTest::newRow("pt") << "pt"
                        << "&Salvar"
                        << "%1 já existe.\nDeseja substituí-la?";
    QTest::newRow("pt_PT") << "pt_PT"
                           << "&Guardar"
                           << "%1 já existe.\nQuer substituí-lo?";
    QTest::newRow("en") << "en"
                        << "&Save"
                        << "%1 already exists.\nDo you want to replace it?";
}

void LanguagesTest::qtTextsInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, save);
    QFETCH(QString, replace);
    QVERIFY(languages::installCatalogues(language));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "&Save"), save);
    QCOMPARE(QCoreApplication::translate(
                 "QFileDialog", "%1 already exists.\nDo you want to replace it?"),
        replace);
}

// A text that counts takes the singular for one, Spanish too, whose texts are the sources.
void LanguagesTest::countsInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("told");
    QTest::newRow("es, one") << "es" << 1 << "con 1 fila";
    QTest::newRow("es, many") << "es" << 21 << "con 21 filas";
    QTest::newRow("ca, one") << "ca" << 1 << "amb 1 fila";
    QTest::newRow("en, many") << "en" << 2 << "with 2 rows";
}

void LanguagesTest::countsInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, rows);
    QFETCH(QString, told);
    QVERIFY(languages::installCatalogues(language));
    QCOMPARE(QCoreApplication::translate("accessibility", "con %n filas", nullptr, rows), told);
}

void LanguagesTest::damagedCatalogueLeavesSpanish()
{
    QTemporaryDir folder;
    for (const char *file : {"qtbase_es.qm", "rotelia_es.qm", "qtbase_ca.qm"})
        QVERIFY(QFile::copy(
            QStringLiteral(":/i18n/") + QLatin1String(file), folder.filePath(QLatin1String(file))));
    QFile damaged(folder.filePath(QStringLiteral("rotelia_ca.qm")));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a catalogue at all");
    damaged.close();
    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression(QStringLiteral("rotelia_ca.qm could not be loaded; the windows stay "
                                          "in Spanish")));
    QVERIFY(!languages::installCatalogues(QStringLiteral("ca"), folder.path()));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
}

void LanguagesTest::missingCataloguesLeaveTheSourceTexts()
{
    QVERIFY(languages::installCatalogues(QStringLiteral("en")));
    QTemporaryDir empty;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be loaded")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be loaded")));
    QVERIFY(!languages::installCatalogues(QStringLiteral("gl"), empty.path()));
    // Nothing of the language asked for, nor of the one before, is left: the program's texts are
    // its Spanish sources, Qt's its English ones.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

QTEST_GUILESS_MAIN(LanguagesTest)
#include "tst_languages.moc"
