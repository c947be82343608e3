// The page served on 127.0.0.1 and a headless Chromium to open it, for the whole of a test file:
// both are started before its first test and closed after its last.
"use strict";
const { after, before } = require("node:test");
const { servePage } = require("./page_server.js");
const { launchChromium } = require("./browser_page.js");

// Returns what the tests use, filled in once the page is served: `address`, the page's own
// address ending in "/", and `browser`.
function servedInChromium(folder) {
  const served = { address: null, browser: null };
  let server;
  before(async () => {
    server = await servePage(folder);
    served.address = `http://127.0.0.1:${server.address().port}/`;
    served.browser = await launchChromium();
  });
  after(async () => {
    await served.browser.close();
    server.close();
  });
  return served;
}

module.exports = { servedInChromium };
