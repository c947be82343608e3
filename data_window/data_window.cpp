#include "data_window/data_window.h"

#include "data_table_model.h"
#include "spoken_forms.h"
#include "steady_label.h"

#include "assets/pictures.h"
#include "controls/scroll_bar.h"
#include "display/number_forms.h"
#include "file_saving/file_saving.h"
#include "model/kinematics.h"
#include "plot/graph.h"
#include "plot/ticks.h"
#include "reference_frame/zoom.h"
#include "run_data/saved_file.h"
#include "run_data/table_text.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using model::Body;
using run_data::Column;

namespace {

/// the sample's value in the column, as the table writes it
QString shown(const run_data::Sample &sample, run_data::Column column)
{
    return run_data::shownValue(sample, column, QLocale());
}

/// the sample's time as a student says it: "4", "9,9"
QString spokenTime(const run_data::Sample &sample)
{
    return display::generalForm(std::round(sample.time * 10) / 10);
}

QString waiting()
{
    //: «Iniciar Movimiento» is the simulation window's button, as that window names it
    return DataWindow::tr("Todavía no hay datos. Pulse «Iniciar Movimiento» en la ventana de "
                          "simulación: la tabla y los gráficos seguirán la corrida.");
}

QString running()
{
    return DataWindow::tr("La corrida está en marcha.");
}

QString finished()
{
    return DataWindow::tr(
        "La última corrida. Mueva el cursor de tiempo para leer los valores en cada momento.");
}

} // namespace

DataWindow::DataWindow(const run_data::RunRecord &record)
    //: the window's title
    : TopLevelWindow(tr("Datos de la corrida"),
        //: what a screen reader says the window is
        tr("Tabla y gráficos del ángulo y la velocidad angular de los dos cuerpos"),
        assets::programIcon()),
      m_record(record)
{
    setObjectName(QStringLiteral("DataWindow"));
    m_basePoints = font().pointSizeF();
    createContents();
    addKeys();
    connect(&record, &run_data::RunRecord::cleared, this, &DataWindow::runCleared);
    connect(&record, &run_data::RunRecord::sampleAdded, this, &DataWindow::sampleAdded);
    connect(&record, &run_data::RunRecord::finished, this, &DataWindow::runFinished);
    // Opened in the middle of a run, or after one: everything the record holds so far.
    if (record.hasRun()) {
        runCleared();
        for (int sample = 0; sample < record.samples().size(); ++sample)
            sampleAdded(sample);
        if (!record.run().isRunning())
            runFinished();
    }
    tellOnArrival();
    // Narrow enough to stand beside the simulation window on a 1920-pixel screen, which leaves
    // about 580 pixels on either side.
    const int line = fontMetrics().height();
    resize(QSize(36 * line, 44 * line).expandedTo(minimumSizeHint()));
    layOutAtZoom();
}

void DataWindow::createContents()
{
    // The labels whose texts change with the run keep the room of their tallest, so that the
    // table and the graphs stay where they are when a run ends.
    m_status = new SteadyLabel(waiting(), this);
    m_status->setObjectName(QStringLiteral("Status"));
    m_status->keepRoomFor({waiting(), running(), finished()});
    m_status->setAccessibleName(spoken::waitingForARun());
    m_accelerations = new QLabel(this);
    m_accelerations->setObjectName(QStringLiteral("Accelerations"));
    // Never wider than the screen, at any zoom: the texts wrap.
    m_accelerations->setWordWrap(true);

    m_model = new DataTableModel(m_record, this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("DataTable"));
    m_table->setAccessibleName(tr("Tabla de la corrida"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->setTabKeyNavigation(false);
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_selectingForCursor)
            m_rowsChosen = true;
    });

    m_angles = new plot::Graph(this);
    m_angles->setObjectName(QStringLiteral("AngleGraph"));
    m_angles->setAccessibleName(tr("Gráfico del ángulo"));
    //: the graphs' horizontal axis
    m_angles->setAxisLabels(tr("Tiempo"), tr("Ángulo (°)"));
    m_velocities = new plot::Graph(this);
    m_velocities->setObjectName(QStringLiteral("VelocityGraph"));
    m_velocities->setAccessibleName(tr("Gráfico de la velocidad angular"));
    m_velocities->setAxisLabels(tr("Tiempo"),
        //: u.t. is the time unit (unidad de tiempo), as the teachers' guide writes it
        tr("Velocidad angular (°/u.t.)"));
    for (plot::Graph *graph : {m_angles, m_velocities}) {
        graph->setCurveNames(tr("Cuerpo 1"), tr("Cuerpo 2"));
        graph->setFocusPolicy(Qt::StrongFocus);
    }
    m_graphs = new QWidget(this);
    auto *graphs = new QHBoxLayout(m_graphs);
    graphs->setContentsMargins(0, 0, 0, 0);
    graphs->addWidget(m_angles);
    graphs->addWidget(m_velocities);

    auto *cursorLabel = new QLabel(tr("Cursor de tiempo:"), this);
    cursorLabel->setAccessibleName(tr("Cursor de tiempo"));
    m_cursor = new controls::ScrollBar({0, 0, 1, run_data::RunRecord::ticksPerRow, 1}, this);
    m_cursor->setObjectName(QStringLiteral("TimeCursor"));
    //: the slider's name for a screen reader, without the colon
    m_cursor->setAccessibleName(tr("Cursor de tiempo"));
    m_cursor->setEnabled(false);
    cursorLabel->setBuddy(m_cursor);
    m_cursorValue = new SteadyLabel(QString(), this);
    m_cursorValue->setObjectName(QStringLiteral("CursorValue"));
    connect(m_cursor, &QScrollBar::valueChanged, this, &DataWindow::cursorMoved);
    // A thumb dragged shows where it is as it goes, though the bar reports only on release.
    connect(m_cursor, &QScrollBar::sliderMoved, this, &DataWindow::cursorMoved);

    m_saveData = new QPushButton(tr("Guardar datos..."), this);
    m_saveData->setObjectName(QStringLiteral("SaveData"));
    m_saveData->setAccessibleName(tr("Guardar datos"));
    m_saveData->setEnabled(false);
    connect(m_saveData, &QPushButton::clicked, this, &DataWindow::saveData);
    m_saveGraphs = new QPushButton(tr("Guardar gráficos..."), this);
    m_saveGraphs->setObjectName(QStringLiteral("SaveGraphs"));
    m_saveGraphs->setAccessibleName(tr("Guardar gráficos"));
    m_saveGraphs->setEnabled(false);
    connect(m_saveGraphs, &QPushButton::clicked, this, &DataWindow::saveGraphs);

    auto *cursorRow = new QHBoxLayout;
    cursorRow->addWidget(cursorLabel);
    cursorRow->addWidget(m_cursor, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_saveData);
    buttons->addWidget(m_saveGraphs);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_status);
    layout->addWidget(m_accelerations);
    layout->addWidget(m_table, 2);
    layout->addWidget(m_graphs, 3);
    layout->addLayout(cursorRow);
    layout->addWidget(m_cursorValue);
    layout->addLayout(buttons);
    setTabOrder(m_table, m_angles);
    setTabOrder(m_angles, m_velocities);
    setTabOrder(m_velocities, m_cursor);
    setTabOrder(m_cursor, m_saveData);
    setTabOrder(m_saveData, m_saveGraphs);
}

void DataWindow::addKeys()
{
    const auto add = [this](QKeySequence keys, auto action) {
        auto *shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    add(QKeySequence(Qt::Key_Escape), [this] { close(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_W), [this] { close(); });
    add(QKeySequence::Copy, [this] { copyRows(); });
    // The table would copy the one cell with the focus; here Ctrl+C copies rows. The filter also
    // sees the table take the focus.
    m_table->installEventFilter(this);
    add(QKeySequence::Save, [this] { saveData(); });
}

bool DataWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table && event->type() == QEvent::FocusIn)
        tableFocused(static_cast<QFocusEvent *>(event)->reason());
    if (watched == m_table
        && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        if (event->type() == QEvent::KeyPress)
            copyRows();
        event->accept();
        return true;
    }
    return TopLevelWindow::eventFilter(watched, event);
}

// The text follows the zoom as the other windows' does, from the desktop's own size. A control
// the desktop gives a font of its kind's own (a table's headers, on some desktops) keeps it
// whatever its window's font, so it is zoomed from that.
QSize DataWindow::layOutAtZoom()
{
    const double scale = reference_frame::zoomPercent() / 100.0;
    QFont zoomed = font();
    zoomed.setPointSizeF(m_basePoints * scale);
    setFont(zoomed);
    for (QWidget *control : findChildren<QWidget *>()) {
        QFont own = QApplication::font(control);
        if (own == QApplication::font() || own.pointSizeF() <= 0)
            continue;
        own.setPointSizeF(own.pointSizeF() * scale);
        control->setFont(own);
    }
    // Rows as high as the table's text needs with room around it, at every zoom: the style's
    // own height is fixed in pixels.
    const int line = QFontMetrics(m_table->font()).height();
    m_table->verticalHeader()->setMinimumSectionSize(line);
    m_table->verticalHeader()->setDefaultSectionSize(line + line / 2);
    const QSize wanted = TopLevelWindow::layOutAtZoom();
    // Never larger than the screen: the table and the graphs give up room first.
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return wanted;
    const QSize frame = frameGeometry().size() - geometry().size();
    return wanted.boundedTo(screen->availableGeometry().size() - frame)
        .expandedTo(minimumSizeHint());
}

void DataWindow::runCleared()
{
    m_status->setText(running());
    m_accelerations->setText(
        //: %1 and %2: each body's angular acceleration, as numbers; u.t. is the time unit
        //: (unidad de tiempo), as the teachers' guide writes it
        tr("Aceleración angular 1: %1 °/u.t.²; aceleración angular 2: %2 °/u.t.².")
            .arg(display::generalForm(m_record.acceleration(Body::One)),
                display::generalForm(m_record.acceleration(Body::Two))));
    m_status->setAccessibleName(spoken::runGoesOn());
    m_accelerations->setAccessibleName(
        spoken::accelerations(m_record.acceleration(Body::One), m_record.acceleration(Body::Two)));
    tellOnArrival();
    for (plot::Graph *graph : {m_angles, m_velocities})
        graph->clear();
    m_cursor->setEnabled(false);
    m_cursor->setMaximum(0);
    m_cursorValue->clear();
    m_saveData->setEnabled(false);
    m_saveGraphs->setEnabled(false);
    m_axesFinalTime = -1;
    setAxes();
}

void DataWindow::sampleAdded(int sample)
{
    if (m_record.run().isRunning() && m_record.run().finalTime() != m_axesFinalTime)
        setAxes();
    const run_data::Sample &s = m_record.samples()[sample];
    m_angles->addPoint(0, {s.time, s.angle1});
    m_angles->addPoint(1, {s.time, s.angle2});
    m_velocities->addPoint(0, {s.time, s.velocity1});
    m_velocities->addPoint(1, {s.time, s.velocity2});
}

// After the run the cursor explores it: from the first row to the last, each on both graphs.
void DataWindow::runFinished()
{
    const int rows = int(m_record.rows().size());
    m_status->setText(rows > 0 ? finished() : waiting());
    m_status->setAccessibleName(rows > 0 ? spoken::runIsOver() : spoken::waitingForARun());
    tellOnArrival();
    if (rows == 0)
        return;
    m_cursor->setMaximum(rows - 1);
    m_cursor->setEnabled(true);
    m_saveData->setEnabled(true);
    m_saveGraphs->setEnabled(true);
    describeGraphs();
    cursorMoved(m_cursor->value());
}

// Fixed for the whole run from its final time and the values the model gives there, so that
// nothing rescales while the curves grow, with room above the largest so that a constant
// velocity does not run along the frame; moved again only when the final time is.
void DataWindow::setAxes()
{
    const run::Run &run = m_record.run();
    const int F = run.finalTime();
    m_axesFinalTime = F;
    double angle = 1;
    double velocity = 0.1;
    for (Body body : {Body::One, Body::Two}) {
        const run::BodySettings s = run.bodySettings(body);
        angle = std::max(angle, model::displacementValue(s.angle, s.velocity, s.acceleration, F));
        velocity = std::max(velocity, model::angularVelocity(s.velocity, s.acceleration, F));
    }
    for (const run_data::Sample &s : m_record.samples()) {
        angle = std::max({angle, s.angle1, s.angle2});
        velocity = std::max({velocity, s.velocity1, s.velocity2});
    }
    m_angles->setRanges(F, 0, plot::axisEnd(0, angle));
    m_velocities->setRanges(F, 0, plot::axisEnd(0, velocity));
    // The cursor's text at the end of the run has the longest numbers of the run.
    const auto at = [&run, F](Body body) {
        const run::BodySettings s = run.bodySettings(body);
        return std::pair {model::displacementValue(s.angle, s.velocity, s.acceleration, F),
            model::angularVelocity(s.velocity, s.acceleration, F)};
    };
    const auto [angle1, velocity1] = at(Body::One);
    const auto [angle2, velocity2] = at(Body::Two);
    m_cursorValue->keepRoomFor(
        {cursorTextOf({0, double(F), angle1, velocity1, angle2, velocity2})});
}

QString DataWindow::cursorText(int row) const
{
    if (row < 0 || row >= m_record.rows().size())
        return {};
    return cursorTextOf(m_record.row(row));
}

QString DataWindow::cursorTextOf(const run_data::Sample &s)
{
    //: %1: the time; %2 and %4: each body's angle; %3 and %5: each body's angular velocity;
    //: u.t. is the time unit (unidad de tiempo)
    return tr("t = %1: ángulo 1 = %2°, velocidad angular 1 = %3 °/u.t.; ángulo 2 = %4°, velocidad "
              "angular 2 = %5 °/u.t.")
        .arg(spokenTime(s), shown(s, Column::Angle1), shown(s, Column::Velocity1),
            shown(s, Column::Angle2), shown(s, Column::Velocity2));
}

void DataWindow::cursorMoved(int row)
{
    if (row < 0 || row >= m_record.rows().size())
        return;
    const QString text = cursorText(row);
    const QString spokenText = spoken::cursorValue(m_record.row(row));
    m_cursor->setProperty("valueText", spokenText);
    m_cursorValue->setText(text);
    m_cursorValue->setAccessibleName(spokenText);
    markRow(row);
    m_rowsChosen = false;
    const double time = m_record.row(row).time;
    m_angles->setMarker(time);
    m_velocities->setMarker(time);
}

// Qt 6.4's table tells a reader of every move of its current cell as a move of the focus, also
// while another control has the focus, and Orca follows it there: the cursor would be left
// unheard after its first step. So the row is selected without making it current, and becomes
// current when the table takes the focus from the keyboard.
void DataWindow::markRow(int row)
{
    const QModelIndex index = m_model->index(row, 0);
    m_selectingForCursor = true;
    m_table->selectionModel()->select(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_selectingForCursor = false;
    m_table->scrollTo(index);
}

void DataWindow::tableFocused(Qt::FocusReason reason)
{
    const QModelIndexList marked = m_table->selectionModel()->selectedRows();
    if (reason == Qt::MouseFocusReason || marked.size() != 1)
        return;
    const QModelIndex current = m_table->currentIndex();
    if (current.row() == marked.first().row())
        return;
    const int column = current.isValid() ? current.column() : 0;
    m_table->selectionModel()->setCurrentIndex(
        m_model->index(marked.first().row(), column), QItemSelectionModel::NoUpdate);
}

// What a reader hears of each graph: what it shows, where it ends, which body grows faster.
void DataWindow::describeGraphs()
{
    const run_data::Sample &last = m_record.samples().last();
    m_angles->setAccessibleDescription(spoken::angleGraph(last));
    m_velocities->setAccessibleDescription(spoken::velocityGraph(last));
}

// A reader that comes to the window hears, after its name, the window's first line and the
// bodies' accelerations, as the description of the window.
void DataWindow::tellOnArrival()
{
    setAccessibleDescription(
        spoken::arrival(m_status->accessibleName(), m_accelerations->accessibleName()));
}

// The row the time cursor marks is no choice of the student's: Ctrl+C then copies every row.
void DataWindow::copyRows() const
{
    QList<int> rows;
    for (const QModelIndex &index : m_table->selectionModel()->selectedRows())
        rows.append(index.row());
    if (!m_rowsChosen)
        rows.clear();
    std::sort(rows.begin(), rows.end());
    if (rows.isEmpty())
        rows = run_data::allRows(m_record);
    auto *data = new QMimeData;
    data->setText(run_data::tabSeparated(m_record, rows, QLocale()));
    data->setHtml(run_data::htmlTable(m_record, rows, QLocale()));
    QApplication::clipboard()->setMimeData(data);
}

void DataWindow::saveData()
{
    if (m_record.rows().isEmpty())
        return;
    offerFile(this,
        //: the file dialog's title; then the file name it offers
        {tr("Guardar datos"), tr("corrida.csv"), QStandardPaths::DocumentsLocation,
            tr("Valores separados por comas (*.csv)"), &run_data::withCsvExtension,
            //: %1: the file's path; %2: why it could not be saved, a sentence
            tr("No se guardaron los datos en «%1». %2")},
        run_data::csv(m_record, QLocale()), m_lastFolder);
}

QImage DataWindow::graphsPicture() const
{
    const qreal density = 2 * devicePixelRatioF();
    QImage picture(m_graphs->size() * density, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(density);
    picture.fill(palette().color(QPalette::Base));
    QPainter painter(&picture);
    m_graphs->render(&painter);
    return picture;
}

void DataWindow::saveGraphs()
{
    if (m_record.rows().isEmpty())
        return;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    graphsPicture().save(&buffer, "PNG");
    const auto withPngExtension
        = [](const QString &path) { return run_data::completedName(path, QStringLiteral("png")); };
    offerFile(this,
        //: the file dialog's title; then the file name it offers
        {tr("Guardar gráficos"), tr("gráficos.png"), QStandardPaths::PicturesLocation,
            tr("Imagen PNG (*.png)"), withPngExtension,
            //: %1: the file's path; %2: why it could not be saved, a sentence
            tr("No se guardaron los gráficos en «%1». %2")},
        png, m_lastFolder);
}
