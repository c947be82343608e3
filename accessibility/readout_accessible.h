#pragma once

#include "focus_announcer.h"
#include "heard_text.h"

#include "controls/caption.h"
#include "controls/readout.h"

#include <QAccessibleWidget>
#include <QFontMetrics>

#include <algorithm>

namespace accessibility {

// A readout reaches a reader as read-only text, named after its caption and labelled by it,
// whose text is the value the window shows. Captions and readouts are then never two objects of
// one role and one name, and a reader that reviews a readout hears its caption and its value.
class ReadoutAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ReadoutAccessible(controls::Readout *readout)
        : QAccessibleWidget(readout, QAccessible::EditableText)
    {
        // The value a run ends on is heard with the focus move that ends it.
        QObject::connect(readout, &controls::Readout::spokeAgain, readout, [readout] {
            const QString value = heardForm(readout->text()).text;
            const QString caption = readout->caption() ? readout->caption()->text() : QString();
            const QString told = readout->toldAs().isEmpty() ? caption + QLatin1Char(' ') + value
                                                             : readout->toldAs().arg(value);
            // A newer value of the same readout replaces one not yet heard.
            FocusAnnouncer::instance().tell(readout->window(), told, readout->objectName());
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
            found.append({QAccessible::queryAccessibleInterface(
                              const_cast<controls::Caption *>(readout()->caption())),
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
    const controls::Readout *readout() const
    {
        return static_cast<const controls::Readout *>(widget());
    }
    HeardText heard() const { return heardForm(readout()->text()); }
    HeardText reviewed() const
    {
        const QFontMetrics metrics(readout()->font());
        const int room = readout()->textRect().width()
            / std::max(1, metrics.horizontalAdvance(QLatin1Char('0')));
        return filledTo(heard(), room);
    }
};

} // namespace accessibility
