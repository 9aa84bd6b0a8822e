// The Fast kernels of the complex sum and difference, which no entry point reaches.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "frame/descriptors.h"

namespace {

// Runs both kernels of a record on the same input, and expects them to differ in status only.
template <class Stored, class Record>
void expectSameResultsWithoutWarning(const Record& record) {
  constexpr auto largest = std::numeric_limits<decltype(Stored::re)>::max();
  constexpr int len = 21;
  Stored a[len], b[len], reported[len], fast[len];
  for (int i = 0; i < len; ++i) {
    a[i] = {0.1f * i, 3.0f - i};
    b[i] = {7.0f + i, 0.3f * i};
  }
  // This pair overflows in either operation: the sum is (2 largest, 0) and the difference (0, 2
  // largest).
  a[5] = {largest, largest};
  b[5] = {largest, -largest};
  EXPECT_EQ(record.kernelHA(a, b, reported, len), lumWarnOverflow);
  EXPECT_EQ(record.kernelFast(a, b, fast, len), lumOk);
  // Comparing bytes also tells -0 from +0, which == would not.
  EXPECT_EQ(std::memcmp(fast, reported, sizeof fast), 0);
  // Each bad argument comes with otherwise valid ones, so the status can have only one cause.
  EXPECT_EQ(record.kernelFast(a, b, fast, 0), lumErrSize);
  EXPECT_EQ(record.kernelFast(a, nullptr, fast, len), lumErrNullPointer);
}

TEST(ComplexArithmetic, FastSumsGiveTheSameResultsWithoutWarning) {
  using lumvm::funcDescriptorTable;
  expectSameResultsWithoutWarning<Complex32f>(funcDescriptorTable.Add_32fc);
  expectSameResultsWithoutWarning<Complex32f>(funcDescriptorTable.Sub_32fc);
  expectSameResultsWithoutWarning<Complex64f>(funcDescriptorTable.Add_64fc);
  expectSameResultsWithoutWarning<Complex64f>(funcDescriptorTable.Sub_64fc);
}

}  // namespace
