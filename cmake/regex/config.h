/* The answers that gnulib's configure script would give for MinGW-w64, written by hand because the matcher is
   compiled straight from Debian's gnulib sources, without configure. Seen only by regex.c and dynarray_resize.c. */
#pragma once

#define _GNU_SOURCE 1
#define _GL_CONFIG_H_INCLUDED 1

/* Attributes and inline helpers that gnulib's sources spell through macros. */
#define _GL_INLINE_HEADER_BEGIN
#define _GL_INLINE_HEADER_END
#define _GL_INLINE static inline
#define _GL_ATTRIBUTE_PURE __attribute__((pure))
#define _GL_ATTRIBUTE_MAYBE_UNUSED __attribute__((unused))
#define _GL_ATTRIBUTE_NODISCARD
#define _GL_ATTRIBUTE_FALLTHROUGH __attribute__((fallthrough))
#define _GL_UNUSED __attribute__((unused))

/* Offsets are ssize_t: texts longer than 2 GB are never matched, but the type must agree with <regex.h>
   as our code sees it (the build defines the same macro there). */
#define _REGEX_LARGE_OFFSETS 1
/* The library matches on the window thread only. */
#define GNULIB_REGEX_SINGLE_THREAD 1
/* Windows' long is 32 bits on both targets; MinGW's <limits.h> does not say so. */
#define ULONG_WIDTH 32

#include <assert.h>
#include <limits.h>
#include <stdbool.h>
#include <stddef.h>
