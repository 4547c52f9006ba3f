// Figures of the web page, for the record (not a test): the size of what
// opening the page fetches and of the whole site kept offline (gzipped, as a
// server sends it), the time from navigation to the first title page and to
// the first key poll (medians of several loads, beside those of a bare page
// that draws one canvas, loaded in turn), and the CPU the idle page
// takes at each kind of screen (the renderer process, from /proc, over some
// seconds).
//   node tests/web/figures.mjs SITE_DIR [LOADS] [SECONDS] [OTHER_SITE_DIR]
// With OTHER_SITE_DIR (another build), the loads go to the two sites in turn
// in one browser, and both medians are told: the time to the first title
// page varies from one moment of a shared machine to the next by more than
// builds differ, so two builds are compared side by side.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

import {launch, serve} from './browser.mjs';
import {typeScript} from './checks.mjs';

const [siteDir, loadsArg, secondsArg, otherDir] = process.argv.slice(2);
const loads = Number(loadsArg || 9), seconds = Number(secondsArg || 20);
const median = v => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];

// What opening the page fetches, and the rest of what its service worker
// keeps (the guide, the large icon); the page that runs from a folder and its
// zip are not served to the page.
const opening = ['index.html', 'ajuste.js', 'ajuste.wasm', 'manifest.webmanifest', 'iconos/ajuste-192.png', 'sw.js'];
function allFiles(dir, prefix = '') {
  return fs.readdirSync(path.join(dir, prefix), {withFileTypes: true}).flatMap(e => {
    const name = prefix ? `${prefix}/${e.name}` : e.name;
    return e.isDirectory() ? allFiles(dir, name) : [name];
  });
}
const served = allFiles(siteDir).filter(n => !n.startsWith('sin-servidor/') && !n.endsWith('.zip')).sort();
function sizes(names) {
  let bytes = 0, gz = 0;
  for (const name of names) {
    const data = fs.readFileSync(path.join(siteDir, name));
    bytes += data.length;
    gz += zlib.gzipSync(data, {level: 9}).length;
  }
  return `${bytes} bytes, ${gz} gzipped (${(gz / 1024).toFixed(1)} KiB)`;
}
for (const name of served) console.log(`${name}: ${sizes([name])}`);
console.log(`opening the page: ${sizes(opening.filter(n => served.includes(n)))}`);
console.log(`the site kept offline: ${sizes(served)}`);

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'ajuste-figures-'));
const server = await serve(path.resolve(siteDir));
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await launch(scratch);
// The first title page and the first key poll of a load of `address`.
async function load(address) {
  const page = await browser.newPage();
  await page.goto(address);
  await page.waitForFunction(() => window.ajustePage && ajustePage.times.firstPoll !== undefined, {polling: 50});
  const t = await page.evaluate(() => ajustePage.times);
  await page.close();
  return t;
}
const other = otherDir && await serve(path.resolve(otherDir), 0);
const otherUrl = other && `http://127.0.0.1:${other.address().port}/`;
// What no page can beat: one that draws a picture of the program's size on
// its one canvas as soon as its script runs, loaded in turn with the site.
const bareDir = fs.mkdtempSync(path.join(scratch, 'bare-'));
fs.writeFileSync(path.join(bareDir, 'index.html'), `<!doctype html>
<html lang="es"><head><meta charset="utf-8"><title>AJUSTE</title></head>
<body style="margin:0;background:#000"><canvas id="picture" width="640" height="350"></canvas>
<script>
var image = new ImageData(640, 350);
for (var i = 3; i < image.data.length; i += 4) image.data[i] = 255;
document.getElementById('picture').getContext('2d').putImageData(image, 0, 0);
var ajustePage = {times: {firstPicture: performance.now()}};
ajustePage.times.firstPoll = ajustePage.times.firstPicture;
</script></body></html>
`);
const bare = await serve(bareDir, 0);
const bareUrl = `http://127.0.0.1:${bare.address().port}/`;
const title = [], programTitle = [], poll = [], otherTitle = [], bareTitle = [];
for (let i = 0; i < loads; i++) {
  const t = await load(url);
  title.push(t.firstPicture);
  programTitle.push(t.programPicture);
  poll.push(t.firstPoll);
  if (other) otherTitle.push((await load(otherUrl)).firstPicture);
  bareTitle.push((await load(bareUrl)).firstPicture);
}
bare.close();
console.log(`navigation to the first title page: median ${median(title).toFixed(0)} ms over ${loads} loads`);
console.log(`  a bare page drawing one canvas, loaded in turn with it: median ${median(bareTitle).toFixed(0)} ms ` +
            `(this site takes ${(median(title) / median(bareTitle)).toFixed(2)} times as long)`);
console.log(`navigation to the program's own first picture (drawn over the page's): median ${median(programTitle).toFixed(0)} ms`);
console.log(`navigation to the first key poll: median ${median(poll).toFixed(0)} ms`);
if (other) {
  console.log(`  the same of ${otherDir}, loaded in turn with it: median ${median(otherTitle).toFixed(0)} ms ` +
              `(this site takes ${(median(title) / median(otherTitle)).toFixed(2)} times as long)`);
  other.close();
}

// The renderer of the one page left open: the chromium child whose command
// line says --type=renderer and which took the most time while loading it.
function cpuTicks(pid) {
  if (!fs.existsSync(`/proc/${pid}/stat`)) return 0;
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
// The share of a core the page's renderer takes over `seconds`: the median
// of five windows, so that a stray moment of the machine's does not count.
async function idleCpu(page, what, windows = 5, windowSeconds = seconds / 5) {
  const shares = [];
  for (let i = 0; i < windows; i++) {
    const pids = renderers();
    const before = Object.fromEntries(pids.map(p => [p, cpuTicks(p)]));
    const start = process.hrtime.bigint();
    await new Promise(r => setTimeout(r, windowSeconds * 1000));
    const elapsed = Number(process.hrtime.bigint() - start) / 1e9;
    const used = Math.max(...pids.map(p => Math.max(0, cpuTicks(p) - before[p])));
    shares.push(100 * used / 100 / elapsed);
  }
  console.log(`idle at ${what}: ${median(shares).toFixed(1)} % of one core (renderer, ${windows > 1 ? `median of ${windows} x ` : ''}${windowSeconds} s)`);
}
// For comparison: a renderer with no program in it (a missing page).
const empty = await browser.newPage();
await empty.goto(`${url}nothing-here`);
await idleCpu(empty, 'an empty page');
// And the browser's own text field with its caret blinking: any change drawn
// costs a frame, however small it is, which is why the line cursor stays lit
// once nobody types.
await empty.setContent('<input id="field">');
await empty.focus('#field');
await empty.keyboard.type('abc');
await idleCpu(empty, 'a plain text field, its caret blinking', 1, 8);
await empty.close();
const page = await browser.newPage();
await page.setViewport({width: 1366, height: 768});
await page.goto(url);
await page.waitForFunction(() => ajustePage.times.firstPoll !== undefined, {polling: 50});
const reach = (what, timeout = 20000) => page.waitForFunction(w => ajustePage.screenText().includes(w), {polling: 100, timeout}, what);
const keys = script => typeScript(page, script);
await reach('Vostrelan');
await idleCpu(page, 'the title page (key polls)');
await keys('key Space\nkey Space\nkey n\n');
await reach('MENU PRINCIPAL');
await idleCpu(page, 'the main menu (key polls)');
await keys('key n\n');
await reach('(N)');
// The cursor blinks for ten seconds after the last key, then stays lit.
await idleCpu(page, 'the number of points (line input, its first 8 s: the cursor blinking)', 1, 8);
await new Promise(r => setTimeout(r, 3000));
await idleCpu(page, 'the number of points, later (line input, the cursor lit)');
await keys('line 2\nline 1\nline .1\nline 2.1\nline .2\nline 3\nline .1\nline 6.5\nline .3\n' +
           'line Tension\nline Intensidad\nline Resistencia\nkey Space\nline n\nkey c\nline 10\nline 0\nline 5\nline 0\n');
await reach('Puntos de corte');
const box = await page.$eval('#picture', c => { const r = c.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; });
await page.mouse.move(box[0] + box[2] / 2, box[1] + box[3] / 2);
await idleCpu(page, 'the graph read-out (pointer still)');
await keys('key s\n');
await reach('[I]mprimir');
await idleCpu(page, 'the graph menu (key polls)');
// A tab in the background: its page hidden.
const front = await browser.newPage();
const hidden = await page.evaluate(() => document.hidden);
await idleCpu(page, `the graph menu behind another tab (hidden: ${hidden})`);
await front.close();
await browser.close();
server.close();
fs.rmSync(scratch, {recursive: true, force: true});
