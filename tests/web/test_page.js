// The page as a student meets it, in Debian's headless Chromium: loaded from a local server, it
// is Spanish, tells a screen reader's user where to go, draws the simulation window, runs and
// stops by keys, ends a run on the model's readouts, switches windows by the mouse and says when
// the program has ended.
"use strict";
const assert = require("node:assert/strict");
const { execFileSync } = require("child_process");
const fs = require("fs");
const path = require("path");
const { before, describe, test } = require("node:test");
const { servedInChromium } = require("./served_page.js");
const { shownWindows, controlOf, waitFor, windowShown, clickControl, pressKeys } =
  require("./browser_page.js");

const dist = process.env.ROTELIA_DIST;
const shots = process.env.ROTELIA_SHOTS;
const served = servedInChromium(dist);
before(() => {
  if (shots)
    fs.mkdirSync(shots, { recursive: true });
});

async function openPage(locale = "es-ES") {
  const context =
    await served.browser.newContext({ locale, viewport: { width: 1280, height: 900 } });
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(String(error)));
  page.on("response", (response) => {
    if (response.status() >= 400)
      problems.push(`${response.status()} ${response.url()}`);
  });
  await page.goto(served.address);
  await windowShown(page, "Form2", 30);
  return { page, problems, close: () => context.close() };
}

// Each body's final angle and the time a run ends on, as the model gives them apart from the
// program (tests/run_model.py), rounded half away from zero and grouped as the readouts write.
function modelReadouts(sliders, group) {
  const script = `
import sys
sys.path.insert(0, ${JSON.stringify(path.join(process.env.ROTELIA_SOURCE_DIR, "tests"))})
import run_model
from decimal import Decimal, ROUND_HALF_UP
s = run_model.Settings(*[int(v) for v in sys.argv[1:]])
last = run_model.rows(s)[-1]
for value in (last[0], last[1], last[3]):
    print(Decimal(value).quantize(Decimal(1), rounding=ROUND_HALF_UP))
`;
  const values = execFileSync("python3", ["-c", script, ...sliders.map(String)], {
    encoding: "utf8",
  }).trim().split("\n");
  return values.map((v) => {
    const digits = v.replace("-", "");
    const grouped = digits.replace(/\B(?=(\d{3})+(?!\d))/g, group);
    return (v.startsWith("-") ? "-" : "") + grouped;
  });
}

// The driver's key press returns once the browser has taken the key, which may be before the
// page has handed it to the program: what the keys did is waited for, a few seconds at most.
async function keysTaken(page, done) {
  return waitFor("what the keys do", async () => {
    const windows = await shownWindows(page);
    return done(windows) ? windows : null;
  }, 5);
}

function sliderValues(windows) {
  return ["HScroll1", "HScroll2", "HScroll3", "HScroll4", "HScroll5", "HScroll6", "HScroll7"]
    .map((name) => controlOf(windows, "Form2", name).value);
}

describe("the page", () => {
  test("is Spanish, titled Rotelia, and says first what a screen reader hears of it", async () => {
    const source = fs.readFileSync(path.join(dist, "index.html"), "utf8");
    assert.match(source, /<html lang="es">/);
    assert.match(source, /<p id="estado" role="status">Cargando Rotelia…<\/p>/);
    const { page, problems, close } = await openPage();
    assert.equal(await page.title(), "Rotelia");
    const order = await page.evaluate(() => {
      const reader = document.getElementById("lector");
      const canvas = document.getElementById("pantalla");
      return {
        readerFirst: !!(reader.compareDocumentPosition(canvas) & Node.DOCUMENT_POSITION_FOLLOWING),
        text: reader.textContent.replace(/\s+/g, " ").trim(),
        links: [...reader.querySelectorAll("a")].map((a) => a.getAttribute("href")),
        focused: document.activeElement === canvas,
      };
    });
    assert.ok(order.readerFirst);
    assert.match(order.text, /le dice a un lector de pantalla lo que Rotelia muestra/);
    assert.match(order.text, /Con Orca, pulse antes la tecla de Orca y la A, para pasar al modo foco/);
    // Written for the ear: a reader says a symbol's name.
    assert.doesNotMatch(order.text, /[:;=()/²…+]/);
    assert.deepEqual(order.links, ["rotelia_1.00_amd64.deb", "Rotelia-1.00-windows-x64-setup.exe"]);
    assert.ok(order.focused, "the canvas has the keyboard when the page opens");
    const windows = await shownWindows(page);
    const form2 = windows.find((w) => w.name === "Form2");
    assert.ok(controlOf(windows, "Form2", "HScroll1").focus);
    // The window keeps its own size, centred on the page, and is not stretched over it.
    assert.ok(form2.width < 1280 && form2.height < 900, JSON.stringify(form2));
    // What Chromium's accessibility tree gives a screen reader: the sentence and its links
    // first, then the canvas, named.
    const tree = await page.locator("body").ariaSnapshot();
    const sentence = tree.indexOf("lector de pantalla");
    assert.ok(sentence >= 0, tree);
    assert.ok(tree.indexOf("link \"el paquete para Linux\"") > sentence, tree);
    assert.ok(tree.indexOf("link \"el instalador para Windows\"") > sentence, tree);
    if (shots)
      await page.screenshot({ path: path.join(shots, "page.png") });
    assert.deepEqual(problems, []);
    await close();
  });

  test("says in Spanish how much of the program has arrived while it loads, in a few steps", async () => {
    const context = await served.browser.newContext({ locale: "es-ES" });
    const page = await context.newPage();
    // Every text the loading line takes, as a screen reader is told of each change.
    await page.addInitScript(() => {
      window.loadingSteps = [];
      document.addEventListener("DOMContentLoaded", () => {
        const line = document.getElementById("estado");
        new MutationObserver(() => window.loadingSteps.push(line.textContent))
          .observe(line, { childList: true, characterData: true, subtree: true });
      });
    });
    const cdp = await context.newCDPSession(page);
    await cdp.send("Network.enable");
    // 40 Mbit/s: the program takes about a second to arrive.
    await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: 10,
      downloadThroughput: 5e6, uploadThroughput: 5e6 });
    await page.goto(served.address);
    await windowShown(page, "Form2", 30);
    assert.equal(await page.locator("#estado").isVisible(), false);
    // At most four changes: each quarter that has arrived, then the program getting ready.
    const steps = await page.evaluate(() => window.loadingSteps);
    assert.ok(steps.length >= 2 && steps.length <= 4, JSON.stringify(steps));
    const quarters = steps.slice(0, -1).map((text) => {
      const found = /^Cargando Rotelia… (25|50|75) %$/.exec(text);
      assert.ok(found, JSON.stringify(steps));
      return Number(found[1]);
    });
    assert.deepEqual(quarters, [...quarters].sort((a, b) => a - b), JSON.stringify(steps));
    assert.equal(new Set(quarters).size, quarters.length, JSON.stringify(steps));
    assert.equal(steps[steps.length - 1], "Preparando Rotelia…");
    await context.close();
  });

  test("says in Spanish that a browser without WebAssembly cannot run it", async () => {
    const context = await served.browser.newContext({ locale: "es-ES" });
    const page = await context.newPage();
    await page.addInitScript(() => { delete window.WebAssembly; });
    await page.goto(served.address);
    assert.match(await page.locator("#estado").textContent(),
      /^Este navegador no puede ejecutar Rotelia: no tiene WebAssembly\./);
    assert.equal(await page.locator("#pantalla").isVisible(), false);
    await context.close();
  });

  test("starts and stops a run by keys", async () => {
    const { page, close } = await openPage();
    // The longest final time (the last slider, before the first), body 1 its largest velocity,
    // then Tab reaches "Iniciar Movimiento".
    await pressKeys(page, ["Shift+Tab", "End", "Tab", "Tab", "End", ...Array(5).fill("Tab")]);
    await keysTaken(page, (windows) => controlOf(windows, "Form2", "HScroll7").value === 1000 &&
      controlOf(windows, "Form2", "Command1").focus);
    const ball = async () => controlOf(await shownWindows(page), "Form2", "Pelota1");
    const atRest = await ball();
    await page.keyboard.press("Space");
    await waitFor("the ball moving", async () => {
      const now = await ball();
      return now.x !== atRest.x || now.y !== atRest.y;
    }, 5);
    const windows = await shownWindows(page);
    assert.ok(controlOf(windows, "Form2", "Command2").focus, "Detener has the focus");
    await page.keyboard.press("Space");
    const stopped = await ball();
    await new Promise((resolve) => setTimeout(resolve, 400));
    assert.deepEqual(await ball(), stopped);
    assert.ok(controlOf(await shownWindows(page), "Form2", "Command1").focus);
    await close();
  });

  test("ends a run set by keys on the model's readouts", async () => {
    const { page, close } = await openPage();
    // Shift+Tab from the first slider reaches the final time, the last in the order.
    await pressKeys(page, ["Shift+Tab", ...Array(3).fill("ArrowRight"), "Tab", "End", "Tab",
      ...Array(7).fill("ArrowRight"), "Tab", ...Array(9).fill("ArrowRight"), "Tab",
      ...Array(12).fill("ArrowRight"), "Tab", "PageDown", "Tab", ...Array(4).fill("ArrowLeft"),
      "Tab"]);
    const before = await keysTaken(page, (windows) => controlOf(windows, "Form2", "Command1").focus);
    const sliders = sliderValues(before);
    assert.ok(sliders[6] > 0 && sliders[0] > 0, `the keys set the sliders: ${sliders}`);
    await page.keyboard.press("Space");
    const windows = await waitFor("the run's end", async () => {
      const now = await shownWindows(page);
      return controlOf(now, "Form2", "Command1").enabled &&
        controlOf(now, "Form2", "Command1").focus ? now : null;
    }, 30);
    const shown = ["Label20", "Label17", "Label18"].map((n) => controlOf(windows, "Form2", n).text);
    assert.deepEqual(shown, modelReadouts(sliders, "."));
    if (shots)
      await page.screenshot({ path: path.join(shots, "run_set_by_keys.png") });
    await close();
  });

  test("hands the run's data to the browser as a download, which it keeps", async () => {
    const { page, close } = await openPage();
    // A final time of 20, one large change, and velocity 1 at 1: then Start.
    await pressKeys(page, ["Shift+Tab", "PageDown", "Tab", "Tab", ...Array(10).fill("ArrowRight"),
      ...Array(5).fill("Tab")]);
    await keysTaken(page, (windows) => controlOf(windows, "Form2", "Command1").focus);
    await page.keyboard.press("Space");
    await waitFor("the run's end", async () => {
      const now = await shownWindows(page);
      return controlOf(now, "Form2", "Command1").enabled &&
        controlOf(now, "Form2", "Command1").focus ? now : null;
    }, 30);
    await page.keyboard.press("Control+d");
    await windowShown(page, "DataWindow", 10);
    const [download] = await Promise.all([
      page.waitForEvent("download", { timeout: 10000 }),
      page.keyboard.press("Control+s"),
    ]);
    assert.equal(download.suggestedFilename(), "corrida.csv");
    const rows = fs.readFileSync(await download.path(), "utf8").trim().split(/\r?\n/);
    // The rows every time unit from 0 to 19 and the last tick's, below the program's header,
    // every field quoted.
    const times = rows.filter((row) => /^"[0-9]/.test(row))
      .map((row) => row.split(";")[0].replace(/"/g, ""));
    assert.deepEqual(times.slice(0, 3), ["0,0", "1,0", "2,0"], rows.join("\n"));
    assert.equal(times.length, 21, rows.join("\n"));
    await close();
  });

  test("gives the keyboard back to the simulation window when the data window closes",
    async () => {
      const { page, close } = await openPage();
      await page.keyboard.press("Control+d");
      await windowShown(page, "DataWindow", 10);
      await page.keyboard.press("Escape");
      const windows = await windowShown(page, "Form2", 5);
      assert.deepEqual(windows.map((w) => w.name), ["Form2"]);
      assert.ok(controlOf(windows, "Form2", "HScroll1").focus);
      await pressKeys(page, ["Tab", "Tab", "Tab", "ArrowRight"]);
      await keysTaken(page, (now) => controlOf(now, "Form2", "HScroll4").focus &&
        controlOf(now, "Form2", "HScroll4").value === 1);
      await close();
    });

  test("opens the simulation window's menu with Shift+F10, on its entry as on the desktop",
    async () => {
      const { page, close } = await openPage();
      await keysTaken(page, (windows) => controlOf(windows, "Form2", "HScroll1").focus);
      await page.keyboard.press("Shift+F10");
      // Enter chooses the entry with the focus: "Datos de la corrida".
      await page.keyboard.press("Enter");
      await windowShown(page, "DataWindow", 10);
      await close();
    });

  test("switches windows with Regresar and Continuar, and says when Salir has ended it",
    async () => {
      const { page, close } = await openPage();
      // A click within the double-click time of a switch is dropped on the window just shown,
      // as on the desktop: the student's next click comes later.
      const afterTheSwitch = () => new Promise((resolve) => setTimeout(resolve, 600));
      await clickControl(page, "Form2", "Command3");
      await windowShown(page, "Form1", 5);
      await afterTheSwitch();
      await clickControl(page, "Form1", "Command2");
      await windowShown(page, "Form2", 5);
      await afterTheSwitch();
      await clickControl(page, "Form2", "Command3");
      await windowShown(page, "Form1", 5);
      await afterTheSwitch();
      if (shots)
        await page.screenshot({ path: path.join(shots, "title_window.png") });
      await clickControl(page, "Form1", "Command1");
      await page.locator("#final").waitFor({ state: "visible", timeout: 5000 });
      assert.equal(await page.locator("#final p").first().textContent(), "Rotelia ha terminado.");
      const link = page.locator("#reiniciar");
      assert.equal(await link.textContent(), "Volver a empezar");
      assert.equal(await link.getAttribute("href"), served.address);
      assert.equal(await page.locator("#pantalla").isVisible(), false);
      await link.click();
      await windowShown(page, "Form2", 30);
      await close();
    });

  test("keeps Tab, Shift+Tab and the zoom keys for the program", async () => {
    const { page, close } = await openPage();
    // Whether the browser was left to act on each key (move the focus off the page, zoom the
    // page as well), as the page sees it after the program has had the key.
    await page.evaluate(() => {
      window.keysLeftToTheBrowser = [];
      window.addEventListener("keydown", (event) => {
        if (!event.defaultPrevented && !["Shift", "Control", "Alt", "Meta"].includes(event.key))
          window.keysLeftToTheBrowser.push(event.key);
      });
    });
    await pressKeys(page, [...Array(14).fill("Tab"), ...Array(14).fill("Shift+Tab")]);
    assert.equal(await page.evaluate(() => document.activeElement.id), "pantalla");
    const form2 = async () => (await shownWindows(page)).find((w) => w.name === "Form2");
    const before = await form2();
    await page.keyboard.press("Control+Equal");
    const zoomed = await waitFor("the program's zoom", async () => {
      const now = await form2();
      return now.width > before.width ? now : null;
    }, 5);
    assert.equal(zoomed.width, Math.round(before.width * 1.25));
    await page.keyboard.press("Control+0");
    await waitFor("the zoom back to 100 %", async () => (await form2()).width === before.width, 5);
    assert.deepEqual(await page.evaluate(() => window.keysLeftToTheBrowser), []);
    await close();
  });

  // Space and Enter press buttons: "Regresar", reached by Tab ("Detener Movimiento" is off until
  // a run starts), then "Salir", which has the title window's focus the first time.
  for (const key of ["Space", "Enter"]) {
    test(`presses Regresar and Salir with ${key}`, async () => {
      const { page, close } = await openPage();
      await pressKeys(page, Array(7).fill("Tab"));
      await keysTaken(page, (windows) => controlOf(windows, "Form2", "Command3").focus);
      await page.keyboard.press(key);
      const windows = await windowShown(page, "Form1", 5);
      assert.ok(controlOf(windows, "Form1", "Command1").focus);
      // A key pressed within the double-click time of a switch is dropped on the window just
      // shown, as on the desktop: the student's next key comes later.
      await new Promise((resolve) => setTimeout(resolve, 600));
      await page.keyboard.press(key);
      await page.locator("#final").waitFor({ state: "visible", timeout: 5000 });
      await close();
    });
  }

  test("ends the program with the window's close box, as on the desktop", async () => {
    const { page, close } = await openPage();
    const form2 = (await shownWindows(page)).find((w) => w.name === "Form2");
    const canvas = await page.locator("#pantalla").boundingBox();
    // The close box is at the right end of the caption bar Qt draws above the window.
    await page.mouse.click(canvas.x + form2.x + form2.width - 12, canvas.y + form2.y - 10);
    await page.locator("#final").waitFor({ state: "visible", timeout: 5000 });
    assert.deepEqual(await shownWindows(page), []);
    await close();
  });

  // An on-screen keyboard sends a key's press and release, and the next press, at once: here
  // fifty strokes of Right in one go, each taken as a press of its own, none as the keyboard's
  // repeat.
  test("takes every stroke of a key sent at once, as an on-screen keyboard sends them", async () => {
    const { page, close } = await openPage();
    await page.evaluate(() => {
      const canvas = document.getElementById("pantalla");
      for (let stroke = 0; stroke < 50; ++stroke) {
        for (const type of ["keydown", "keyup"]) {
          canvas.dispatchEvent(new KeyboardEvent(type, { key: "ArrowRight", code: "ArrowRight",
            keyCode: 39, which: 39, bubbles: true, cancelable: true }));
        }
      }
    });
    await keysTaken(page, (windows) => controlOf(windows, "Form2", "HScroll1").value === 50);
    await close();
  });

  // The windows open in the desktop's sizes (759 x 533 and 725 x 533 client pixels) at any
  // pixel density, drawn at the screen's density.
  for (const density of [1, 2]) {
    test(`opens both windows in their desktop sizes at ${density}x density`, async () => {
      const context = await served.browser.newContext({ viewport: { width: 1280, height: 900 },
        deviceScaleFactor: density });
      const page = await context.newPage();
      await page.goto(served.address);
      const sizeOf = (windows, name) => {
        const shown = windows.find((w) => w.name === name);
        return [shown.width, shown.height];
      };
      assert.deepEqual(sizeOf(await windowShown(page, "Form2", 30), "Form2"), [759, 533]);
      await clickControl(page, "Form2", "Command3");
      assert.deepEqual(sizeOf(await windowShown(page, "Form1", 5), "Form1"), [725, 533]);
      assert.equal(await page.evaluate(() => window.devicePixelRatio), density);
      await context.close();
    });
  }

  // A Catalan browser gets the page's sentences and the windows' texts in Catalan, the numbers
  // with its decimal comma, and the end message in Catalan; a browser in a language the
  // program lacks gets Spanish.
  test("speaks Catalan in a Catalan browser, and Spanish in a French one", async () => {
    const { page, close } = await openPage("ca-ES");
    assert.equal(await page.evaluate(() => document.documentElement.lang), "ca");
    const tree = await page.locator("body").ariaSnapshot();
    const sentence = tree.indexOf("la pàgina diu a un lector de pantalla el que mostra Rotelia");
    assert.ok(sentence >= 0, tree);
    assert.ok(tree.indexOf("link \"el paquet per a Linux\"") > sentence, tree);
    assert.ok(tree.indexOf("link \"l'instal·lador per a Windows\"") > sentence, tree);
    await pressKeys(page, ["Tab", ...Array(25).fill("ArrowRight")]);
    const windows = await keysTaken(page, (w) => controlOf(w, "Form2", "HScroll2").value === 25);
    assert.equal(controlOf(windows, "Form2", "Label1").text, "Desplaçament Angular Inicial 1");
    assert.equal(controlOf(windows, "Form2", "Command1").text, "Iniciar Moviment");
    assert.equal(controlOf(windows, "Form2", "Label9").text, "2,5");
    await pressKeys(page, Array(6).fill("Tab"));
    await keysTaken(page, (w) => controlOf(w, "Form2", "Command3").focus);
    await page.keyboard.press("Space");
    const title = await windowShown(page, "Form1", 5);
    assert.equal(controlOf(title, "Form1", "Command1").text, "Sortir");
    await new Promise((resolve) => setTimeout(resolve, 600));
    await page.keyboard.press("Space");
    await page.locator("#final").waitFor({ state: "visible", timeout: 5000 });
    assert.equal(await page.locator("#final p").first().textContent(), "Rotelia ha acabat.");
    assert.equal(await page.locator("#reiniciar").textContent(), "Tornar a començar");
    await close();

    const french = await openPage("fr-FR");
    assert.equal(await french.page.evaluate(() => document.documentElement.lang), "es");
    assert.equal(controlOf(await shownWindows(french.page), "Form2", "Command1").text,
      "Iniciar Movimiento");
    await french.close();
  });

  // A browser whose first language the program lacks and whose second it has: the page and the
  // windows both speak the second.
  test("speaks the first of the browser's languages it has", async () => {
    const context = await served.browser.newContext({ locale: "fr-FR",
      viewport: { width: 1280, height: 900 } });
    await context.addInitScript(() => {
      Object.defineProperty(navigator, "languages", { get: () => ["fr-FR", "ca"] });
    });
    const page = await context.newPage();
    await page.goto(served.address);
    const windows = await windowShown(page, "Form2", 30);
    assert.equal(await page.evaluate(() => document.documentElement.lang), "ca");
    assert.equal(controlOf(windows, "Form2", "Command1").text, "Iniciar Moviment");
    await context.close();
  });

  // The readouts write numbers as the browser's language does, as the desktop follows the
  // regional settings.
  for (const [locale, velocity] of [["es-ES", "2,5"], ["es-MX", "2.5"], ["en-US", "2.5"]]) {
    test(`writes 2.5 as ${velocity} in a browser in ${locale}`, async () => {
      const { page, close } = await openPage(locale);
      await pressKeys(page, ["Tab", ...Array(25).fill("ArrowRight")]);
      const windows = await keysTaken(page, (w) => controlOf(w, "Form2", "HScroll2").value === 25);
      assert.equal(controlOf(windows, "Form2", "Label9").text, velocity);
      await close();
    });
  }
});
