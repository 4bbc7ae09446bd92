#pragma once

class QWidget;

namespace modMain {

// Logging out or shutting down closes the main window the way its close box does: the save
// question comes first, and Cancel keeps the session, and the wheel, going.
void AskBeforeSessionEnds(QWidget& mainWindow);

// The close request the session's end makes; true when the window closed.
bool SessionMayEnd(QWidget& mainWindow);

}  // namespace modMain
