#include "platform/accessibility.h"

#ifdef ROTELIA_ATSPI_VALUE_TEXT
#include "platform/atspi_value_text.h"
#endif

#include "platform/form_window.h"
#include "platform/label.h"
#include "platform/line_control.h"
#include "platform/picture_box.h"
#include "platform/readout.h"
#include "platform/scroll_bar.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QPointer>
#include <QTimer>

#include <cmath>

namespace platform {

namespace {

// A window reaches a screen reader as a window ("frame"), named by its caption and described by
// what it is for. Its controls are listed in reading order, row by row, and the lines, which
// only draw, are left out.
class WindowAccessible : public QAccessibleWidget
{
public:
    explicit WindowAccessible(FormWindow *window) : QAccessibleWidget(window, QAccessible::Window)
    { }

    int childCount() const override { return int(readable().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = readable();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children[index]);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || !child->object())
            return -1;
        return int(readable().indexOf(child->object()));
    }

private:
    QList<QWidget *> readable() const
    {
        const auto *window = static_cast<const FormWindow *>(widget());
        QList<QWidget *> children = window->readingOrder();
        if (children.isEmpty())
            children = window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        children.removeIf([](const QWidget *w) {
            return w->isWindow() || qobject_cast<const LineControl *>(w)
                || !w->isVisibleTo(w->window());
        });
        return children;
    }
};

// A readout shows a number of 1000 or more grouped ("1.040"); speech-dispatcher's rules read
// the grouping character between digits as a decimal point ("1 .040", "uno punto cero
// cuarenta"). A reader is given the digits ungrouped, which every synthesiser reads as the one
// number. heard[i] is the index in the shown text of the heard text's i-th character.
struct HeardText
{
    QString text;
    QList<int> shownIndex;
};

HeardText heardForm(const QString &shown)
{
    const QString group = QLocale().groupSeparator();
    HeardText heard;
    for (int i = 0; i < shown.size(); ++i) {
        const bool grouping = group.size() == 1 && shown.at(i) == group.at(0) && i > 0
            && i + 1 < shown.size() && shown.at(i - 1).isDigit() && shown.at(i + 1).isDigit();
        if (grouping)
            continue;
        heard.text.append(shown.at(i));
        heard.shownIndex.append(i);
    }
    return heard;
}

// A reader speaks what comes with a move of the focus, and not a change of an object that has
// no focus (Orca 43 ignores those; Qt 6.4's own description-change event reaches it
// malformed). What a window tells, such as the results a run ends on, is therefore given as
// the description of the control the focus moves to next in that window, as part of the same
// action, and taken back when the focus leaves it: the reader hears it once, after the
// control's name and role. Told where no focus move follows, it is dropped.
class FocusAnnouncer : public QObject
{
public:
    static FocusAnnouncer &instance()
    {
        static auto *announcer = new FocusAnnouncer;
        return *announcer;
    }

    void tell(const QWidget *window, const QString &text)
    {
        if (window != m_window)
            m_told.clear();
        m_window = window;
        m_told.append(text);
        m_expiry.start();
    }

private:
    FocusAnnouncer() : QObject(qApp)
    {
        m_expiry.setSingleShot(true);
        m_expiry.setInterval(0);
        connect(&m_expiry, &QTimer::timeout, this, [this] { m_told.clear(); });
        // Qt tells a reader of a focus move after this signal, so the description set here is
        // read with the move; setting it also makes the reader's copy of the old one stale.
        connect(qApp, &QApplication::focusChanged, this, &FocusAnnouncer::focusMoved);
    }

    void focusMoved(QWidget *, QWidget *now)
    {
        if (m_described)
            m_described->setAccessibleDescription(m_descriptionBefore);
        m_described = nullptr;
        if (m_told.isEmpty() || !now || now->window() != m_window)
            return;
        m_described = now;
        m_descriptionBefore = now->accessibleDescription();
        now->setAccessibleDescription(m_told.join(QStringLiteral(". ")) + QLatin1Char('.'));
        m_told.clear();
        m_expiry.stop();
    }

    QPointer<const QWidget> m_window;
    QStringList m_told;
    QTimer m_expiry;
    QPointer<QWidget> m_described;
    QString m_descriptionBefore;
};

// A caption is named by its text and labels the slider and the readout beside it.
class CaptionAccessible : public QAccessibleWidget
{
public:
    explicit CaptionAccessible(Label *caption) : QAccessibleWidget(caption, QAccessible::StaticText)
    { }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const Label *>(widget())->text();
        return QAccessibleWidget::text(kind);
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface *, QAccessible::Relation>> found;
        // Qt tells a relation from the other object's side: the slider is Labelled by this.
        if (match & QAccessible::Labelled)
            for (QWidget *labelled : static_cast<const Label *>(widget())->labelled())
                found.append(
                    {QAccessible::queryAccessibleInterface(labelled), QAccessible::Labelled});
        return found;
    }
};

// A readout reaches a reader as read-only text, named after its caption and labelled by it,
// whose text is the value the window shows. Captions and readouts are then never two objects of
// one role and one name, and a reader that reviews a readout hears its caption and its value.
class ReadoutAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ReadoutAccessible(Readout *readout)
        : QAccessibleWidget(readout, QAccessible::EditableText)
    {
        // The value a run ends on is heard with the focus move that ends it.
        QObject::connect(readout, &Readout::spokeAgain, readout, [readout] {
            const QString caption = readout->caption() ? readout->caption()->text() : QString();
            FocusAnnouncer::instance().tell(
                readout->window(), caption + QLatin1Char(' ') + heardForm(readout->text()).text);
        });
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return heard().text;
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        state.multiLine = false;
        return state;
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface *, QAccessible::Relation>> found;
        // From the caption's side: it is the Label of this readout.
        if ((match & QAccessible::Label) && readout()->caption())
            found.append(
                {QAccessible::queryAccessibleInterface(const_cast<Label *>(readout()->caption())),
                    QAccessible::Label});
        return found;
    }

    // Read-only text: no selection, no cursor to move.
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    // The text is the heard form of what is shown, each character where the screen shows it,
    // and filled out with spaces to as many characters as the readout has room for. A reader
    // that reviews the screen keeps the length a text had when the review began and reads
    // that much of it again (Orca 43's flat review does, whatever it is told of the change);
    // at a constant length, a number that has grown since is read in full.
    QString text(int startOffset, int endOffset) const override
    {
        const QString reviewedText = reviewed().text;
        if (endOffset < 0 || endOffset > reviewedText.size())
            endOffset = int(reviewedText.size());
        startOffset = std::clamp(startOffset, 0, endOffset);
        return reviewedText.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(reviewed().text.size()); }
    QRect characterRect(int reviewedOffset) const override
    {
        const HeardText reviewedText = reviewed();
        if (reviewedOffset < 0 || reviewedOffset >= reviewedText.text.size())
            return {};
        const QString shown = readout()->text();
        const int offset = reviewedText.shownIndex.at(reviewedOffset);
        const QFontMetrics metrics(readout()->font());
        const QRect box = readout()->textRect();
        // The filling stands after the text, a space's width each.
        const int x = box.left()
            + metrics.horizontalAdvance(offset < 0 ? shown : shown.left(offset))
            + (offset < 0 ? (reviewedOffset - int(shown.size())) : 0)
                * metrics.horizontalAdvance(QLatin1Char(' '));
        const int width = metrics.horizontalAdvance(offset < 0 ? QChar(' ') : shown.at(offset));
        const QRect local(x, box.top(), width, metrics.height());
        return QRect(readout()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const int count = characterCount();
        for (int offset = 0; offset < count; ++offset)
            if (characterRect(offset).contains(point))
                return offset;
        return -1;
    }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    const Readout *readout() const { return static_cast<const Readout *>(widget()); }
    HeardText heard() const { return heardForm(readout()->text()); }
    HeardText reviewed() const
    {
        HeardText text = heard();
        const QFontMetrics metrics(readout()->font());
        const int room = readout()->textRect().width()
            / std::max(1, metrics.horizontalAdvance(QLatin1Char('0')));
        while (text.text.size() < room) {
            text.text.append(QLatin1Char(' '));
            text.shownIndex.append(-1);
        }
        return text;
    }
};

// A slider tells and takes its value in the unit its readout shows (degrees, tenths,
// hundredths, time units), and takes none while it is disabled. A value set through it lands
// on the nearest position as one committed change, as a key press makes.
class SliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit SliderAccessible(ScrollBar *bar) : QAccessibleWidget(bar, QAccessible::ScrollBar) { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
#ifdef ROTELIA_ATSPI_VALUE_TEXT
        // Asked by a reader's bridge: it is up, and the value text can be served beside it.
        serveValueTexts(&valueText);
#endif
        return QAccessibleWidget::state();
    }

    /// the value as the slider's readout shows it ("2,5", "0,07", "1000"), for a reader to say
    static QString valueText(QObject *object)
    {
        const auto *bar = qobject_cast<const ScrollBar *>(object);
        if (!bar)
            return {};
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return locale.toString(bar->shownValue(), 'g', QLocale::FloatingPointShortest);
    }

    QVariant currentValue() const override
    {
        return bar()->shownValue();
    }
    QVariant maximumValue() const override
    {
        return bar()->maximum() / divisor();
    }
    QVariant minimumValue() const override
    {
        return bar()->minimum() / divisor();
    }
    QVariant minimumStepSize() const override
    {
        return bar()->singleStep() / divisor();
    }

    void setCurrentValue(const QVariant &value) override
    {
        bool ok = false;
        const double wanted = value.toDouble(&ok);
        if (!ok || !std::isfinite(wanted) || !bar()->isEnabled())
            return;
        const double position = std::clamp(
            std::round(wanted * divisor()), double(bar()->minimum()), double(bar()->maximum()));
        bar()->setValue(int(position));
    }

private:
    ScrollBar *bar() const
    {
        return static_cast<ScrollBar *>(widget());
    }
    double divisor() const
    {
        return bar()->valueDivisor();
    }
};

QAccessibleInterface *accessibleFor(const QString &className, QObject *object)
{
    const QByteArray name = className.toLatin1();
    if (name == FormWindow::staticMetaObject.className())
        return new WindowAccessible(static_cast<FormWindow *>(object));
    if (name == Readout::staticMetaObject.className())
        return new ReadoutAccessible(static_cast<Readout *>(object));
    if (name == Label::staticMetaObject.className())
        return new CaptionAccessible(static_cast<Label *>(object));
    if (name == ScrollBar::staticMetaObject.className())
        return new SliderAccessible(static_cast<ScrollBar *>(object));
    if (name == PictureBox::staticMetaObject.className())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

void enableAccessibility()
{
    static const bool installed = (QAccessible::installFactory(accessibleFor), true);
    Q_UNUSED(installed);
}

} // namespace platform
