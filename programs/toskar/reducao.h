// Each of these leaves one row of the sorted table for each pattern, and drops the scratch row.
#pragma once

namespace toskar {

/// Gives each pattern the mean of its grays; halves go up.
void escolheav();

/// Gives each pattern its most frequent gray; ties go to the darkest.
void escolhemo();

/// Gives each pattern the bits that are set in more than half of its grays.
void escolhebi();

}  // namespace toskar
