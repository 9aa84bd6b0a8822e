// Does for the host library what the Windows loader does for the DLL.
#include "frame/cpu_path.h"

[[gnu::constructor]] static void attach() { DllMain(nullptr, lumvm::processAttach, nullptr); }
