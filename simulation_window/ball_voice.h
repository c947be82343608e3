#pragma once

#include "simulation_window/ball_place_text.h"

#include "controls/forward.h"
#include "run/run.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// What a ball tells a screen reader of where it is. Its description is its whole place, asked
// afresh whenever a reader asks (the focus reaching it, a reader's "where am I"); Space or
// Enter on it tells the place at once. While it has the focus during a run, it tells its place
// again when it reaches another hour of the clock, but not before the last one had time to be
// said and never more often than every 2 seconds: a reader queues what it is told, so a place
// held back is replaced by the newest, never said late. The place is the model's at the tick
// being shown, where the ball is drawn.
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
    void ticked(const run::Tick &tick);
    ball_place::Place place() const;
    int hourMark() const;
    bool speaks() const;
    void tell(const QString &text);
    void tellAgainWhenDue();
    void heardSaying(const QString &text);

    controls::PictureBox *m_ball;
    model::Body m_body;
    const run::Run &m_run;
    double m_displacement = 0;
    double m_startDisplacement = 0;
    int m_hourHeard = 0;
    QElapsedTimer m_sinceHeard;
    qint64 m_heardFor = 0;
    QTimer m_due;
};
