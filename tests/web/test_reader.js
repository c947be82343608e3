// A lesson by keys alone on the page, in Debian's headless Chromium, heard as a screen reader
// hears it: what the page's live regions say after each key, read from Chromium's accessibility
// tree. It follows the desktop's lessons through Orca (tests/desktop/test_orca*.py) and holds the
// page to what they hear: each focus move with the control's name, kind and value, each slider's
// value as its readout shows it, the results at a run's end wherever the focus is, a ball's place
// on Tab and Space and during a run at most once in 2 s, the switches of windows, the sound, the
// data window's table and time cursor, and nothing else during a run; the values held to the
// model, worked out apart from the program (tests/run_model.py).
"use strict";
const assert = require("node:assert/strict");
const { execFileSync } = require("child_process");
const path = require("path");
const { test } = require("node:test");
const { servedInChromium } = require("./served_page.js");
const { shownWindows, controlOf, windowShown, PageListener } =
  require("./browser_page.js");

const served = servedInChromium(process.env.ROTELIA_DIST);

// The run's table as the model gives it: each row's cells as the table shows them, in Spanish.
function modelRows(settings) {
  const script = `
import json, sys
sys.path.insert(0, ${JSON.stringify(path.join(process.env.ROTELIA_SOURCE_DIR, "tests"))})
import run_model
rows = run_model.rows(run_model.Settings(*[int(v) for v in sys.argv[1:]]))
print(json.dumps([run_model.shown_row(row) for row in rows]))
`;
  return JSON.parse(execFileSync("/usr/bin/python3", ["-c", script, ...settings.map(String)],
    { encoding: "utf8" }));
}

// What a readout shows at a run's end, as a reader is given it: the whole number, ungrouped.
const whole = (shown) => String(Math.round(Number(shown.replace(",", "."))));

// A place a ball tells: the hour on a clock, or the two it is between, the angle within the
// turn and the whole turns of its displacement ("entre las 2 y las 3, 15 grados, 2 vueltas");
// told again during a run, the hour and the turns alone, with how it moves the first time.
const PLACE = /(?:a las? (\d+)|entre las? (\d+) y las? (\d+)), (\d+) grados?, (\d+) vueltas?/;
const PLACE_AGAIN = /^(?:a las? \d+|entre las? \d+ y las? \d+), (\d+) vueltas?(?:, .*)?\.$/;
// How often a ball turns, where it turns too fast for a place to be true when heard.
const RATE = /^da una vuelta cada (\d+(?:,\d+)?) unidades de tiempo/;
// Each cell of the data window's table as a reader is told it, with its column's name.
const CELL_NAMES = ["tiempo", "ángulo 1", "velocidad 1", "ángulo 2", "velocidad 2"];

// A number as the time cursor says it: without the zeros that end its decimals.
const spokenNumber = (shown) => shown.includes(",") ? shown.replace(/,?0+$/, "") : shown;

// The results a run ends on, as the model gives them and as a reader is told them.
const resultsOf = (last) => `Tiempo ${whole(last[0])}. Ángulo 1, ${whole(last[1])} grados. ` +
  `Ángulo 2, ${whole(last[3])} grados.`;

// The hour, or the two hours, a clock's hand points at for an angle: 0 at 3 o'clock, growing
// counter-clockwise.
function clockHours(degrees) {
  const hour = (h) => ((h % 12) + 12) % 12 + 1;
  if (degrees % 30 === 0)
    return [hour(3 - degrees / 30 - 1)];
  const before = hour(3 - Math.floor(degrees / 30) - 2);
  return [before, before % 12 + 1];
}

class Lesson {
  constructor(page, listener) {
    this.page = page;
    this.listener = listener;
    this.failures = [];
    this.transcript = [];
  }

  async press(key, options = {}) {
    await this.page.keyboard.press(key);
    const heard = await this.listener.listen(options);
    this.transcript.push([key, heard]);
    return heard;
  }

  async wait(what, options) {
    const heard = await this.listener.listen(options);
    this.transcript.push([`(${what})`, heard]);
    return heard;
  }

  expect(condition, message) {
    if (!condition)
      this.failures.push(message);
  }

  // The key moves the focus, and what is said at once ends on the control it moved to.
  async focusMoves(key, said) {
    const heard = await this.press(key, { until: (h) => h.some((u) => u.region === "assertive") });
    const told = heard.filter((u) => u.region === "assertive").map((u) => u.text);
    this.expect(told.length === 1 && told[0].endsWith(said),
      `${key}: heard ${JSON.stringify(told)}, not one focus move ending on ${JSON.stringify(said)}`);
    return told[0] || "";
  }

  // The key changes the slider with the focus, and its value is said as its readout shows it.
  async valueHeard(key, shown) {
    const heard = await this.press(key, { until: (h) => h.length > 0 });
    this.expect(heard.length === 1 && heard[0].region === "polite" &&
      heard[0].text === `${shown}.`,
      `${key}: heard ${JSON.stringify(heard)}, the readout shows ${JSON.stringify(shown)}`);
  }

  print() {
    for (const [key, heard] of this.transcript) {
      const said = heard.map((u) => `${u.region === "assertive" ? "!" : ""}${u.text}`);
      console.log(`${key.padEnd(14)} ${said.join(" | ") || "(nothing)"}`);
    }
  }
}

const readoutOf = async (page, name) =>
  controlOf(await shownWindows(page), "Form2", name).text.replace(/\./g, "");

// A ball's place heard agrees with the model: its hour with its angle, and the angle and whole
// turns with the displacement its readout showed before the key and shows now.
async function placeAgrees(lesson, text, readout, before, what) {
  const match = PLACE.exec(text);
  lesson.expect(match, `${what}: no place in ${JSON.stringify(text)}`);
  if (!match)
    return;
  const [, at, from, to, degrees, turns] = match.map(Number);
  lesson.expect(JSON.stringify(at ? [at] : [from, to]) === JSON.stringify(clockHours(degrees)),
    `${what}: ${text} is not where ${degrees} degrees are on a clock`);
  const now = Number(await readoutOf(lesson.page, readout));
  const told = 360 * turns + degrees;
  lesson.expect(before - 1 <= told && told <= now + 1, `${what}: the place heard (${degrees} ` +
    `degrees, ${turns} turns) is not between the displacements shown, ${before} and ${now}`);
}

test("a lesson by keys heard through the page's live regions", async () => {
  const context = await served.browser.newContext({ locale: "es-ES",
    viewport: { width: 1280, height: 900 } });
  const page = await context.newPage();
  await page.goto(served.address);
  await windowShown(page, "Form2", 30);
  const listener = await PageListener.on(page);
  const lesson = new Lesson(page, listener);
  try {
    await lessonThrough(lesson);
  } finally {
    lesson.print();
    await context.close();
  }
  assert.deepEqual(lesson.failures, []);
});

async function lessonThrough(lesson) {
  const page = lesson.page;
  const expect = lesson.expect.bind(lesson);
  const assertive = (heard) => heard.filter((u) => u.region === "assertive").map((u) => u.text);
  const polite = (heard) => heard.filter((u) => u.region === "polite").map((u) => u.text);
  const onlyFocus = (heard) => heard.some((u) => u.region === "assertive");

  // The window opens with the focus on its first slider, said at once.
  let opening = lesson.listener.last.assertive;
  if (!opening)
    opening = assertive(await lesson.wait("the window opens", { until: onlyFocus })).join(" ");
  else
    lesson.transcript.push(["(start)", [{ region: "assertive", text: opening }]]);
  expect(opening === "Rotelia. Ventana de simulación. Desplazamiento Angular Inicial 1 control " +
    "deslizante 0.", `the window's opening: ${JSON.stringify(opening)}`);

  // Body 1 as fast as it goes, the final time 60, body 2 slow enough for its places to be told.
  await lesson.valueHeard("End", "360");
  await lesson.focusMoves("Shift+Tab", "Tiempo Final control deslizante 0.");
  for (const shown of ["20", "40", "60"])
    await lesson.valueHeard("PageDown", shown);
  await lesson.focusMoves("Tab", "Desplazamiento Angular Inicial 1 control deslizante 360.");
  await lesson.focusMoves("Tab", "Velocidad Angular Inicial 1 control deslizante 0.");
  await lesson.valueHeard("End", "10");
  await lesson.focusMoves("Tab", "Aceleración Angular 1 control deslizante 0.");
  await lesson.valueHeard("End", "0,1");
  await lesson.focusMoves("Tab", "Desplazamiento Angular Inicial 2 control deslizante 0.");
  await lesson.focusMoves("Tab", "Velocidad Angular Inicial 2 control deslizante 0.");
  for (const shown of ["0,5", "1"])
    await lesson.valueHeard("PageDown", shown);
  await lesson.focusMoves("Tab", "Aceleración Angular 2 control deslizante 0.");
  await lesson.focusMoves("Tab", "Iniciar Movimiento botón.");

  // A run that ends by itself: Stop takes the focus, nothing is said while the run goes on, and
  // the results come with the focus back on Start, once, as the model gives them.
  let settings = [360, 100, 10, 0, 10, 0, 60];
  await lesson.focusMoves("Space", "Detener Movimiento botón.");
  const during = await lesson.wait("the run goes on", { until: () => false, seconds: 2 });
  expect(during.length === 0, `heard during the run: ${JSON.stringify(during)}`);
  let end = await lesson.wait("the run ends by itself",
    { until: (h) => assertive(h).some((t) => t.includes("Iniciar Movimiento")), seconds: 15 });
  const last = modelRows(settings).at(-1);
  const results = resultsOf(last);
  expect(whole(last[1]).length === 4, `the run's first result is no number over a thousand`);
  expect(JSON.stringify(assertive(end)) === JSON.stringify(["Iniciar Movimiento botón."]) &&
    JSON.stringify(polite(end)) === JSON.stringify([results]),
  `the end of the run: ${JSON.stringify(end)}, not ${results}`);

  // During a run, ball 1, which turns too fast for any place to be true when heard, tells how
  // often it turns, faster and faster, at most once in 2 s; ball 2, Tabbed to, and Space on it,
  // tell where it is, and it tells its place again at a new hour, at most once in 2 s; then the
  // run's results, once, where the focus is. The final time is last in the keyboard's order.
  for (let tab = 0; tab < 6; ++tab)
    await lesson.press("Shift+Tab", { until: onlyFocus });
  await lesson.focusMoves("Shift+Tab", "Tiempo Final control deslizante 60.");
  for (let shown = 80; shown <= 300; shown += 20)
    await lesson.valueHeard("PageDown", String(shown));
  for (let tab = 0; tab < 7; ++tab)
    await lesson.press("Tab", { until: onlyFocus });
  settings = [360, 100, 10, 0, 10, 0, 300];
  await lesson.focusMoves("Space", "Detener Movimiento botón.");
  await lesson.focusMoves("Tab", "Regresar botón.");
  const tabbed = await lesson.focusMoves("Tab", "");
  expect(tabbed.startsWith("Pelota 1 imagen. ") && RATE.test(tabbed.slice(17)) &&
    tabbed.includes("cada vez más rápido"), `Tab to ball 1 during a run: ${JSON.stringify(tabbed)}`);
  const asked = await lesson.press("Space", { until: (h) => polite(h).length > 0, settle: 0 });
  expect(RATE.test(polite(asked)[0] || ""), `Space on ball 1: ${JSON.stringify(asked)}`);
  const rates = await lesson.wait("ball 1 goes on", { until: () => false, seconds: 9 });
  const periods = rates.map((u) => RATE.exec(u.text));
  expect(rates.length >= 1 && periods.every((m) => m),
    `ball 1 going on: not turn rates in ${JSON.stringify(rates)}`);
  const rateGaps = rates.slice(1).map((u, i) => (u.when - rates[i].when) / 1000);
  expect(rateGaps.every((gap) => gap >= 1.9), `ball 1 going on: rates ${rateGaps} s apart`);
  const turnEvery = periods.filter((m) => m).map((m) => Number(m[1].replace(",", ".")));
  expect(JSON.stringify(turnEvery) === JSON.stringify([...turnEvery].sort((a, b) => b - a)),
    `ball 1 going on: the turns heard do not come faster and faster: ${turnEvery}`);

  let before = Number(await readoutOf(page, "Label18"));
  const ball2 = await lesson.focusMoves("Tab", "");
  expect(ball2.startsWith("Pelota 2 imagen. "), `Tab to ball 2 during a run: ${JSON.stringify(ball2)}`);
  await placeAgrees(lesson, ball2, "Label18", before, "Tab to ball 2 during a run");
  before = Number(await readoutOf(page, "Label18"));
  const where = await lesson.press("Space", { until: (h) => polite(h).length > 0, settle: 0 });
  await placeAgrees(lesson, polite(where)[0] || "", "Label18", before, "Space on ball 2");
  const asking = Date.now();
  end = await lesson.wait("ball 2 goes on, until the run ends by itself",
    { until: (h) => polite(h).some((t) => t.startsWith("Tiempo ")), seconds: 25 });
  const going = end.filter((u) => !u.text.startsWith("Tiempo "));
  const again = going.filter((u) => u.region === "polite" && PLACE_AGAIN.test(u.text));
  const listened = (end.at(-1).when - asking) / 1000;
  expect(again.length === going.length, `ball 2 going on: not a place in ${JSON.stringify(going)}`);
  expect(again.length >= 2 && again.length <= listened / 2 + 1,
    `ball 2 going on: ${again.length} places in ${listened} s`);
  const gaps = again.slice(1).map((u, i) => (u.when - again[i].when) / 1000);
  expect(gaps.every((gap) => gap >= 1.9), `ball 2 going on: places ${gaps} s apart`);
  const turns = again.map((u) => Number(PLACE_AGAIN.exec(u.text)[1]));
  expect(JSON.stringify(turns) === JSON.stringify([...turns].sort((a, b) => a - b)),
    `ball 2 going on: the turns heard go back: ${turns}`);
  const endResults = polite(end).filter((t) => t.startsWith("Tiempo "));
  expect(endResults.length === 1 && endResults[0] === resultsOf(modelRows(settings).at(-1)),
    `the end of the run on ball 2: ${JSON.stringify(end)}`);

  // A short run that ends with the focus on Regresar, then one with it on a slider.
  await lesson.press("Shift+Tab", { until: onlyFocus });
  await lesson.focusMoves("Shift+Tab", "Regresar botón.");
  await lesson.focusMoves("Shift+Tab", "Iniciar Movimiento botón.");
  await lesson.focusMoves("Shift+Tab", "Aceleración Angular 2 control deslizante 0.");
  for (let tab = 0; tab < 5; ++tab)
    await lesson.press("Shift+Tab", { until: onlyFocus });
  await lesson.focusMoves("Shift+Tab", "Tiempo Final control deslizante 300.");
  await lesson.valueHeard("Home", "0");
  await lesson.valueHeard("PageDown", "20");
  for (let tab = 0; tab < 7; ++tab)
    await lesson.press("Tab", { until: onlyFocus });
  settings = [360, 100, 10, 0, 10, 0, 20];
  const results20 = resultsOf(modelRows(settings).at(-1));
  // Shift+Tab from Stop skips Start, which is off during a run, and reaches the final time.
  for (const [key, control, back] of [["Tab", "Regresar botón.", ["Shift+Tab"]],
    ["Shift+Tab", "Tiempo Final control deslizante 20.", Array(7).fill("Tab")]]) {
    await lesson.focusMoves("Space", "Detener Movimiento botón.");
    await lesson.focusMoves(key, control);
    end = await lesson.wait(`the run ends by itself, the focus on ${control}`,
      { until: (h) => polite(h).length > 0, seconds: 5 });
    expect(JSON.stringify(polite(end)) === JSON.stringify([results20]) &&
      assertive(end).length === 0, `the end of the run on ${control}: ${JSON.stringify(end)}`);
    for (const key of back.slice(1))
      await lesson.press(key, { until: onlyFocus });
    await lesson.focusMoves(back[0], "Iniciar Movimiento botón.");
  }

  // The sound switched, said from the control with the focus.
  const sound = polite(await lesson.press("Control+m", { until: (h) => polite(h).length > 0 }));
  expect(sound.length === 1 && sound[0].startsWith("Sonido activado."), `Ctrl+M: ${sound}`);
  const silence = polite(await lesson.press("Control+m", { until: (h) => polite(h).length > 0 }));
  expect(JSON.stringify(silence) === JSON.stringify(["Sonido desactivado."]),
    `Ctrl+M again: ${silence}`);

  // The data window: the window and its table on Ctrl+D, the next row on Down, the column's
  // header and its cell on Right, each graph's end, and the time cursor's values at each step.
  const rows = modelRows(settings);
  const opened = await lesson.focusMoves("Control+d",
    `Tabla de la corrida tabla con ${rows.length} filas 5 columnas.`);
  expect(opened.startsWith("Datos de la corrida. "), `Ctrl+D: ${JSON.stringify(opened)}`);
  await lesson.focusMoves("ArrowDown",
    rows[1].map((cell, column) => `${CELL_NAMES[column]} ${cell}.`).join(" "));
  await lesson.focusMoves("ArrowRight", `Ángulo 1 en grados ángulo 1 ${rows[1][1]}.`);
  for (const [graph, column] of [["Gráfico del ángulo", 1], ["Gráfico de la velocidad angular", 2]]) {
    const said = await lesson.focusMoves("Tab", "");
    expect(said.startsWith(`${graph}. `) && said.includes(rows.at(-1)[column]),
      `Tab to ${graph}: ${JSON.stringify(said)}, not its end at ${rows.at(-1)[column]}`);
  }
  const cursorHolds = (said, row) => {
    let from = 0;
    for (const cell of [whole(row[0]), row[1], row[3], row[2], row[4]].map(spokenNumber)) {
      from = said.indexOf(cell, from);
      if (from < 0)
        return false;
    }
    return true;
  };
  const cursor = await lesson.focusMoves("Tab", "");
  expect(cursor.startsWith("Cursor de tiempo control deslizante ") && cursorHolds(cursor, rows[0]),
    `Tab to the time cursor: ${JSON.stringify(cursor)}`);
  for (let row = 1; row <= 3; ++row) {
    const heard = await lesson.press("ArrowRight", { until: (h) => h.length > 0 });
    expect(heard.length === 1 && heard[0].region === "polite" && cursorHolds(heard[0].text, rows[row]),
      `Right on the cursor to row ${row}: ${JSON.stringify(heard)}, the row is ${rows[row]}`);
  }

  // Esc closes it: the simulation window has the keyboard again, and says so.
  await lesson.focusMoves("Escape",
    "Rotelia. Ventana de simulación. Iniciar Movimiento botón.");

  // To the title window and back. A key pressed within the double-click time of a switch is
  // dropped on the window just shown, as on the desktop: the student's next key comes later.
  const afterTheSwitch = () => new Promise((resolve) => setTimeout(resolve, 600));
  await lesson.focusMoves("Tab", "Regresar botón.");
  const title = await lesson.focusMoves("Space", "Salir botón.");
  expect(title.startsWith("Rotelia. Ventana de título. ") && title.includes("Equipo de Rotelia"),
    `the title window: ${JSON.stringify(title)}, not its name and texts before Salir`);
  await afterTheSwitch();
  await lesson.focusMoves("Tab", "Continuar botón.");
  await lesson.focusMoves("Space", "Rotelia. Ventana de simulación. Regresar botón.");
}
