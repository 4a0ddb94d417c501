#pragma once
// Starting the game in its Qt window.

class QApplication;

namespace morvask::qt {

// Builds the game over the Qt backend, opens the first window and runs the
// event loop until the program ends. Returns the exit status.
int RunGame(QApplication& app);

}  // namespace morvask::qt
