/*
 * Takes the 0.975 quantile, which leaves 2.5 % beyond each side.
 */
#include "analysis/student_t.h"

#include <boost/math/distributions/students_t.hpp>

std::optional<double> studentT95(int ndf) {
  if (ndf < 1) return std::nullopt;
  return boost::math::quantile(boost::math::students_t(ndf), 0.975);
}
