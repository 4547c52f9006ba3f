// The built site on 127.0.0.1 and Debian's chromium to open it: what the
// browser test and the figures share. The browser is $CHROMIUM, else chromium
// on PATH; none is ever downloaded.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

import puppeteer from 'puppeteer-core';

// Serves the files of `dir` (the site) on 127.0.0.1: on $AJUSTE_WEB_PORT when
// set (a machine shared by several runs gives each its own ports), else on a
// free port.
export function serve(dir, port = Number(process.env.AJUSTE_WEB_PORT || 0)) {
  const types = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm'};
  const server = http.createServer((request, response) => {
    let name = new URL(request.url, 'http://localhost').pathname;
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(dir, path.normalize(name));
    if (!file.startsWith(dir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream'});
    fs.createReadStream(file).pipe(response);
  });
  return new Promise(resolve => server.listen(port, '127.0.0.1', () => resolve(server)));
}

export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(dir, name);
      if (fs.existsSync(file)) return file;
    }
  }
  return '/usr/bin/chromium';
}

// Chromium headless, with a fresh profile under `scratch`.
export async function launch(scratch) {
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: findChromium(),
    headless: true,
    // DevTools over a pipe, not a TCP port.
    pipe: true,
    args,
    userDataDir: fs.mkdtempSync(path.join(scratch, 'profile-')),
  });
}

