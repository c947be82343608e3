#pragma once

#include "run_data/run_record.h"
#include "run_data/table_text.h"

#include <QString>

// What a screen reader is told of the run's data, composed for the ear beside what the window
// shows: units in words where the screen has symbols ("grados" for "°"), no punctuation a
// reader would read aloud, and the time first. Numbers are as the table writes them, except in
// the time cursor's value, which a student steps through row by row: there the zeros that end a
// decimal are left out ("12,5" where the table shows "12,50"), so that a step is heard sooner.
namespace spoken {

/// a column's header: "Ángulo 1 en grados"
QString columnHeader(run_data::Column column);

/// a cell, with its column's name, as the table shows its number: "ángulo 1 12,50"
QString cell(const run_data::Sample &sample, run_data::Column column);

/// the header of a row: its time, "tiempo 8,0"
QString rowHeader(const run_data::Sample &sample);

/// the time cursor's value at a row: "Tiempo 3, ángulos 17,5 y 0,18 grados, velocidades 2,5 y
/// 0,12"
QString cursorValue(const run_data::Sample &sample);

/// "Aceleración angular 1 0,02 y aceleración angular 2 0,04, en grados por unidad de tiempo al
/// cuadrado"
QString accelerations(double acceleration1, double acceleration2);

/// what the graph of the angles tells of where its curves end, the run's last sample
QString angleGraph(const run_data::Sample &last);
/// the same for the graph of the angular velocities
QString velocityGraph(const run_data::Sample &last);

/// the window's first line before any run
QString waitingForARun();
/// the window's first line while a run goes on
QString runGoesOn();
/// the window's first line once the run is over
QString runIsOver();

/// what the window tells on arrival: its first line, then the accelerations where there are
/// some
QString arrival(const QString &firstLine, const QString &accelerations);

} // namespace spoken
