#pragma once

#include "simulation_window/ball_place_text.h"

#include "controls/forward.h"
#include "run/run.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <optional>

// What a ball tells a screen reader of where it is. Its description is its whole place, asked
// afresh whenever a reader asks (the focus reaching it, a reader's "where am I"); Space or
// Enter on it tells the place at once. How it moves is told with the first place of a run, and
// again whenever the reader asks where it is ("where am I"), not with every place.
// While it has the focus during a run, it tells its place again when it reaches another hour of
// the clock, but never before the reader is done with what it said last (its echo of the key
// and its word for a picture counted) and never more often than every 2 seconds; the place told
// then is the one the model gives for the moment it will be heard, not the one drawn. Where the
// ball turns more than an hour of the clock in the time its hour takes to say, no place would
// be true when heard: how often it turns is told instead.
class BallVoice final : public QObject
{
    Q_OBJECT

public:
    BallVoice(controls::PictureBox *ball, model::Body body, const run::Run &run);

    /// degrees; the ball was put where its angle slider says, where the next run starts
    void standsAt(int degrees);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// the place told when asked: the one drawn, with how it moves where that is to be told
    QString askedFor(bool withMotion);
    void ticked(const run::Tick &tick);
    bool speaks() const;
    /// the text told again at a new hour: where the model has the ball when it is heard
    QString toldAgainNow() const;
    void tellAgainWhenDue();
    void tellAsked(const QString &text, qint64 readersWordsMs);
    void toldAsked(const QString &text, qint64 readersWordsMs);
    /// the reader is busy saying the text after its own words for that long
    void readerCutShort();
    void heardSaying(const QString &text, qint64 readersWordsMs);
    std::optional<ball_place::Motion> motion() const;
    /// degrees, accumulated; where the model has the ball that long after the tick shown
    double displacementIn(qint64 ms) const;
    /// degrees per time unit, that long after the tick shown
    double velocityIn(qint64 ms) const;
    /// the ball turns more than an hour of the clock in the time its hour takes to say
    bool tooFastToTell(double degreesPerTimeUnit) const;

    controls::PictureBox *m_ball;
    model::Body m_body;
    const run::Run &m_run;
    double m_displacement = 0;
    /// time units; the time of the tick shown
    double m_time = 0;
    /// how the ball moves was told in the run going on
    bool m_motionTold = false;
    QElapsedTimer m_clock;
    /// ms on m_clock: when the focus last reached the ball, and whether the reader echoed a key
    qint64 m_arrivedAt = -1;
    bool m_arrivedByKey = false;
    bool m_motionOnArrival = false;
    /// ms on m_clock: when the reader will be done with what the ball told last
    qint64 m_busyUntil = 0;
    qint64 m_toldAt = -1;
    QString m_toldAgain;
    int m_hourToldAgain = 0;
    QTimer m_due;
};
