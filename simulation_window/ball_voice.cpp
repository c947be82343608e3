#include "ball_voice.h"

#include "controls/picture_box.h"
#include "model/kinematics.h"
#include "model/settings.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>

namespace {

// At least this long between two places a ball tells by itself.
constexpr qint64 shortestPauseMs = 2000;
// What a reader says around what a ball tells, as espeak-ng at its usual pace says it through
// speech-dispatcher (tests/desktop/test_orca_balls.py hears it): Orca's echo of the key that
// asked ("tab" 0.6 s, "espacio" 0.8 s, "intro" 0.6 s) and its word for a picture after the
// ball's name ("imagen" 0.8 s).
constexpr qint64 keyEchoMs = 800;
constexpr qint64 roleWordMs = 800;
// From a place told to the reader's first word of it.
constexpr qint64 readerLatencyMs = 150;
// How long the words of an hour take to say, the first of a place: "entre las 11 y las 12"
// 1.7 s, "entre las 2 y las 3" 1.6 s. A place told again is for the moment half of them are said.
constexpr qint64 hourWordsMs = 1600;
// A focus move is described by the reader within this long; a description asked later is a
// reader's "where am I".
constexpr qint64 arrivalMs = 1500;
// A place is true when heard where the ball turns less than an hour of the clock meanwhile.
constexpr double hourDegrees = 30;

// How long espeak-ng takes to say a text at its usual pace, fitted to what it takes for the
// places and turn rates a ball tells (within half a second): a moment to start, every letter
// or space, every number and every digit after its first (a number is said in words), every
// pause of a comma or a full stop.
qint64 speakingMs(const QString &text)
{
    qint64 ms = 270;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isDigit())
            ms += i > 0 && text.at(i - 1).isDigit() ? 237 : 145;
        else if (c == QLatin1Char(',') || c == QLatin1Char('.'))
            ms += 317;
        else
            ms += 58;
    }
    return ms;
}

// What the reader is taken to be busy with: a little more than it takes, so that a place told
// again never waits behind the last.
qint64 busyMs(const QString &text)
{
    return speakingMs(text) * 23 / 20;
}

} // namespace

BallVoice::BallVoice(controls::PictureBox *ball, model::Body body, const run::Run &run)
    : QObject(ball), m_ball(ball), m_body(body), m_run(run)
{
    m_ball->setDescriber([this] {
        const bool arriving = m_arrivedAt >= 0 && m_clock.elapsed() - m_arrivedAt < arrivalMs;
        if (arriving)
            return askedFor(m_motionOnArrival);
        // A reader's "where am I": its echo, the ball's name and role, then this.
        const QString text = askedFor(true);
        heardSaying(text, keyEchoMs + busyMs(m_ball->accessibleName()) + roleWordMs);
        return text;
    });
    m_ball->installEventFilter(this);
    m_due.setSingleShot(true);
    connect(&m_due, &QTimer::timeout, this, &BallVoice::tellAgainWhenDue);
    connect(&run, &run::Run::ticked, this, &BallVoice::ticked);
    m_clock.start();
}

void BallVoice::standsAt(int degrees)
{
    m_displacement = degrees;
}

std::optional<ball_place::Motion> BallVoice::motion() const
{
    if (!m_run.isRunning())
        return std::nullopt;
    const run::BodySettings settings = m_run.bodySettings(m_body);
    return settings.acceleration > 0 ? ball_place::Motion::SpeedingUp
        : settings.velocity > 0      ? ball_place::Motion::Steady
                                     : ball_place::Motion::Still;
}

double BallVoice::displacementIn(qint64 ms) const
{
    if (!m_run.isRunning())
        return m_displacement;
    const run::BodySettings s = m_run.bodySettings(m_body);
    const double t = std::min(
        m_time + double(ms) / model::tickMilliseconds * model::timeStep, double(m_run.finalTime()));
    return model::displacementValue(s.angle, s.velocity, s.acceleration, std::max(t, m_time));
}

double BallVoice::velocityIn(qint64 ms) const
{
    if (!m_run.isRunning())
        return 0;
    const run::BodySettings s = m_run.bodySettings(m_body);
    const double t = m_time + double(ms) / model::tickMilliseconds * model::timeStep;
    return model::angularVelocity(s.velocity, s.acceleration, t);
}

// Time units go by at a step a tick while the run goes on. A place's hour is what tells where
// the ball is, and the first thing said: a place is true when heard where the ball turns less
// than an hour of the clock while its hour is said.
bool BallVoice::tooFastToTell(double degreesPerTimeUnit) const
{
    const double timeUnitsPerSecond = 1000.0 / model::tickMilliseconds * model::timeStep;
    return degreesPerTimeUnit * timeUnitsPerSecond * hourWordsMs / 1000.0 > hourDegrees;
}

QString BallVoice::askedFor(bool withMotion)
{
    const std::optional<ball_place::Motion> moves = withMotion ? motion() : std::nullopt;
    if (moves)
        m_motionTold = true;
    const double velocity = velocityIn(0);
    return tooFastToTell(velocity) ? ball_place::turnRate(velocity, moves)
                                   : ball_place::told({m_displacement, moves});
}

void BallVoice::ticked(const run::Tick &tick)
{
    m_displacement = tick.body(m_body).displacement;
    m_time = tick.time;
    if (tick.step == 0) {
        m_motionTold = false;
        m_toldAgain.clear();
        m_hourToldAgain = int(std::floor(m_displacement / hourDegrees));
    }
    if (speaks())
        tellAgainWhenDue();
}

bool BallVoice::speaks() const
{
    return m_ball->hasFocus() && m_ball->window()->isActiveWindow();
}

QString BallVoice::toldAgainNow() const
{
    const qint64 heardIn = readerLatencyMs + hourWordsMs / 2;
    const std::optional<ball_place::Motion> moves = m_motionTold ? std::nullopt : motion();
    const double displacement = displacementIn(heardIn);
    const double velocity = velocityIn(heardIn);
    return tooFastToTell(velocity) ? ball_place::turnRate(velocity, moves)
                                   : ball_place::toldAgain({displacement, moves});
}

// Told by itself, the place waits for the reader to be done with the last one and for the
// pause after it; when the wait is over, the place told is the one of that moment.
void BallVoice::tellAgainWhenDue()
{
    if (!speaks() || !m_run.isRunning())
        return;
    const int hour
        = int(std::floor(displacementIn(readerLatencyMs + hourWordsMs / 2) / hourDegrees));
    // A place is told at a new hour; a turn rate where it has changed. The text is made only
    // at a new hour, not at every tick.
    if (hour == m_hourToldAgain)
        return;
    const QString text = toldAgainNow();
    if (text == m_toldAgain)
        return;
    const qint64 now = m_clock.elapsed();
    const qint64 due = std::max(m_busyUntil, m_toldAt < 0 ? 0 : m_toldAt + shortestPauseMs);
    if (now < due) {
        if (!m_due.isActive())
            m_due.start(int(due - now));
        return;
    }
    if (!m_motionTold && motion())
        m_motionTold = true;
    m_hourToldAgain = hour;
    m_toldAgain = text;
    m_toldAt = now;
    heardSaying(text, readerLatencyMs);
    m_ball->tellDescription(text);
}

void BallVoice::tellAsked(const QString &text, qint64 readersWordsMs)
{
    m_due.stop();
    toldAsked(text, readersWordsMs);
    m_ball->tellDescription(text);
}

// What was asked for is told again only once the ball has reached another hour.
void BallVoice::toldAsked(const QString &text, qint64 readersWordsMs)
{
    m_toldAt = m_clock.elapsed();
    m_toldAgain = text;
    m_hourToldAgain = int(std::floor(m_displacement / hourDegrees));
    heardSaying(text, readersWordsMs);
}

// A reader stops saying what it was saying at a key, and says what the key brings: a place
// asked for by a key is heard at once, and what was told before it no longer holds up the next.
void BallVoice::readerCutShort()
{
    m_busyUntil = m_clock.elapsed();
}

void BallVoice::heardSaying(const QString &text, qint64 readersWordsMs)
{
    m_busyUntil = std::max(m_busyUntil, m_clock.elapsed() + readersWordsMs + busyMs(text));
}

bool BallVoice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_ball)
        return false;
    if (event->type() == QEvent::FocusIn) {
        // The focus move is heard with the key's echo (Shift+Tab has none), the ball's name and
        // role, then its place, which tells how it moves the first time in a run.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        m_arrivedAt = m_clock.elapsed();
        m_arrivedByKey = reason == Qt::TabFocusReason;
        m_motionOnArrival = !m_motionTold;
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            readerCutShort();
        toldAsked(askedFor(m_motionOnArrival),
            (m_arrivedByKey ? keyEchoMs : 0) + busyMs(m_ball->accessibleName()) + roleWordMs);
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool asks = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return
            || key->key() == Qt::Key_Enter;
        if (asks && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (!key->isAutoRepeat()) {
                readerCutShort();
                tellAsked(askedFor(!m_motionTold), keyEchoMs);
            }
            return true;
        }
    }
    return false;
}
