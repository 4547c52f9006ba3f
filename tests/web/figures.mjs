// Figures of the web page, for the record (not a test): the site's size, the
// time from navigation to the first title page and to the first key poll
// (medians of several loads), and the CPU the idle page takes at a key menu
// and at a line input (the renderer process, from /proc, over some seconds).
//   node tests/web/figures.mjs SITE_DIR [LOADS] [SECONDS]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

import {launch, serve} from './browser.mjs';

const [siteDir, loadsArg, secondsArg] = process.argv.slice(2);
const loads = Number(loadsArg || 9), seconds = Number(secondsArg || 10);
const median = v => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];

let total = 0, totalGz = 0;
for (const name of fs.readdirSync(siteDir).sort()) {
  const bytes = fs.readFileSync(path.join(siteDir, name));
  const gz = zlib.gzipSync(bytes, {level: 9}).length;
  total += bytes.length;
  totalGz += gz;
  console.log(`${name}: ${bytes.length} bytes, ${gz} gzipped`);
}
console.log(`site: ${total} bytes, ${totalGz} gzipped`);

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'ajuste-figures-'));
const server = await serve(path.resolve(siteDir));
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await launch(scratch);
const title = [], poll = [];
for (let i = 0; i < loads; i++) {
  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.ajustePage && ajustePage.times.firstPoll !== undefined, {polling: 50});
  const t = await page.evaluate(() => ajustePage.times);
  title.push(t.firstPicture);
  poll.push(t.firstPoll);
  await page.close();
}
console.log(`navigation to the first title page: median ${median(title).toFixed(0)} ms over ${loads} loads`);
console.log(`navigation to the first key poll: median ${median(poll).toFixed(0)} ms`);

// The renderer of the one page left open: the chromium child whose command
// line says --type=renderer and which took the most time while loading it.
function cpuTicks(pid) {
  const fields = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
  return Number(fields[11]) + Number(fields[12]);
}
function renderers() {
  return fs.readdirSync('/proc').filter(p => /^\d+$/.test(p)).filter(p => {
    try {
      const cmd = fs.readFileSync(`/proc/${p}/cmdline`, 'utf8');
      return cmd.includes('--type=renderer') && cmd.includes(scratch);
    } catch (e) {
      return false;
    }
  });
}
async function idleCpu(page, what) {
  const pids = renderers();
  const before = Object.fromEntries(pids.map(p => [p, cpuTicks(p)]));
  const start = process.hrtime.bigint();
  await new Promise(r => setTimeout(r, seconds * 1000));
  const elapsed = Number(process.hrtime.bigint() - start) / 1e9;
  const used = Math.max(...pids.map(p => cpuTicks(p) - before[p]));
  console.log(`idle at ${what}: ${(100 * used / 100 / elapsed).toFixed(1)} % of one core (renderer, ${seconds} s)`);
}
// For comparison: a renderer with no program in it (a missing page).
const empty = await browser.newPage();
await empty.goto(`${url}nothing-here`);
await idleCpu(empty, 'an empty page');
await empty.close();
const page = await browser.newPage();
await page.goto(url);
await page.waitForFunction(() => ajustePage.times.firstPoll !== undefined, {polling: 50});
for (const key of [' ', ' ', 'n']) await page.keyboard.press(key === ' ' ? 'Space' : key);
await page.waitForFunction(() => ajustePage.screenText().includes('MENU PRINCIPAL'), {polling: 100});
await idleCpu(page, 'the main menu (key polls)');
await page.keyboard.press('n');
await page.waitForFunction(() => ajustePage.screenText().includes('(N)'), {polling: 100});
await idleCpu(page, 'the number of points (line input)');
await browser.close();
server.close();
fs.rmSync(scratch, {recursive: true, force: true});
