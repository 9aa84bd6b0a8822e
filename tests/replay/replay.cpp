// replay FILE [NAME]: makes the recorded calls, and prints the version record and, for each entry
// point, a digest of its results, statuses and control states. With the name of an entry point it
// prints that one's results instead, to show where two builds differ.
#include <cstdio>
#include <vector>

#include "lumvm.h"
#include "tests/replay/calls.h"

namespace {

void mix(std::uint64_t& digest, std::uint64_t value) {
  digest = (digest ^ value) * 0x9e3779b97f4a7c15 + 1;
  digest ^= digest >> 29;
}

void print(const rig::Parts& parts, int count) {
  for (int k = 0; k < count; ++k)
    std::printf(" %016llx", static_cast<unsigned long long>(parts[k]));
}

}  // namespace

int main(int argc, char** argv) {
  using namespace rig;
  std::FILE* file = argc >= 2 ? std::fopen(argv[1], "rb") : nullptr;
  if (!file) return 2;
  const std::string_view shown = argc > 2 ? argv[2] : "";
  checkLibrary();

  std::vector<std::uint64_t> digests(entryPoints().size());
  CallHeader call;
  std::vector<Parts> inputs;
  while (readCall(file, call, inputs)) {
    const EntryPoint& entry = entryPoints()[call.entry];
    const Signature& signature = entry.signature;
    std::vector<Parts> src1(call.len), src2(call.len), dst1(call.len), dst2(call.len);
    signature.pack(inputs, src1.data(), src2.data());
    const Arguments arguments{src1.data(), src2.data(), dst1.data(), dst2.data(), call.len};
    const Aftermath after = callUnder(call.mode, [&] { return callLibrary(entry, arguments); });

    constexpr std::uint32_t flags = 0x3f;
    mix(digests[call.entry], after.status);
    mix(digests[call.entry], (after.mode.mxcsr & ~flags) << 16 | after.mode.x87Control);
    for (int i = 0; i < call.len; ++i) {
      const Parts output = signature.unpack(dst1.data(), dst2.data(), i);
      for (const std::uint64_t part : output) mix(digests[call.entry], part);
      if (shown != entry.name) continue;
      print(inputs[i], signature.inputParts());
      std::printf(" ->");
      print(output, signature.outputParts());
      std::printf(" status %d, mxcsr %04x\n", after.status, static_cast<unsigned>(call.mode.mxcsr));
    }
  }
  if (!shown.empty()) return 0;

  const lumLibVersion& v = *lumvmGetLibVersion();
  std::printf("version %d %d %d %d|%s|%s|%s|%s\n", v.major, v.minor, v.update, v.revision,
              v.cpuCode, v.name, v.versionText, v.buildDate);
  for (std::size_t k = 0; k < digests.size(); ++k) {
    std::printf("%s %016llx\n", entryPoints()[k].name, static_cast<unsigned long long>(digests[k]));
  }
  std::puts("done");
}
