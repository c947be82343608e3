// Runs a test program built for the browser under Node, with its arguments, and exits with its
// status. Qt builds a program as a module whose factory starts it.
"use strict";
const path = require("path");

const [program, ...args] = process.argv.slice(2);
// Node's fetch takes no file names: the module then reads its WebAssembly from the disk.
delete globalThis.fetch;
const start = require(path.resolve(program));
start({
  arguments: args,
  onAbort: (what) => {
    console.error(`${program} aborted: ${what}`);
    process.exit(134);
  },
}).catch((error) => {
  console.error(`${program} failed: ${error}`);
  process.exit(1);
});
