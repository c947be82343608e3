#pragma once

namespace accessibility {

/// in a browser, where Qt has no bridge to a screen reader, starts telling the page what a
/// reader would hear of the program, for the page to hand to the reader; elsewhere, where the
/// platform's bridge tells the reader, does nothing
void startTellingThePage();

} // namespace accessibility
