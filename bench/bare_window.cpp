// The bare Qt window: startup, memory and idle figures of the game are read
// against this one.
#include "bare_windows.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    bare::Windows windows;
    return QApplication::exec();
}
