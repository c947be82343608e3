// The page in Debian's headless Chromium, and what the tests and the benchmark ask of it: the
// program's windows and controls as the program itself describes them (Module.shownControls),
// never read from pixels, and the mouse and keys a student uses.
"use strict";
const { chromium } = require("playwright-core");

function launchChromium() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    // WebGL on the CPU, as on a machine without a graphics card.
    args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader"],
  });
}

async function shownWindows(page) {
  return JSON.parse(
    await page.evaluate(() => {
      const module = window.qtLoader && window.qtLoader.module();
      return module && module.shownControls ? module.shownControls() : "[]";
    })
  );
}

function controlOf(windows, windowName, controlName) {
  const window = windows.find((w) => w.name === windowName);
  return window && window.controls.find((c) => c.name === controlName);
}

async function waitFor(what, test, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const result = await test();
    if (result)
      return result;
    if (Date.now() > end)
      throw new Error(`${what}: not within ${seconds} s`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// The window shown, as soon as its first control has the focus.
async function windowShown(page, name, seconds) {
  return waitFor(`the window ${name}`, async () => {
    const windows = await shownWindows(page);
    const shown = windows.find((w) => w.name === name && w.active);
    return shown && shown.controls.some((c) => c.focus) ? windows : null;
  }, seconds);
}

async function clickControl(page, windowName, controlName) {
  const control = controlOf(await shownWindows(page), windowName, controlName);
  if (!control)
    throw new Error(`${windowName} shows no ${controlName}`);
  const canvas = await page.locator("#pantalla").boundingBox();
  await page.mouse.click(canvas.x + control.x + control.width / 2,
    canvas.y + control.y + control.height / 2);
}

// What the page's live regions hold, as Chromium's accessibility tree hands them to a screen
// reader: the assertive region's text and the polite one's.
async function saidOnThePage(cdp) {
  const { nodes } = await cdp.send("Accessibility.getFullAXTree");
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const said = { assertive: "", polite: "" };
  for (const node of nodes) {
    const live = (node.properties || []).find((p) => p.name === "live");
    if (!live || !(live.value.value in said))
      continue;
    said[live.value.value] = (node.childIds || []).map((id) => byId.get(id))
      .filter((child) => child && child.role && child.role.value === "StaticText")
      .map((child) => child.name.value).join("");
  }
  return said;
}

// A screen reader's side of the page: what its live regions say after each action, read from
// the accessibility tree every few milliseconds, each new text once, with when it came.
class PageListener {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    this.last = { assertive: "", polite: "" };
  }

  static async on(page) {
    const listener = new PageListener(page, await page.context().newCDPSession(page));
    listener.last = await saidOnThePage(listener.cdp);
    return listener;
  }

  // What is said from now on: until `until` holds for what was heard and then nothing new comes
  // for `settle` ms, or for `seconds` at most. Each heard: { region, text, when } (ms).
  async listen({ until = null, seconds = 4, settle = 100 } = {}) {
    const heard = [];
    const start = Date.now();
    let lastNews = start;
    for (;;) {
      const now = await saidOnThePage(this.cdp);
      for (const region of ["assertive", "polite"]) {
        if (now[region] !== this.last[region] && now[region]) {
          // A text said again is set apart by a no-break space.
          heard.push({ region, text: now[region].replace(/\u00a0/g, "").trim(), when: Date.now() });
          lastNews = Date.now();
        }
        this.last[region] = now[region];
      }
      const done = until ? until(heard) : heard.length > 0;
      if (done && Date.now() - lastNews > settle)
        return heard;
      if (Date.now() - start > seconds * 1000)
        return heard;
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
  }
}

async function pressKeys(page, keys) {
  for (const key of keys)
    await page.keyboard.press(key);
}

module.exports = { launchChromium, shownWindows, controlOf, waitFor, windowShown, clickControl,
  pressKeys, saidOnThePage, PageListener };
