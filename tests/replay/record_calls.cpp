// record_calls FILE: writes the calls on which the two builds must agree.
#include <fstream>

#include "tests/replay/calls.h"
#include "tests/rig/measure.h"

int main(int argc, char** argv) {
  using namespace rig;
  if (argc != 2) return 2;
  std::ofstream file(argv[1], std::ios::binary);
  std::uint32_t index = 0;
  for (const EntryPoint& entry : entryPoints()) {
    const auto add = [&](const std::vector<Parts>& inputs, Mode mode) {
      const CallHeader header{index, static_cast<std::int32_t>(inputs.size()), mode};
      file.write(reinterpret_cast<const char*>(&header), sizeof header);
      file.write(reinterpret_cast<const char*>(inputs.data()), inputs.size() * sizeof(Parts));
    };
    const Row& row = rowOf(entry);
    Random random(entry.signature.single(), 3);
    for (const Region& region : regionsOf(row))
      add(draw(entry.signature, region, random, 67), x87Bits53);
    for (const Case& c : row.cases) add({encode(entry.signature, c.input)}, c.mode);
    for (int call = 0; call < 8; ++call) add(drawMixed(entry, random, 40 + call), x87Bits53);
    for (const Mode mode : {x87Bits24, roundingUp, noSubnormals})
      add(drawMixed(entry, random, 67), mode);
    ++index;
  }
  return file.flush() ? 0 : 1;
}
