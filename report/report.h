// The map of the report's own pages: what a report adds to the program's
// printed results and graph, made from the analysis (analysis/) in the
// program's Spanish and drawn with the platform's screen and printer.
//
// It takes the data set and the fits and gives page text or a drawing;
// it opens no file and uses no host but the hosts' message catalogue
// (hosts/common/messages.h: the reasons in Spanish). This header includes
// nothing: it only says what each file holds.
//
//   report/further_fits_page.h  the page "Ajustes complementarios": the
//                            further fits, each σ said for what it is, and
//                            whether the program's figures hold
//                            (furtherFitsPage).
//   report/result_page.h     the page "Resultado para el informe": the fit to
//                            report by a stated rule and why, m and n with
//                            their units and 95 % intervals, what χ²/ndf
//                            says of the errors (resultPage).
//   report/fit_plot.h        the points and the fits, and the reported fit's
//                            normalised residuals, drawn as vector graphics
//                            (fitDrawing, residualDrawing).
//   report/plot_axes.h       round ticks and labels, the frame and the marks
//                            those drawings are made of.
//   report/informe_page.h    the report as one web page ("Informe"): the
//                            program's results, the result page and the
//                            two plots as SVG (informePage, drawingSvg).
//   report/class_pages.h     a class's summary: its table and its slopes
//                            against the reference (classTable, classDrawing).
#pragma once
