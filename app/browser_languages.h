#pragma once

#include <QStringList>

/// the browser's preferred languages, in its order ("fr-FR", "ca"): the browser hands the
/// program's environment only the first
QStringList browserLanguages();
