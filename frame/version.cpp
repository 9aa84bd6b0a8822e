// The version record of each processor path. platform/version.rc carries the same numbers.
#include "frame/version.h"

namespace lumvm {
namespace {

constexpr char versionText[] = "7.1.1 (r37466)";

constexpr lumLibVersion versionK2 = {
    7, 1, 1, 37466, "k2", "lumVM SSSE3 (k2)", versionText, "Sep 27 2012"};
constexpr lumLibVersion versionM2 = {
    7, 1, 1, 37466, "m2", "lumVM Koru (m2)", versionText, "Sep 28 2012"};

}  // namespace

const lumLibVersion* LUM_CALL getLibVersionK2() { return &versionK2; }
const lumLibVersion* LUM_CALL getLibVersionM2() { return &versionM2; }

}  // namespace lumvm
