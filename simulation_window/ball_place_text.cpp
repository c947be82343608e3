#include "simulation_window/ball_place_text.h"

#include "display/number_forms.h"
#include "model/clock_face.h"

#include <QCoreApplication>

#include <cmath>

namespace ball_place {

namespace {

QString translated(const char *text, const char *comment = nullptr)
{
    return QCoreApplication::translate("ball_place", text, comment);
}

QString degreesWords(int degrees)
{
    return degrees == 1 ? translated("1 grado") : translated("%1 grados").arg(degrees);
}

QString turnsWords(const Place &place)
{
    const int turns = model::turnsCompleted(0, place.displacement);
    return turns == 1 ? translated("1 vuelta") : translated("%1 vueltas").arg(turns);
}

QString motionWords(Motion motion)
{
    switch (motion) {
    case Motion::Still:
        return translated("quieta");
    case Motion::Steady:
        return translated("gira en sentido antihorario a velocidad constante");
    case Motion::SpeedingUp:
        return translated("gira en sentido antihorario, cada vez más rápido");
    }
    return {};
}

QString withMotion(const QString &text, std::optional<Motion> motion)
{
    //: A ball's place, then how it moves
    return motion ? translated("%1, %2").arg(text, motionWords(*motion)) : text;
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

// One o'clock is singular in Spanish; each phrase is whole, for a language to say its own way.
QString clockPosition(int degreesWithinTurn)
{
    const int before = model::clockHourBefore(degreesWithinTurn);
    //: Where a clock's hand points: exactly at an hour
    if (model::isOnTheHour(degreesWithinTurn))
        return before == 1 ? translated("a la 1") : translated("a las %1").arg(before);
    //: Where a clock's hand points: between two hours, the earlier one first
    if (before == 1)
        return translated("entre la 1 y las 2");
    if (before == 12)
        return translated("entre las 12 y la 1");
    return translated("entre las %1 y las %2").arg(before).arg(before + 1);
}

QString told(const Place &place)
{
    const int degrees = model::degreesWithinTurn(place.displacement);
    //: A ball's whole place: the clock's hour, the degrees within the turn, the turns
    return withMotion(translated("%1, %2, %3")
                          .arg(clockPosition(degrees), degreesWords(degrees), turnsWords(place)),
        place.motion);
}

QString toldAgain(const Place &place)
{
    //: A ball's place told again while it goes on: the clock's hour, then the turns
    return withMotion(
        translated("%1, %2").arg(
            clockPosition(model::degreesWithinTurn(place.displacement)), turnsWords(place)),
        place.motion);
}

QString turnRate(double degreesPerTimeUnit, std::optional<Motion> motion)
{
    //: How a ball turns where it turns too fast to tell its place; %1 is in time units
    return withMotion(translated("da una vuelta cada %1 unidades de tiempo")
                          .arg(roughly(360 / degreesPerTimeUnit)),
        motion);
}

} // namespace ball_place
