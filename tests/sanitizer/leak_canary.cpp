// Leaks on purpose. Run with the suite's sanitizer settings it must fail: the leak checker is
// still on for the program's own code, whatever the suppressions excuse in other libraries.
#include <cstdio>

int *volatile kept = nullptr;

int main()
{
    kept = new int[64];
    kept = nullptr;
    std::puts("leaked 256 bytes on purpose");
    return 0;
}
