/*
 * Runs the sanitizer's leak check on demand, or does nothing, as chosen at compile time by either
 * of two address sanitizer tests.
 */
#include "host/desktop/LeakCheck.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WUXIA_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define WUXIA_LEAK_CHECKED 1
#endif

#ifdef WUXIA_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

void checkLeaksBeforeTheDisplayCloses() {
#ifdef WUXIA_LEAK_CHECKED
  __lsan_do_leak_check();
#endif
}
