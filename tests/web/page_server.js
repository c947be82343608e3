// Serves a folder on 127.0.0.1, as a school's web server serves the page: each file with its
// type, and its pre-compressed .gz twin where the browser takes gzip (unless told to serve every
// file as it is, as a server that compresses nothing does). Told to isolate the page, it sends
// the headers that make the browser's clock fine (5 µs where it is otherwise 100 µs), which a
// benchmark needs and the page does not.
"use strict";
const fs = require("fs");
const http = require("http");
const path = require("path");

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".css": "text/css",
  ".wasm": "application/wasm",
};

function servePage(folder, { compressed = true, isolated = false } = {}) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname);
    const file = path.join(folder, name.endsWith("/") ? name + "index.html" : name);
    if (!file.startsWith(folder) || !fs.existsSync(file)) {
      response.writeHead(404);
      response.end();
      return;
    }
    const headers = { "Content-Type": types[path.extname(file)] || "application/octet-stream" };
    if (isolated) {
      headers["Cross-Origin-Opener-Policy"] = "same-origin";
      headers["Cross-Origin-Embedder-Policy"] = "require-corp";
    }
    let served = file;
    const takesGzip = /\bgzip\b/.test(request.headers["accept-encoding"] || "");
    if (compressed && takesGzip && fs.existsSync(file + ".gz")) {
      served = file + ".gz";
      headers["Content-Encoding"] = "gzip";
    }
    headers["Content-Length"] = fs.statSync(served).size;
    response.writeHead(200, headers);
    fs.createReadStream(served).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () => resolve(server));
  });
}

module.exports = { servePage };
