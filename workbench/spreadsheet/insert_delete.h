#pragma once
// Inserting and deleting data points: all three columns of a row move
// together, whichever column is independent.

#include "workbench/state/workbench.h"

namespace velmor {

// An empty point (0, 0, weight 1.0) at index; the points from index on move
// down by one. At index PointCount + 1 this appends an empty point. A full
// table, or an index outside 1 .. PointCount + 1, beeps and changes nothing.
void InsertPoint(Workbench& wb, int index);

// Removes point index; the later points move up by one and the row freed at
// the end becomes an empty point again. An index beyond the last point
// beeps and changes nothing.
void DeletePoint(Workbench& wb, int index);

// Row index as an empty point: X and Y data 0, weighting factor 1.0.
void ClearPoint(Workbench& wb, int index);

}  // namespace velmor
