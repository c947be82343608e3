#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

// Steps taken on the modal windows of the program as each comes up, one step to a window, as a
// student answers them: a file dialog given a name and Enter, a message box read and one of its
// buttons pressed. Whatever came up where another kind of window was expected is noted.
class ModalSteps : public QObject
{
public:
    using Step = std::function<void(QWidget *)>;

    explicit ModalSteps(QList<Step> steps) : m_steps(std::move(steps))
    {
        m_poll.setInterval(5);
        connect(&m_poll, &QTimer::timeout, this, &ModalSteps::poll);
        m_poll.start();
    }

    bool allTaken() const { return m_steps.isEmpty(); }
    QStringList problems;

    /// the file dialog: its folder noted, the name typed into it and Enter pressed
    static Step typeName(const QString &path, QString *folderShown = nullptr)
    {
        return [path, folderShown](QWidget *window) {
            auto *dialog = qobject_cast<QFileDialog *>(window);
            if (!dialog || !dialog->findChild<QLineEdit *>())
                return;
            if (folderShown)
                *folderShown = dialog->directory().absolutePath();
            dialog->findChild<QLineEdit *>()->setText(path);
            QTest::keyClick(dialog->findChild<QLineEdit *>(), Qt::Key_Return);
        };
    }

    /// the file dialog, its folder noted, closed with Esc
    static Step giveUp(QString *folderShown = nullptr)
    {
        return [folderShown](QWidget *window) {
            if (folderShown)
                if (auto *dialog = qobject_cast<QFileDialog *>(window))
                    *folderShown = dialog->directory().absolutePath();
            QTest::keyClick(window, Qt::Key_Escape);
        };
    }

    /// a message box: its text noted, the button of that text pressed
    static Step answer(const QString &button, QString *told = nullptr)
    {
        return [button, told](QWidget *window) {
            auto *box = qobject_cast<QMessageBox *>(window);
            if (!box)
                return;
            if (told)
                *told = box->text();
            for (QAbstractButton *each : box->buttons()) {
                if (each->text().remove('&') == button) {
                    each->click();
                    return;
                }
            }
            box->reject();
        };
    }

private:
    void poll()
    {
        QWidget *window = QApplication::activeModalWidget();
        // The window a step was taken on may stay open under another that it opened.
        if (!window || (window == m_lastWindow && m_lastWindow->isVisible()))
            return;
        m_lastWindow = window;
        const QString kind = QLatin1String(window->metaObject()->className());
        if (m_steps.isEmpty()) {
            const auto *box = qobject_cast<QMessageBox *>(window);
            problems.append(QStringLiteral("a %1 came up unasked: %2")
                                .arg(kind, box ? box->text() : window->windowTitle()));
            closeModal(window);
            return;
        }
        // Taken from the event loop, not from the poll: a step may open a window of its own,
        // whose loop the poll must go on in.
        QMetaObject::invokeMethod(
            this,
            [this, step = m_steps.takeFirst(), window = QPointer<QWidget>(window), kind] {
                if (!window)
                    return;
                step(window);
                if (window && window->isVisible() && QApplication::activeModalWidget() == window) {
                    problems.append(QStringLiteral("a %1 was left open").arg(kind));
                    closeModal(window);
                }
            },
            Qt::QueuedConnection);
    }

    static void closeModal(QWidget *window)
    {
        if (auto *dialog = qobject_cast<QDialog *>(window))
            dialog->reject();
        else
            window->close();
    }

    QList<Step> m_steps;
    QTimer m_poll;
    QPointer<QWidget> m_lastWindow;
};
