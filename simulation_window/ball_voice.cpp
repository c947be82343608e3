#include "ball_voice.h"

#include "controls/picture_box.h"

#include <QKeyEvent>

#include <algorithm>
#include <cmath>

namespace {

// At least this long between two places a ball tells by itself.
constexpr qint64 shortestPauseMs = 2000;
// About how long a reader takes to say a character at its usual pace (espeak-ng's 175 words a
// minute, in Spanish).
constexpr qint64 speakingMsPerCharacter = 75;

} // namespace

BallVoice::BallVoice(controls::PictureBox *ball, model::Body body, const run::Run &run)
    : QObject(ball), m_ball(ball), m_body(body), m_run(run)
{
    m_ball->setDescriber([this] { return ball_place::told(place()); });
    m_ball->installEventFilter(this);
    m_due.setSingleShot(true);
    connect(&m_due, &QTimer::timeout, this, &BallVoice::tellAgainWhenDue);
    connect(&run, &run::Run::ticked, this, &BallVoice::ticked);
    m_sinceHeard.start();
}

void BallVoice::standsAt(int degrees)
{
    m_displacement = m_startDisplacement = degrees;
}

void BallVoice::ticked(const run::Tick &tick)
{
    m_displacement = tick.body(m_body).displacement;
    if (tick.step == 0)
        m_startDisplacement = m_displacement;
    if (speaks() && hourMark() != m_hourHeard)
        tellAgainWhenDue();
}

ball_place::Place BallVoice::place() const
{
    ball_place::Place place {m_displacement, m_startDisplacement, std::nullopt};
    if (m_run.isRunning()) {
        const run::BodySettings settings = m_run.bodySettings(m_body);
        place.motion = settings.acceleration > 0 ? ball_place::Motion::SpeedingUp
            : settings.velocity > 0              ? ball_place::Motion::Steady
                                                 : ball_place::Motion::Still;
    }
    return place;
}

// The last hour mark the ball has reached: 0 from 0 to 30 degrees, 1 from 30 ...
int BallVoice::hourMark() const
{
    return int(std::floor(m_displacement / 30));
}

bool BallVoice::speaks() const
{
    return m_ball->hasFocus() && m_ball->window()->isActiveWindow();
}

void BallVoice::tell(const QString &text)
{
    m_due.stop();
    heardSaying(text);
    m_ball->tellDescription(text);
}

// Told by itself, the place waits for the last one to have been said; when the wait is over,
// the place told is the one the ball has then.
void BallVoice::tellAgainWhenDue()
{
    if (!speaks() || !m_run.isRunning() || hourMark() == m_hourHeard)
        return;
    const qint64 wait = m_heardFor - m_sinceHeard.elapsed();
    if (wait > 0) {
        if (!m_due.isActive())
            m_due.start(int(wait));
        return;
    }
    tell(ball_place::toldAgain(place()));
}

void BallVoice::heardSaying(const QString &text)
{
    m_hourHeard = hourMark();
    m_sinceHeard.restart();
    m_heardFor = std::max(shortestPauseMs, speakingMsPerCharacter * text.size());
}

bool BallVoice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_ball)
        return false;
    if (event->type() == QEvent::FocusIn) {
        // The focus move is heard with the ball's name and its whole place.
        heardSaying(m_ball->accessibleName() + QLatin1Char(' ') + ball_place::told(place()));
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool asks = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return
            || key->key() == Qt::Key_Enter;
        if (asks && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (!key->isAutoRepeat())
                tell(ball_place::told(place()));
            return true;
        }
    }
    return false;
}
