/*
 * Each getter returns its processor path's static constant record, which callers must not free.
 */
#pragma once

#include "lumvm.h"

namespace lumvm {

const lumLibVersion* LUM_CALL getLibVersionK2();
const lumLibVersion* LUM_CALL getLibVersionM2();

}  // namespace lumvm
