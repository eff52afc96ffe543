/*
 * Defaults for the optional Sheet hooks: no typing limit, nothing after a paste, and no Estimate
 * command.
 */
#include "output/vsksheet.h"

namespace vsk {

int Sheet::EntryLength(int, int, int) const {
  return 0;
}

void Sheet::PasteFinished(int) {}

bool Sheet::Estimable(int, int, int) const {
  return false;
}

bool Sheet::Estimate(int, int, int) {
  return false;
}

}  // namespace vsk
