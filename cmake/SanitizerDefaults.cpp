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

/// The thread pool, SDL and the HTTP server keep their own threads in step inside libraries that are not built for the
/// thread checker, which would take what those libraries do, and the pool's bookkeeping in its headers, for races. The
/// game marks its own hand-overs through the pool (engine/jobs/HandOver.h), so what its work does is still checked.
const char* __tsan_default_suppressions()
{
    return "called_from_lib:libtbb.so.12\n"
           "called_from_lib:libSDL2-2.0.so.0\n"
           "called_from_lib:libcpp-httplib.so\n"
           "race_top:/oneapi/tbb/\n";
}

/// Unloading a driver makes all that its statics point at look leaked.
int dlclose(void*)
{
    return 0;
}
}
