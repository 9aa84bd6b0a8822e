/*
 * Builds one table row per entry point from the .def list, each with its names, its signature and
 * a function that calls it through untyped Arguments. The type of the library function selects the
 * invoke overload that casts the pointers back. Around a call, pack lays the encoded inputs out in
 * the source arrays and unpack gathers one element's results.
 */
#include "tests/rig/entry_points.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "frame/signatures.h"
#include "lumvm.h"

namespace rig {
namespace {

// Copies bytes, so src2 need not be aligned for T.
template <class T>
T partOfScalar(const Arguments& a, int part) {
  T value;
  std::memcpy(&value, static_cast<const char*>(a.src2) + part * sizeof(T), sizeof value);
  return value;
}

// Separate source and destination types let this also match functions between real and complex
// elements.
template <class S, class D>
lumStatus invoke(lumStatus(LUM_CALL* f)(const S*, D*, int), const Arguments& a) {
  return f(static_cast<const S*>(a.src1), static_cast<D*>(a.dst1), a.len);
}

template <class T>
lumStatus invoke(lumStatus(LUM_CALL* f)(const T*, const T*, T*, int), const Arguments& a) {
  return f(static_cast<const T*>(a.src1), static_cast<const T*>(a.src2), static_cast<T*>(a.dst1),
           a.len);
}

// Only the missing const on the second pointer tells this from the two-source form.
template <class T>
lumStatus invoke(lumStatus(LUM_CALL* f)(const T*, T*, T*, int), const Arguments& a) {
  return f(static_cast<const T*>(a.src1), static_cast<T*>(a.dst1), static_cast<T*>(a.dst2), a.len);
}

template <class T>
lumStatus invoke(lumStatus(LUM_CALL* f)(const T*, T, T*, int), const Arguments& a) {
  return f(static_cast<const T*>(a.src1), partOfScalar<T>(a, 0), static_cast<T*>(a.dst1), a.len);
}

// A complex scalar is passed by value as two reals, which src2 holds side by side.
template <class T, class Part>
lumStatus invoke(lumStatus(LUM_CALL* f)(const T*, Part, Part, T*, int), const Arguments& a) {
  return f(static_cast<const T*>(a.src1), partOfScalar<Part>(a, 0), partOfScalar<Part>(a, 1),
           static_cast<T*>(a.dst1), a.len);
}

// The peers' 32-bit timing program has the list of entry points, but not the library.
#ifdef LUMVM_RIG_WITHOUT_LIBRARY
#define LUM_CALL_OF(name) nullptr
#else
#define LUM_CALL_OF(name) [](const Arguments& a) { return invoke(name, a); }
#endif

// The initializers go by position, so they must follow the field order of EntryPoint and
// Signature. A type counts as complex when its element is larger than its part.
const EntryPoint table[] = {
#define LUM_ENTRY_POINT(name, function, type, shape, accuracy)                                     \
  {#name,                                                                                          \
   #function "_" #type,                                                                            \
   #function,                                                                                      \
   accuracy,                                                                                       \
   {Shape::shape, sizeof(LUM_ELEMENT_##type) != sizeof(LUM_PART_##type), sizeof(LUM_PART_##type)}, \
   LUM_CALL_OF(name)},
#include "frame/entry_points.def"
};

}  // namespace

bool Signature::isNaN(std::uint64_t bits) const {
  // Without its sign, a NaN is an encoding above infinity's: 0xffc00000 becomes 0x7fc00000, above
  // 0x7f800000.
  return single() ? (bits & 0x7fffffff) > 0x7f800000 : (bits << 1 >> 1) > 0x7ff0000000000000;
}

void Signature::pack(std::span<const Parts> inputs, void* src1, void* src2) const {
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    for (int part = 0; part < inputParts(); ++part) {
      const bool second = part >= operandParts();
      // src2 holds a single scalar, and the parts still to come belong to it too, so leaving the
      // loop skips nothing else.
      if (second && hasScalar() && i > 0) break;
      char* element = static_cast<char*>(second ? src2 : src1) + i * operandSize();
      // Copies the low bytes of the 64-bit encoding, which come first on x86. With two complex
      // operands, part 3 is the second half of src2's element.
      std::memcpy(element + part % operandParts() * partSize, &inputs[i][part], partSize);
    }
  }
}

Parts Signature::unpack(const void* dst1, const void* dst2, std::size_t index) const {
  // Zeroed, so that unused parts and the upper half of a single's encoding compare equal.
  Parts output{};
  for (int part = 0; part < outputParts(); ++part) {
    const char* array = static_cast<const char*>(part < destinationParts() ? dst1 : dst2);
    const char* element = array + index * destinationSize();
    std::memcpy(&output[part], element + part % destinationParts() * partSize, partSize);
  }
  return output;
}

// Callers may take an entry's index from its address, so entries must be passed on by reference,
// not copied.
std::span<const EntryPoint> entryPoints() { return table; }

const EntryPoint& entryPoint(std::string_view name) {
  for (const EntryPoint& entry : table) {
    if (entry.name == name) return entry;
  }
  // A misspelt name in a test stops here.
  throw std::invalid_argument("no entry point " + std::string(name));
}

}  // namespace rig
