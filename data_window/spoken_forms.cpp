#include "spoken_forms.h"

#include "display/number_forms.h"

#include <QCoreApplication>
#include <QLocale>

using run_data::Column;

namespace spoken {

namespace {

QString translated(const char *text, const char *comment = nullptr)
{
    return QCoreApplication::translate("DataWindow", text, comment);
}

QString shown(const run_data::Sample &sample, Column column)
{
    return run_data::shownValue(sample, column, QLocale());
}

/// the number as the table writes it, without the zeros that end its decimals: "12,5", "4"
QString withoutEndingZeros(const run_data::Sample &sample, Column column)
{
    const QLocale locale;
    return display::generalForm(locale.toDouble(shown(sample, column)), locale);
}

QString time(const run_data::Sample &sample)
{
    return withoutEndingZeros(sample, Column::Time);
}

QString faster(double one, double two)
{
    if (one == two)
        return translated("Los dos cuerpos terminan igual.");
    return one > two ? translated("Crece más rápido el cuerpo 1.")
                     : translated("Crece más rápido el cuerpo 2.");
}

} // namespace

QString columnHeader(Column column)
{
    switch (column) {
    case Column::Time:
        return translated("Tiempo");
    case Column::Angle1:
        //: A column's header as a screen reader says it
        return translated("Ángulo 1 en grados");
    case Column::Velocity1:
        return translated("Velocidad angular 1 en grados por unidad de tiempo");
    case Column::Angle2:
        return translated("Ángulo 2 en grados");
    case Column::Velocity2:
        return translated("Velocidad angular 2 en grados por unidad de tiempo");
    }
    return {};
}

QString cell(const run_data::Sample &sample, Column column)
{
    const QString value = shown(sample, column);
    switch (column) {
    case Column::Time:
        //: A cell of the table as a screen reader says it, with its column's name first
        return translated("tiempo %1").arg(value);
    case Column::Angle1:
        return translated("ángulo 1 %1").arg(value);
    case Column::Velocity1:
        return translated("velocidad 1 %1").arg(value);
    case Column::Angle2:
        return translated("ángulo 2 %1").arg(value);
    case Column::Velocity2:
        return translated("velocidad 2 %1").arg(value);
    }
    return {};
}

QString rowHeader(const run_data::Sample &sample)
{
    //: The header of a row of the table as a screen reader says it: the row's time
    return translated("tiempo %1").arg(shown(sample, Column::Time));
}

QString cursorValue(const run_data::Sample &sample)
{
    //: The time cursor's value as a screen reader says it: the time, the angles of bodies 1
    //: and 2 in degrees, then their angular velocities
    return translated("Tiempo %1, ángulos %2 y %3 grados, velocidades %4 y %5")
        .arg(time(sample), withoutEndingZeros(sample, Column::Angle1),
            withoutEndingZeros(sample, Column::Angle2),
            withoutEndingZeros(sample, Column::Velocity1),
            withoutEndingZeros(sample, Column::Velocity2));
}

QString accelerations(double acceleration1, double acceleration2)
{
    //: The line with the bodies' angular accelerations as a screen reader says it
    return translated("Aceleración angular 1 %1 y aceleración angular 2 %2, en grados por "
                      "unidad de tiempo al cuadrado")
        .arg(display::generalForm(acceleration1), display::generalForm(acceleration2));
}

QString angleGraph(const run_data::Sample &last)
{
    //: What a screen reader is told of the graph of the angles: %1 the last time, %2 and %3
    //: the angles of bodies 1 and 2 there, %4 which body grows faster
    return translated("Ángulo de los dos cuerpos frente al tiempo, hasta el tiempo %1. Al final, "
                      "cuerpo 1 %2 grados, cuerpo 2 %3 grados. %4")
        .arg(time(last), shown(last, Column::Angle1), shown(last, Column::Angle2),
            faster(last.angle1, last.angle2));
}

QString velocityGraph(const run_data::Sample &last)
{
    //: What a screen reader is told of the graph of the angular velocities: %1 the last time,
    //: %2 and %3 the velocities of bodies 1 and 2 there, %4 which body grows faster
    return translated("Velocidad angular de los dos cuerpos frente al tiempo, hasta el tiempo "
                      "%1. Al final, cuerpo 1 %2, cuerpo 2 %3, en grados por unidad de tiempo. "
                      "%4")
        .arg(time(last), shown(last, Column::Velocity1), shown(last, Column::Velocity2),
            faster(last.velocity1, last.velocity2));
}

QString waitingForARun()
{
    return translated("Todavía no hay datos. Pulse Iniciar Movimiento en la ventana de "
                      "simulación, y la tabla y los gráficos seguirán la corrida.");
}

QString runGoesOn()
{
    return translated("La corrida está en marcha.");
}

QString runIsOver()
{
    return translated("La última corrida. Mueva el cursor de tiempo para leer los valores en "
                      "cada momento.");
}

QString arrival(const QString &firstLine, const QString &accelerations)
{
    if (accelerations.isEmpty())
        return firstLine;
    //: What the data window tells a screen reader when it opens: its first line, then the
    //: bodies' accelerations
    return translated("%1 %2.").arg(firstLine, accelerations);
}

} // namespace spoken
