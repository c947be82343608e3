#include "spoken_description.h"

namespace accessibility {

// No screen reader's bus here: what a control describes is read when a reader asks for it.
void tellDescription(QWidget *, const QString &) { }

void restoreDescription(QWidget *) { }

} // namespace accessibility
