#pragma once
// Marks a function to be built twice, plain and for AVX2, with the
// processor choosing between them when the program is loaded. Only GCC on
// x86-64 builds the clones. A ThreadSanitizer build takes the plain version
// alone: the loader runs the choosing code before the sanitizer's run time
// is ready, and the program would die before main.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define VELMOR_AVX2_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define VELMOR_AVX2_CLONES
#endif
