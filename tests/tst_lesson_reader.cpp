// A lesson's text read and written: every good form, every fault with the key and range it
// names, and thousands of random texts made from good ones, none of which may give a lesson
// outside the sliders' ranges. ROTELIA_LESSON_SEED and ROTELIA_LESSON_TEXTS choose the random
// run; a failure names the seed and the text.
#include "lesson/reader.h"
#include "lesson/writer.h"

#include <QRandomGenerator>
#include <QTest>

#include <string>

using lesson::Fault;
using lesson::Lesson;
using lesson::Problem;

Q_DECLARE_METATYPE(lesson::Fault)

namespace {

const std::string sevenSliders = "rotelia=1&d1=30&v1=25&a1=4&d2=0&v2=50&a2=0&t=10";

Lesson taskLesson()
{
    Lesson lesson;
    lesson.positions = {30, 25, 4, 0, 50, 0, 10};
    return lesson;
}

QString described(const lesson::Reading &reading)
{
    if (const auto *problem = std::get_if<Problem>(&reading))
        return QStringLiteral("fault %1, key \"%2\", value \"%3\", range %4..%5")
            .arg(int(problem->fault))
            .arg(QString::fromStdString(problem->key), QString::fromStdString(problem->value))
            .arg(problem->minimum)
            .arg(problem->maximum);
    const Lesson &lesson = std::get<Lesson>(reading);
    QStringList positions;
    for (const int position : lesson.positions)
        positions << QString::number(position);
    return QStringLiteral("lesson %1, title \"%2\", instructions \"%3\"")
        .arg(positions.join(QLatin1Char(',')), QString::fromStdString(lesson.title),
            QString::fromStdString(lesson.instructions));
}

int setting(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

class tst_LessonReader : public QObject
{
    Q_OBJECT

private slots:
    void readsALesson_data();
    void readsALesson();
    void saysWhatIsWrong_data();
    void saysWhatIsWrong();
    void writesWhatItReads_data();
    void writesWhatItReads();
    void writesALinksFragment();
    void keysAreTheSlidersInOrder();
    void randomTextsGiveNoLessonOutsideTheRanges();
};

void tst_LessonReader::readsALesson_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("instructions");
    const QByteArray seven = QByteArray::fromStdString(sevenSliders);
    const QList<int> task {30, 25, 4, 0, 50, 0, 10};
    QTest::newRow("seven sliders") << seven << task << QString() << QString();
    QTest::newRow("any order") << QByteArray("t=10&a2=0&v2=50&d2=0&a1=4&v1=25&d1=30&rotelia=1")
                               << task << QString() << QString();
    QTest::newRow("the ends of every range")
        << QByteArray("rotelia=1&d1=360&v1=100&a1=10&d2=0&v2=0&a2=0&t=1000")
        << QList<int> {360, 100, 10, 0, 0, 0, 1000} << QString() << QString();
    QTest::newRow("leading zeros")
        << QByteArray("rotelia=01&d1=030&v1=25&a1=4&d2=0&v2=50&a2=00&t=10") << task << QString()
        << QString();
    QTest::newRow("a title and instructions, percent-encoded")
        << seven + "&titulo=Tarea%201.%20Reposo&indicaciones=Anote%20el%20%C3%A1ngulo%20final"
        << task << QStringLiteral("Tarea 1. Reposo") << QString::fromUtf8("Anote el ángulo final");
    QTest::newRow("a title as typed in a file")
        << seven + "&titulo=Dos ruedas, ¿cuál gana?" << task
        << QString::fromUtf8("Dos ruedas, ¿cuál gana?") << QString();
    QTest::newRow("a title that looks like markup stays text")
        << seven + "&titulo=%3Cb%3Ehola%3C%2Fb%3E" << task << QStringLiteral("<b>hola</b>")
        << QString();
    QTest::newRow("an empty title") << seven + "&titulo=" << task << QString() << QString();
    QTest::newRow("a file's line break and byte-order mark") << "\xEF\xBB\xBF" + seven + "\r\n"
                                                             << task << QString() << QString();
    QTest::newRow("a fragment's #") << "#" + seven << task << QString() << QString();
    QTest::newRow("a whole link") << "https://escuela.example/fisica/rotelia/#" + seven << task
                                  << QString() << QString();
    QTest::newRow("a doubled and a trailing &")
        << QByteArray("rotelia=1&&d1=30&v1=25&a1=4&d2=0&v2=50&a2=0&t=10&") << task << QString()
        << QString();
    QTest::newRow("a plus is a plus")
        << seven + "&titulo=1+1" << task << QStringLiteral("1+1") << QString();
}

void tst_LessonReader::readsALesson()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<int>, positions);
    QFETCH(QString, title);
    QFETCH(QString, instructions);
    const lesson::Reading reading = lesson::readLesson(text.toStdString());
    const auto *read = std::get_if<Lesson>(&reading);
    QVERIFY2(read, qPrintable(described(reading)));
    QCOMPARE(QList<int>(read->positions.begin(), read->positions.end()), positions);
    QCOMPARE(QString::fromStdString(read->title), title);
    QCOMPARE(QString::fromStdString(read->instructions), instructions);
}

void tst_LessonReader::saysWhatIsWrong_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    const QByteArray seven = QByteArray::fromStdString(sevenSliders);
    const auto with
        = [&](const char *from, const char *to) { return QByteArray(seven).replace(from, to); };
    QTest::newRow("too large") << seven + "&titulo=" + QByteArray(4100, 'a') << Fault::TooLarge
                               << QString() << QString() << 0 << 0;
    QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << Fault::NotText
                               << QString() << QString() << 0 << 0;
    QTest::newRow("a NUL byte") << QByteArray(seven).insert(seven.indexOf("&t="), '\0')
                                << Fault::NotText << QString() << QString() << 0 << 0;
    QTest::newRow("Latin-1, not UTF-8")
        << seven + "&titulo=\xe1ngulo" << Fault::NotText << QString() << QString() << 0 << 0;
    QTest::newRow("an overlong slash")
        << seven + "&titulo=\xc0\xaf" << Fault::NotText << QString() << QString() << 0 << 0;
    QTest::newRow("a line break inside")
        << with("&t=10", "\n&t=10") << Fault::NotText << QString() << QString() << 0 << 0;
    QTest::newRow("nothing") << QByteArray(" \n") << Fault::Empty << QString() << QString() << 0
                             << 0;
    QTest::newRow("a link without a fragment") << QByteArray("https://escuela.example/rotelia/")
                                               << Fault::Empty << QString() << QString() << 0 << 0;
    QTest::newRow("no version") << QByteArray("d1=30&v1=25&a1=4&d2=0&v2=50&a2=0&t=10")
                                << Fault::NotALesson << QString() << QString() << 0 << 0;
    QTest::newRow("a part without =")
        << with("&a1=4", "&a1") << Fault::NotAPair << QStringLiteral("a1") << QString() << 0 << 0;
    QTest::newRow("a newer version") << with("rotelia=1", "rotelia=2") << Fault::NewerVersion
                                     << QStringLiteral("rotelia") << QStringLiteral("2") << 0 << 0;
    QTest::newRow("version 0") << with("rotelia=1", "rotelia=0") << Fault::UnknownVersion
                               << QStringLiteral("rotelia") << QStringLiteral("0") << 0 << 0;
    QTest::newRow("a version that is no number")
        << with("rotelia=1", "rotelia=uno") << Fault::UnknownVersion << QStringLiteral("rotelia")
        << QStringLiteral("uno") << 0 << 0;
    QTest::newRow("an unknown key") << seven + "&script=alert(1)" << Fault::UnknownKey
                                    << QStringLiteral("script") << QString() << 0 << 0;
    QTest::newRow("a key in capitals")
        << with("d1=", "D1=") << Fault::UnknownKey << QStringLiteral("D1") << QString() << 0 << 0;
    QTest::newRow("a long key is shortened")
        << seven + "&" + QByteArray(40, 'x') + "=1" << Fault::UnknownKey
        << QString(24, QLatin1Char('x')) + QStringLiteral("...") << QString() << 0 << 0;
    QTest::newRow("a repeated slider")
        << seven + "&d1=30" << Fault::RepeatedKey << QStringLiteral("d1") << QString() << 0 << 0;
    QTest::newRow("a repeated version") << seven + "&rotelia=1" << Fault::RepeatedKey
                                        << QStringLiteral("rotelia") << QString() << 0 << 0;
    QTest::newRow("a repeated title") << seven + "&titulo=a&titulo=b" << Fault::RepeatedKey
                                      << QStringLiteral("titulo") << QString() << 0 << 0;
    QTest::newRow("a missing slider")
        << with("&t=10", "") << Fault::MissingKey << QStringLiteral("t") << QString() << 0 << 0;
    QTest::newRow("a decimal velocity")
        << with("v1=25", "v1=2,5") << Fault::NotWhole << QStringLiteral("v1")
        << QStringLiteral("2,5") << 0 << 100;
    QTest::newRow("an empty value")
        << with("a1=4", "a1=") << Fault::NotWhole << QStringLiteral("a1") << QString() << 0 << 10;
    QTest::newRow("a sign before the digits")
        << with("d2=0", "d2=+5") << Fault::NotWhole << QStringLiteral("d2") << QStringLiteral("+5")
        << 0 << 360;
    QTest::newRow("an escaped digit") << with("t=10", "t=%310") << Fault::NotWhole
                                      << QStringLiteral("t") << QStringLiteral("%310") << 0 << 1000;
    QTest::newRow("too many digits")
        << with("t=10", "t=0000000000010") << Fault::NotWhole << QStringLiteral("t")
        << QStringLiteral("0000000000010") << 0 << 1000;
    QTest::newRow("velocity above its range")
        << with("v1=25", "v1=101") << Fault::OutOfRange << QStringLiteral("v1")
        << QStringLiteral("101") << 0 << 100;
    QTest::newRow("a negative angle") << with("d1=30", "d1=-1") << Fault::OutOfRange
                                      << QStringLiteral("d1") << QStringLiteral("-1") << 0 << 360;
    QTest::newRow("an acceleration in its unit, not in positions")
        << with("a1=4", "a1=40") << Fault::OutOfRange << QStringLiteral("a1")
        << QStringLiteral("40") << 0 << 10;
    QTest::newRow("the final time above its range")
        << with("t=10", "t=1001") << Fault::OutOfRange << QStringLiteral("t")
        << QStringLiteral("1001") << 0 << 1000;
    QTest::newRow("a lone %") << seven + "&titulo=50%" << Fault::BadEscape
                              << QStringLiteral("titulo") << QString() << 0 << 0;
    QTest::newRow("a % without hexadecimal digits")
        << seven + "&indicaciones=%zz" << Fault::BadEscape << QStringLiteral("indicaciones")
        << QString() << 0 << 0;
    QTest::newRow("an escaped control character")
        << seven + "&titulo=a%0Ab" << Fault::TextNotText << QStringLiteral("titulo") << QString()
        << 0 << 0;
    QTest::newRow("an escaped right-to-left override")
        << seven + "&titulo=%E2%80%AEabc" << Fault::TextNotText << QStringLiteral("titulo")
        << QString() << 0 << 0;
    QTest::newRow("escaped bytes that are not UTF-8")
        << seven + "&titulo=%FF" << Fault::TextNotText << QStringLiteral("titulo") << QString() << 0
        << 0;
    QTest::newRow("a title too long")
        << seven + "&titulo=" + QByteArray(81, 'a') << Fault::TextTooLong
        << QStringLiteral("titulo") << QString() << 0 << 80;
    QTest::newRow("instructions too long")
        << seven + "&indicaciones=" + QByteArray(301, 'a') << Fault::TextTooLong
        << QStringLiteral("indicaciones") << QString() << 0 << 300;
}

void tst_LessonReader::saysWhatIsWrong()
{
    QFETCH(QByteArray, text);
    QFETCH(Fault, fault);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    const lesson::Reading reading = lesson::readLesson(std::string_view(text.data(), text.size()));
    const auto *problem = std::get_if<Problem>(&reading);
    QVERIFY2(problem, qPrintable(described(reading)));
    QCOMPARE(int(problem->fault), int(fault));
    QCOMPARE(QString::fromStdString(problem->key), key);
    QCOMPARE(QString::fromStdString(problem->value), value);
    QCOMPARE(problem->minimum, minimum);
    QCOMPARE(problem->maximum, maximum);
}

void tst_LessonReader::writesWhatItReads_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("instructions");
    QTest::newRow("no texts") << QString() << QString();
    QTest::newRow("a title") << QStringLiteral("Tarea 1. Reposo") << QString();
    QTest::newRow("instructions") << QString() << QString::fromUtf8("Anote el ángulo final");
    QTest::newRow("every character a link gives a meaning")
        << QStringLiteral("a&b=c#d%e+f g") << QStringLiteral("?/:;,!@~._-");
    QTest::newRow("the longest texts") << QString(lesson::largestTitle, QChar(0x00F1))
                                       << QString(lesson::largestInstructions, QChar(0x00E9));
}

void tst_LessonReader::writesWhatItReads()
{
    QFETCH(QString, title);
    QFETCH(QString, instructions);
    Lesson written = taskLesson();
    written.title = title.toStdString();
    written.instructions = instructions.toStdString();
    const std::string text = lesson::lessonText(written);
    const lesson::Reading reading = lesson::readLesson(text);
    const auto *read = std::get_if<Lesson>(&reading);
    QVERIFY2(read, qPrintable(described(reading)));
    QVERIFY2(*read == written, qPrintable(described(reading)));
}

// The text goes after a page's address as it is: nothing in it a link or a chat would cut or
// read otherwise.
void tst_LessonReader::writesALinksFragment()
{
    Lesson written = taskLesson();
    written.title = "Dos ruedas, ¿cuál gana? 50% & más";
    const std::string text = lesson::lessonText(written);
    QCOMPARE(QString::fromStdString(text),
        QStringLiteral("rotelia=1&d1=30&v1=25&a1=4&d2=0&v2=50&a2=0&t=10"
                       "&titulo=Dos%20ruedas,%20%C2%BFcu%C3%A1l%20gana?%2050%25%20%26%20m%C3%A1s"));
}

void tst_LessonReader::keysAreTheSlidersInOrder()
{
    QStringList keys;
    for (const lesson::SliderKey &slider : lesson::sliderKeys)
        keys << QString::fromUtf8(slider.key.data(), qsizetype(slider.key.size()));
    QCOMPARE(keys, QStringList({"d1", "v1", "a1", "d2", "v2", "a2", "t"}));
    QCOMPARE(lesson::sliderKeys[1].range.maximum, model::velocitySlider.maximum);
    QCOMPARE(lesson::sliderKeys[6].range.maximum, model::finalTimeSlider.maximum);
}

// Good lessons changed at random, byte by byte, and random bytes: every text read is either a
// lesson whose positions are within their ranges and whose texts are printable and short
// enough, written back to the same lesson, or a fault.
void tst_LessonReader::randomTextsGiveNoLessonOutsideTheRanges()
{
    const auto seed = quint32(setting("ROTELIA_LESSON_SEED", 20261231));
    const int texts = setting("ROTELIA_LESSON_TEXTS", 20000);
    QRandomGenerator random(seed);
    const std::string alphabet = "rotelia=&d1v2a3t0456789%#-+ .,AFaf\xC3\xA1\xE2\x80\xAE\n\r";
    Lesson titled = taskLesson();
    titled.title = "Tarea 5. Más de mil grados";
    titled.instructions = "Anote cuántas vueltas da cada cuerpo";
    const std::string starts[] = {sevenSliders, lesson::lessonText(titled)};
    int lessons = 0;
    for (int i = 0; i < texts; ++i) {
        std::string text = starts[random.bounded(2)];
        if (random.bounded(10) == 0) {
            text.resize(random.bounded(64));
            for (char &c : text)
                c = char(random.bounded(256));
        }
        const int changes = 1 + int(random.bounded(4));
        for (int c = 0; c < changes && !text.empty(); ++c) {
            const std::size_t at = random.bounded(quint32(text.size()));
            const char byte = random.bounded(4) == 0
                ? char(random.bounded(256))
                : alphabet[random.bounded(quint32(alphabet.size()))];
            switch (random.bounded(3)) {
            case 0:
                text[at] = byte;
                break;
            case 1:
                text.insert(at, 1, byte);
                break;
            default:
                text.erase(at, 1 + random.bounded(3));
            }
        }
        const lesson::Reading reading = lesson::readLesson(text);
        const QByteArray hex = QByteArray::fromStdString(text).toHex();
        const QByteArray where = "seed " + QByteArray::number(seed) + ", text " + hex;
        const auto *read = std::get_if<Lesson>(&reading);
        if (!read)
            continue;
        ++lessons;
        for (std::size_t s = 0; s < lesson::sliderKeys.size(); ++s) {
            const model::SliderRange &range = lesson::sliderKeys[s].range;
            QVERIFY2(read->positions[s] >= range.minimum && read->positions[s] <= range.maximum,
                where.constData());
        }
        QVERIFY2(QString::fromStdString(read->title).size() <= 2 * lesson::largestTitle,
            where.constData());
        const lesson::Reading again = lesson::readLesson(lesson::lessonText(*read));
        const auto *same = std::get_if<Lesson>(&again);
        QVERIFY2(same && *same == *read, where.constData());
    }
    // Some changes leave a lesson (a digit for a digit), most do not: both sides were met.
    QVERIFY2(lessons > texts / 100 && lessons < texts, qPrintable(QString::number(lessons)));
}

QTEST_APPLESS_MAIN(tst_LessonReader)
#include "tst_lesson_reader.moc"
