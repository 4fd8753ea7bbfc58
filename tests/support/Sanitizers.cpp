#if __has_feature(address_sanitizer)
/// Keeps drivers loaded. Once unloaded, whatever their globals hold would count as leaked, with no name to suppress.
extern "C" int dlclose(void*) {
    return 0;
}

/// Mesa's render threads leave dynamic TLS entries that point at nothing, and following them crashes the leak
/// checker at exit. Leaks are still found; memory reachable only from a driver's dynamic TLS is not scanned.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

/// SDL never releases the requests that it makes of PulseAudio.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libpulse.so\n";
}
#endif

#if __has_feature(thread_sanitizer)
/// PulseAudio passes memory between threads through lock-free lists, and Mesa's software renderer hands work to its
/// own threads; neither library is instrumented, so their hand-overs cannot be seen from outside.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libpulse.so\n"
           "race:libpulsecommon\n"
           "race:swrast_dri.so\n";
}
#endif
