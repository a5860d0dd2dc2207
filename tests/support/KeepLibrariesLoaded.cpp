/// Closing a window unloads the graphics driver, whose global data the leak sanitizer would then report as lost.
/// With this in place of the system's function the driver stays loaded, and no leak has to be suppressed.
extern "C" int dlclose(void*) {
    return 0;
}
