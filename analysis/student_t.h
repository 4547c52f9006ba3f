// Student's t: how many σ either side of a value fitted with few degrees of
// freedom hold it with a given confidence.
#pragma once
#include <optional>

// The two-sided 95 % quantile t(0.975; ndf): 12.71 for one degree of freedom,
// 2.05 for 28, 1.96 in the limit. Nothing for ndf < 1.
std::optional<double> studentT95(int ndf);
