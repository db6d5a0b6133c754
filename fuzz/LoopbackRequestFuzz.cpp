// What the loopback server reads from a connection, over any bytes: whether
// the request is whole yet, and, once it is, the answer it gives.
#include "fuzz/FuzzSupport.h"
#include "src/core/LoopbackGameServer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static LoopbackGameServer server([] { return int64_t{1700000000}; }, 1);
  const std::string in = fuzz::text(data, size);
  if (LoopbackGameServer::requestComplete(in)) server.answerFor(in);
  return 0;
}
