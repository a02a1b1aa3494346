// The window tests run the software GL driver and the desktop bus in this process; both keep memory
// until exit that the leak checker of a sanitizer build would blame on the tests. The game's own code
// is checked for leaks by the test programs that do not open a window.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
