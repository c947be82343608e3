#pragma once

#include <QString>

/// the web page a lesson's link opens: the address the program was built with, or, in a
/// browser built without one, the page the program runs in; empty where there is neither
QString pageAddress();
