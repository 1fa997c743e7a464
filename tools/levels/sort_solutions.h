#pragma once

namespace levels {

/// Solves a hex-sort or chain-sort level, and writes the solution over the one that ends its file. Files of
/// other modes are left alone. Throws if there is no solution.
void WriteSortSolution(int number);

} // namespace levels
