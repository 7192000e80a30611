// Fontconfig, Pango and GLib keep caches for the life of the process that the leak checker of the sanitised
// builds would report at exit. They are the libraries' own and bounded; the builder's own memory stays checked.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libpango-1.0.so\n"
           "leak:libpangoft2-1.0.so\n"
           "leak:libpangocairo-1.0.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libgobject-2.0.so\n"
           "leak:libharfbuzz.so\n"
           "leak:libcairo.so\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
