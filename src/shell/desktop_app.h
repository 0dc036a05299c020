#pragma once

namespace rh {

// The desktop program: splash, start-up, main window, message loop.
int runDesktop(int argc, char** argv);

}  // namespace rh
