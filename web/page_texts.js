// The page's own sentences, in Spanish as the page shows them. lupdate reads them from here into
// the program's catalogues, beside the windows' texts; the build writes each language's into
// page_catalogues.js, and page.js shows them in the browser's language.
"use strict";

function QT_TRANSLATE_NOOP(context, text) {
  return text;
}

var pageTexts = {
  //: what the page says first to a screen reader's user, written for the ear; %1 and %2 are the
  //: links to the Linux package and to the Windows installer; "la tecla de Orca y la A" is the
  //: key Orca's own language names, which turns Orca's focus mode on
  forReaders: QT_TRANSLATE_NOOP("page", "Rotelia se dibuja en esta página como una imagen, y la página le dice a un lector de pantalla lo que Rotelia muestra. Dice el nombre, la clase y el valor del control que recibe el foco, cada cambio de valor, los resultados de cada corrida y dónde está una pelota. Use Tab, las flechas, Espacio e Intro como en el escritorio. Con Orca, pulse antes la tecla de Orca y la A, para pasar al modo foco. Para revisar la pantalla entera, use Rotelia en el escritorio, con %1 o %2"),
  linuxPackage: QT_TRANSLATE_NOOP("page", "el paquete para Linux"),
  windowsInstaller: QT_TRANSLATE_NOOP("page", "el instalador para Windows"),
  loading: QT_TRANSLATE_NOOP("page", "Cargando Rotelia…"),
  //: %1: how much of the program has arrived, in percent
  loadingPercent: QT_TRANSLATE_NOOP("page", "Cargando Rotelia… %1 %"),
  preparing: QT_TRANSLATE_NOOP("page", "Preparando Rotelia…"),
  noWebAssembly: QT_TRANSLATE_NOOP("page", "Este navegador no puede ejecutar Rotelia: no tiene WebAssembly. Ábrala en una versión reciente de Chrome, Edge, Firefox o Safari."),
  notLoaded: QT_TRANSLATE_NOOP("page", "Rotelia no pudo cargarse en este navegador."),
  crashed: QT_TRANSLATE_NOOP("page", "Rotelia se detuvo por un error. Vuelva a cargar la página para empezar de nuevo."),
  ended: QT_TRANSLATE_NOOP("page", "Rotelia ha terminado."),
  //: a link that starts the program again
  again: QT_TRANSLATE_NOOP("page", "Volver a empezar"),
};
