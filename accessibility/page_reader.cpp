// In a browser Qt 6.4 has no bridge to a screen reader: the page holds one canvas, and nothing of
// the windows reaches the reader. The program tells the page what a reader would hear of it
// (Narration, from the same accessible interfaces and texts the desktop's reader is given), and
// the page puts it in its live regions (web/page.js), which the browser reads out.
#include "page_reader.h"

#include "atspi_value_text.h"
#include "narration.h"
#include "spoken_description.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <emscripten.h>
#include <emscripten/bind.h>

#include <string>

// The page's own function, where the page has one; Qt's runtime keeps UTF16ToString. The body is
// JavaScript, which clang-format would take apart.
// clang-format off
EM_JS(void, sayOnThePage, (const char16_t *text, int assertive), {
    if (typeof roteliaSays === "function")
        roteliaSays(UTF16ToString(text), assertive !== 0);
});
// clang-format on

namespace accessibility {

namespace {

/// a slider's value text, as the sliders serve it to a reader's bridge
ValueText &servedValueText()
{
    static ValueText served;
    return served;
}

Narration &narration()
{
    static QPointer<Narration> made;
    if (!made) {
        made = new Narration(
            [](const QString &text, Narration::Urgency urgency) {
                sayOnThePage(reinterpret_cast<const char16_t *>(text.utf16()),
                    urgency == Narration::Urgency::Assertive);
            },
            [](QObject *object) {
                const ValueText &served = servedValueText();
                return served ? served(object) : QString();
            });
        made->setParent(qApp);
    }
    return *made;
}

void noticed(QAccessibleEvent *event)
{
    narration().notice(event);
}

} // namespace

void startTellingThePage()
{
    narration();
    QAccessible::installUpdateHandler(&noticed);
    // Qt hands the controls' events on only while its accessibility layer is active, which only
    // a platform's bridge to a reader makes it; here the program itself is the listener.
    if (QPlatformIntegration *platform = QGuiApplicationPrivate::platformIntegration())
        if (QPlatformAccessibility *layer = platform->accessibility())
            layer->setActive(true);
}

void serveValueTexts(const ValueText &valueText)
{
    if (!servedValueText())
        servedValueText() = valueText;
}

void tellDescription(QWidget *, const QString &text)
{
    narration().tellAtOnce(text);
}

// The page keeps nothing of a description: it is told what to say, once.
void restoreDescription(QWidget *) { }

} // namespace accessibility

namespace {

// What telling the page has cost, as JSON, for the page's benchmark (bench/web_page.js), from
// the page as Module.readerWork().
std::string readerWork()
{
    const accessibility::Narration::Work work = accessibility::narration().work();
    return QStringLiteral(R"({"events":%1,"eventNanoseconds":%2,"said":%3,"sayingNanoseconds":%4})")
        .arg(work.events)
        .arg(work.eventNanoseconds)
        .arg(work.said)
        .arg(work.sayingNanoseconds)
        .toStdString();
}

} // namespace

EMSCRIPTEN_BINDINGS(page_reader)
{
    emscripten::function("readerWork", &readerWork);
}
