// The page's pictures for the README and the students' guide: the graph's
// read-out with a saved data file in the panel, and that file's report (its
// Informe), on a computer's screen (1366 x 768) and on a phone (412 x 915,
// touch), as Debian's chromium shows them.
//   node tests/web/screenshots.mjs SITE_DIR OUT_DIR
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {launch, serve} from './browser.mjs';

const [siteDir, outDir] = process.argv.slice(2);
if (!siteDir || !outDir) {
  console.error('usage: screenshots.mjs SITE_DIR OUT_DIR');
  process.exit(2);
}
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'ajuste-shots-'));
const server = await serve(path.resolve(siteDir), Number(process.env.AJUSTE_WEB_PORT || 0));
const url = `http://127.0.0.1:${server.address().port}/`;

// Four points of Ohm's law, saved as ohm.dmn, then the graph and its read-out.
const session = 'key Space\nkey Space\nkey n\nkey n\nline 4\n' +
                'line 1\nline .1\nline 2.1\nline .2\nline 2\nline .1\nline 3.9\nline .2\n' +
                'line 3\nline .1\nline 6.2\nline .3\nline 4\nline .1\nline 7.9\nline .3\n' +
                'line Tension (V)\nline Intensidad (mA)\nline Ley de Ohm\nkey Space\nline n\n' +
                'key c\nline 10\nline 0\nline 5\nline 0\n';

async function type(page, script) {
  for (const line of script.split('\n')) {
    const m = /^(key|line) ?(.*)$/.exec(line);
    if (!m) continue;
    if (m[1] === 'key') await page.keyboard.press(m[2] === 'Space' ? ' ' : m[2]);
    else await page.keyboard.type(m[2]);
    if (m[1] === 'line') await page.keyboard.press('Enter');
  }
}

for (const [name, viewport] of [['pagina-1366x768', {width: 1366, height: 768}],
                                ['pagina-412x915', {width: 412, height: 915, isMobile: true, hasTouch: true}]]) {
  const browser = await launch(scratch);
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => Object.defineProperty(navigator, 'languages', {get: () => ['es-ES', 'es']}));
  await page.setViewport(viewport);
  await page.goto(url);
  await page.waitForFunction(() => window.ajustePage && ajustePage.times.firstPoll !== undefined, {polling: 50});
  // A data file in the folder, uploaded as a student would bring one.
  const data = path.join(scratch, 'ohm.dmn');
  fs.writeFileSync(data, fs.readFileSync(new URL('../sessions/files-load-good/files/datos.dmn', import.meta.url)));
  await (await page.$('#upload')).uploadFile(data);
  await page.waitForFunction(() => document.querySelector('#files').textContent.includes('ohm.dmn'), {polling: 100});
  await type(page, session);
  await page.waitForFunction(() => ajustePage.screenText().includes('Puntos de corte'), {polling: 100});
  const box = await page.$eval('#picture', c => { const r = c.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; });
  await page.mouse.move(box[0] + box[2] * 0.55, box[1] + box[3] * 0.4);
  await new Promise(r => setTimeout(r, 500));
  await page.screenshot({path: path.join(outDir, `${name}.png`), fullPage: false});
  console.log(path.join(outDir, `${name}.png`));
  // A student's data file's report, as its window shows it.
  const student = path.join(scratch, 'presion.dmn');
  fs.writeFileSync(student, fs.readFileSync(new URL('../batch/students/nuria_presion.dmn', import.meta.url)));
  await (await page.$('#upload')).uploadFile(student);
  await page.waitForFunction(() => document.querySelector('#files').textContent.includes('presion.dmn'), {polling: 100});
  const html = await page.evaluate(() => { ajustePage.openDialogs = false; return ajustePage.informe('presion.dmn'); });
  const report = await browser.newPage();
  await report.setViewport(viewport);
  await report.setContent(html, {waitUntil: 'load'});
  const shot = path.join(outDir, name.replace('pagina', 'informe') + '.png');
  await report.screenshot({path: shot, fullPage: false});
  console.log(shot);
  await browser.close();
}
server.close();
fs.rmSync(scratch, {recursive: true, force: true});
