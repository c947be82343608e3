#include "page_reader.h"

namespace accessibility {

// Qt's bridge to the platform's accessibility layer tells a screen reader here.
void startTellingThePage() { }

} // namespace accessibility
