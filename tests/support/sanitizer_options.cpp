/// With this interception on, the leak checker guesses the bounds of the GL driver's thread-local storage,
/// and crashes at exit whenever a block happens to lie where that guess goes wrong.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
