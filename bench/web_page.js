// The page's figures, printed, asserting nothing: what a browser downloads (as it is, gzipped
// and with brotli), the time from navigation to the simulation window's first frame from
// 127.0.0.1 and over a 10 Mbit/s line, how long a run with a final time of 10 takes at normal
// and at twice the pixel density, whether a run catches up on ticks its page held back, and what
// telling a screen reader costs a tick.
// Usage: NODE_PATH=build/web/npm/node_modules node bench/web_page.js build/web/dist [ROUNDS]
"use strict";
const fs = require("fs");
const path = require("path");
const tests = path.join(__dirname, "..", "tests", "web");
const { servePage } = require(path.join(tests, "page_server.js"));
const { launchChromium, shownWindows, controlOf, waitFor, windowShown, pressKeys } =
  require(path.join(tests, "browser_page.js"));

const dist = path.resolve(process.argv[2] || "build/web/dist");
const rounds = Number(process.argv[3] || 7);
const loaded = ["index.html", "page.css", "page_texts.js", "page_catalogues.js", "page.js",
  "qtloader.js", "rotelia.js", "rotelia.wasm"];

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}
const megabytes = (bytes) => (bytes / 1e6).toFixed(2);
const seconds = (ms) => (ms / 1000).toFixed(2);

function sizes() {
  const total = (suffix) =>
    loaded.reduce((sum, name) => sum + fs.statSync(path.join(dist, name + suffix)).size, 0);
  const wasm = (suffix) => fs.statSync(path.join(dist, "rotelia.wasm" + suffix)).size;
  console.log(`download: ${megabytes(total(""))} MB as it is, ${megabytes(total(".gz"))} MB ` +
    `gzipped, ${megabytes(total(".br"))} MB with brotli (the .wasm ${megabytes(wasm(""))}, ` +
    `${megabytes(wasm(".gz"))} and ${megabytes(wasm(".br"))} MB)`);
}

// Navigation start to the first frame the browser shows after the simulation window is up,
// watched from inside the page at every frame.
async function firstDraw(browser, address, network) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
  const page = await context.newPage();
  if (network) {
    const cdp = await context.newCDPSession(page);
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: 20,
      downloadThroughput: network / 8, uploadThroughput: network / 8 });
  }
  await page.addInitScript(() => {
    const watch = () => {
      const module = window.qtLoader && window.qtLoader.module();
      const shown = module && module.shownControls &&
        JSON.parse(module.shownControls()).some((w) => w.name === "Form2");
      if (shown)
        requestAnimationFrame(() => { window.firstDraw = performance.now(); });
      else
        requestAnimationFrame(watch);
    };
    requestAnimationFrame(watch);
  });
  await page.goto(address);
  const time = await waitFor("the first frame", () => page.evaluate(() => window.firstDraw), 120);
  await context.close();
  return time;
}

async function openPage(browser, address, deviceScaleFactor) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 },
    deviceScaleFactor });
  const page = await context.newPage();
  await page.goto(address);
  await windowShown(page, "Form2", 60);
  return { context, page };
}

// A run set by keys to a final time of 10, from Space to "Iniciar Movimiento" back on.
async function runOfTen(browser, address, deviceScaleFactor) {
  const { context, page } = await openPage(browser, address, deviceScaleFactor);
  await pressKeys(page, ["Shift+Tab", ...Array(10).fill("ArrowRight"), ...Array(4).fill("Shift+Tab")]);
  await waitFor("the keys", async () => {
    const windows = await shownWindows(page);
    return controlOf(windows, "Form2", "HScroll7").value === 10 &&
      controlOf(windows, "Form2", "Command1").focus;
  }, 5).catch(async (error) => {
    const windows = await shownWindows(page);
    throw new Error(`${error.message}: the focus on ${windows[0].controls.filter((c) => c.focus)
      .map((c) => c.name)}, the final time ${controlOf(windows, "Form2", "HScroll7").value}`);
  });
  const start = Date.now();
  await page.keyboard.press("Space");
  await waitFor("the run's end", async () => {
    const windows = await shownWindows(page);
    return controlOf(windows, "Form2", "Command1").enabled &&
      controlOf(windows, "Form2", "Label20").text === "10";
  }, 30);
  const took = Date.now() - start;
  await context.close();
  return took;
}

// A run's simulation time before the page's thread is held for two seconds, as a hidden tab's
// timers are held back, right after and 200 ms after: a program that caught up on the ticks it
// missed would jump by 20 time units at once.
async function heldBack(browser, address) {
  const { context, page } = await openPage(browser, address, 1);
  await pressKeys(page, ["Shift+Tab", "End", ...Array(4).fill("Shift+Tab")]);
  await waitFor("the keys", async () =>
    controlOf(await shownWindows(page), "Form2", "Command1").focus, 5);
  await page.keyboard.press("Space");
  await new Promise((resolve) => setTimeout(resolve, 1000));
  const times = await page.evaluate(async () => {
    const module = window.qtLoader.module();
    const time = () => JSON.parse(module.shownControls())[0].controls
      .find((c) => c.name === "Label20").text;
    const before = time();
    const until = performance.now() + 2000;
    while (performance.now() < until);
    await new Promise((resolve) => setTimeout(resolve, 0));
    const after = time();
    await new Promise((resolve) => setTimeout(resolve, 200));
    return [before, after, time()];
  });
  await context.close();
  return times;
}

// A run of 2,000 ticks, body 1's sliders at their ends: once with the focus on ball 1, which tells
// its place again every 2 s, once with the data window opened during the run, the focus on its
// table, which takes a row every tenth tick. What the program's listening for a screen reader
// costs the ticks (Module.readerWork), counted inside the program from the moment the focus is
// there to the run's end: the events the controls reported, and each pass that made a text (a
// place, the results) and handed it to the page.
async function readerCost(browser, address, withDataWindow) {
  const { context, page } = await openPage(browser, address, 1);
  await pressKeys(page, ["Shift+Tab", ...Array(10).fill("PageDown"), "Tab", "End", "Tab", "End",
    "Tab", "End", ...Array(4).fill("Tab")]);
  await waitFor("the keys", async () => {
    const windows = await shownWindows(page);
    return controlOf(windows, "Form2", "HScroll7").value === 200 &&
      controlOf(windows, "Form2", "Command1").focus;
  }, 5);
  const work = async () => JSON.parse(await page.evaluate(() =>
    window.qtLoader.module().readerWork()));
  await page.keyboard.press("Space");
  await waitFor("the run's start", async () =>
    controlOf(await shownWindows(page), "Form2", "Command2").focus, 5);
  if (withDataWindow) {
    await page.keyboard.press("Control+d");
    await windowShown(page, "DataWindow", 10);
  } else {
    await pressKeys(page, ["Tab", "Tab"]);
    await waitFor("the focus on ball 1", async () =>
      controlOf(await shownWindows(page), "Form2", "Pelota1").focus, 5);
  }
  // From here on, what is told is told during the ticks.
  await new Promise((resolve) => setTimeout(resolve, 100));
  const before = await work();
  await waitFor("the run's end", async () =>
    controlOf(await shownWindows(page), "Form2", "Label20").text === "200", 60);
  await new Promise((resolve) => setTimeout(resolve, 200));
  const after = await work();
  await context.close();
  const ticks = 2001;
  const events = after.events - before.events;
  const said = after.said - before.said;
  const eventMicroseconds = (after.eventNanoseconds - before.eventNanoseconds) / 1000;
  const sayingMicroseconds = (after.sayingNanoseconds - before.sayingNanoseconds) / 1000;
  console.log(`telling a screen reader, a run of ${ticks} ticks with the focus on ` +
    `${withDataWindow ? "the data window's table" : "a ball"}: ${(events / ticks).toFixed(2)} ` +
    `events a tick, ${(eventMicroseconds / ticks).toFixed(2)} µs a tick to notice them; ` +
    `${said ? `${said} texts told, ${(sayingMicroseconds / said).toFixed(0)} µs each` :
      "no text told"}; in all ` +
    `${((eventMicroseconds + sayingMicroseconds) / ticks).toFixed(2)} µs a tick`);
}

(async () => {
  sizes();
  const browser = await launchChromium();
  for (const [name, options, network] of process.env.ROTELIA_BENCH_SKIP_LOAD ? [] : [["127.0.0.1, gzipped", {}, 0],
    ["127.0.0.1, as it is", { compressed: false }, 0],
    ["10 Mbit/s, gzipped", {}, 10e6], ["10 Mbit/s, as it is", { compressed: false }, 10e6]]) {
    const server = await servePage(dist, options);
    const address = `http://127.0.0.1:${server.address().port}/`;
    const times = [];
    for (let round = 0; round < (network ? 1 : rounds); ++round)
      times.push(await firstDraw(browser, address, network));
    console.log(`first frame, ${name}: ${seconds(median(times))} s (of ${times.length}: ` +
      `${seconds(Math.min(...times))} to ${seconds(Math.max(...times))} s)`);
    server.close();
  }
  const server = await servePage(dist);
  const address = `http://127.0.0.1:${server.address().port}/`;
  for (const density of [1, 2]) {
    const times = [];
    for (let round = 0; round < 3; ++round)
      times.push(await runOfTen(browser, address, density));
    console.log(`a run with a final time of 10 at ${density}x density: ` +
      `${seconds(median(times))} s (of 3: ${times.map(seconds).join(", ")})`);
  }
  const isolated = await servePage(dist, { isolated: true });
  const fineClock = `http://127.0.0.1:${isolated.address().port}/`;
  for (const withDataWindow of [false, true]) {
    for (let round = 0; round < 2; ++round)
      await readerCost(browser, fineClock, withDataWindow);
  }
  isolated.close();
  const [before, after, later] = await heldBack(browser, address);
  console.log(`a run's simulation time before the page is held 2 s: ${before}, right after: ` +
    `${after}, 200 ms later: ${later}`);
  server.close();
  await browser.close();
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
