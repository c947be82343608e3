#include "backend_loader.h"

#include "sound/audio_backend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QStringList>

namespace sound {

namespace {

// Beside the program, as a Windows program carries its libraries; then in the folder of the
// program's own libraries, as installed (for instance /usr/bin/../lib/rotelia/plugins) or in the
// build tree, which keeps the same relative place.
QStringList pluginCandidates()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString name = QStringLiteral(ROTELIA_SOUND_PLUGIN_FILE);
    return {QDir(programFolder).filePath(name),
        QDir::cleanPath(
            programFolder + QStringLiteral("/" ROTELIA_SOUND_PLUGIN_FOLDER "/") + name)};
}

} // namespace

AudioBackend *loadAudioBackend(QString &why)
{
    static AudioBackend *loaded = nullptr;
    if (loaded)
        return loaded;
    QStringList failures;
    for (const QString &candidate : pluginCandidates()) {
        if (!QFileInfo::exists(candidate)) {
            failures << QStringLiteral("%1: no such file").arg(candidate);
            continue;
        }
        // The loader stays, and with it the library: the backend lives as long as the program.
        auto *loader = new QPluginLoader(candidate, QCoreApplication::instance());
        if (auto *backend = qobject_cast<AudioBackend *>(loader->instance())) {
            loaded = backend;
            return loaded;
        }
        failures << QStringLiteral("%1: %2").arg(candidate, loader->errorString());
        delete loader;
    }
    why = failures.join(QStringLiteral("; "));
    return nullptr;
}

} // namespace sound
