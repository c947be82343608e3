#pragma once

/// makes the face the windows draw their captions, readouts and buttons in known to Qt: a
/// browser offers a page no installed fonts, and the program carries that one face
void carryFormFont();
