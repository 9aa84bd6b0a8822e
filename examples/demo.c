/* A first look at lumVM: its version, a few functions, and a warning. */
#include <stdio.h>

#include "lumvm.h"

enum { count = 4 };

static void show(const char* title, const float* values, lumStatus status) {
  printf("%-10s", title);
  for (int i = 0; i < count; ++i) printf("%16.9g", values[i]);
  printf("   status %d\n", status);
}

int main(void) {
  const lumLibVersion* version = lumvmGetLibVersion();
  const float x[count] = {-1.0f, 0.5f, 1.0f, 10.0f};
  float y[count];

  printf("%s %s\n\n", version->name, version->versionText);
  show("x", x, lumOk);
  show("e^x, A24", y, lumsExp_32f_A24(x, y, count));
  show("e^x, A11", y, lumsExp_32f_A11(x, y, count));
  show("x^2", y, lumsSqr_32f_A24(x, y, count));

  /* In place. e^100 is too large for a float; the other elements still get their results. */
  const lumStatus status = lumsExp_32f_A24(y, y, count);
  show("e^(x^2)", y, status);
  if (status != lumWarnOverflow) return 1;
  printf("\nStatus %d is lumWarnOverflow.\n", status);
  return 0;
}
