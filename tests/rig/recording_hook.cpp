/*
 * Captures what an entry point reports while it runs. observe points two thread-local variables at
 * its list of reports and at the signature, makes the call, and the hook, called on the same
 * thread, appends to that list. Outside observe the hook does nothing.
 */
#include "tests/rig/recording_hook.h"

#include "frame/math_error_hook.h"

namespace {

thread_local rig::Reports* recording;
thread_local const rig::Signature* recorded;

}  // namespace

void lumvm::mathErrorHook(lumStatus status, int index, const void* src1, const void* src2,
                          void* dst1, void* dst2, const char* nameText) {
  if (!recording) return;
  // The element is unpacked right away, to keep what it held at the time of the report. The hook
  // isn't told the length, hence the 0.
  recording->push_back(
      {status, index, {src1, src2, dst1, dst2, 0}, nameText, recorded->unpack(dst1, dst2, index)});
}

namespace rig {

Observed observe(const EntryPoint& entry, const Arguments& arguments, Mode mode) {
  Observed observed;
  recording = &observed.reports;
  recorded = &entry.signature;
  observed.status = callUnder(mode, [&] { return entry.call(arguments); }).status;
  // Cleared before observed leaves this function, so no later call can write through the pointer.
  // recorded may stay, since it is read only while recording is set.
  recording = nullptr;
  for (int i = 0; i < arguments.len; ++i) {
    observed.outputs.push_back(entry.signature.unpack(arguments.dst1, arguments.dst2, i));
  }
  return observed;
}

Observed observe(const EntryPoint& entry, std::span<const Parts> inputs, Mode mode) {
  // These arrays are gone on return, so the pointers in the reports mustn't be followed
  // afterwards. The outputs and each report's stored parts are copies.
  Arrays arrays(entry.signature, inputs);
  return observe(entry, arrays.arguments(), mode);
}

Observed observe(std::string_view name, const std::vector<Values>& inputs, Mode mode) {
  const EntryPoint& entry = entryPoint(name);
  std::vector<Parts> encoded;
  for (const Values& input : inputs) encoded.push_back(encode(entry.signature, input));
  return observe(entry, encoded, mode);
}

}  // namespace rig
