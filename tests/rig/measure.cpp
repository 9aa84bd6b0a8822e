/*
 * Turns regions into encoded inputs, runs an entry point on them and measures how far its results
 * are from the exact ones. Points are rounded and encoded as Parts, Arrays packs these into the
 * buffers of one call, and the outputs come back as Parts too, so the bits of NaNs survive until
 * something decodes them. errorOf gives an error in the unit that boundOf uses, so the two can be
 * compared directly.
 */
#include "tests/rig/measure.h"

#include <algorithm>
#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdio>

namespace rig {
namespace {

// The parts after the operand's own are the scalar, of which a call has just one. This has to run
// after the last change to the inputs, or they would disagree about it.
void shareScalar(const Signature& signature, std::vector<Parts>& inputs) {
  if (!signature.hasScalar()) return;
  for (Parts& input : inputs) {
    for (int k = signature.operandParts(); k < signature.inputParts(); ++k) input[k] = inputs[0][k];
  }
}

Parts drawOne(const Signature& signature, const Region& region, Random& random) {
  const Point point = region(random);
  Parts parts{};
  for (int k = 0; k < signature.inputParts(); ++k) parts[k] = encodePart(signature, point[k]);
  return parts;
}

// The encoding of a part: its width in bits, +infinity, and the smallest normal number, whose
// encoding is one beyond the largest fraction.
struct Encoding {
  int width;
  std::uint64_t infinity, normal;

  // For floats, infinity is 0x7f800000 and normal is 0x00800000. Adding or subtracting 1 then
  // moves to the neighbouring encoding.
  explicit Encoding(const Signature& signature)
      : width(8 * signature.partSize),
        infinity(encodePart(signature, inf)),
        normal(1ull << (signature.single() ? 23 : 52)) {}
};

std::uint64_t awkwardPart(const Signature& signature, Random& random) {
  const auto [width, infinity, normal] = Encoding(signature);
  // The shift leaves width - 1 bits, so the sign bit is clear until the end.
  const std::uint64_t any = random.bits() >> (65 - width), fraction = any % normal;
  // In order: zero, the smallest subnormal, a random one or zero, the largest subnormal, the
  // smallest normal number, one, the largest finite value, infinity, a signalling NaN, a NaN with
  // random payload, a plain quiet NaN, and random bits with a double share.
  const std::uint64_t magnitudes[] = {0,
                                      1,
                                      fraction,
                                      normal - 1,
                                      normal,
                                      encodePart(signature, 1.0),
                                      infinity - 1,
                                      infinity,
                                      infinity + 1,
                                      infinity | fraction | 1,
                                      infinity | normal / 2,
                                      any,
                                      any};
  const std::uint64_t magnitude = magnitudes[random.below(std::size(magnitudes))];
  return magnitude | random.bits() % 2 << (width - 1);
}

// Quiet or signalling, of either sign, with any payload: a signalling one without payload bits
// gets bit 0, since it would be an infinity.
std::uint64_t randomNaN(const Signature& signature, Random& random) {
  const auto [width, infinity, normal] = Encoding(signature);
  const std::uint64_t payload = random.bits() % normal;
  // normal / 2 is the quiet bit. The payload can contain it too, so three NaNs in four are quiet.
  const std::uint64_t fraction = (random.below(2) ? normal / 2 : 0) | payload;
  const std::uint64_t sign = random.bits() % 2 << (width - 1);
  return infinity | (fraction ? fraction : 1) | sign;
}

}  // namespace

std::uint64_t encodePart(const Signature& signature, Value value) {
  // Given bits pass through untouched, because a conversion to float could make a signalling NaN
  // quiet.
  if (value.kind == Value::Kind::encoding) return value.bits;
  const double x = value.kind == Value::Kind::number ? value.number : std::nan("");
  return signature.single() ? std::bit_cast<std::uint32_t>(static_cast<float>(x))
                            : std::bit_cast<std::uint64_t>(x);
}

Parts encode(const Signature& signature, const Values& values) {
  Parts parts{};
  // The checked at() throws if there are more values than Parts can hold. Parts without a value
  // stay zero.
  for (std::size_t k = 0; k < values.size(); ++k) parts.at(k) = encodePart(signature, values[k]);
  return parts;
}

double decode(const Signature& signature, std::uint64_t bits) {
  return signature.single() ? std::bit_cast<float>(static_cast<std::uint32_t>(bits))
                            : std::bit_cast<double>(bits);
}

Point decode(const Signature& signature, const Parts& parts) {
  Point point;
  for (std::size_t k = 0; k < point.size(); ++k) point[k] = decode(signature, parts[k]);
  return point;
}

std::string show(const Signature& signature, const Parts& parts, int count) {
  std::string text;
  for (int k = 0; k < count; ++k) {
    char buffer[64];
    // Nine and seventeen significant digits are enough to tell any two floats or doubles apart.
    // The longest piece has 47 characters, so the buffer suffices.
    std::snprintf(buffer, sizeof buffer, "%s0x%0*" PRIx64 " (%.*g)", k ? ", " : "",
                  2 * signature.partSize, parts[k], signature.single() ? 9 : 17,
                  decode(signature, parts[k]));
    text += buffer;
  }
  return text;
}

const std::vector<Record>& records() {
  static const std::vector<Record> all = [] {
    std::vector<Record> groups;
    for (const EntryPoint& entry : entryPoints()) {
      // Only neighbours are compared, so the entry points of a record must stand together in the
      // list; otherwise the record would appear twice.
      if (groups.empty() || std::string_view(groups.back()[0]->record) != entry.record) {
        groups.emplace_back();
      }
      groups.back().push_back(&entry);
    }
    return groups;
  }();
  return all;
}

Regions regionsOf(const Row& row) {
  return Regions{row.ordinary, anyFinite(), eitherSign(binades(0x1p-30, 0x1p30)),
                 oneOf({around(0), anyFinite(), eitherSign(around(1))})} +
         row.regions;
}

std::vector<Parts> draw(const Signature& signature, const Region& region, Random& random,
                        int count) {
  std::vector<Parts> inputs(count);
  for (Parts& input : inputs) input = drawOne(signature, region, random);
  shareScalar(signature, inputs);
  return inputs;
}

std::vector<Parts> drawMixed(const EntryPoint& entry, Random& random, int count) {
  const Signature& signature = entry.signature;
  const Row& row = rowOf(entry);
  const Regions regions = regionsOf(row);
  std::vector<Parts> inputs(count);
  bool troublesome = random.below(2);
  for (Parts& input : inputs) {
    // A run of troublesome inputs ends with a chance of 1 in 5 and an ordinary one with 1 in 12,
    // so they last 5 and 12 inputs on average. Blocks of a kernel thus come out pure as well as
    // mixed.
    if (random.below(troublesome ? 5 : 12) == 0) troublesome = !troublesome;
    // 0 takes one of the regions, 1 one of the row's cases, and 2 overwrites parts of an ordinary
    // input with awkward ones. Without cases, 1 leaves the input ordinary.
    const int kind = troublesome ? random.below(3) : -1;
    input = drawOne(signature, kind == 0 ? regions[random.below(regions.size())] : row.ordinary,
                    random);
    if (kind == 1 && !row.cases.empty()) {
      input = encode(signature, row.cases[random.below(row.cases.size())].input);
    }
    for (int k = 0; kind == 2 && k < signature.inputParts(); ++k) {
      if (random.below(4) != 0) input[k] = awkwardPart(signature, random);
    }
  }
  // Last, so that a special scalar in the first input reaches all the others.
  shareScalar(signature, inputs);
  return inputs;
}

std::vector<Parts> drawNaNMeetings(const EntryPoint& entry, Random& random, int count) {
  const Signature& signature = entry.signature;
  std::vector<Parts> inputs = draw(signature, rowOf(entry).ordinary, random, count);
  for (Parts& input : inputs) {
    for (int k = 0; k < signature.inputParts(); ++k) {
      if (random.below(2)) input[k] = randomNaN(signature, random);
    }
  }
  shareScalar(signature, inputs);
  return inputs;
}

// The sizes of src2_ and dst2_ come from src1_ and dst1_, so the order in which the class declares
// them matters. The filler 0x55 keeps an element that was never written from passing for a zero.
Arrays::Arrays(const Signature& signature, std::span<const Parts> inputs)
    : signature_(signature),
      count_(inputs.size()),
      src1_(count_ * signature.operandSize()),
      src2_(signature.operands() == 2 ? src1_.size() : 0),
      dst1_(count_ * signature.destinationSize(), 0x55),
      dst2_(signature.destinations() == 2 ? dst1_.size() : 0, 0x55) {
  signature.pack(inputs, src1_.data(), src2_.data());
}

// The pointers are valid only as long as this object lives.
Arguments Arrays::arguments() {
  return {src1_.data(), src2_.data(), dst1_.data(), dst2_.data(), static_cast<int>(count_)};
}

std::vector<Parts> Arrays::outputs() const {
  std::vector<Parts> all(count_);
  for (std::size_t i = 0; i < count_; ++i)
    all[i] = signature_.unpack(dst1_.data(), dst2_.data(), i);
  return all;
}

std::vector<Parts> evaluate(const EntryPoint& entry, std::span<const Parts> inputs, Mode mode) {
  Arrays arrays(entry.signature, inputs);
  callUnder(mode, [&] { return entry.call(arrays.arguments()); });
  return arrays.outputs();
}

double boundOf(const EntryPoint& entry) {
  const Bounds& bounds = rowOf(entry).bounds;
  if (entry.accuracy != Fast) return entry.accuracy == HA ? bounds.ha : bounds.la;
  if (bounds.fast != 0) return bounds.fast;
  return entry.signature.single() ? 0x1p-11 : 0x1p-26;
}

std::string showError(const EntryPoint& entry, double error) {
  char buffer[32];
  // An error of 2^-11 reads better as a power than as a decimal. Zero has no logarithm and takes
  // the other form.
  if (entry.accuracy == Fast && error > 0) {
    std::snprintf(buffer, sizeof buffer, "2^%.4g", std::log2(error));
  } else {
    std::snprintf(buffer, sizeof buffer, "%.4g ulp", error);
  }
  return buffer;
}

double errorOf(const EntryPoint& entry, const Row& row, const Parts& input, const Exact& exact,
               const Parts& output, int part) {
  const Signature& signature = entry.signature;
  const double allowance =
      row.allowance ? row.allowance(entry.accuracy, decode(signature, input), exact, part) : 1;
  // This comes before the NaN check, so an unclaimed result may even be NaN where a number is due.
  // Otherwise that counts as an infinite error, whatever the allowance.
  if (allowance == unclaimed) return 0;

  const long double result = decode(signature, output[part]);
  if (std::isnan(result) || std::isnan(exact[part])) {
    return std::isnan(result) == std::isnan(exact[part]) ? 0 : inf;
  }
  const bool single = signature.single();
  // The first power of two beyond the finite range stands for everything above it. If the exact
  // float result is infinite and the function returns the largest finite value, the difference is
  // 2^104, which is one ulp.
  const long double top = single ? 0x1p128L : 0x1p1024L;
  const long double normal = precisionOf(single).smallestNormal;
  const long double difference =
      std::fabs(std::clamp(result, -top, top) - std::clamp(exact[part], -top, top));
  // Zeros of opposite sign end here as well: their signs aren't compared.
  if (difference == 0) return 0;
  // The limit is halfway between the largest finite value and top, 2^128 - 2^103 for floats. From
  // there on, rounding to nearest gives infinity, which would otherwise be charged up to half an
  // ulp.
  if (std::isinf(result) && std::fabs(exact[part]) >= top * (1 - (single ? 0x1p-25L : 0x1p-54L))) {
    if (std::signbit(result) == std::signbit(exact[part])) return 0;  // correctly rounded
  }

  // For an exact result of (1, 2^-30) in floats, the second part is then measured in units of
  // 2^-23, not of 2^-53.
  const long double size =
      row.againstModulus & entry.accuracy ? std::hypot(exact[0], exact[1]) : std::fabs(exact[part]);
  // The upper limit stays just below top, so that ilogb gives 127 and not 128 for floats. The
  // lower one makes the unit 2^-149 for every subnormal float.
  const long double scale = std::clamp(size, normal, top * (1 - 0x1p-60L));
  const long double unit =
      entry.accuracy == Fast ? scale : std::ldexp(1.0L, std::ilogb(scale) - (single ? 23 : 52));
  return static_cast<double>(difference / unit / allowance);
}

}  // namespace rig
