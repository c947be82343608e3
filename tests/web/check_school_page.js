// Opens a school's page and checks that its title window shows the school's texts, a "\n" of the
// institution starting a new line.
// Usage: node check_school_page.js DIST INSTITUTION AUTHOR
"use strict";
const assert = require("node:assert/strict");
const { servePage } = require("./page_server.js");
const { launchChromium, controlOf, windowShown, clickControl } = require("./browser_page.js");

(async () => {
  const [dist, institution, author] = process.argv.slice(2);
  const server = await servePage(dist);
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await windowShown(page, "Form2", 30);
    await clickControl(page, "Form2", "Command3");
    const windows = await windowShown(page, "Form1", 5);
    assert.equal(controlOf(windows, "Form1", "Label1").text, institution.replace(/\\n/g, "\n"));
    assert.equal(controlOf(windows, "Form1", "Label3").text, author);
  } finally {
    await browser.close();
    server.close();
  }
})().catch((error) => {
  console.error(`FAIL: ${error.stack || error}`);
  process.exit(1);
});
