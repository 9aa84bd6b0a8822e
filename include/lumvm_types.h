/* The types and statuses of lumVM. Include lumvm.h, which describes them. */
#ifndef LUMVM_TYPES_H
#define LUMVM_TYPES_H

#if defined(_WIN32)
#define LUM_CALL __stdcall
#else
#define LUM_CALL
#endif

/* Errors are negative and leave every array untouched. Warnings are positive: every element still
 * gets its result, and the call returns the warning reported last. */
typedef int lumStatus;
enum {
  lumErrNullPointer = -8, /* an array is NULL */
  lumErrSize = -6,        /* len is below 1; checked first */
  lumOk = 0,
  lumWarnOverflow = 12,    /* a finite argument has a result too large for the type */
  lumWarnUnderflow = 17,   /* a result is subnormal, or rounds to zero */
  lumWarnSingularity = 18, /* an argument lies on a pole */
  lumWarnDomain = 19       /* an argument lies outside the function's domain */
};

typedef struct Complex32f {
  float re;
  float im;
} Complex32f;

typedef struct Complex64f {
  double re;
  double im;
} Complex64f;

typedef struct lumLibVersion {
  int major;
  int minor;
  int update;
  int revision;
  char cpuCode[4]; /* the processor path in use: "k2" or "m2" */
  const char* name;
  const char* versionText;
  const char* buildDate;
} lumLibVersion;

#endif /* LUMVM_TYPES_H */
