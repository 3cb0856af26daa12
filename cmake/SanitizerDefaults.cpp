// Linked into every sanitized program, so that each runs the same by hand as under ./test.

extern "C" {

/// LeakSanitizer misreads the thread-local storage of Mesa's drivers, and crashes.
const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

/// Unloading a driver makes all that its statics point at look leaked.
int dlclose(void*)
{
    return 0;
}
}
