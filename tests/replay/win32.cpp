// Reaches the DLL as a caller without a compiler's help would: by name, with the arguments as words
// on a stack that is aligned to only 4 bytes.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "tests/replay/calls.h"

// Pushes `count` words so that they start `skew` bytes above a 16-byte boundary, calls `function`,
// and stores how many bytes that removed from the stack.
extern "C" lumStatus callWithWords(FARPROC function, const std::uint32_t* words, int count,
                                   int skew, int* removed);
asm(R"(
  .text
_callWithWords:
  push %ebp
  mov %esp, %ebp
  push %esi
  push %edi
  sub $64, %esp
  and $-16, %esp
  add 20(%ebp), %esp
  mov 12(%ebp), %esi
  mov 16(%ebp), %ecx
  mov %esp, %edi
  rep movsl
  mov %esp, %esi
  call *8(%ebp)
  mov %esp, %ecx
  sub %esi, %ecx
  mov 24(%ebp), %edx
  mov %ecx, (%edx)
  lea -8(%ebp), %esp
  pop %edi
  pop %esi
  pop %ebp
  ret
)");

namespace rig {
namespace {

void require(bool holds, const char* name, const char* what) {
  if (holds) return;
  std::printf("%s: %s\n", name, what);
  std::exit(1);
}

FARPROC find(const char* nameOrOrdinal) {
  static const HMODULE library = GetModuleHandleA("lumvmk2-7.1.dll");
  return GetProcAddress(library, nameOrOrdinal);
}

// Looked up once, so that a timed call costs what a caller's does.
FARPROC addressOf(const EntryPoint& entry) {
  static std::vector<FARPROC> found(entryPoints().size());
  FARPROC& address = found[&entry - entryPoints().data()];
  if (!address) address = find(entry.name);
  return address;
}

}  // namespace

void checkLibrary() {
  std::vector<std::string_view> names = {"lumvmGetLibVersion"};
  for (const EntryPoint& entry : entryPoints()) names.push_back(entry.name);
  std::ranges::sort(names);
  for (std::size_t k = 0; k < names.size(); ++k) {
    const char* name = names[k].data();
    require(find(name) != nullptr, name, "not exported");
    require(find(name) == find(MAKEINTRESOURCEA(k + 1)), name, "wrong ordinal");
  }
  require(!find(MAKEINTRESOURCEA(names.size() + 1)), "the DLL", "exports too much");
}

lumStatus callLibrary(const EntryPoint& entry, const Arguments& a) {
  const Signature& signature = entry.signature;
  std::uint32_t words[8];
  int count = 0;
  const auto push = [&](const void* value, std::size_t size = 4) {
    std::memcpy(words + count, value, size);
    count += size / 4;
  };
  push(&a.src1);
  if (signature.shape == Shape::TWO_SOURCES) push(&a.src2);
  if (signature.hasScalar()) push(a.src2, signature.operandSize());
  push(&a.dst1);
  if (signature.destinations() == 2) push(&a.dst2);
  push(&a.len);

  static unsigned calls = 0;
  int removed = 0;
  const lumStatus status = callWithWords(addressOf(entry), words, count, ++calls % 4 * 4, &removed);
  require(removed == 4 * count, entry.name, "removes the wrong number of bytes");
  return status;
}

}  // namespace rig
