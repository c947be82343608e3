#include "simulation_window/ball_place_text.h"

#include "model/clock_face.h"

namespace ball_place {

namespace {

// "la 1" and "las 2": one o'clock is singular in Spanish.
QString hour(int h)
{
    return (h == 1 ? QStringLiteral("la ") : QStringLiteral("las ")) + QString::number(h);
}

QString counted(int n, const char *one, const char *many)
{
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(n == 1 ? one : many);
}

QString motionWords(Motion motion)
{
    switch (motion) {
    case Motion::Still:
        return QStringLiteral("quieta");
    case Motion::Steady:
        return QStringLiteral("gira en sentido antihorario a velocidad constante");
    case Motion::SpeedingUp:
        return QString::fromUtf8("gira en sentido antihorario, cada vez más rápido");
    }
    return {};
}

QString turnsWords(const Place &place)
{
    return counted(
        model::turnsCompleted(place.startDisplacement, place.displacement), "vuelta", "vueltas");
}

} // namespace

QString clockPosition(int degreesWithinTurn)
{
    const int before = model::clockHourBefore(degreesWithinTurn);
    if (model::isOnTheHour(degreesWithinTurn))
        return (before == 1 ? QStringLiteral("a la ") : QStringLiteral("a las "))
            + QString::number(before);
    const int after = before == 12 ? 1 : before + 1;
    return QStringLiteral("entre ") + hour(before) + QStringLiteral(" y ") + hour(after);
}

QString told(const Place &place)
{
    const int degrees = model::degreesWithinTurn(place.displacement);
    QString text = clockPosition(degrees) + QStringLiteral(", ")
        + counted(degrees, "grado", "grados") + QStringLiteral(", ") + turnsWords(place);
    if (place.motion)
        text += QStringLiteral(", ") + motionWords(*place.motion);
    return text;
}

QString toldAgain(const Place &place)
{
    return clockPosition(model::degreesWithinTurn(place.displacement)) + QStringLiteral(", ")
        + turnsWords(place);
}

} // namespace ball_place
