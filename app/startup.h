// Start-up steps shared by the program, the replay tool and the GUI tests.
#pragma once

namespace peg {

// Sets the application title and maps the window's fonts to free faces of the
// same widths where the named faces are missing.
void InitApplication();

}  // namespace peg
