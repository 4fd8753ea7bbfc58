#if __has_feature(address_sanitizer)
/// Keeps drivers loaded. Once unloaded, whatever their globals hold would count as leaked, with no name to suppress.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
