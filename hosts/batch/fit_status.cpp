/*
 * Turns the outcome of a fit into text fields and copies the table's points out as doubles. Both
 * functions read the shared dataSet, so the table must be loaded, and for the figures also fitted,
 * before they are called.
 */
#include "hosts/batch/fit_status.h"

#include "hosts/batch/csv_text.h"
#include "table/data_set.h"

FitFigures shownFigures(FitOutcome outcome) {
  FitFigures figures;
  switch (outcome) {
    case FitOutcome::NoLine: figures.status = "no line"; return figures;
    case FitOutcome::BeyondSingle: figures.status = "beyond a single"; return figures;
    // This outcome and the next still have a line, so m, n and their errors are filled in and only
    // r stays empty.
    case FitOutcome::NoCorrelation: figures.status = "no correlation"; break;
    case FitOutcome::NegativeUnderRoot: figures.status = "r not computable (rounding)"; break;
    default: figures.status = "ok"; break;
  }
  figures.results[0] = numberField(dataSet.m);
  figures.results[1] = numberField(dataSet.n);
  figures.results[2] = numberField(dataSet.slopeError);
  figures.results[3] = numberField(dataSet.interceptError);
  if (outcome == FitOutcome::Complete) figures.results[4] = numberField(dataSet.r);
  return figures;
}

std::vector<Measurement> dataSetMeasurements() {
  std::vector<Measurement> points;
  // The table counts its points from 1, the vector from 0: dataSet.X[1] goes to points[0].
  for (float i = 1; walksPoint(i, dataSet.N); i = i + 1) {
    const int p = static_cast<int>(i);
    points.push_back({dataSet.X[p], dataSet.eX[p], dataSet.Y[p], dataSet.eY[p]});
  }
  return points;
}
