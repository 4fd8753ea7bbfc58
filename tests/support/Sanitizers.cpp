#if __has_feature(address_sanitizer)
/// Keeps drivers loaded. Once unloaded, whatever their globals hold would count as leaked, with no name to suppress.
extern "C" int dlclose(void*) {
    return 0;
}

/// SDL never releases the requests that it makes of PulseAudio.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libpulse.so\n";
}
#endif

#if __has_feature(thread_sanitizer)
/// PulseAudio passes memory between threads through lock-free lists, which cannot be seen from outside.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libpulse.so\n"
           "race:libpulsecommon\n";
}
#endif
