#include "atspi_value_text.h"

namespace accessibility {

// No AT-SPI bus here: a reader takes the value from the value interface as it is.
void serveValueTexts(const ValueText &) { }

} // namespace accessibility
