/*
 * Derives the table's column fields from the temperature layout, and the 1-based column lookup
 * indexes that same list.
 */
#include "output/vskclimatecolumns.h"

namespace vsk {

std::vector<ClimateField> ClimateColumns(const ClimateState& climate) {
  using enum ClimateField;
  if (climate.TempMinMax) return {TMin, TMax, Humidity, Wind, Sunshine, Radiation, ETo};
  return {TMean, Humidity, Wind, Sunshine, Radiation, ETo};
}

ClimateField ClimateColumnField(const ClimateState& climate, int column) {
  const auto columns = ClimateColumns(climate);
  // Column 0, negative columns and any column past the list give None.
  if (column < 1 || column > static_cast<int>(columns.size())) return ClimateField::None;
  return columns[static_cast<size_t>(column - 1)];
}

}  // namespace vsk
