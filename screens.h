// The map of the program: every screen, in the order the program walks them.
//
// A screen is a step without arguments: it works on the data set
// (table/data_set.h) and the platform's services and names the screen that
// comes next. The dispatcher (flow/dispatcher.cpp) runs the start-up and then,
// again and again, the screen named last, until endOfProgram is named. A
// failure of a platform operation leaves the screen that raised it and goes to
// the failure handler (flow/failure_handler.cpp), which names the next screen.
//
// This header declares the screens of every folder and includes none of the
// program's headers: a folder names a screen of another through it without
// depending on that folder's code. The steps a screen takes within its own
// file stay in that file. The screens a failure can lead to instead of the main
// menu take its error number and sit beside what they recover: saveFailed
// (files/load_save.h), captureFailed (printing/capture.h) and printFailed
// (printing/print_job.h).
#pragma once

struct Screen {
  Screen (*run)();
};

// Named by a screen when the program is to end.
inline constexpr Screen endOfProgram{nullptr};

// Every screen also uses the keyboard's two small steps, pc::waitForKey (the
// one step besides printing the fit results that is called and comes back)
// and pc::isEsc (platform/keys.h).

// flow/start_up.cpp, flow/title_screens.cpp: the commands left resident, the
// graphics mode, the two title pages, the question whether the information is
// wanted, the information and the formulas.
Screen startUp();
Screen titleScreen();
Screen informationQuestion();
Screen informationScreen();
Screen formulaScreen();

// flow/main_menu.cpp: empties the data set, puts the failure handler in force;
// a new data set or a data file.
Screen mainMenu();

// table/data_entry.cpp: N and the points of a new data set.
Screen dataEntry();
// files/load_save.cpp: the list of data files and the name of the one to load.
Screen loadDialogue();
// The load dialogue from its file-name prompt on (also after "file not found").
Screen loadNamePrompt();

// flow/main_menu.cpp: the way into the table: the titles first when the data
// set has none, the listing otherwise.
Screen tableStep();
// graph/graph_setup.cpp: the three titles (before the first listing, or asked
// anew from the graph menu).
Screen titlesEntry();
// table/table_listing.cpp: the framed table, then the question whether a point
// is to be corrected, and the correction.
Screen tableListing();
Screen correctionDialogue();

// fit/results_screen.cpp: computes the fit and shows its results, then the
// results menu (graph, table, leaving, main menu); after a fit without results
// the same menu without the graph.
Screen fit();
Screen showResultsMenu();
Screen showTableOnlyMenu();

// graph/graph_setup.cpp: the ends of both axes.
Screen rangeEntry();
// graph/graph_drawing.cpp: the graph, on the screen or in its print layout.
Screen graphDrawing();
// graph/graph_menu.cpp: the mouse read-out of coordinates, the graph menu and
// the printer menu.
Screen coordinateReadout();
Screen graphMenu();
Screen printerMenu();

// printing/: the printed report, the screen print, and the capture with its
// name prompt.
Screen printedReport();
Screen screenPrint();
Screen capture();
Screen captureNamePrompt();

// files/load_save.cpp: whether and under which name the data set is saved
// (from the printer menu, or once when leaving).
Screen saveDialogue();

// flow/main_menu.cpp: out of the program, offering the save first; the
// farewell text before the end.
Screen leaving();
Screen farewell();
