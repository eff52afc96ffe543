// The columns of the Penman-Monteith climate tables: which field each column shows. The table
// content and the edit rules both read this one layout.
#pragma once

#include <vector>

#include "core/vskclimatedata.h"

namespace vsk {

enum class ClimateField { None, TMin, TMax, TMean, Humidity, Wind, Sunshine, Radiation, ETo };

// The fields of columns 1.. (column 0 holds the period labels): minimum and maximum
// temperature, or the mean temperature, then humidity, wind, sunshine, radiation and ETo.
std::vector<ClimateField> ClimateColumns(const ClimateState& climate);

// The field shown in a table column (1-based); None for the label column and beyond the table.
ClimateField ClimateColumnField(const ClimateState& climate, int column);

}  // namespace vsk
