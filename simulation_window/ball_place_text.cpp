#include "simulation_window/ball_place_text.h"

#include "display/number_forms.h"
#include "model/clock_face.h"

#include <QCoreApplication>

#include <cmath>

namespace ball_place {

namespace {

// Each hour is a phrase of its own, so that each language says it its own way ("a la 1" and
// "a las 2" in Spanish, "at one o'clock" in English), in words where a reader would say the
// digits badly.
constexpr const char *onTheHour[12] = {
    //: where a ball is, as a clock's hand would point at it: on the hour
    QT_TRANSLATE_NOOP("ball_place", "a la 1"),
    QT_TRANSLATE_NOOP("ball_place", "a las 2"),
    QT_TRANSLATE_NOOP("ball_place", "a las 3"),
    QT_TRANSLATE_NOOP("ball_place", "a las 4"),
    QT_TRANSLATE_NOOP("ball_place", "a las 5"),
    QT_TRANSLATE_NOOP("ball_place", "a las 6"),
    QT_TRANSLATE_NOOP("ball_place", "a las 7"),
    QT_TRANSLATE_NOOP("ball_place", "a las 8"),
    QT_TRANSLATE_NOOP("ball_place", "a las 9"),
    QT_TRANSLATE_NOOP("ball_place", "a las 10"),
    QT_TRANSLATE_NOOP("ball_place", "a las 11"),
    QT_TRANSLATE_NOOP("ball_place", "a las 12"),
};

/// each text: between that hour and the next
constexpr const char *betweenHours[12] = {
    //: where a ball is, as a clock's hand would point at it: between two hours
    QT_TRANSLATE_NOOP("ball_place", "entre la 1 y las 2"),
    QT_TRANSLATE_NOOP("ball_place", "entre las 2 y las 3"),
    QT_TRANSLATE_NOOP("ball_place", "entre las 3 y las 4"),
    QT_TRANSLATE_NOOP("ball_place", "entre las 4 y las 5"),
    QT_TRANSLATE_NOOP("ball_place", "entre las 5 y las 6"),
    QT_TRANSLATE_NOOP("ball_place", "entre las 6 y las 7"),
    QT_TRANSLATE_NOOP("ball_place", "entre las 7 y las 8"),
    QT_TRANSLATE_NOOP("ball_place", "entre las 8 y las 9"),
    QT_TRANSLATE_NOOP("ball_place", "entre las 9 y las 10"),
    QT_TRANSLATE_NOOP("ball_place", "entre las 10 y las 11"),
    QT_TRANSLATE_NOOP("ball_place", "entre las 11 y las 12"),
    QT_TRANSLATE_NOOP("ball_place", "entre las 12 y la 1"),
};

QString translated(const char *text)
{
    return QCoreApplication::translate("ball_place", text);
}

QString degreesWords(int degrees)
{
    //: %1: the angle within the turn, a whole number
    return degrees == 1 ? QCoreApplication::translate("ball_place", "%1 grado").arg(degrees)
                        : QCoreApplication::translate("ball_place", "%1 grados").arg(degrees);
}

QString turnsWords(const Place &place)
{
    const int turns = model::turnsCompleted(0, place.displacement);
    //: %1: the whole turns the readout's angle holds, a whole number
    return turns == 1 ? QCoreApplication::translate("ball_place", "%1 vuelta").arg(turns)
                      : QCoreApplication::translate("ball_place", "%1 vueltas").arg(turns);
}

QString motionWords(Motion motion)
{
    switch (motion) {
    case Motion::Still:
        //: how a ball moves: it does not
        return QCoreApplication::translate("ball_place", "quieta");
    case Motion::Steady:
        return QCoreApplication::translate(
            "ball_place", "gira en sentido antihorario a velocidad constante");
    case Motion::SpeedingUp:
        return QCoreApplication::translate(
            "ball_place", "gira en sentido antihorario, cada vez más rápido");
    }
    return {};
}

QString withMotion(const QString &text, std::optional<Motion> motion)
{
    //: two parts of a ball's place, as a list: where it is (the clock's hour, or how often it
    //: turns) and how it moves; or, heard again during a run, the clock's hour and the turns
    return motion
        ? QCoreApplication::translate("ball_place", "%1, %2").arg(text, motionWords(*motion))
        : text;
}

/// two significant digits, as one says a rate: "36", "1,2", "0,33"
QString roughly(double value)
{
    if (value <= 0)
        return display::generalForm(0);
    const double scale = std::pow(10.0, 1 - std::floor(std::log10(value)));
    return display::generalForm(std::round(value * scale) / scale);
}

} // namespace

QString clockPosition(int degreesWithinTurn)
{
    const int before = model::clockHourBefore(degreesWithinTurn);
    return translated(
        model::isOnTheHour(degreesWithinTurn) ? onTheHour[before - 1] : betweenHours[before - 1]);
}

QString told(const Place &place)
{
    const int degrees = model::degreesWithinTurn(place.displacement);
    if (!place.motion)
        //: a ball's place: %1 the clock's hour, %2 the degrees, %3 the turns
        return QCoreApplication::translate("ball_place", "%1, %2, %3")
            .arg(clockPosition(degrees), degreesWords(degrees), turnsWords(place));
    //: a ball's place during a run: %1 the clock's hour, %2 the degrees, %3 the turns, %4 how
    //: it moves
    return QCoreApplication::translate("ball_place", "%1, %2, %3, %4")
        .arg(clockPosition(degrees), degreesWords(degrees), turnsWords(place),
            motionWords(*place.motion));
}

QString toldAgain(const Place &place)
{
    return withMotion(
        QCoreApplication::translate("ball_place", "%1, %2")
            .arg(clockPosition(model::degreesWithinTurn(place.displacement)), turnsWords(place)),
        place.motion);
}

QString turnRate(double degreesPerTimeUnit, std::optional<Motion> motion)
{
    //: how a ball turns where it turns too fast to tell its place: %1 a number of time units
    return withMotion(
        QCoreApplication::translate("ball_place", "da una vuelta cada %1 unidades de tiempo")
            .arg(roughly(360 / degreesPerTimeUnit)),
        motion);
}

} // namespace ball_place
