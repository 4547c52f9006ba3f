// The map of the analysis: the fits in double precision that lab courses and
// referees expect beside the program's own, what the program's own figures
// say and whether they hold, and how results are written.
//
// It works on measured points and the data set, and stands over the program
// (fit/, table/) and the lab data (labdata/); it uses no host but the hosts'
// message catalogue (hosts/common/messages.h). This header includes nothing:
// it only says what each file holds.
//
//   analysis/measurement.h   a measured point in double precision
//                            (Measurement).
//   analysis/further_fits.h  the further fits: ordinary, weighted, York's with
//                            errors in X and Y, through the origin, and the
//                            lines of greatest and least slope, each with the
//                            reason it gives none (furtherFits).
//   analysis/fit_table.h     the further fits as one table: each fit's id, the
//                            columns fit --stats and residuals write of it
//                            (names, units, values), its reasons for none and
//                            its words in --help (fitTable). A fit or a
//                            column is added here; the commands, the report's
//                            page and the tests walk it.
//   analysis/fit_reasons.h   why a fit gives none, in English, the msgids the
//                            catalogue translates (fitReason::...).
//   analysis/fit_status.h    the program's own fit as the results screen shows
//                            it, and whether its single-precision figures hold
//                            (shownFigures, dataSetMeasurements).
//   analysis/result_text.h   results in text: seven significant digits for
//                            tables, value ± uncertainty rounded as lab
//                            reports round them.
//   analysis/fit_statistics.h  beyond the σ: cov(m,n) scaled, ρ(m,n), and the
//                            line through the origin's residual SD and
//                            uncentred R².
//   analysis/units.h         the units the titles of the axes give (Presion
//                            (Pa)), and the unit of Y over X.
//   analysis/result_line.h   a figure as a report writes it:
//                            m = (337.1 ± 0.6) Pa/K, and its interval.
//   analysis/student_t.h     Student's t for a 95 % interval.
//   analysis/reported_fit.h  which fit a student reports, by a stated rule,
//                            and what its χ²/ndf and p say of the errors.
//   analysis/class_summary.h  a class's files side by side: z against a
//                            reference, the robust rule for the odd one out
//                            (robustOutliers), the flags (ClassEntry).
#pragma once
