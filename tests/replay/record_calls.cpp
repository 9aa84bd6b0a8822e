// record_calls FILE: writes the calls on which the two builds must agree.
#include "tests/replay/calls.h"
#include "tests/rig/measure.h"

int main(int argc, char** argv) {
  using namespace rig;
  if (argc != 2) return 2;
  std::FILE* file = std::fopen(argv[1], "wb");
  if (!file) return 1;
  bool written = true;
  for (const EntryPoint& entry : entryPoints()) {
    const auto add = [&](const std::vector<Parts>& inputs, Mode mode) {
      // An earlier failure stays recorded while the later calls are still written.
      written &= writeCall(file, entry, inputs, mode);
    };
    const Row& row = rowOf(entry);
    // Each entry point starts again from a fixed seed, so its inputs don't depend on the entries
    // before it.
    Random random(entry.signature.single(), 3);
    for (const Region& region : regionsOf(row))
      add(draw(entry.signature, region, random, 67), x87Bits53);
    for (const Case& c : row.cases) add({encode(entry.signature, c.input)}, c.mode);
    for (int call = 0; call < 8; ++call) add(drawMixed(entry, random, 40 + call), x87Bits53);
    for (const Mode mode : {x87Bits24, roundingUp, noSubnormals})
      add(drawMixed(entry, random, 67), mode);
    for (const int len : {1, 2, 3, 5, 67, 131}) add(drawNaNMeetings(entry, random, len), x87Bits53);
  }
  // Closing comes first because it flushes the buffer, which can fail even when every write
  // succeeded, and it must happen whatever written says.
  return std::fclose(file) == 0 && written ? 0 : 1;
}
