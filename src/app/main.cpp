/*
 * Entry point that passes argc and argv to runDesktop and returns its result.
 */
#include "shell/desktop_app.h"

int main(int argc, char** argv)
{
    return rh::runDesktop(argc, argv);
}
