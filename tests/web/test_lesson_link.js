// A lesson in the page's link, in Debian's headless Chromium: the page opens on the set-up its
// fragment gives, the window's caption and the page (for a screen reader) with the lesson's title;
// a bad fragment gives the Spanish message and the sliders at 0; a title that looks like markup is
// text, and no link makes the page load anything else; the link the program copies opens the same
// set-up in another browser, Ctrl+S hands it over as a download, and a link to another lesson
// followed on the page starts it afresh.
"use strict";
const assert = require("node:assert/strict");
const fs = require("fs");
const { describe, test } = require("node:test");
const { servedInChromium } = require("./served_page.js");
const { shownWindows, controlOf, waitFor, windowShown, pressKeys } =
  require("./browser_page.js");

const TITLED = "rotelia=1&d1=30&v1=25&a1=4&d2=90&v2=10&a2=2&t=10" +
  "&titulo=Tarea%203.%20Una%20aceleraci%C3%B3n%20peque%C3%B1a" +
  "&indicaciones=Anote%20los%20%C3%A1ngulos%20finales";
const TITLE = "Tarea 3. Una aceleración pequeña";
const INSTRUCTIONS = "Anote los ángulos finales";
const SLIDERS = ["HScroll1", "HScroll2", "HScroll3", "HScroll4", "HScroll5", "HScroll6",
  "HScroll7"];

const served = servedInChromium(process.env.ROTELIA_DIST);

// The page opened on a link, with every request it makes and every script error kept.
async function openLink(link, context) {
  const own = context || await served.browser.newContext({ locale: "es-ES",
    viewport: { width: 1280, height: 900 } });
  const page = await own.newPage();
  const problems = [];
  const requested = [];
  page.on("pageerror", (error) => problems.push(String(error)));
  page.on("request", (request) => requested.push(request.url()));
  await page.goto(link);
  return { page, problems, requested, close: () => own.close() };
}

function sliderValues(windows) {
  return SLIDERS.map((name) => controlOf(windows, "Form2", name).value);
}

describe("a lesson in the page's link", () => {
  test("opens the window on its set-up, its title on the caption and on the page", async () => {
    const { page, problems, close } = await openLink(`${served.address}#${TITLED}`);
    const windows = await windowShown(page, "Form2", 30);
    assert.deepEqual(sliderValues(windows), [30, 25, 4, 90, 10, 2, 10]);
    assert.equal(controlOf(windows, "Form2", "Label9").text, "2,5");
    assert.equal(controlOf(windows, "Form2", "Label10").text, "0,04");
    const form2 = windows.find((w) => w.name === "Form2");
    assert.equal(form2.title, `Rotelia. ${TITLE} — ${INSTRUCTIONS}`);
    assert.ok(controlOf(windows, "Form2", "HScroll1").focus);
    assert.equal(await page.title(), `${TITLE} - Rotelia`);
    // What a screen reader reads of the page: after the sentence for its user, the lesson's
    // title and instructions, before the program's canvas.
    const tree = await page.locator("body").ariaSnapshot();
    const sentence = tree.indexOf("lector de pantalla");
    assert.ok(sentence >= 0 && tree.indexOf(TITLE) > sentence, tree);
    assert.ok(tree.indexOf(INSTRUCTIONS) > tree.indexOf(TITLE), tree);
    assert.ok(await page.evaluate(() => !!(document.getElementById("leccion")
      .compareDocumentPosition(document.getElementById("pantalla")) &
      Node.DOCUMENT_POSITION_FOLLOWING)));
    assert.equal(await page.locator("#aviso-leccion").isHidden(), true);
    assert.deepEqual(problems, []);
    await close();
  });

  test("a bad fragment gives the Spanish message and the sliders at 0", async () => {
    const { page, problems, close } =
      await openLink(`${served.address}#${TITLED.replace("v1=25", "v1=150")}`);
    const said = "No se pudo abrir la lección del enlace. El valor de v1 es 150, fuera de su " +
      "rango. v1 es la barra Velocidad Angular Inicial 1, en décimas, con un número entero de 0 " +
      "a 100. Las barras quedan en 0.";
    const windows = await waitFor("the message over the window", async () => {
      const shown = await shownWindows(page);
      return shown.some((w) => w.name === "LessonProblem") ? shown : null;
    }, 30);
    assert.equal(windows.find((w) => w.name === "LessonProblem").text, said);
    assert.deepEqual(sliderValues(windows), [0, 0, 0, 0, 0, 0, 0]);
    assert.equal(windows.find((w) => w.name === "Form2").title, "Rotelia.");
    assert.equal(await page.locator("#aviso-leccion").textContent(), said);
    assert.equal(await page.locator("#aviso-leccion").getAttribute("role"), "alert");
    assert.equal(await page.title(), "Rotelia");
    // Enter closes it, and the keyboard is the window's again.
    await page.keyboard.press("Enter");
    await windowShown(page, "Form2", 10);
    assert.deepEqual(problems, []);
    await close();
  });

  test("a title that looks like markup is text, and nothing else is loaded", async () => {
    const markup = "<img src=x onerror=\"window.hecho=1\"><script>window.hecho=2</script>";
    const { page, problems, requested, close } = await openLink(
      `${served.address}#${TITLED.replace(/&titulo=[^&]*/, `&titulo=${encodeURIComponent(markup)}`)}`);
    const windows = await windowShown(page, "Form2", 30);
    assert.deepEqual(sliderValues(windows), [30, 25, 4, 90, 10, 2, 10]);
    assert.equal(await page.locator("#leccion-titulo").textContent(), markup);
    const made = await page.evaluate(() => ({
      elements: document.querySelectorAll("#leccion img, #leccion script").length,
      ran: window.hecho,
    }));
    assert.deepEqual(made, { elements: 0, ran: undefined });
    const elsewhere = requested.filter((url) => !url.startsWith(served.address));
    assert.deepEqual(elsewhere, []);
    const files = new Set(requested.map((url) => new URL(url).pathname));
    assert.deepEqual([...files].sort(),
      ["/", "/page.css", "/page.js", "/page_texts.js", "/page_catalogues.js", "/qtloader.js",
        "/rotelia.js", "/rotelia.png", "/rotelia.wasm"].sort());
    assert.deepEqual(problems, []);
    await close();
  });

  test("the link the program copies opens the same set-up in another browser", async () => {
    const context = await served.browser.newContext({ locale: "es-ES",
      viewport: { width: 1280, height: 900 } });
    await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: served.address });
    const teacher = await openLink(`${served.address}#${TITLED}`, context);
    await windowShown(teacher.page, "Form2", 30);
    // Angle 1 to its end, and the link copied with the window's key.
    await pressKeys(teacher.page, ["End", "Control+l"]);
    const link = await waitFor("the copied link", async () => {
      const text = await teacher.page.evaluate(() => navigator.clipboard.readText());
      return text.startsWith(served.address) ? text : null;
    }, 10);
    assert.equal(link, `${served.address}#${TITLED.replace("d1=30", "d1=360")}`);
    // Ctrl+S hands the same lesson to the browser as a download.
    const [download] = await Promise.all([
      teacher.page.waitForEvent("download", { timeout: 10000 }),
      teacher.page.keyboard.press("Control+s"),
    ]);
    assert.equal(download.suggestedFilename(), "leccion.rotelia");
    assert.equal(fs.readFileSync(await download.path(), "utf8"),
      `${TITLED.replace("d1=30", "d1=360")}\n`);

    const student = await openLink(link);
    const windows = await windowShown(student.page, "Form2", 30);
    assert.deepEqual(sliderValues(windows), [360, 25, 4, 90, 10, 2, 10]);
    assert.equal(windows.find((w) => w.name === "Form2").title,
      `Rotelia. ${TITLE} — ${INSTRUCTIONS}`);
    await student.close();
    await teacher.close();
  });

  test("a link to another lesson followed on the page starts it on that lesson", async () => {
    const { page, problems, close } = await openLink(`${served.address}#${TITLED}`);
    await windowShown(page, "Form2", 30);
    const other = "rotelia=1&d1=0&v1=100&a1=0&d2=45&v2=10&a2=0&t=100";
    await page.evaluate((fragment) => { window.location.hash = fragment; }, other);
    const windows = await waitFor("the other lesson", async () => {
      const shown = await shownWindows(page).catch(() => []);
      const form2 = shown.find((w) => w.name === "Form2" && w.active);
      return form2 && sliderValues(shown)[1] === 100 ? shown : null;
    }, 30);
    assert.deepEqual(sliderValues(windows), [0, 100, 0, 45, 10, 0, 100]);
    assert.equal(windows.find((w) => w.name === "Form2").title, "Rotelia.");
    assert.deepEqual(problems, []);
    await close();
  });
});
