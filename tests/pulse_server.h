#pragma once

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A PulseAudio server of the test's own: its own runtime folder, no configuration of the user's,
// one null sink as its only output, and a recorder on the sink's monitor, which hears exactly
// what is played into the sink. The test's process and its children reach it, and only it,
// through PULSE_SERVER; PULSE_CLIENTCONFIG keeps any client from starting a server of its own.
class PulseServer
{
public:
    static constexpr int sampleRate = 48'000;

    PulseServer()
    {
        const QString folder = m_folder.path();
        QFile config(folder + QStringLiteral("/client.conf"));
        if (config.open(QIODevice::WriteOnly))
            config.write("autospawn = no\n");
        config.close();
        qputenv("PULSE_CLIENTCONFIG", config.fileName().toLocal8Bit());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), folder);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
        environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), folder + QStringLiteral("/pulse"));
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        m_server.setProcessEnvironment(environment);
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        const QString socket = folder + QStringLiteral("/native");
        m_server.start(QStringLiteral("pulseaudio"),
            {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-target=stderr"),
                QStringLiteral("-L"),
                QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket,
                QStringLiteral("-L"),
                QStringLiteral("module-null-sink sink_name=heard channels=1 rate=%1")
                    .arg(sampleRate)});
        qputenv("PULSE_SERVER", (QStringLiteral("unix:") + socket).toLocal8Bit());
        m_server.waitForStarted(5'000);
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10'000 && m_server.state() == QProcess::Running) {
            if (QFile::exists(socket) && pactlSucceeds())
                return;
            QTest::qWait(50);
        }
    }

    ~PulseServer()
    {
        if (m_recorder) {
            m_recorder->terminate();
            m_recorder->waitForFinished(5'000);
        }
        m_server.terminate();
        if (!m_server.waitForFinished(5'000))
            m_server.kill();
        m_server.waitForFinished(5'000);
    }

    bool isRunning() const { return m_server.state() == QProcess::Running; }
    QByteArray log() { return m_server.readAll(); }

    /// from now on, what the sink plays is kept; returns once the recorder hears the sink
    bool startRecording()
    {
        if (!m_recorder && !startRecorder())
            return false;
        m_recorder->readAllStandardOutput();
        m_recorded.clear();
        return true;
    }

    /// the samples the sink played since startRecording(), in -1..1
    std::vector<float> stopRecording()
    {
        if (!m_recorder)
            return {};
        // What was played last is heard after the sink's latency, which the recorder holds low.
        QTest::qWait(100);
        m_recorded += m_recorder->readAllStandardOutput();
        std::vector<float> samples(m_recorded.size() / 2);
        for (size_t n = 0; n < samples.size(); ++n) {
            const auto low = quint8(m_recorded[2 * n]);
            const auto high = quint8(m_recorded[2 * n + 1]);
            samples[n] = qint16(quint16(low | high << 8)) / 32768.0f;
        }
        m_recorded.clear();
        return samples;
    }

private:
    // One recorder for the server's life. An idle null sink plays in blocks of two seconds; the
    // recorder asks for 10 ms, which the sink takes on after its current block, so the first
    // recording waits for that.
    bool startRecorder()
    {
        m_recorder = std::make_unique<QProcess>();
        QObject::connect(m_recorder.get(), &QProcess::readyReadStandardOutput,
            [this] { m_recorded += m_recorder->readAllStandardOutput(); });
        m_recorder->start(QStringLiteral("parec"),
            {QStringLiteral("--device=heard.monitor"), QStringLiteral("--raw"),
                QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                QStringLiteral("--rate=%1").arg(sampleRate), QStringLiteral("--latency-msec=10")});
        if (!m_recorder->waitForStarted(5'000))
            return false;
        QElapsedTimer waited;
        waited.start();
        while (m_recorded.isEmpty() && waited.elapsed() < 5'000
            && m_recorder->state() == QProcess::Running)
            QTest::qWait(10);
        QTest::qWait(2'500);
        return m_recorder->state() == QProcess::Running;
    }

    bool pactlSucceeds() const
    {
        QProcess pactl;
        pactl.start(QStringLiteral("pactl"), {QStringLiteral("info")});
        return pactl.waitForFinished(5'000) && pactl.exitCode() == 0;
    }

    QTemporaryDir m_folder {QDir::tempPath() + QStringLiteral("/rotelia-pulse-XXXXXX")};
    QProcess m_server;
    std::unique_ptr<QProcess> m_recorder;
    QByteArray m_recorded;
};
