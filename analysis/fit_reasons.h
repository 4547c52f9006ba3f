// Why a further fit gives none, in English: the messages of po/, told in the
// user's language on standard error and in Spanish on the report's page.
#pragma once
#include "hosts/common/messages.h"

namespace fitReason {

inline constexpr const char* fewPoints = N_("fewer than two points");
inline constexpr const char* noWeight = N_("an eY of 0 gives no weight");
inline constexpr const char* notFinite = N_("a value is not finite");
inline constexpr const char* noLine = N_("the X values leave no line (all equal)");
inline constexpr const char* beyond = N_("the result is beyond the range of a double");
inline constexpr const char* unsettled = N_("the fit with errors in X and Y does not settle");
inline constexpr const char* everyXZero = N_("every X is 0");
inline constexpr const char* bothErrorsZero = N_("a point with eX and eY both 0 gives no weight");
inline constexpr const char* levelNoWeight = N_("an eY of 0 gives no weight where the slope is 0");

}  // namespace fitReason
