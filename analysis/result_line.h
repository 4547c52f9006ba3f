// A fitted figure as a lab report writes it: its name, the value and its σ
// rounded by the usual rule (result_text.h), and its unit:
// "m = (337.1 ± 0.6) Pa/K", "n = 0.0 ± 1.4", "m = (2.30 ± 0.02)e-07 C/V".
#pragma once
#include <string>

std::string resultLine(const std::string& name, double value, double sigma,
                       const std::string& unit);

// The interval value ± halfWidth, each end to the place resultLine would round
// the value to for an uncertainty of `sigma`: "de 335.6 a 338.6 Pa/K".
std::string intervalText(double value, double sigma, double halfWidth, const std::string& unit);
