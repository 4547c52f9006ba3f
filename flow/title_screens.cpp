// The screens met before the main menu: the two title pages, the information
// question, the information screen and the formula screen.
#include "platform/display.h"
#include "platform/keys.h"
#include "platform/mouse.h"
#include "platform/print.h"
#include "screens.h"

using pc::locate;
using pc::printText;
using pc::Then;

// Two pages share this one step: a key ends the first, the second is drawn on a cleared screen,
// and another key leads on to the information question.
Screen titleScreen() {
  locate(12, 18);
  printText("Vostrelan");
  locate(13, 25);
  printText(" presentan :");
  std::int16_t mode = 0;
  pc::resetMouse(mode);
  pc::setPointerVisible(0);
  pc::waitForKey();

  pc::clearScreen();
  pc::colour(2, 0);
  locate(11, 9);
  printText("AJUSTE POR");
  locate(12, 9);
  printText("QUELTRA CUADRADOS");
  locate(13, 9);
  printText("version 4.0");
  locate(15, 9);
  printText("(C) 1992 Vostrelan. Reservados todos los derechos.");
  pc::waitForKey();
  return {informationQuestion};
}

Screen informationQuestion() {
  // Esc in mainMenu leads here with the menu's cyan box still the viewport; without the reset,
  // clearScreen would empty only that box.
  pc::resetViewport();
  pc::clearScreen();
  pc::colour(2, 0);
  locate(12, 20);
  printText("Deseas informacion?(S/N)", Then::nothing);
  for (;;) {
    const std::string key = pc::inkey();
    if (key == "s" || key == "S") return {informationScreen};
    // Enter counts as no, so the main menu is one keystroke away; keys not tested here are
    // ignored.
    if (key == "n" || key == "N" || key == "\r") return {mainMenu};
    if (pc::isEsc(key)) {
      pc::clearScreen();
      return {leaving};
    }
  }
}

Screen informationScreen() {
  pc::clearScreen();
  locate(5, 20);
  printText("INFORMACION");
  locate(7, 10);
  printText("El siguiente programa sirve para obtener el origen y la pendiente de la recta");
  printText("que mejor se ajusta a los datos experimentales.");
  printText("En primer lugar se te pedira el numero de datos (N) y despues los datos u");
  // Then::nothing keeps the cursor on the row, so this text, the arrow (\x1a in CP437) and Y(2)
  // join into one line.
  printText("por uno pero procurando que se relacionen;ej: X(2)", Then::nothing);
  printText("\x1a", Then::nothing);
  printText("Y(2)");
  printText("Tambien se determinara el coeficiente de correlacion de dicha recta.");
  printText("Despues de presentar los datos podras visualizar la grafica de la recta.");
  printText("A continuacion veremos las ecuaciones que intervienen en el calculo de la");
  printText("recta.");
  pc::waitForKey();
  return {formulaScreen};
}

// Texts in CP437: \xF0 ≡, \xC4 ─, \xFD ², \xE4 Σ, \xFB √.
Screen formulaScreen() {
  pc::clearScreen();
  pc::colour(1, 0);
  locate(1, 5);
  printText("Ecuacion de la recta \xF0 Y=mX+n");
  printText(" ");
  printText("     SN-PQ");
  printText(" m=\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4");
  printText("     RN-P\xFD");
  // The lines printed from row 1 on put the fraction for m on rows 3 to 5; n goes beside it on the
  // same rows from column 20, clear of m's bar, which ends at column 12.
  locate(3, 20);
  printText("     RQ-PS");
  locate(4, 20);
  printText(" n=\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4");
  locate(5, 20);
  printText("     RN-P\xFD");
  locate(8, 2);
  printText("P=\xE4Xi");
  printText(" Q=\xE4Yi");
  printText(" R=\xE4(Xi)\xFD");
  printText(" S=\xE4XiYi");
  // Centred by hand on column 16: NS-PQ fills columns 14 to 18, and the roots under the bar fill 8
  // to 24.
  locate(15, 14);
  printText("NS-PQ");
  locate(16, 5);
  printText("r=\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4");
  locate(17, 8);
  printText("\xFB NR-P\xFD x \xFB NT-Q\xFD");
  locate(20, 2);
  printText("T=\xE4(Yi)\xFD");
  pc::waitForKey();
  return {mainMenu};
}
