#include <numbers>

#include "tests/rig/function_table.h"

namespace rig {
namespace {

using std::numbers::pi;
using Cases = std::vector<Case>;

Row onUnitInterval(Reference reference, Value domainNaN, Value aboveOne, Cases cases,
                   const Cases& ownCases) {
  for (const Value x : {aboveOne, Value(-2), Value(inf), Value(-inf)}) {
    cases.push_back({x, domainNaN, lumWarnDomain});
  }
  cases.insert(cases.end(), {{0.5, accurate}, {-0.5, accurate}});
  cases.insert(cases.end(), ownCases.begin(), ownCases.end());
  return {
      .reference = reference,
      .ordinary = uniform(-0.999, 0.999),
      .regions = {eitherSign(around(0.5)), eitherSign(uniform(0.45, 0.65)), eitherSign(around(1))},
      .cases = cases};
}

Row floats(Reference reference, const Cases& cases, const Cases& nans) {
  return onUnitInterval(reference, bits(0xffc00000), bits(0x3f800001), cases, nans);
}

Row doubles(Reference reference, const Cases& cases, const Cases& nans) {
  return onUnitInterval(reference, bits(0xfff8000000000000), bits(0x3ff0000000000001), cases, nans);
}

const Cases asinCases = {
    {0.0, 0.0},         {-0.0, -0.0}, {0.0, 0.0, lumOk, allClasses, roundingDown},
    {bits(1), bits(1)}, {1, pi / 2},  {-1, -pi / 2}};

const Cases acosCases = {{0.0, pi / 2}, {-0.0, pi / 2}, {1, 0.0}, {-1, pi}};

}  // namespace

LUM_ROW(Asin_32f) = floats(exactly(mpfr_asin), asinCases, {{bits(0xff800123), bits(0xff800123)}});

LUM_ROW(Asin_64f) = doubles(exactly(mpfr_asin), asinCases,
                            {{bits(0x7ff0000123456789), bits(0x7ff8000120000000), lumOk, HA},
                             {bits(0xfff0000123456789), bits(0xfff8000123456789), lumOk,
                              LA | Fast}});

LUM_ROW(Acos_32f) = floats(exactly(mpfr_acos), acosCases,
                           {{bits(0x7f800123), bits(0xffc00123), lumOk, HA | LA},
                            {bits(0xff800123), bits(0x7fc00123), lumOk, HA},
                            {bits(0xff800123), bits(0xffc00123), lumOk, LA},
                            {bits(0x7f800123), bits(0x7f800123), lumOk, Fast}});

LUM_ROW(Acos_64f) = doubles(exactly(mpfr_acos), acosCases,
                            {{bits(0x7ff0000000000123), bits(0xfff8000000000123)},
                             {bits(0xfff0000000000123), bits(0x7ff8000000000123), lumOk, HA},
                             {bits(0xfff0000000000123), bits(0xfff8000000000123), lumOk,
                              LA | Fast}});

}  // namespace rig
