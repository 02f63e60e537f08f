// mirelle-cli: generates the engine data files from a project file, without a display.
#include <cstdio>

int main() { return 0; }
