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

async function pressKeys(page, keys) {
  for (const key of keys)
    await page.keyboard.press(key);
}

module.exports = { launchChromium, shownWindows, controlOf, waitFor, windowShown, clickControl,
  pressKeys };
