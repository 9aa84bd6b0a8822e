#include "tests/rig/function_table.h"

#include <map>

namespace rig {

// A record without a row fails to link.
#define LUM_RECORD(function, type, ...) extern const Row function##_##type##Row;
#include "frame/functions.def"
#undef LUM_RECORD

const Row& rowOf(const EntryPoint& entry) {
  static const std::map<std::string_view, const Row*> rows = {
#define LUM_RECORD(function, type, ...) {#function "_" #type, &function##_##type##Row},
#include "frame/functions.def"
#undef LUM_RECORD
  };
  return *rows.at(entry.record);
}

}  // namespace rig
