// What every entry point does, whatever it computes.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <numeric>
#include <thread>

#include "tests/rig/recording_hook.h"

namespace rig {

// GoogleTest finds this by argument-dependent lookup, which doesn't look into an unnamed
// namespace, so it has to stand directly in rig.
void PrintTo(const EntryPoint& entry, std::ostream* out) { *out << entry.name; }

namespace {

// GoogleTest builds a fresh fixture for each test of each entry point, so the random inputs start
// from the same seed whichever tests ran before.
class Every : public testing::TestWithParam<EntryPoint> {
 protected:
  // The members below are initialized from this one, directly or through signature, so the order
  // of declaration matters.
  const EntryPoint& entry = GetParam();
  const Signature& signature = entry.signature;
  const Row& row = rowOf(entry);
  Random random{signature.single(), 2};

  bool among(unsigned classes) const { return (classes & entry.accuracy) != 0; }

  // Runs the inputs under the case's mode and checks the element at index: its result, its report
  // and, where no other element reported, the status of the call.
  void expectCase(const Case& c, const std::vector<Parts>& inputs, int index) {
    const Observed observed = observe(entry, inputs, c.mode);
    expectOutput(c, inputs, index, observed.outputs[index]);
    Reports own = observed.reports;
    // Under the case's scalar operand the ordinary elements may warn too.
    if (signature.hasScalar())
      std::erase_if(own, [&](const Report& r) { return r.index != index; });
    // Without a scalar operand nothing was erased above, so a report from an ordinary neighbour
    // fails here too.
    EXPECT_EQ(own, (c.status == lumOk ? Reports{} : Reports{{c.status, index}}));
    // If a neighbour's report was dropped, the call's status may be that neighbour's, so it is
    // compared only when nothing was dropped.
    if (own == observed.reports) {
      EXPECT_EQ(observed.status, c.status);
    }
  }

  void expectOutput(const Case& c, std::span<const Parts> inputs, int index, const Parts& output) {
    const Parts& input = inputs[index];
    SCOPED_TRACE(testing::Message() << "element " << index << " of " << inputs.size() << ": "
                                    << show(signature, input, signature.inputParts()) << " gives "
                                    << show(signature, output, signature.outputParts()));
    for (int part = 0; part < signature.outputParts(); ++part) {
      const Value wanted = c.output[part];
      if (wanted.kind == Value::Kind::anyNaN) {
        EXPECT_TRUE(signature.isNaN(output[part]));
      } else if (wanted.kind == Value::Kind::accurate) {
        // The reference gets the input decoded from its encoded form, so a rounding of the case's
        // value to the entry point's format doesn't count as an error of the result.
        const Exact exact = row.reference(decode(signature, input));
        EXPECT_LE(errorOf(entry, row, input, exact, output, part), boundOf(entry));
      } else {
        EXPECT_EQ(show(signature, {output[part]}, 1),
                  show(signature, {encodePart(signature, wanted)}, 1));
      }
    }
  }

  // The assertions end only this helper, so a caller that must stop as well wraps it in
  // ASSERT_NO_FATAL_FAILURE. Parts hold bit patterns, so equal NaNs match and zeros of different
  // sign don't.
  void expectSame(const std::vector<Parts>& inputs, const Observed& a, const Observed& b) {
    ASSERT_EQ(a.status, b.status);
    ASSERT_EQ(a.reports, b.reports);
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      ASSERT_EQ(a.outputs[i], b.outputs[i]) << "element " << i << " of " << inputs.size() << ": "
                                            << show(signature, inputs[i], signature.inputParts());
    }
  }
};

TEST_P(Every, SpecialCase) {
  for (const Case& c : row.cases) {
    ASSERT_EQ(std::ssize(c.input), signature.inputParts());
    ASSERT_EQ(std::ssize(c.output), signature.outputParts());
    if (!among(c.classes) || c.place == Place::throughout) continue;
    const Parts input = encode(signature, c.input);
    // A case for a block skips the call with a single element, and a case for a lone element stops
    // after it. The others go through both.
    if (c.place != Place::inBlock) expectCase(c, {input}, 0);
    if (c.place == Place::alone) continue;
    // In blocks of eight these are positions 0, 6, 5 and 7, and in blocks of four 0, 2, 1 and 3,
    // so each position of four is tried. As 32 is a multiple of eight, no tail remains for either
    // size.
    for (const int index : {0, 6, 13, 31}) {
      std::vector<Parts> inputs = draw(signature, row.ordinary, random, 32);
      inputs[index] = input;
      // The parts after the operand's own are the scalar, which one call shares among its elements
      // and which is set through the first. With one operand part, parts 1 to 3 are copied and
      // element 0 keeps its ordinary operand.
      for (int k = signature.operandParts(); signature.hasScalar() && k < 4; ++k) {
        inputs[0][k] = input[k];
      }
      expectCase(c, inputs, index);
    }
  }
}

TEST_P(Every, OrdinaryInputIsWithoutWarning) {
  EXPECT_EQ(observe(entry, draw(signature, row.ordinary, random, 1000)).status, lumOk);
}

TEST_P(Every, ArgumentErrorTouchesNothing) {
  Arrays arrays(signature, draw(signature, row.ordinary, random, 4));
  const std::vector<Parts> untouched = arrays.outputs();
  const auto expectError = [&](Arguments arguments, lumStatus status) {
    // The state differs from the default and has its low six MXCSR bits set, so a call that
    // cleared the flags or left a state of its own behind would show.
    const Mode mode{.mxcsr = 0x1f3f, .x87Control = 0x007e};
    const Aftermath after = callUnder(mode, [&] { return entry.call(arguments); });
    EXPECT_EQ(after.status, status);
    EXPECT_EQ(after.mode.mxcsr, mode.mxcsr);
    EXPECT_EQ(after.mode.x87Control, mode.x87Control);
    EXPECT_EQ(arrays.outputs(), untouched);
  };
  const auto [src1, src2, dst1, dst2, len] = arrays.arguments();
  for (const int badLen : {0, -1, INT_MIN}) {
    expectError({src1, src2, dst1, dst2, badLen}, lumErrSize);
    // Null pointers together with a bad length still give lumErrSize, so the length has to be
    // checked before the pointers.
    expectError({nullptr, src2, nullptr, nullptr, badLen}, lumErrSize);
  }
  expectError({nullptr, src2, dst1, dst2, len}, lumErrNullPointer);
  expectError({src1, src2, nullptr, dst2, len}, lumErrNullPointer);
  // Only a signature with two sources reads src2, so a null there is an error for no other shape.
  // The same goes for dst2 below.
  if (signature.shape == Shape::TWO_SOURCES) {
    expectError({src1, nullptr, dst1, dst2, len}, lumErrNullPointer);
  }
  if (signature.destinations() == 2)
    expectError({src1, src2, dst1, nullptr, len}, lumErrNullPointer);
}

// Memory between two pages that can't be touched, seen both writable and read-only.
class Fenced {
 public:
  static constexpr std::size_t page = 4096, size = 2 * page;

  Fenced() {
    const int file = memfd_create("fenced", 0);
    if (file < 0 || ftruncate(file, size) != 0) throw std::runtime_error("no shared memory");
    const auto map = [&](int protection) {
      // Reserves four untouchable pages, then MAP_FIXED replaces the middle two with the file's.
      // The first and the last stay as fences.
      void* fence = mmap(nullptr, size + 2 * page, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      return static_cast<char*>(mmap(static_cast<char*>(fence) + page, size, protection,
                                     MAP_SHARED | MAP_FIXED, file, 0));
    };
    writable = map(PROT_READ | PROT_WRITE);
    readOnly = map(PROT_READ);
    // The mappings keep the memory alive without the descriptor.
    close(file);
  }

  char* writable;
  // The same bytes as writable. Sources are passed through this view, so a store into one faults.
  const char* readOnly;
};

TEST_P(Every, LengthAndAlignmentStaysInsideItsArrays) {
  static Fenced src1, src2, dst1, dst2;
  constexpr char unwritten = 0x5a;
  std::vector<int> lengths(35);
  std::iota(lengths.begin(), lengths.end(), 1);
  lengths.insert(lengths.end(), {63, 64, 65, 127, 128, 129, 130, 259});

  for (const int len : lengths) {
    // Odd lengths get mixed inputs and even ones meetings of NaNs, so neighbouring lengths cover
    // both.
    const std::vector<Parts> inputs =
        len % 2 ? drawMixed(entry, random, len) : drawNaNMeetings(entry, random, len);
    const Observed expected = observe(entry, inputs);
    const std::size_t in = len * signature.operandSize(), out = len * signature.destinationSize();
    // Each pair is a source and a destination offset. The last puts the arrays' ends against the
    // rear fence: three floats start at 8192 - 12 = 8180, and an access one byte past them faults.
    // The longest array, 259 elements of 16 bytes, takes 4144 bytes and so fits at every offset.
    const std::pair<std::size_t, std::size_t> offsets[] = {
        {0, 0}, {4, 12}, {8, 8}, {12, 4}, {Fenced::size - in, Fenced::size - out}};
    for (const auto& [from, to] : offsets) {
      signature.pack(inputs, src1.writable + from, src2.writable + from);
      for (Fenced* dst : {&dst1, &dst2}) std::memset(dst->writable, unwritten, Fenced::size);
      const Arguments arguments{src1.readOnly + from, src2.readOnly + from, dst1.writable + to,
                                dst2.writable + to, len};
      ASSERT_NO_FATAL_FAILURE(expectSame(inputs, observe(entry, arguments), expected))
          << "source at " << from;
      static const std::string clean(Fenced::size, unwritten);
      for (Fenced* dst : {&dst1, &dst2}) {
        // Once the results are wiped with the fill byte, the whole area must look unwritten, which
        // exposes stores before or after the array that the fences are too far away to catch.
        std::memset(dst->writable + to, unwritten, out);
        ASSERT_EQ(std::memcmp(dst->writable, clean.data(), Fenced::size), 0) << "length " << len;
      }
    }
  }
}

TEST_P(Every, CaseThroughoutHoldsInEveryPartOfTheLoop) {
  static Fenced src1, src2, dst1, dst2;
  for (const Case& c : row.cases) {
    if (!among(c.classes) || c.place != Place::throughout) continue;
    // As each element holds the case, whatever handles the start, the blocks or the tail must give
    // its result by itself. Forty elements make five blocks of eight, and the shorter lengths
    // leave every possible tail.
    for (int len = 1; len <= 40; ++len) {
      const std::vector<Parts> inputs(len, encode(signature, c.input));
      for (const std::size_t offset : {0, 4, 8, 12}) {
        signature.pack(inputs, src1.writable + offset, src2.writable + offset);
        const Arguments arguments{src1.readOnly + offset, src2.readOnly + offset,
                                  dst1.writable + offset, dst2.writable + offset, len};
        const Observed observed = observe(entry, arguments, c.mode);
        SCOPED_TRACE(testing::Message() << "arrays at " << offset << " bytes from a boundary");
        EXPECT_EQ(observed.status, c.status);
        for (int i = 0; i < len; ++i) expectOutput(c, inputs, i, observed.outputs[i]);
        // One failure would mostly repeat at the other lengths and offsets, so the first ends the
        // test.
        if (testing::Test::HasFailure()) return;
      }
    }
  }
}

TEST_P(Every, CallInPlaceEqualsOneOutOfPlace) {
  if (signature.shape == Shape::FROM_REAL) return;  // the results are wider than the inputs
  for (const int len : {1, 3, 8, 13, 35, 64, 131, 400}) {
    const std::vector<Parts> inputs = drawMixed(entry, random, len);
    const Observed expected = observe(entry, inputs);
    for (int source = 0; source < (signature.shape == Shape::TWO_SOURCES ? 2 : 1); ++source) {
      for (int destination = 0; destination < signature.destinations(); ++destination) {
        // The call overwrites one of its sources, so each pairing of source and destination needs
        // new arrays.
        Arrays arrays(signature, inputs);
        Arguments a = arrays.arguments();
        (destination ? a.dst2 : a.dst1) = const_cast<void*>(source ? a.src2 : a.src1);
        ASSERT_NO_FATAL_FAILURE(expectSame(inputs, observe(entry, a), expected));
      }
    }
  }
}

TEST_P(Every, ReportFollowsItsResultAndNamesTheCallersArrays) {
  for (int call = 0; call < 8; ++call) {
    Arrays arrays(signature, drawMixed(entry, random, 203));
    const Arguments a = arrays.arguments();
    const auto [status, reports, outputs] = observe(entry, a);
    EXPECT_EQ(status, reports.empty() ? lumOk : reports.back().status);
    std::vector<int> indexes;
    for (const Report& report : reports) {
      indexes.push_back(report.index);
      // The result as the hook saw it must be the final one, so it is stored before the report and
      // not changed afterwards.
      ASSERT_EQ(report.stored, outputs.at(report.index));
      ASSERT_EQ(report.arrays.src1, a.src1);
      // An entry point with one source reports it as src2 as well, and one with a single
      // destination repeats that as dst2.
      ASSERT_EQ(report.arrays.src2, signature.shape == Shape::TWO_SOURCES ? a.src2 : a.src1);
      ASSERT_EQ(report.arrays.dst1, a.dst1);
      ASSERT_EQ(report.arrays.dst2, signature.destinations() == 2 ? a.dst2 : a.dst1);
    }
    // Some kernels report out of order within a block. Indexes 1, 5, 0, 8, 9 sort to 0, 1, 5, 8, 9
    // and pass below, but a duplicate still fails, since greater_equal also matches equal
    // neighbours.
    if (among(row.ownReportOrder)) std::ranges::sort(indexes);
    EXPECT_EQ(std::ranges::adjacent_find(indexes, std::greater_equal()), indexes.end());
  }
}

TEST_P(Every, CallLeavesTheControlStateAsPromised) {
  constexpr std::uint32_t flags = 0x3f, errorFlags = 0x1f, overflowFlag = 0x08,
                          zeroDivideMask = 0x200;
  Arrays mixed(signature, drawMixed(entry, random, 403));
  Arrays ordinary(signature, draw(signature, row.ordinary, random, 35));
  // Calls under the mode, checks that all but the MXCSR flags came back unchanged and that the x87
  // unit is left clear, and returns those flags.
  const auto flagsAfter = [&](Mode mode, Arrays& arrays) {
    const Arguments arguments = arrays.arguments();
    const Aftermath after = callUnder(mode, [&] {
      // Leave an x87 flag for the call to clear, if that can't trap.
      if (mode.x87Control & 1) asm volatile("fldz; fdiv %%st(0); fstp %%st(0)" : : : "st");
      return entry.call(arguments);
    });
    EXPECT_EQ(after.mode.mxcsr & ~flags, mode.mxcsr & ~flags);
    EXPECT_EQ(after.mode.x87Control, mode.x87Control);
    EXPECT_EQ(after.x87Status & 0xb8ff, 0) << "x87 flags, or values left on its stack";
    return after.mode.mxcsr & flags;
  };

  for (const Mode mode : {roundingDown, roundingUp, roundingTowardZero, noSubnormals, x87Bits24}) {
    flagsAfter(mode, mixed);
  }
  const std::uint32_t masked = flagsAfter({.mxcsr = 0x1f80 | overflowFlag}, mixed);
  if (among(row.keepsFlags)) {
    EXPECT_TRUE(masked & overflowFlag);
  } else {
    // The overflow flag that was set before the call must be gone too. Bit 0x20 lies outside
    // errorFlags and may remain.
    EXPECT_EQ(masked & errorFlags, 0u);
  }
  if (among(row.underCallersMasks)) {
    // These kernels compute with the caller's masks, so only ordinary inputs are used here, and
    // they must not trap although division by zero is unmasked.
    const Mode mode{.mxcsr = (0x1f80 & ~zeroDivideMask) | overflowFlag};
    EXPECT_EQ((flagsAfter(mode, ordinary) & overflowFlag) != 0, among(row.keepsFlags));
    flagsAfter({.x87Control = 0x0240}, mixed);
  } else {
    // With every exception unmasked, any that the kernel let through would trap.
    EXPECT_EQ(flagsAfter({.mxcsr = overflowFlag, .x87Control = 0x0240}, mixed), overflowFlag);
  }
}

TEST_P(Every, ThreadGetsItsOwnResults) {
  // The threads join when this goes out of scope, before the fixture that they use is destroyed.
  // Each expected result is computed on the main thread before its thread starts.
  std::vector<std::jthread> threads;
  for (const Mode mode : {Mode{}, roundingUp, noSubnormals}) {
    const std::vector<Parts> inputs = drawMixed(entry, random, 300);
    threads.emplace_back([=, this, expected = observe(entry, inputs, mode)] {
      for (int call = 0; call < 10; ++call)
        expectSame(inputs, observe(entry, inputs, mode), expected);
    });
  }
}

// The suffix drops "lums", so a test reads Every.SpecialCase/Atan_32f_A21.
INSTANTIATE_TEST_SUITE_P(, Every, testing::ValuesIn(entryPoints().begin(), entryPoints().end()),
                         [](const auto& info) { return info.param.name + std::strlen("lums"); });

}  // namespace
}  // namespace rig
