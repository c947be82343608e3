// Writes the CSV file "Guardar datos..." saves for one run, made by the program's own run and
// record, with the settings and the regional form given, for a spreadsheet to open in a test.
// Usage: run_csv LOCALE ANGLE1 VELOCITY1 ACCELERATION1 ANGLE2 VELOCITY2 ACCELERATION2 FINAL FILE
// (the sliders' positions: degrees, tenths, hundredths; the final time; LOCALE as es_MX)

#include "run/run.h"
#include "run_data/run_record.h"
#include "run_data/saved_file.h"
#include "run_data/table_text.h"

#include <QLocale>
#include <QString>

#include <array>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 10) {
        std::fprintf(stderr,
            "usage: run_csv LOCALE ANGLE1 VELOCITY1 ACCELERATION1 ANGLE2 VELOCITY2 "
            "ACCELERATION2 FINAL FILE\n");
        return 2;
    }
    std::array<int, 7> numbers {};
    for (int i = 0; i < 7; ++i) {
        bool ok = false;
        numbers[i] = QString::fromLocal8Bit(argv[2 + i]).toInt(&ok);
        if (!ok) {
            std::fprintf(stderr, "run_csv: %s is not a whole number\n", argv[2 + i]);
            return 2;
        }
    }
    const auto body = [&numbers](model::Body which) {
        const int first = which == model::Body::One ? 0 : 3;
        return run::BodySettings {numbers[first], numbers[first + 1], numbers[first + 2]};
    };
    run::Run run(body, [&numbers] { return numbers[6]; });
    run_data::RunRecord record(run);
    run.start();
    while (run.isRunning())
        run.tick();
    const QString problem = run_data::saveWhole(QString::fromLocal8Bit(argv[9]),
        run_data::csv(record, QLocale(QString::fromLatin1(argv[1]))));
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "run_csv: %s\n", qPrintable(problem));
        return 1;
    }
    return 0;
}
