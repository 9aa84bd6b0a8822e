// Everything that formulas are written with.
#pragma once

#include "frame/simd/bits.h"
#include "frame/simd/convert.h"
#include "frame/simd/gather.h"
#include "frame/simd/polynomial.h"
#include "frame/simd/two_part.h"
#include "frame/simd/vector.h"
