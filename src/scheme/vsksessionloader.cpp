/*
 * Reads session data files through ReadDataFileOfKind, keeps each kind's failure place and the
 * order of the kinds read, and recomputes the climate or rain tables when their window opens.
 */
#include "scheme/vsksessionloader.h"

#include "climate/vskclimaterecalc.h"
#include "rain/vskrainrecalc.h"
#include "scheme/vskfilekinds.h"

namespace vsk {

bool SessionLoader::ReadDataFile(DataKind kind, const std::string& path) {
  std::string& detail = details_[static_cast<size_t>(kind)];
  const bool ok = ReadDataFileOfKind(ws_, kind, path, &detail);
  if (ok) loaded_.push_back(kind);
  return ok;
}

void SessionLoader::OpenDataWindow(DataKind kind) {
  if (kind == DataKind::Climate) RecomputeClimateTables(ws_);
  if (kind == DataKind::Rain) RecomputeRain(ws_);
}

}  // namespace vsk
