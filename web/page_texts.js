// The page's own sentences, in Spanish as the page shows them. lupdate reads them from here into
// the program's catalogues, beside the windows' texts; the build writes each language's into
// page_catalogues.js, and page.js shows them in the browser's language.
"use strict";

function QT_TRANSLATE_NOOP(context, text) {
  return text;
}

var pageTexts = {
  //: what the page says first to a screen reader's user; %1 and %2 are the links to the Linux
  //: package and to the Windows installer
  forReaders: QT_TRANSLATE_NOOP("page", "Rotelia se dibuja en esta página como una imagen, y un lector de pantalla no puede leer sus controles. Con un lector de pantalla, use Rotelia en el escritorio: %1 o %2."),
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
