/* Windows has no <langinfo.h>. The matcher asks it one thing: whether the code set is UTF-8, to choose its
   multibyte paths. Our texts reach it in the ANSI code page, so the answer is always no. */
#pragma once

#define CODESET 0

static inline const char* nl_langinfo(int item) {
  (void)item;
  return "CP1252";
}
