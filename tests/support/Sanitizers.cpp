// The sanitizers' settings, compiled into every program of the sanitize preset.

extern "C" {

// Leaks inside system libraries only: never list a frame of ours.
const char *__lsan_default_suppressions()
{
    return "leak:libdbus-1.so\nleak:libfontconfig.so\n";
}

const char *__lsan_default_options()
{
    return "print_suppressions=0";
}

const char *__ubsan_default_options()
{
    return "print_stacktrace=1";
}

// Mesa unloads its driver at exit, and what the driver's globals held would then count as leaked.
int dlclose(void *)
{
    return 0;
}

} // extern "C"
