// Starts the program on the page with Qt's loader, and says in Spanish how far the loading has
// come, that the browser cannot run it, or that it has ended.
"use strict";

function showState(text) {
  document.getElementById("estado").textContent = text;
}

// The loader fetches the program itself; the page counts the bytes as they arrive and says how
// far they have come in quarters, so that a screen reader, which queues every change of the
// line, hears the sentence before it and a few steps, not every percent.
const loadingStep = 25;

function countBytesOf(suffix, wasmBytes) {
  const fetchBefore = window.fetch;
  window.fetch = async function (resource, options) {
    const response = await fetchBefore(resource, options);
    if (!String(resource).endsWith(suffix) || !response.body || !wasmBytes)
      return response;
    let arrived = 0;
    let told = 0;
    const reader = response.body.getReader();
    const counted = new ReadableStream({
      async pull(controller) {
        const { done, value } = await reader.read();
        if (done) {
          showState("Preparando Rotelia…");
          controller.close();
          return;
        }
        arrived += value.length;
        const percent = Math.min(100, Math.floor((100 * arrived) / wasmBytes));
        const step = percent - (percent % loadingStep);
        if (step > told && step < 100) {
          told = step;
          showState(`Cargando Rotelia… ${step} %`);
        }
        controller.enqueue(value);
      },
    });
    return new Response(counted, { headers: { "Content-Type": "application/wasm" } });
  };
}

// Called by the program with what a screen reader would hear of it: a focus move at once
// (assertive), anything else once the reader has finished (polite). The text replaces the last
// one, so that nothing piles up; the same text again is set apart by a no-break space, so that
// the browser takes it for news. It is written in a task of its own, between the program's
// ticks, and a text not yet written gives way to a newer one.
const toBeSaid = new Map();
function roteliaSays(text, assertive) {
  if (toBeSaid.size === 0)
    setTimeout(sayNow, 0);
  toBeSaid.set(assertive ? "dicho-ya" : "dicho", text);
}

function sayNow() {
  for (const [id, text] of toBeSaid) {
    const region = document.getElementById(id);
    region.textContent = region.textContent === text ? text + "\u00a0" : text;
  }
  toBeSaid.clear();
}

// Called by the program when "Salir" or a window's close box has ended it.
function roteliaEnded() {
  document.getElementById("pantalla").style.display = "none";
  document.getElementById("estado").hidden = true;
  const link = document.getElementById("reiniciar");
  link.href = window.location.href;
  document.getElementById("final").hidden = false;
  link.focus();
}

// Called by the program with what the page's address held after "#": the lesson's title and
// instructions, which the window's caption bar shows to the eye and the page tells a screen
// reader before the program, or what was wrong with the lesson, told to a reader at once. Each
// is put on the page as text, never as markup.
function roteliaLesson(title, instructions, problem) {
  if (title || instructions) {
    document.getElementById("leccion-titulo").textContent = title;
    document.getElementById("leccion-indicaciones").textContent = instructions;
    document.getElementById("leccion").hidden = false;
    document.title = `${title || instructions} - Rotelia`;
  }
  if (problem) {
    const warning = document.getElementById("aviso-leccion");
    warning.textContent = problem;
    warning.hidden = false;
  }
}

// A link to another lesson followed on the page changes only the address's fragment, which a
// browser loads nothing for: the page starts again, on that lesson.
window.addEventListener("hashchange", () => window.location.reload());

function startRotelia(wasmBytes) {
  if (typeof WebAssembly !== "object") {
    showState("Este navegador no puede ejecutar Rotelia: no tiene WebAssembly. Ábrala en una " +
      "versión reciente de Chrome, Edge, Firefox o Safari.");
    return;
  }
  countBytesOf(".wasm", wasmBytes);
  const canvas = document.getElementById("pantalla");
  window.qtLoader = QtLoader({
    canvasElements: [canvas],
    showLoader: function () {},
    showError: function (errorText) {
      console.error(errorText);
      canvas.style.display = "none";
      showState("Rotelia no pudo cargarse en este navegador.");
    },
    showExit: function () {
      if (qtLoader.crashed) {
        canvas.style.display = "none";
        showState("Rotelia se detuvo por un error. Vuelva a cargar la página para empezar de nuevo.");
      }
    },
    showCanvas: function () {
      document.getElementById("estado").hidden = true;
      canvas.style.display = "block";
      // The keyboard works from the first moment.
      canvas.focus();
    },
  });
  qtLoader.loadEmscriptenModule("rotelia");
}
