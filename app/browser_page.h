#pragma once

/// tells the page that the program has ended, so that it says so and offers to start it again
void tellPageProgramEnded();
