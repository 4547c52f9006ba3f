// The web page in a real browser: Debian's chromium, headless, driven by
// puppeteer-core against the built site served from 127.0.0.1.
//   node tests/web/browser-test.mjs SITE_DIR HEADLESS [SESSION ...]
// Every recorded session is replayed in the page's step mode and must give
// what the session expects (screen text, printer bytes, files, exit status)
// and, snapshot by snapshot, the canvas pixels of the headless runner's PNGs.
// Then the page is used as a person would: keys (AltGr and dead keys as the
// browser composes them), paste, the mouse, upload and download through the
// panel, the folder kept across a reload, and printing. The browser is
// $CHROMIUM, else chromium on PATH; none is ever downloaded.
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {launch, serve} from './browser.mjs';
import {checkRunner, typeScript} from './checks.mjs';
import {decodePng} from './png.mjs';

const [siteDir, headless, ...only] = process.argv.slice(2);
if (!siteDir || !headless) {
  console.error('usage: browser-test.mjs SITE_DIR HEADLESS [SESSION ...]');
  process.exit(2);
}
const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const sessionsDir = path.join(repo, 'tests/sessions');
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'ajuste-web-'));
// Each check is counted; a failure says why, with the console of its pages.
const runner = checkRunner();
const check = runner.check;

// A page of the site, in a browser that prefers `languages` (a Spanish one,
// as a student's, unless told); what the page reports on its console is kept
// for failures.
async function openPage(browser, url, {started = true, viewport = {width: 1200, height: 800},
                                       languages = ['es-ES', 'es'], noLocks = false} = {}) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(l => Object.defineProperty(navigator, 'languages', {get: () => l}),
                                   languages);
  // As a page served over plain http, which has no Web Locks.
  if (noLocks) await page.evaluateOnNewDocument(() => Object.defineProperty(navigator, 'locks', {get: () => undefined}));
  runner.opened(page);
  page.console = [];
  page.requests = [];
  page.on('request', r => page.requests.push(r.url()));
  page.on('console', m => page.console.push(m.text()));
  page.on('pageerror', e => page.console.push(`page error: ${e.message}`));
  await page.setViewport(viewport);
  await page.goto(url);
  await page.waitForFunction(() => window.ajustePage !== undefined);
  // The program runs once its folder is there; a step page waits for its session.
  if (started && !url.includes('?step')) await page.waitForFunction(() => ajustePage.times.firstPoll !== undefined);
  return page;
}

const screenText = page => page.evaluate(() => ajustePage.screenText());

async function waitForScreen(page, what, timeout = 20000) {
  try {
    await page.waitForFunction(w => ajustePage.times.firstPoll !== undefined &&
                                        ajustePage.screenText().includes(w), {timeout, polling: 50}, what);
  } catch (e) {
    throw new Error(`the screen never showed "${what}"; it shows:\n${await screenText(page)}`);
  }
}

// --- the headless runner, for what the page must equal ---

function runHeadless(script, files = {}) {
  const dir = fs.mkdtempSync(path.join(scratch, 'headless-'));
  for (const [name, bytes] of Object.entries(files)) fs.writeFileSync(path.join(dir, name), bytes);
  fs.writeFileSync(path.join(dir, '.script'), script);
  const run = spawnSync(headless, ['--dir', dir, path.join(dir, '.script')], {timeout: 120000});
  return {dir, status: run.status};
}

function readFolder(dir) {
  const files = {};
  if (!fs.existsSync(dir)) return files;
  for (const name of fs.readdirSync(dir)) {
    const file = path.join(dir, name);
    if (fs.statSync(file).isFile()) files[name] = fs.readFileSync(file);
  }
  return files;
}

function comparePixels(name, got, pngFile, problems) {
  const want = decodePng(fs.readFileSync(pngFile));
  if (want.width !== 640 || want.height !== 350) {
    problems.push(`${name}: the headless picture is ${want.width} x ${want.height}`);
    return;
  }
  let differing = 0, first = null;
  for (let i = 0; i < want.rgba.length; i += 4) {
    if (got[i] !== want.rgba[i] || got[i + 1] !== want.rgba[i + 1] || got[i + 2] !== want.rgba[i + 2]) {
      if (!first) first = `(${(i / 4) % 640}, ${Math.floor(i / 4 / 640)})`;
      differing++;
    }
  }
  if (differing) problems.push(`${name}: ${differing} canvas pixels differ from the headless PNG, first at ${first}`);
}

function firstDifference(a, b) {
  const al = a.split('\n'), bl = b.split('\n');
  for (let i = 0; i < Math.max(al.length, bl.length); i++)
    if (al[i] !== bl[i]) return `row ${i + 1}: wanted "${al[i]}", got "${bl[i]}"`;
  return 'lengths differ';
}

// --- the recorded sessions, in step mode ---

async function replaySession(browser, url, name) {
  await check(`session ${name}`, async problems => {
    const dir = path.join(sessionsDir, name);
    const script = fs.readFileSync(path.join(dir, 'script'), 'utf8');
    const files = readFolder(path.join(dir, 'files'));
    const page = await openPage(browser, `${url}?step`);
    const encoded = Object.fromEntries(Object.entries(files).map(([n, b]) => [n, b.toString('base64')]));
    const result = await page.evaluate((s, f) => ajustePage.step(s, f), script, encoded);
    await page.close();
    const got = Object.fromEntries(Object.entries(result.files).map(([n, b]) => [n, Buffer.from(b, 'base64')]));
    got.status = Buffer.from(`${result.status}\n`);
    const expected = readFolder(path.join(dir, 'expected'));
    if (!expected.status) expected.status = Buffer.from('0\n');
    for (const [file, want] of Object.entries(expected)) {
      if (file.endsWith('.png')) {  // a snapshot's picture: the canvas, pixel for pixel
        const snap = result.snaps.find(s => `${s.name}.png` === file);
        if (!snap) problems.push(`${file}: no such snapshot`);
        else comparePixels(file, Buffer.from(snap.pixels, 'base64'), path.join(dir, 'expected', file), problems);
      } else if (!got[file]) problems.push(`${file}: missing`);
      else if (!got[file].equals(want))
        problems.push(file.endsWith('.txt') || file === 'status'
                          ? `${file}: ${firstDifference(want.toString(), got[file].toString())}`
                          : `${file}: differs`);
    }
    const reference = runHeadless(script, files);
    for (const snap of result.snaps) {
      const png = path.join(reference.dir, `${snap.name}.png`);
      if (!fs.existsSync(png)) problems.push(`${snap.name}: the headless runner made no snapshot`);
      else comparePixels(snap.name, Buffer.from(snap.pixels, 'base64'), png, problems);
    }
  });
}

// --- the page as a person uses it ---

// Fires KeyboardEvents as a browser with a Spanish layout sends them, and
// tells for each whether the page kept the browser from acting on it.
// Each goes to the element of its `to` (a selector), else to the document.
function pressKeys(page, events) {
  return page.evaluate(list => list.map(e => {
    const event = new KeyboardEvent('keydown', Object.assign({bubbles: true, cancelable: true}, e));
    if (e.altGraph) Object.defineProperty(event, 'getModifierState', {value: k => k === 'AltGraph'});
    return !(e.to ? document.querySelector(e.to) : document).dispatchEvent(event);
  }), events);
}

const toMenu = 'key Space\nkey Space\nkey n\n';
const twoPoints = 'key n\nline 2\nline 1\nline .1\nline 2.1\nline .2\nline 3\nline .1\nline 6.5\nline .3\n';

async function keysAndPaste(browser, url) {
  await check('keys as the browser composes them', async problems => {
    const page = await openPage(browser, url);
    await typeScript(page, toMenu + twoPoints);
    await waitForScreen(page, 'Titulo de las ordenadas');
    // At the first title: a dead key and the accented letter after it, AltGr,
    // Shift; then keys the browser keeps.
    const cases = [
      {event: {key: 'Dead', code: 'Quote'}, taken: false},
      {event: {key: 'ó', code: 'KeyO'}, taken: true},
      {event: {key: 'n', code: 'KeyN'}, taken: true},
      {event: {key: '@', code: 'Digit2', ctrlKey: true, altKey: true}, taken: true},
      {event: {key: '€', code: 'KeyE', altGraph: true}, taken: false},
      {event: {key: '#', code: 'Digit3', altGraph: true}, taken: true},
      // Option+2 on a Mac's Spanish layout: a composed character with Alt,
      // typed; Alt with the key's own character stays a chord (none here).
      {event: {key: '@', code: 'Digit2', altKey: true}, taken: true},
      {event: {key: '2', code: 'Digit2', altKey: true}, taken: true},
      {event: {key: 'Ñ', code: 'Semicolon', shiftKey: true}, taken: true},
      {event: {key: 'v', code: 'KeyV', ctrlKey: true}, taken: false},
      {event: {key: 'Insert', code: 'Insert', shiftKey: true}, taken: false},
      {event: {key: 'F11', code: 'F11'}, taken: false},
      {event: {key: 'F12', code: 'F12'}, taken: false},
      {event: {key: 'r', code: 'KeyR', metaKey: true}, taken: false},
      {event: {key: 'F5', code: 'F5'}, taken: true},
      // Tab is the program's only while its picture has the focus; the
      // page's controls keep their keys.
      {event: {key: 'Tab', code: 'Tab', to: '#typing'}, taken: true},
      {event: {key: 'Tab', code: 'Tab'}, taken: false},
      {event: {key: 'Tab', code: 'Tab', to: '#paste'}, taken: false},
      {event: {key: ' ', code: 'Space', to: '#paste'}, taken: false},
      {event: {key: 'Shift', code: 'ShiftLeft', shiftKey: true}, taken: false},
    ];
    const taken = await pressKeys(page, cases.map(c => c.event));
    cases.forEach((c, i) => {
      if (taken[i] !== c.taken)
        problems.push(`${JSON.stringify(c.event)}: ${taken[i] ? 'taken from' : 'left to'} the browser`);
    });
    await waitForScreen(page, 'ón@#@Ñ');
    await page.close();
  });

  await check('paste: the event and the button, with the window rules', async problems => {
    const page = await openPage(browser, url);
    // Four columns from a spreadsheet in Spanish: tabs, decimal commas, CR LF.
    const clip = '2\n1\t0,1\t2,1\t.2\r\n3\t0,1\t6,5\t.3\n';
    const asScript = clip.replace(/\r/g, '').replace(/\n/g, '\\n').replace(/\t/g, '\\t');
    const reference = runHeadless(`${toMenu}key n\npaste ${asScript}\nsnap pasted\n`);
    await typeScript(page, toMenu + 'key n\n');
    await waitForScreen(page, 'mero de datos (N)');
    await page.evaluate(text => {
      const data = new DataTransfer();
      data.setData('text/plain', text);
      document.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true, cancelable: true}));
    }, clip);
    await waitForScreen(page, 'Titulo de las ordenadas');
    const want = fs.readFileSync(path.join(reference.dir, 'pasted.txt'), 'utf8');
    const got = await screenText(page);
    if (got !== want) problems.push(`after the paste event: ${firstDifference(want, got)}`);
    // The button reads the clipboard, as the browser permits.
    await browser.defaultBrowserContext().overridePermissions(url, ['clipboard-read', 'clipboard-sanitized-write']);
    await page.evaluate(() => navigator.clipboard.writeText('Tension\nIntensidad\nResistencia\n'));
    await page.click('#paste');
    try {
      await waitForScreen(page, 'Error (X)');
    } catch (e) {
      problems.push(`the paste button: ${await page.$eval('#status', s => s.textContent)} ${e.message}`);
    }
    await page.close();
  });
}

// The picture at 4:3 with sharp pixels, in the page and in full screen.
async function screenShape(browser, url) {
  await check('the picture at 4:3, sharp, and in full screen', async problems => {
    const page = await openPage(browser, url);
    const shape = () => page.$eval('#picture', c => {
      const r = c.getBoundingClientRect();
      return {ratio: r.width / r.height, rendering: getComputedStyle(c).imageRendering,
              full: document.fullscreenElement ? document.fullscreenElement.id : null};
    });
    // The site's own files and nothing else, from nowhere else: the page, the
    // program, its manifest and icon, its service worker.
    const site = ['', 'ajuste.js', 'ajuste.wasm', 'ajuste-csv.js', 'ajuste-sheet.js', 'ajuste-informe.js',
                  'manifest.webmanifest', 'iconos/ajuste-192.png', 'sw.js']
                     .map(f => url + f);
    for (const request of page.requests)
      if (!site.includes(request) && !request.startsWith('data:')) problems.push(`the page fetched ${request}`);
    const inPage = await shape();
    if (Math.abs(inPage.ratio - 4 / 3) > 0.01) problems.push(`the picture is ${inPage.ratio.toFixed(3)}:1 in the page`);
    if (inPage.rendering !== 'pixelated') problems.push(`the picture is drawn ${inPage.rendering}`);
    // Scaled down, dropping whole rows and columns would cut the letters
    // apart; scaled up, the pixels stay sharp blocks, on dense screens too.
    for (const [width, height, deviceScaleFactor, rendering] of [
      [412, 915, 1, 'auto'], [560, 700, 1, 'auto'], [412, 915, 2.625, 'pixelated'], [1200, 800, 1, 'pixelated']]) {
      await page.setViewport({width, height, deviceScaleFactor});
      await page.evaluate(() => new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r))));
      const got = (await shape()).rendering;
      if (got !== rendering) problems.push(`at ${width}x${height}, ${deviceScaleFactor} device pixels a pixel, the picture is drawn ${got}`);
    }
    await page.click('#fullscreen');
    try {
      await page.waitForFunction(() => document.fullscreenElement !== null, {timeout: 5000, polling: 100});
      const full = await shape();
      if (full.full !== 'stage') problems.push(`full screen shows ${full.full}`);
      if (Math.abs(full.ratio - 4 / 3) > 0.01) problems.push(`the picture is ${full.ratio.toFixed(3)}:1 in full screen`);
    } catch (e) {
      problems.push('the button gave no full screen');
    }
    // Keys still reach the program in full screen.
    await typeScript(page, 'key Space\nkey Space\nkey n\n');
    await waitForScreen(page, 'MENU PRINCIPAL');
    await page.close();
  });
}

// A laptop's page zoomed to 200 % (683 x 384 CSS pixels on its 1366 x 768)
// and a phone held sideways: the panel goes below rather than shrink the
// picture, which stays whole in the window; on a touch screen the dialog's
// and the panel's buttons are a finger's size.
async function smallScreens(browser, url) {
  await check('zoomed or small: the picture as large as the window, the panel below; buttons for fingers', async problems => {
    const page = await openPage(browser, url);
    const rect = selector => page.$eval(selector, e => {
      const r = e.getBoundingClientRect();
      return {left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width};
    });
    for (const {width, height, deviceScaleFactor, touch, below, wide} of [
      {width: 1366, height: 768, deviceScaleFactor: 1, below: false, wide: 1024},
      {width: 683, height: 384, deviceScaleFactor: 2, below: true, wide: 1024},
      {width: 915, height: 412, deviceScaleFactor: 2.625, touch: true, below: true, wide: 0}]) {
      await page.setViewport({width, height, deviceScaleFactor, hasTouch: !!touch, isMobile: !!touch});
      await page.evaluate(() => new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r))));
      const picture = await rect('#picture'), panel = await rect('#panel');
      const at = `at ${width} x ${height} CSS pixels`;
      if (picture.width * deviceScaleFactor < wide - 1)
        problems.push(`${at} the picture is ${picture.width * deviceScaleFactor} device pixels wide, under ${wide}`);
      if (picture.top < -1 || picture.bottom > height + 1 || picture.left < -1 || picture.right > width + 1)
        problems.push(`${at} the picture is not whole in the window: ${JSON.stringify(picture)}`);
      if (below ? panel.top < picture.bottom - 1 : panel.left < picture.right - 1)
        problems.push(`${at} the panel is not ${below ? 'below' : 'beside'} the picture`);
    }
    const sizes = () => page.$$eval('#csv button, #csv select, #csv input, #panel button', all => all
        .filter(e => e.offsetParent !== null && e.type !== 'checkbox')
        .map(e => ({what: e.id || e.textContent.trim() || e.outerHTML.slice(0, 40), height: e.getBoundingClientRect().height})));
    await page.setViewport({width: 412, height: 915, deviceScaleFactor: 2.625, hasTouch: true, isMobile: true});
    const table = path.join(scratch, 'dedos.csv');
    fs.writeFileSync(table, 'X,Y\n1,2\n3,4.1\n');
    await (await page.$('#upload')).uploadFile(table);
    await page.waitForSelector('#csv[open]', {timeout: 10000});
    for (const {what, height} of await sizes())
      if (height < 44) problems.push(`on a touch screen ${what} is ${height} CSS pixels tall`);
    await page.click('#csv button[value=cancel]');
    await page.close();
  });
}

// The page draws the program's first title page as soon as its canvas is
// read, before the program has come: the same pixels as the program's (here
// the program never comes), and drawn earlier than the program draws its own.
async function titleBeforeProgram(browser, url) {
  await check("the title page drawn before the program comes is the program's", async problems => {
    const page = await browser.newPage();
    runner.opened(page);
    // (Not through the service worker an earlier check's page registered.)
    await page.setBypassServiceWorker(true);
    await page.setRequestInterception(true);
    page.on('request', r => (r.url().endsWith('/ajuste.wasm') ? r.abort() : r.continue()));
    await page.goto(url);
    await page.waitForFunction(() => window.ajusteTitleShown !== undefined, {timeout: 10000, polling: 50});
    const pixels = await page.$eval('#picture', c => Array.from(c.getContext('2d').getImageData(0, 0, 640, 350).data));
    if (await page.evaluate(() => ajustePage.times.programPicture !== undefined)) problems.push('the program came');
    const reference = runHeadless('snap title\n');
    comparePixels('the title page', Buffer.from(pixels), path.join(reference.dir, 'title.png'), problems);
    await page.close();
    const loaded = await openPage(browser, url);
    const times = await loaded.evaluate(() => ajustePage.times);
    if (!(times.firstPicture < times.programPicture))
      problems.push(`the page's title page came at ${times.firstPicture} ms, the program's at ${times.programPicture} ms`);
    await loaded.close();
  });
}

// The graph's read-out under the real mouse, confined by the driver.
async function mouse(browser, url) {
  await check('mouse: read-out and confinement', async problems => {
    const page = await openPage(browser, url);
    const toGraph = toMenu + twoPoints + 'line Tension\nline Intensidad\nline Resistencia\nkey Space\nline n\nkey c\n' +
                    'line 10\nline 0\nline 5\nline 0\n';
    await typeScript(page, toGraph);
    await waitForScreen(page, 'Puntos de corte');
    const box = await page.$eval('#picture', c => {
      const r = c.getBoundingClientRect();
      return {x: r.left, y: r.top, w: r.width, h: r.height};
    });
    const at = (x, y) => [box.x + (x + 0.5) * box.w / 640, box.y + (y + 0.5) * box.h / 350];
    const reference = runHeadless(toGraph + 'mouse 300 140\nsnap inside\nmouse 5 5\nsnap outside\n');
    for (const [name, x, y, tip] of [['inside', 300, 140, [300, 140]], ['outside', 5, 5, [80, 50]]]) {
      await page.mouse.move(...at(x, y));
      const want = fs.readFileSync(path.join(reference.dir, `${name}.txt`), 'utf8').split('\n')[22];
      try {
        await page.waitForFunction(w => ajustePage.screenText().split('\n')[22] === w, {timeout: 5000, polling: 100}, want);
      } catch (e) {
        problems.push(`${name}: row 23 is "${(await screenText(page)).split('\n')[22]}", wanted "${want}"`);
      }
      // The arrow's tip is black and drawn over the picture, not in it.
      const pixel = await page.$eval('#overlay', (c, p) => Array.from(c.getContext('2d').getImageData(p[0], p[1], 1, 1).data), tip);
      if (pixel.join() !== '0,0,0,255') problems.push(`${name}: no pointer tip at (${tip}): ${pixel}`);
    }
    const hidden = await page.$eval('#screen', s => getComputedStyle(s).cursor);
    if (hidden !== 'none') problems.push(`the browser's own pointer shows over the drawn one (${hidden})`);
    await page.close();
  });
}

// Clicks a button of the panel's line for a file.
async function clickFileButton(page, file, button) {
  const found = await page.evaluate((f, b) => {
    for (const item of document.querySelectorAll('#files li')) {
      if (item.querySelector('span').textContent !== f) continue;
      for (const knob of item.querySelectorAll('button')) if (knob.textContent === b) {
        knob.click();
        return true;
      }
    }
    return false;
  }, file, button);
  if (!found) throw new Error(`the panel has no ${button} for ${file}`);
}

// Upload a data file, correct it, save it under another name, download it:
// the same bytes as the headless runner makes; the folder outlives a reload.
async function folderPanel(browser, url) {
  const data = fs.readFileSync(path.join(sessionsDir, 'files-load-good/files/datos.dmn'));
  const script = toMenu + 'key b\nline datos\nkey Space\nline s\nline 2\nline 4\nline .2\nline 8.5\nline .4\n' +
                 'line n\nkey Space\nkey c\nkey s\nkey i\nkey d\nline s\nline copia\n';
  const reference = runHeadless(script, {'datos.dmn': data});
  const want = fs.readFileSync(path.join(reference.dir, 'copia.dmn'));
  const downloads = fs.mkdtempSync(path.join(scratch, 'downloads-'));
  let page;
  await check('upload, save, download', async problems => {
    page = await openPage(browser, url);
    fs.writeFileSync(path.join(scratch, 'datos.dmn'), data);
    fs.writeFileSync(path.join(scratch, 'notas.doc'), 'x');
    const input = await page.$('#upload');
    await input.uploadFile(path.join(scratch, 'notas.doc'), path.join(scratch, 'datos.dmn'));
    await page.waitForFunction(() => document.querySelector('#files').textContent.includes('datos.dmn'), {polling: 100});
    if ((await page.$eval('#files', l => l.textContent)).includes('notas.doc')) problems.push('a .doc file was uploaded');
    await typeScript(page, script);
    await page.waitForFunction(() => document.querySelector('#files').textContent.includes('copia.dmn'), {timeout: 20000, polling: 100});
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
    await clickFileButton(page, 'copia.dmn', 'Descargar');
    const file = path.join(downloads, 'copia.dmn');
    for (let i = 0; i < 100 && !fs.existsSync(file); i++) await new Promise(r => setTimeout(r, 100));
    if (!fs.existsSync(file)) problems.push('copia.dmn was not downloaded');
    else if (!fs.readFileSync(file).equals(want)) problems.push('the downloaded copia.dmn differs from the headless one');
    await waitForScreen(page, '[S]alir');
  });

  await check('Informe: the report of a data file, in a window of its own, fetched only then', async problems => {
    if (page.requests.some(r => r.endsWith('ajuste-informe.js'))) problems.push('the report was fetched before it was asked for');
    const opened = new Promise(resolve => browser.once('targetcreated', target => resolve(target.page())));
    await clickFileButton(page, 'copia.dmn', 'Informe');
    const report = await opened;
    await report.waitForFunction(() => document.body && document.body.innerText.includes('Resultado para el informe'),
                                 {timeout: 20000, polling: 100});
    const plots = await report.$$eval('svg', svgs => svgs.length);
    if (plots !== 2) problems.push(`the report has ${plots} plots, not the fit's and the residuals'`);
    const text = await report.$eval('body', b => b.innerText);
    for (const want of ['Resultados del programa', 'Se informa la recta', '(Regla: York', 'Imprimir'])
      if (!text.includes(want)) problems.push(`the report lacks "${want}"`);
    // On a phone a figure stays whole (a break at the hyphen of E-03 reads as two numbers).
    await report.setViewport({width: 412, height: 915});
    const broken = await report.$$eval('td', cells => cells.filter(cell => {
      const range = document.createRange();
      range.selectNodeContents(cell);
      return range.getClientRects().length > 1;
    }).map(cell => cell.textContent));
    if (broken.length) problems.push(`on a phone the figures ${broken.join(', ')} break across lines`);
    await report.close();
    // The points the program holds now, as the headless run typed them.
    const held = new Promise(resolve => browser.once('targetcreated', target => resolve(target.page())));
    await page.click('#informe');
    const ofProgram = await held;
    await ofProgram.waitForFunction(() => document.body && document.body.innerText.includes('Resultado para el informe'),
                                    {timeout: 20000, polling: 100});
    const both = [text, await ofProgram.$eval('body', b => b.innerText)].map(t => t.split('Resultados del programa')[1]);
    if (both[0] !== both[1]) problems.push('the report of the points on the screen differs from that of the file they were saved in');
    await ofProgram.close();
  });

  await check('the folder is kept across a reload, and a file deleted stays deleted', async problems => {
    await page.waitForFunction(() => ajusteFolder.pending === 0, {polling: 50});  // all stored
    await page.reload();
    await page.waitForFunction(() => ajustePage.times.firstPoll !== undefined);
    const listed = await page.$eval('#files', l => l.textContent);
    for (const name of ['datos.dmn', 'copia.dmn'])
      if (!listed.includes(name)) problems.push(`${name} is gone after the reload`);
    page.on('dialog', d => d.accept());
    await clickFileButton(page, 'datos.dmn', 'Borrar');
    await page.waitForFunction(() => !document.querySelector('#files').textContent.includes('datos.dmn'), {polling: 100});
    await page.waitForFunction(() => ajusteFolder.pending === 0, {polling: 50});  // all stored
    await page.reload();
    await page.waitForFunction(() => ajustePage.times.firstPoll !== undefined);
    const after = await page.$eval('#files', l => l.textContent);
    if (after.includes('datos.dmn')) problems.push('datos.dmn came back after the reload');
    if (!after.includes('copia.dmn')) problems.push('copia.dmn is gone after the second reload');
    await page.close();
  });
}

// Several files at once: one too big is refused before it is read, one that
// went away meanwhile is told by its name, and the files after them are kept.
async function uploadFailures(browser, url) {
  await check('uploads: a file too big or unreadable told by its name, the others kept', async problems => {
    const dir = fs.mkdtempSync(path.join(scratch, 'uploads-'));
    const data = fs.readFileSync(path.join(sessionsDir, 'files-load-good/files/datos.dmn'));
    const files = {'tabla.csv': 'X,Y\n1,2.1\n3,6.5\n', 'borrado.dmn': data, 'enorme.dmn': Buffer.alloc(300 * 1024, 32),
                   'enorme.csv': Buffer.alloc(17 << 20, 48), 'bueno.dmn': data};
    for (const [name, bytes] of Object.entries(files)) fs.writeFileSync(path.join(dir, name), bytes);
    const page = await openPage(browser, url);
    await page.evaluate(() => { ajustePage.messageShownMs = 120000; });
    await (await page.$('#upload')).uploadFile(...Object.keys(files).map(n => path.join(dir, n)));
    // While the first file's dialog is open, the second one goes away.
    await page.waitForSelector('#csv[open]', {timeout: 10000});
    fs.unlinkSync(path.join(dir, 'borrado.dmn'));
    await page.click('#csv-keep');
    await waitListed(page, 'bueno.dmn');
    const told = (await status(page)).split('\n');
    const want = ['tabla.csv subido como tabla.dmn.', 'borrado.dmn: no se pudo leer el fichero.',
                  'enorme.dmn: más de 256 KiB, mucho más que un fichero de datos.',
                  'enorme.csv: más de 16 MiB, mucho más que una tabla de 100 puntos.', 'bueno.dmn subido.'];
    if (told.join('\n') !== want.join('\n')) problems.push(`the panel says:\n${told.join('\n')}`);
    const kept = await listed(page);
    for (const [name, wanted] of [['bueno.dmn', true], ['tabla.dmn', true], ['borrado.dmn', false], ['enorme.dmn', false]])
      if (kept.includes(name) !== wanted) problems.push(`the folder holds ${kept}`);
    await page.close();
  });
}

// A report and a screen print reach the print dialog and stay in the folder.
async function printing(browser, url) {
  await check('print jobs: the dialog, and the documents kept', async problems => {
    const page = await openPage(browser, url);
    await page.evaluate(() => {
      window.printed = [];
      // The dialog itself belongs to the browser: its opening is what is seen here.
      const frame = document.getElementById('printer');
      Object.defineProperty(frame, 'contentWindow', {get() {
        const w = Object.getOwnPropertyDescriptor(HTMLIFrameElement.prototype, 'contentWindow').get.call(frame);
        w.print = () => window.printed.push(w.document.body.innerHTML);
        return w;
      }});
    });
    const script = fs.readFileSync(path.join(sessionsDir, 'print-report/script'), 'utf8');
    const reference = runHeadless(script);
    await typeScript(page, script);
    try {
      await page.waitForFunction(() => window.printed.length === 1, {timeout: 20000, polling: 100});
    } catch (e) {
      throw new Error(`the report reached no dialog: ${await page.evaluate(() => JSON.stringify([ajustePage.printRequests, window.printed.length]))}\n${await screenText(page)}`);
    }
    // The panel names the document as it lists it.
    await waitStatus(page, 'impreso en impresion-001.html');
    const kept = await page.evaluate(() => FS.readFile(ajustePage.folder() + '/impresion-001.html', {encoding: 'utf8'}));
    const printedLines = fs.readFileSync(path.join(reference.dir, 'printer.prn'), 'latin1')
                             .split('\r\n').map(l => l.trim()).filter(l => /^[ -~]+$/.test(l) && l.length > 3);
    for (const line of printedLines.slice(0, 8))
      if (!kept.includes(line.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')))
        problems.push(`the printed report lacks "${line}"`);
    if (!/<pre>/.test(kept)) problems.push('the report is not printed as text');
    // The screen print: the graph as a picture, on its own landscape page.
    await typeScript(page, 'key i\nkey i\nkey g\n');
    try {
      await page.waitForFunction(() => window.printed.length === 2, {timeout: 20000, polling: 100});
    } catch (e) {
      throw new Error(`the screen print reached no dialog: ${await page.evaluate(() => JSON.stringify([ajustePage.printRequests, window.printed.length]))}\n${await screenText(page)}`);
    }
    const picture = await page.evaluate(() => FS.readFile(ajustePage.folder() + '/impresion-002.html', {encoding: 'utf8'}));
    if (!/<img [^>]*src="data:image\/png;base64,/.test(picture)) problems.push('the screen print holds no picture');
    if (!/size: A4 landscape/.test(picture)) problems.push('the screen print is not on a landscape page');
    const listed = await page.$eval('#files', l => l.textContent);
    for (const name of ['impresion-001.html', 'impresion-002.html'])
      if (!listed.includes(name)) problems.push(`${name} is not in the panel`);
    await page.close();
  });
}


// --- the folder kept in the browser ---

const listed = page => page.$$eval('#files li span', spans => spans.map(s => s.textContent));
// The panel's messages, one a line.
const status = page => page.$$eval('#status li', lines => lines.map(l => l.textContent).join('\n'));

async function waitListed(page, name, present = true) {
  try {
    await page.waitForFunction((n, p) => Array.from(document.querySelectorAll('#files li span'))
                                             .some(s => s.textContent === n) === p,
                               {timeout: 20000, polling: 100}, name, present);
  } catch (e) {
    throw new Error(`${name} is ${present ? 'not' : 'still'} in the panel: ${await listed(page)}`);
  }
}

async function waitStatus(page, text) {
  try {
    await page.waitForFunction(t => document.getElementById('status').textContent.includes(t),
                               {timeout: 20000, polling: 100}, text);
  } catch (e) {
    throw new Error(`the panel never said "${text}"; it says "${await status(page)}"`);
  }
}

// Typed points to the graph, then saved from the graph's printer menu as NAME.
const toGraph = toMenu + twoPoints + 'line Tension\nline Intensidad\nline Resistencia\nkey Space\nline n\nkey c\n' +
                'line 10\nline 0\nline 5\nline 0\n';
const saveFromGraph = name => `key s\nkey i\nkey d\nline s\nline ${name}\n`;
const recoveryName = /^recuperado(-\d+)?\.dmn$/;

async function reloadPage(page) {
  await page.reload();
  await page.waitForFunction(() => ajustePage.times.firstPoll !== undefined);
}

async function copiesApart(browser) {
  await check('two copies on one server keep their own folders', async problems => {
    // The same site under two paths of one origin.
    const root = fs.mkdtempSync(path.join(scratch, 'copies-'));
    for (const copy of ['fisica/ajuste', 'quimica/ajuste-v2']) {
      fs.mkdirSync(path.join(root, copy), {recursive: true});
      for (const file of fs.readdirSync(siteDir))
        fs.symlinkSync(path.resolve(siteDir, file), path.join(root, copy, file));
    }
    const port = process.env.AJUSTE_WEB_PORT ? Number(process.env.AJUSTE_WEB_PORT) + 1 : 0;
    const server = await serve(root, port);
    const base = `http://127.0.0.1:${server.address().port}/`;
    try {
      const data = fs.readFileSync(path.join(sessionsDir, 'files-load-good/files/datos.dmn'));
      fs.writeFileSync(path.join(scratch, 'fisica.dmn'), data);
      const a = await openPage(browser, base + 'fisica/ajuste/');
      await (await a.$('#upload')).uploadFile(path.join(scratch, 'fisica.dmn'));
      await waitListed(a, 'fisica.dmn');
      const b = await openPage(browser, base + 'quimica/ajuste-v2/');
      if ((await listed(b)).includes('fisica.dmn')) problems.push('the second copy lists the first one\'s file');
      await b.close();
      await reloadPage(a);
      if (!(await listed(a)).includes('fisica.dmn')) problems.push('the first copy lost its file');
      await a.close();
    } finally {
      server.close();
    }
  });
}

async function twoTabs(browser, url) {
  // With Web Locks, and as over plain http, where a page has none.
  for (const locks of [true, false]) await twoTabsWith(browser, url, locks);
}

async function twoTabsWith(browser, url, locks) {
  const how = locks ? '' : ' (without Web Locks)';
  await check(`one tab holds the folder; another takes it over; the saves of both are kept${how}`, async problems => {
    const open = started => openPage(browser, url, {started, noLocks: !locks});
    // Names of each run's own.
    const [first, second] = (locks ? ['uno', 'dos'] : ['tres', 'cuatro']).map(n => `${n}.dmn`);
    const a = await open(true);
    const before = await listed(a);
    await typeScript(a, toGraph + saveFromGraph(first.slice(0, -4)));
    await waitListed(a, first);
    // The points typed were kept meanwhile; saved, their recovery file goes.
    await waitForScreen(a, 'Puntos de corte');
    const left = (await listed(a)).filter(n => recoveryName.test(n) && !before.includes(n));
    if (left.length) problems.push(`saved points left their recovery file ${left}`);

    const b = await open(false);
    try {
      await b.waitForSelector('#elsewhere:not([hidden])', {timeout: 10000});
    } catch (e) {
      problems.push('the second tab did not say the folder is open elsewhere');
    }
    if (await b.evaluate(() => ajustePage.times.firstPoll !== undefined))
      problems.push('the second tab ran the program on a folder it does not hold');
    await b.click('#take');
    await b.waitForFunction(() => ajustePage.times.firstPoll !== undefined, {timeout: 20000});
    await a.waitForSelector('#elsewhere:not([hidden])', {timeout: 10000});
    if (!(await listed(b)).includes(first)) problems.push(`the second tab does not list ${first}`);
    // The tab without the folder changes nothing in it.
    fs.writeFileSync(path.join(scratch, 'ajena.dmn'), 'x');
    await (await a.$('#upload')).uploadFile(path.join(scratch, 'ajena.dmn'));
    await waitStatus(a, 'abierta en otra pestaña');
    await typeScript(b, toGraph + saveFromGraph(second.slice(0, -4)));
    await waitListed(b, second);
    await waitForScreen(b, 'Puntos de corte');

    // The first tab takes it back, and sees what the second one saved.
    await a.bringToFront();
    await a.click('#take');
    await a.waitForSelector('#elsewhere[hidden]', {timeout: 10000});
    await waitListed(a, second);
    await b.close();
    await reloadPage(a);
    const after = await listed(a);
    for (const name of [first, second]) if (!after.includes(name)) problems.push(`${name} is gone after a reload`);
    if (after.includes('ajena.dmn')) problems.push('the tab without the folder uploaded into it');
    await a.close();
  });
}

async function recovery(browser, url) {
  await check('typed points: the leave-page question, a recovery file that loads back; no temporary left', async problems => {
    const page = await openPage(browser, url);
    const before = await listed(page);
    await typeScript(page, toMenu + twoPoints);
    await waitForScreen(page, 'Titulo de las ordenadas');
    await page.waitForFunction((b, pattern) => Array.from(document.querySelectorAll('#files li span'))
                                                   .some(s => new RegExp(pattern).test(s.textContent) && !b.includes(s.textContent)),
                               {timeout: 20000, polling: 100}, before, recoveryName.source);
    const made = (await listed(page)).find(n => recoveryName.test(n) && !before.includes(n));
    // A save cut off as an older page made it: its temporary stored.
    const temporary = `${await page.evaluate(() => ajusteFolder.path)}/.ajuste-42-cortado`;
    const stored = (work, key) => page.evaluate((w, k) => new Promise((resolve, reject) => {
      const open = indexedDB.open(ajusteFolder.database, 21);
      open.onerror = () => reject(open.error);
      open.onsuccess = () => {
        const store = open.result.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
        const request = w === 'put' ? store.put({timestamp: new Date(), mode: 33188, contents: new Uint8Array(3)}, k)
                                    : store.getKey(k);
        request.onsuccess = () => resolve(request.result !== undefined);
        request.onerror = () => reject(request.error);
      };
    }), work, key);
    await stored('put', temporary);
    let asked = null;
    page.once('dialog', d => {
      asked = d.type();
      d.accept();
    });
    await reloadPage(page);
    if (asked !== 'beforeunload') problems.push(`leaving the page asked ${asked}`);
    if (!(await listed(page)).includes(made)) problems.push(`${made} is gone after the reload`);
    if (await stored('get', temporary)) problems.push('the temporary of a save cut off is still kept');
    // Loaded back, it holds the points as typed.
    await typeScript(page, `${toMenu}key b\nline ${made.replace(/\.dmn$/, '')}\n`);
    await waitForScreen(page, '6.5');
    const text = await screenText(page);
    for (const value of ['2.1', '.3']) if (!text.includes(value)) problems.push(`the loaded table lacks ${value}`);
    await page.close();
  });
}

async function fullStorage(browser, url) {
  await check('a full storage: an upload and a save are told, nothing hangs', async problems => {
    // An origin of its own: the browser's IndexedDB keeps what it last learnt
    // of an origin's free space for a while, so the small quota is set before
    // the page first writes.
    const full = url.replace('127.0.0.1', 'localhost');
    const origin = new URL(full).origin;
    const blank = await browser.newPage();
    const cdp = await blank.createCDPSession();
    await cdp.send('Storage.overrideQuotaForOrigin', {origin, quotaSize: 1});
    let page;
    try {
      page = await openPage(browser, full);
      await typeScript(page, toGraph);
      await waitForScreen(page, 'Puntos de corte');
      await waitStatus(page, 'no cabe en el almacenamiento del navegador');
      const big = path.join(scratch, 'grande.dmn');
      fs.writeFileSync(big, Buffer.alloc(200 << 10, 'x'));
      await (await page.$('#upload')).uploadFile(big);
      await waitStatus(page, 'grande.dmn: no cabe en el almacenamiento del navegador');
      if ((await listed(page)).includes('grande.dmn')) problems.push('the upload that did not fit is listed');
      // The save fails as a full disk fails it: the program says so and
      // asks for the name again, with the data set kept.
      await typeScript(page, saveFromGraph('lleno'));
      await waitForScreen(page, 'Disk full');
      await waitStatus(page, 'lleno.dmn: no cabe en el almacenamiento del navegador');
      await typeScript(page, 'key Space\n');
      await waitForScreen(page, 'NOMBRE ARCHIVO');
      await typeScript(page, 'line \n');
      await waitForScreen(page, 'Puntos de corte');
      if ((await listed(page)).includes('lleno.dmn')) problems.push('the save that did not fit is listed');
      const hidden = await page.evaluate(() => FS.readdir(ajusteFolder.path).filter(n => n.startsWith('.ajuste-')));
      if (hidden.length) problems.push(`the failed save left ${hidden}`);
    } finally {
      await cdp.send('Storage.overrideQuotaForOrigin', {origin});
      await blank.close();
    }
    page.on('dialog', d => d.accept());  // the points typed are not saved
    await reloadPage(page);
    const after = await listed(page);
    for (const name of ['grande.dmn', 'lleno.dmn']) if (after.includes(name)) problems.push(`${name} is there after a reload`);
    await page.close();
  });
}

async function uploadNames(browser, url) {
  await check('uploads: each told, names the program cannot open renamed', async problems => {
    const page = await openPage(browser, url);
    await page.evaluate(() => { ajustePage.messageShownMs = 120000; });
    const data = fs.readFileSync(path.join(sessionsDir, 'files-load-good/files/datos.dmn'));
    const dir = fs.mkdtempSync(path.join(scratch, 'names-'));
    const cases = [
      {file: 'a"b<script>.dmn', kept: 'a_b_script_.dmn'},
      {file: 'c*d.dmn', kept: 'c_d.dmn'},
      {file: 'e:f.dmn', kept: 'e_f.dmn'},
      {file: 'bien.dmn', kept: 'bien.dmn'},
      {file: 'notas.doc', kept: null},
    ];
    for (const c of cases) fs.writeFileSync(path.join(dir, c.file), data);
    await (await page.$('#upload')).uploadFile(...cases.map(c => path.join(dir, c.file)));
    await page.waitForFunction(n => document.querySelectorAll('#status li').length === n,
                               {timeout: 20000, polling: 100}, cases.length);
    const told = (await status(page)).split('\n');
    const names = await listed(page);
    cases.forEach((c, i) => {
      if (!told[i] || !told[i].startsWith(c.file)) problems.push(`line ${i + 1} of the panel is "${told[i]}", not of ${c.file}`);
      if (c.kept && !names.includes(c.kept)) problems.push(`${c.file} is not in the folder as ${c.kept}`);
      if (c.kept && c.kept !== c.file && !told[i].includes(c.kept)) problems.push(`the panel does not say ${c.file} became ${c.kept}`);
    });
    if (names.some(n => /["*:<>]/.test(n))) problems.push(`the folder holds a name the program cannot open: ${names}`);
    // The renamed file opens.
    await typeScript(page, `${toMenu}key b\nline a_b_script_\n`);
    await waitForScreen(page, '║');
    await page.close();
  });
}


// --- a phone ---

// A whole session at a phone's size with a touch screen, typed only as its
// keyboard types (text inserted into the page's field, Android's
// "Unidentified" key events before it) and through the on-screen keys.
async function phone(browser, url) {
  await check('a phone: the picture across, keys below, typed by touch', async problems => {
    const page = await openPage(browser, url, {viewport: {width: 412, height: 915, isMobile: true, hasTouch: true}});
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
    const rect = selector => page.$eval(selector, e => {
      const r = e.getBoundingClientRect();
      return {x: r.left, y: r.top, w: r.width, h: r.height};
    });
    const picture = await rect('#picture'), keys = await rect('#keys'), panel = await rect('#panel');
    if (Math.abs(picture.w - 412) > 1) problems.push(`the picture is ${picture.w} px wide on a 412 px screen`);
    if (keys.h === 0 || keys.y < picture.y + picture.h - 1) problems.push('the on-screen keys are not below the picture');
    if (panel.y < keys.y + keys.h - 1) problems.push('the panel is not below the keys');

    await page.touchscreen.tap(picture.x + picture.w / 2, picture.y + picture.h / 2);
    if (await page.evaluate(() => document.activeElement.id) !== 'typing')
      problems.push('a tap on the picture focused no text field: no touch keyboard would open');

    const tapKey = async key => {
      const box = await (await page.$(`#keys button[data-key="${key}"]`)).boundingBox();
      await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    };
    const android = () => page.$eval('#typing', field => {
      for (const type of ['keydown', 'keyup'])
        field.dispatchEvent(new KeyboardEvent(type, {key: 'Unidentified', keyCode: 229, bubbles: true, cancelable: true}));
    });
    const insert = async text => {
      await android();
      await cdp.send('Input.insertText', {text});
    };
    const keyNames = {Esc: 'Escape', Enter: 'Enter', Backspace: 'Backspace', Left: 'ArrowLeft', Right: 'ArrowRight'};
    async function touchScript(script) {
      for (const line of script.split('\n')) {
        const m = /^(key|type|line) ?(.*)$/.exec(line);
        if (!m) continue;
        if (m[1] === 'key' && keyNames[m[2]]) await tapKey(keyNames[m[2]]);
        else await insert(m[1] === 'key' && m[2] === 'Space' ? ' ' : m[2]);
        if (m[1] === 'line') await tapKey('Enter');
      }
    }
    // "23", Backspace, Enter: N is 2. A mistyped title mended with the cursor keys.
    const points = twoPoints.replace('line 2\n', 'type 23\nkey Backspace\nkey Enter\n');
    await touchScript(toMenu + points + 'type Tesion\nkey Left\nkey Left\nkey Left\nkey Left\ntype n\nkey Enter\n');
    // A paste from the system's menu on the field: no clipboard permission.
    await page.$eval('#typing', field => {
      const data = new DataTransfer();
      data.setData('text/plain', 'Intensidad\n');
      field.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true, cancelable: true}));
    });
    await touchScript('line Resistencia\nkey Space\nline n\nkey c\nline 10\nline 0\nline 5\nline 0\n');
    await waitForScreen(page, 'Puntos de corte');
    // A finger on the graph moves the pointer: to the pixel under where it
    // ends (the browser gives a touch whole CSS pixels).
    const end = [Math.round(picture.x + 300.5 * picture.w / 640), Math.round(picture.y + 140.5 * picture.h / 350)];
    const pixel = [Math.floor((end[0] - picture.x) * 640 / picture.w), Math.floor((end[1] - picture.y) * 350 / picture.h)];
    const reference = runHeadless(`${toGraph}mouse ${pixel[0]} ${pixel[1]}\nsnap inside\n`);
    const want = fs.readFileSync(path.join(reference.dir, 'inside.txt'), 'utf8');
    await page.touchscreen.touchStart(picture.x + picture.w / 3, picture.y + picture.h / 3);
    await page.touchscreen.touchMove(...end);
    await page.touchscreen.touchEnd();
    try {
      await page.waitForFunction(w => ajustePage.screenText() === w, {timeout: 5000, polling: 100}, want);
    } catch (e) {
      problems.push(`after the session and a drag: ${firstDifference(want, await screenText(page))}`);
    }
    // The capture from the graph menu, its hot key the on-screen one.
    await touchScript('key s\nkey c\n');
    await waitForScreen(page, 'presione <ALT>');
    await tapKey('F9');
    await waitForScreen(page, 'Nombre del archivo capturado');
    await touchScript('line foto\n');
    try {
      await waitListed(page, 'foto.wpg');
    } catch (e) {
      problems.push(`${e.message}\n${await screenText(page)}`);
    }
    await page.close();
  });
}


// A phone's keyboard types into the field over the picture whatever a tap on
// the picture did to its caret or selection: each character typed between
// taps on a grid of points over the whole picture, and a long press's
// selection, a word composed, a Backspace, reach the program as typed.
async function phoneTyping(browser, url) {
  await check("a phone's typing keeps every character, wherever a tap leaves the caret", async problems => {
    const page = await openPage(browser, url, {viewport: {width: 412, height: 915, isMobile: true, hasTouch: true}});
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
    await typeScript(page, toMenu + twoPoints);
    await waitForScreen(page, 'Titulo de las ordenadas');
    const picture = await page.$eval('#picture', e => {
      const r = e.getBoundingClientRect();
      return {x: r.left, y: r.top, w: r.width, h: r.height};
    });
    await page.touchscreen.tap(picture.x + picture.w / 2, picture.y + picture.h / 2);
    const columns = 6, rows = 5;
    // The next key comes a moment later, as a person's does.
    const field = action => page.$eval('#typing', (f, a) => {
      if (a === 'select') f.select();
      if (a === 'start') f.setSelectionRange(0, 0);
      if (a === 'backspace') document.execCommand('delete');
      return new Promise(r => requestAnimationFrame(() => r()));
    }, action);
    // What each step does to the field, and what the program then holds.
    let want = '';
    for (let i = 0; i < columns * rows; i++) {
      const character = String.fromCharCode(97 + i % 26);
      await cdp.send('Input.insertText', {text: character});
      want += character;
      await page.touchscreen.tap(picture.x + (i % columns + 0.5) * picture.w / columns,
                                 picture.y + (Math.floor(i / columns) + 0.5) * picture.h / rows);
      if (i % 7 === 3) await field('select');  // a long press
      if (i % 7 === 5) await field('start');
      if (i % 9 === 8) {
        await field('backspace');
        want = want.slice(0, -1);
      }
      if (i % 10 === 6) {
        // A word the keyboard composes, changed on its way, then taken.
        for (const text of ['Ox', 'O', 'Oh', 'Ohm'])
          await cdp.send('Input.imeSetComposition', {text, selectionStart: text.length, selectionEnd: text.length});
        await cdp.send('Input.insertText', {text: 'Ohm'});
        want += 'Ohm';
      }
    }
    const prompt = 'Titulo de las ordenadas? ';
    try {
      await page.waitForFunction((p, w) => ajustePage.screenText().includes(p + w + ' '), {timeout: 5000, polling: 100},
                                 prompt, want);
    } catch (e) {
      const row = (await screenText(page)).split('\n').find(l => l.includes(prompt)) || '';
      problems.push(`typed "${want}", the program holds "${row.slice(row.indexOf(prompt) + prompt.length).trimEnd()}"`);
    }
    await page.close();
  });
}

// --- a screen reader ---

// The page's accessibility tree as a reader gets it: `text(node)` is what it
// reads of a node, `find(test)` the nodes that pass.
async function accessibilityTree(page) {
  const cdp = await page.createCDPSession();
  const {nodes} = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  const byId = new Map(nodes.map(n => [n.nodeId, n]));
  const value = (node, field) => node[field] && node[field].value;
  const property = (node, name) => ((node.properties || []).find(p => p.name === name) || {value: {}}).value.value;
  const text = node => value(node, 'role') === 'StaticText' ? value(node, 'name')
      : (node.childIds || []).map(id => byId.get(id)).filter(Boolean).map(text).filter(t => t).join('\n');
  const find = test => nodes.filter(n => !n.ignored)
                             .map(n => ({role: value(n, 'role'), name: value(n, 'name') || '',
                                         property: name => property(n, name), node: n}))
                             .filter(test);
  return {text, find};
}

// The screen's rows as a reader should get them: the graph's blocks and the
// table's frames are no text.
const readableRows = text => text.split('\n').map(l => l.replace(/[\u2500-\u259f\ufffd]/g, ' ').trim().replace(/\s+/g, ' '))
                                 .filter(l => l);
const spokenText = async page => {
  const tree = await accessibilityTree(page);
  const live = tree.find(n => n.property('live') === 'polite' && n.property('atomic') === true);
  return live.length === 1 ? tree.text(live[0].node).replace(/\s+/g, ' ') : `${live.length} live regions that speak whole`;
};

async function screenReader(browser, url) {
  await check('a screen reader: the screen as text, what each key changed, the graph, the panel by Tab', async problems => {
    const page = await openPage(browser, url);
    const data = path.join(scratch, 'bar17.dmn');
    fs.copyFileSync(path.join(sessionsDir, 'files-load-good/files/datos.dmn'), data);
    await (await page.$('#upload')).uploadFile(data);
    await waitListed(page, 'bar17.dmn');
    // What the live region says once the program has drawn the screen a key
    // led to (it is read a moment after the picture changed).
    async function saysAfter(script, wanted, what) {
      await typeScript(page, script);
      try {
        await page.waitForFunction(async w => {
          const spoken = document.getElementById('spoken').textContent.replace(/\s+/g, ' ');
          return w.every(t => spoken.includes(t));
        }, {timeout: 5000, polling: 100}, wanted);
      } catch (e) {
        problems.push(`${what}: the reader hears "${await spokenText(page)}", not ${JSON.stringify(wanted)}`);
      }
    }
    // The title page in the tree, row by row, as the screen shows it.
    await page.waitForFunction(() => document.getElementById('screen-text').textContent.trim() !== '', {polling: 50});
    const tree = await accessibilityTree(page);
    const region = tree.find(n => n.role === 'region' && n.name === 'Texto de la pantalla');
    const rows = region.length ? readableRows(tree.text(region[0].node)) : [];
    const want = readableRows(await screenText(page));
    if (rows.join('\n') !== want.join('\n')) problems.push(`the tree's screen text is ${JSON.stringify(rows)}, the screen's ${JSON.stringify(want)}`);
    // What a key changed: a new screen, what is typed, a refusal, results.
    await saysAfter(toMenu, ['MENU PRINCIPAL'], 'the main menu');
    await saysAfter('key n\n', ['mero de datos (N)'], 'the first prompt');
    await saysAfter('type 7\n', ['7'], 'a digit typed');
    const spoken = await page.$eval('#spoken', s => s.textContent.trim());
    if (spoken !== '7') problems.push(`a digit typed is said as "${spoken}"`);
    await saysAfter('type x\nkey Enter\n', ['Redo from start'], 'a refusal');
    await typeScript(page, twoPoints.replace('key n\n', '') + 'line Tension\nline Intensidad\nline Resistencia\nkey Space\n');
    await waitForScreen(page, 'necesitas arreglar');
    await saysAfter('line n\n', ['pendiente (M)= 2.2', 'coeficiente de correlacion (r)= 1', 'Teclee [C]ontinuar'], 'the results');
    // The graph's picture tells the line and, as the pointer moves, the read-out.
    await typeScript(page, 'key c\nline 10\nline 0\nline 5\nline 0\n');
    await waitForScreen(page, 'Puntos de corte');
    const box = await page.$eval('#picture', c => {
      const r = c.getBoundingClientRect();
      return {x: r.left, y: r.top, w: r.width, h: r.height};
    });
    for (const [x, y] of [[300, 140], [200, 250]]) {
      await page.mouse.move(box.x + (x + 0.5) * box.w / 640, box.y + (y + 0.5) * box.h / 350);
      await page.waitForFunction(() => /X:/.test(ajustePage.screenText().split('\n')[22]), {polling: 50});
      await new Promise(r => setTimeout(r, 300));
      const readOut = /X:\s*(\S+)\s+Y:\s*(\S+)/.exec(await screenText(page));
      const images = (await accessibilityTree(page)).find(n => n.role === 'image').map(n => n.name);
      const wanted = `Gráfica Resistencia: la recta Y = m X + n con m = 2.2 y n = -9.999943E-02, ` +
                     `el puntero en X = ${readOut[1]}, Y = ${readOut[2]}.`;
      if (!images.includes(wanted)) problems.push(`at (${x}, ${y}) the graph is told as ${JSON.stringify(images)}, not "${wanted}"`);
    }
    // The whole screen again, by its key and by its button.
    await page.keyboard.down('Alt');
    await page.keyboard.press('KeyL');
    await page.keyboard.up('Alt');
    const whole = readableRows(await screenText(page));
    await page.waitForFunction(w => document.getElementById('spoken').textContent.replace(/\s+/g, ' ').trim() === w,
                               {timeout: 5000, polling: 100}, whole.join(' '))
        .catch(async () => problems.push(`Alt+L: the reader hears "${await spokenText(page)}"`));
    // The panel by the keyboard: the program keeps Tab, F6 goes to the
    // panel, Tab walks its controls, each named and ringed; F6 comes back.
    const focused = () => page.evaluate(() => {
      const e = document.activeElement;
      const style = getComputedStyle(e.id === 'typing' ? document.getElementById('screen') : e);
      return {id: e.id, name: e.getAttribute('aria-label') || e.textContent.trim(),
              ring: style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) > 0};
    });
    // From nothing, the first Tab reaches the picture; there it is the program's.
    await page.evaluate(() => document.activeElement.blur());
    await page.keyboard.press('Tab');
    let at = await focused();
    if (at.id !== 'typing' || !at.ring) problems.push(`the first Tab went to ${JSON.stringify(at)}`);
    await page.keyboard.press('Tab');
    at = await focused();
    if (at.id !== 'typing') problems.push(`Tab on the picture went to ${JSON.stringify(at)}`);
    await page.keyboard.press('F6');
    // (The folder may hold other checks' files too.)
    const walked = [];
    for (let i = 0; i < 200 && at.name !== 'Ayuda'; i++) {
      at = await focused();
      walked.push(at.name);
      if (!at.ring) problems.push(`${at.name} has the focus without a ring`);
      await page.keyboard.press('Tab');
    }
    const order = ['Descargar bar17.dmn', 'Borrar bar17.dmn', 'Subir', 'Pegar', 'Pantalla completa', 'Leer la pantalla', 'Ayuda'];
    if (walked.filter(n => order.includes(n)).join() !== order.join() || !/^(Descargar|Borrar) /.test(walked[0]))
      problems.push(`F6 and Tab walk ${JSON.stringify(walked)}`);
    const named = (await accessibilityTree(page)).find(n => n.role === 'button' || n.role === 'link').map(n => n.name);
    for (const name of order) if (!named.includes(name)) problems.push(`the tree has no control named "${name}"`);
    // Its button, pressed from the keyboard, keeps the focus.
    await page.focus('#read');
    await page.evaluate(() => { document.getElementById('spoken').textContent = ''; });
    await page.keyboard.press('Enter');
    if ((await spokenText(page)).trim() !== whole.join(' ')) problems.push(`the button reads "${await spokenText(page)}"`);
    if ((await focused()).id !== 'read') problems.push('the button pressed by a key lost the focus');
    await page.keyboard.press('F6');
    if ((await focused()).id !== 'typing') problems.push('F6 from the panel does not go back to the picture');
    await page.close();
  });
}

// --- CSV tables ---

// Tables as loggers and spreadsheets write them, uploaded through the dialog:
// each the data file ajuste-batch's import makes of it, and loaded with B; a
// table the importer refuses is told with its line.
async function csvUpload(browser, url) {
  await check('CSV uploads: each flavour the data file of the batch import, a refusal told', async problems => {
    const batch = path.join(path.dirname(headless), 'ajuste-batch');
    const dir = fs.mkdtempSync(path.join(scratch, 'csv-'));
    const cases = [
      {file: 'coma.csv', text: 'Intensidad,Tension\n1,2.1\n3,6.5\n', found: 'separador coma, decimales con punto',
       errors: ['0.1', '5%']},
      {file: 'hoja.csv', text: 'X;eX;Y;eY\r\n1;0,1;2,1;0,2\r\n3;0,1;6,5;0,3\r\n', found: 'separador punto y coma, decimales con coma'},
      {file: 'registro.tsv', text: '1\t0.1\t2.1\t0.2\n3\t0.1\t6.5\t0.3\n', found: 'separador tabulador', header: 'sin cabecera'},
      {file: 'medidas.txt', text: 'I;V\n1,5;2,25\n2,5;3,75\n', found: 'separador punto y coma, decimales con coma'},
      {file: 'mala.csv', text: 'X,Y\n1,2\n3,abc\n', refused: /^mala\.csv: .*línea 3/},
      // Three decimals no value tells from thousands: refused, as by import.
      {file: 'milimetros.csv', text: 'X;Y\n1.250;2.375\n3.500;4.125\n', refused: /^milimetros\.csv: línea 2: "1\.250"/,
       says: /^línea 2: "1\.250" es 1\.25 con --decimal-point o 1250 con --decimal-comma/},
      // Digits a data file would lose: refused, then kept by the offset the
      // refusal names, as import --x-offset keeps them.
      {file: 'pasos.csv', text: 'X;Y\n1000000.5;1\n1000001.5;2\n', refusedUntil: /--x-offset 1000000/,
       xOffset: '1000000', given: ['--x-offset', '1000000']},
      // Errors given as σ, doubled into the full widths as --errors-are sigma does.
      {file: 'sigmas.csv', text: 'X;eX;Y;eY\n1;0,1;2;0,25\n3;0,1;4;0,25\n', errorsAre: '2',
       given: ['--errors-are', 'sigma']},
    ];
    for (const c of cases) fs.writeFileSync(path.join(dir, c.file), c.text);
    const page = await openPage(browser, url);
    // Every file's message stays while the dialogs of the others are answered.
    await page.evaluate(() => { ajustePage.messageShownMs = 120000; });
    await (await page.$('#upload')).uploadFile(...cases.map(c => path.join(dir, c.file)));
    for (const c of cases) {
      // One dialog after another, each for its file.
      try {
        await page.waitForFunction(f => document.getElementById('csv').open &&
                                        document.getElementById('csv-file').textContent.startsWith(f),
                                   {timeout: 10000, polling: 50}, c.file);
      } catch (e) {
        problems.push(`no dialog for ${c.file}`);
        break;
      }
      const shown = await page.evaluate(() => ({file: document.getElementById('csv-file').textContent,
                                                found: document.getElementById('csv-found').textContent,
                                                refusal: document.getElementById('csv-refusal').textContent}));
      if (!shown.file.startsWith(c.file)) problems.push(`the dialog shows ${shown.file} for ${c.file}`);
      if (c.found && !shown.found.includes(c.found)) problems.push(`${c.file}: the dialog says "${shown.found}"`);
      if (c.header && !shown.found.includes(c.header)) problems.push(`${c.file}: the dialog says "${shown.found}"`);
      if (c.refused && !shown.refusal) problems.push(`${c.file}: the dialog shows no refusal`);
      const says = c.says || c.refusedUntil;
      if (says && !says.test(shown.refusal))
        problems.push(`${c.file}: the dialog says "${shown.refusal}"`);
      if (c.xOffset) await page.type('#csv-x-offset', c.xOffset);
      if (c.errorsAre) await page.select('#csv-errors-are', c.errorsAre);
      if (c.refusedUntil && await page.$eval('#csv-refusal', r => r.textContent))
        problems.push(`${c.file}: still refused with --x-offset ${c.xOffset}`);
      // Two columns: the errors of every point, as import's --ex and --ey.
      if (c.errors) {
        await page.type('#csv-ex', c.errors[0]);
        await page.type('#csv-ey', c.errors[1]);
      }
      await page.click(c.refused ? '#csv button[value=cancel]' : '#csv-keep');
    }
    await page.waitForFunction(n => document.querySelectorAll('#status li').length === n,
                               {timeout: 10000, polling: 100}, cases.length);
    const told = (await status(page)).split('\n');
    for (const [i, c] of cases.entries()) {
      const dmn = c.file.replace(/\.[a-z]+$/, '.dmn');
      if (c.refused) {
        if (!c.refused.test(told[i])) problems.push(`the panel says "${told[i]}" of ${c.file}`);
        if ((await listed(page)).includes(dmn)) problems.push(`${dmn} was made of a refused table`);
        continue;
      }
      if (told[i] !== `${c.file} subido como ${dmn}.`) problems.push(`the panel says "${told[i]}" of ${c.file}`);
      const out = path.join(dir, dmn);
      const given = c.errors ? ['--ex', c.errors[0], '--ey', c.errors[1]] : c.given || [];
      const run = spawnSync(batch, ['import', path.join(dir, c.file), out, ...given]);
      if (run.status !== 0) {
        problems.push(`ajuste-batch import ${c.file}: ${run.stderr}`);
        continue;
      }
      const got = Buffer.from(await page.evaluate(n => Array.from(FS.readFile(ajusteFolder.path + '/' + n)), dmn));
      if (!got.equals(fs.readFileSync(out))) problems.push(`${dmn} differs from ajuste-batch import's`);
    }
    // Loaded with B, as any data file.
    await typeScript(page, `${toMenu}key b\nline hoja\n`);
    await waitForScreen(page, '6.5');
    // The dialog's options read the table again: a separator it does not use
    // refuses it, and the keys typed meanwhile stay the dialog's.
    const one = path.join(dir, 'otra.csv');
    fs.writeFileSync(one, cases[1].text);
    await (await page.$('#upload')).uploadFile(one);
    await page.waitForSelector('#csv[open]', {timeout: 10000});
    await page.select('#csv-separator', '44');
    if (!(await page.$eval('#csv-refusal', r => r.textContent))) problems.push('a comma separator did not refuse a table of semicolons');
    await page.select('#csv-separator', '0');
    await page.click('#csv-g', {clickCount: 3});
    await page.keyboard.type('Ley de Ohm');
    await page.click('#csv-keep');
    await waitListed(page, 'otra.dmn');
    const titled = await page.evaluate(() => new TextDecoder('latin1').decode(FS.readFile(ajusteFolder.path + '/otra.dmn')));
    if (!titled.split('\r\n')[1].endsWith('Ley de Ohm')) problems.push(`the graph title typed is not in otra.dmn: ${titled.split('\r\n')[1]}`);
    if ((await screenText(page)).includes('Ley de Ohm')) problems.push('keys typed into the dialog reached the program');
    // Channels named by number: data as found, a header once told, as
    // import --header reads them.
    const channels = path.join(dir, 'canales.csv');
    fs.writeFileSync(channels, '1;2\n0,5;1,25\n1;2,5\n');
    await (await page.$('#upload')).uploadFile(channels);
    await page.waitForSelector('#csv[open]', {timeout: 10000});
    const found = () => page.$eval('#csv-found', f => f.textContent);
    if (!(await found()).startsWith('3 puntos') || !(await found()).includes('sin cabecera'))
      problems.push(`canales.csv as found: "${await found()}"`);
    await page.select('#csv-first', '1');
    if (!(await found()).startsWith('2 puntos') || !(await found()).includes('cabecera en la línea 1 (1, 2)'))
      problems.push(`canales.csv with a header: "${await found()}"`);
    await page.click('#csv-keep');
    await waitListed(page, 'canales.dmn');
    const byBatch = path.join(dir, 'canales-batch.dmn');
    spawnSync(batch, ['import', channels, byBatch, '--header']);
    const kept = Buffer.from(await page.evaluate(() => Array.from(FS.readFile(ajusteFolder.path + '/canales.dmn'))));
    if (!fs.existsSync(byBatch) || !kept.equals(fs.readFileSync(byBatch)))
      problems.push('canales.dmn differs from ajuste-batch import --header\'s');
    await page.close();
  });
}

// The panel speaks the browser's language (Spanish, or English for any other
// the page does not have); the program's screens stay Spanish.
// Spreadsheets as Calc saves them (tests/batch/csv/calc): each the data file
// ajuste-batch's import makes of it with the same choices, made in the
// dialog: the sheet, the columns of a table of five, a transform.
async function sheetUpload(browser, url) {
  await check('spreadsheet uploads: .ods and .xlsx, sheets, columns and transforms as import makes them', async problems => {
    const batch = path.join(path.dirname(headless), 'ajuste-batch');
    const calc = path.join(repo, 'tests', 'batch', 'csv', 'calc');
    const dir = fs.mkdtempSync(path.join(scratch, 'sheets-'));
    const page = await openPage(browser, url);
    await page.evaluate(() => { ajustePage.messageShownMs = 120000; });
    const shown = () => page.evaluate(() => {
      const visible = id => !document.getElementById(id).closest('[hidden]');
      const texts = id => Array.from(document.getElementById(id).options).map(o => o.textContent);
      const chosen = id => { const s = document.getElementById(id); return s.options[s.selectedIndex] ? s.options[s.selectedIndex].textContent : ''; };
      return {found: document.getElementById('csv-found').textContent,
              refusal: document.getElementById('csv-refusal').textContent,
              separator: visible('csv-separator'), sheet: visible('csv-sheet'), sheets: texts('csv-sheet'),
              columns: visible('csv-col-x'), x: chosen('csv-col-x'), y: chosen('csv-col-y'), ys: texts('csv-col-y')};
    });
    const dialogFor = file => page.waitForFunction(f => document.getElementById('csv').open &&
                                                   document.getElementById('csv-file').textContent.startsWith(f),
                                                   {timeout: 15000, polling: 50}, file);
    const sameAsBatch = async (source, dmn, options) => {
      await waitListed(page, dmn);
      const out = path.join(dir, dmn);
      const run = spawnSync(batch, ['import', path.join(dir, source), out, ...options]);
      if (run.status !== 0) return problems.push(`ajuste-batch import ${source} ${options}: ${run.stderr}`);
      const got = Buffer.from(await page.evaluate(n => Array.from(FS.readFile(ajusteFolder.path + '/' + n)), dmn));
      if (!got.equals(fs.readFileSync(out))) problems.push(`${dmn} differs from ajuste-batch import ${options.join(' ')}'s`);
    };
    // A workbook of one sheet: no separator nor sheet to choose.
    fs.copyFileSync(path.join(calc, 'calc_es.ods'), path.join(dir, 'calc_es.ods'));
    await (await page.$('#upload')).uploadFile(path.join(dir, 'calc_es.ods'));
    await dialogFor('calc_es.ods');
    let seen = await shown();
    if (seen.separator || seen.sheet || seen.columns) problems.push(`calc_es.ods offers ${JSON.stringify(seen)}`);
    if (!seen.found.startsWith('5 puntos en 4 columnas de la hoja «Hoja1»'))
      problems.push(`calc_es.ods: the dialog says "${seen.found}" ${seen.refusal}`);
    await page.click('#csv-keep');
    await sameAsBatch('calc_es.ods', 'calc_es.dmn', []);

    // A sensor app's five columns: X the time, Y chosen from the list.
    fs.copyFileSync(path.join(calc, 'workbook.xlsx'), path.join(dir, 'aceleracion.xlsx'));
    await (await page.$('#upload')).uploadFile(path.join(dir, 'aceleracion.xlsx'));
    await dialogFor('aceleracion.xlsx');
    seen = await shown();
    if (!seen.sheet || seen.sheets.join('|') !== 'Aceleración|Péndulo') problems.push(`the sheets offered: ${seen.sheets}`);
    if (!seen.columns || seen.x !== 'Time (s)' || seen.ys.length !== 5 || !seen.ys.includes('Acceleration z (m/s^2)'))
      problems.push(`the columns offered: X ${seen.x}, Y among ${seen.ys}`);
    await page.select('#csv-col-y', '4');
    seen = await shown();
    if (seen.y !== 'Acceleration z (m/s^2)' || !seen.found.startsWith('8 puntos en 2 de las 5 columnas de la hoja «Aceleración»'))
      problems.push(`Y chosen: ${seen.y}, "${seen.found}" ${seen.refusal}`);
    await page.screenshot({path: path.join(scratch, 'subir-hoja-columnas.png')});
    await page.click('#csv-keep');
    await sameAsBatch('aceleracion.xlsx', 'aceleracion.dmn', ['--columns', '1,-,4,-']);

    // The other sheet, of four columns, T squared: no columns to choose, a
    // value outside a function's domain refused by its line.
    fs.copyFileSync(path.join(calc, 'workbook.ods'), path.join(dir, 'pendulo.ods'));
    await (await page.$('#upload')).uploadFile(path.join(dir, 'pendulo.ods'));
    await dialogFor('pendulo.ods');
    await page.select('#csv-sheet', 'Péndulo');
    await page.select('#csv-ty', 'pow');
    await page.type('#csv-ty-k', '-1');
    await page.select('#csv-tx', 'log10');
    seen = await shown();
    if (seen.columns || !seen.found.startsWith('6 puntos en 4 columnas de la hoja «Péndulo»'))
      problems.push(`the pendulum: columns ${seen.columns}, "${seen.found}" ${seen.refusal}`);
    await page.select('#csv-ty', 'sq');
    const titles = await page.evaluate(() => [document.getElementById('csv-y').value, document.getElementById('csv-x').value]);
    if (titles.join('|') !== 'T² (s²)|log(L/m)') problems.push(`the titles of T² and log L: ${titles}`);
    await page.click('#csv-keep');
    await sameAsBatch('pendulo.ods', 'pendulo.dmn', ['--sheet', 'Péndulo', '--transform-y', 'sq', '--transform-x', 'log10']);
    const told = (await status(page)).split('\n');
    for (const [i, file] of ['calc_es.ods', 'aceleracion.xlsx', 'pendulo.ods'].entries())
      if (told[i] !== `${file} subido como ${file.replace(/\.[a-z]+$/, '.dmn')}.`) problems.push(`the panel says "${told[i]}"`);
    if (!(await page.evaluate(() => Array.from(document.scripts).some(s => s.src.endsWith('ajuste-sheet.js')))))
      problems.push('no spreadsheet module was loaded');
    await page.close();
  });
  // Opening the page and a CSV upload fetch no spreadsheet reader.
  await check('the spreadsheet reader is fetched only for a spreadsheet', async problems => {
    const page = await openPage(browser, url);
    const dir = fs.mkdtempSync(path.join(scratch, 'no-sheet-'));
    fs.writeFileSync(path.join(dir, 't.csv'), 'X,Y\n1,2\n3,4\n');
    await (await page.$('#upload')).uploadFile(path.join(dir, 't.csv'));
    await page.waitForSelector('#csv[open]', {timeout: 10000});
    await page.click('#csv-keep');
    await waitListed(page, 't.dmn');
    if (page.requests.some(r => r.endsWith('ajuste-sheet.js'))) problems.push('ajuste-sheet.js was fetched');
    await page.close();
  });
}

async function pageLanguage(browser, url) {
  await check("the page's own words in the browser's language", async problems => {
    for (const [languages, lang, upload] of [[['en-US', 'en'], 'en', 'Upload'],
                                             [['fr-FR', 'es-ES'], 'es', 'Subir'],
                                             [['de-DE'], 'en', 'Upload']]) {
      const page = await openPage(browser, url, {languages});
      const seen = await page.evaluate(() => ({
        lang: document.documentElement.lang,
        upload: document.getElementById('upload-button').textContent.trim(),
      }));
      if (seen.lang !== lang || seen.upload !== upload)
        problems.push(`${languages}: the page is in "${seen.lang}", its upload button "${seen.upload}"`);
      // A message of the page's scripts, and one of the program's C++ (the
      // importer's refusal), in the same language.
      const dir = fs.mkdtempSync(path.join(scratch, 'language-'));
      fs.writeFileSync(path.join(dir, 'notas.doc'), 'x');
      fs.writeFileSync(path.join(dir, 'mala.csv'), 'X,Y\n1,2\n3,abc\n');
      await (await page.$('#upload')).uploadFile(path.join(dir, 'notas.doc'));
      try {
        await waitStatus(page, lang === 'en' ? 'only .dmn, .csv, .tsv, .txt, .ods or .xlsx files' : 'solo se suben');
      } catch (e) {
        problems.push(`${languages}: ${e.message}`);
      }
      await (await page.$('#upload')).uploadFile(path.join(dir, 'mala.csv'));
      await page.waitForSelector('#csv[open]', {timeout: 10000});
      const refusal = await page.$eval('#csv-refusal', r => r.textContent);
      if (!refusal.includes(lang === 'en' ? 'line 3' : 'línea 3'))
        problems.push(`${languages}: the importer says "${refusal}"`);
      await page.click('#csv button[value=cancel]');
      await typeScript(page, 'key Space\nkey Space\nkey n\n');
      await waitForScreen(page, 'MENU PRINCIPAL');
      await page.close();
    }
  });
}

const server = await serve(path.resolve(siteDir));
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await launch(scratch);
try {
  // Names on the command line pick sessions and page checks.
  const pageChecks = {screen: screenShape, small: smallScreens, title: titleBeforeProgram, keys: keysAndPaste, mouse, folder: folderPanel, printing,
                      copies: copiesApart, tabs: twoTabs, recovery, quota: fullStorage, names: uploadNames, uploads: uploadFailures,
                      phone, taps: phoneTyping, reader: screenReader, csv: csvUpload, sheets: sheetUpload, language: pageLanguage};
  const sessions = fs.readdirSync(sessionsDir).filter(n => fs.existsSync(path.join(sessionsDir, n, 'script'))).sort();
  for (const name of sessions) if (!only.length || only.includes(name)) await replaySession(browser, url, name);
  for (const [name, run] of Object.entries(pageChecks)) if (!only.length || only.includes(name)) await run(browser, url);
} finally {
  await browser.close();
  server.close();
  if (!runner.failed) fs.rmSync(scratch, {recursive: true, force: true});
}
console.log(`${runner.passed} passed, ${runner.failed} failed`);
process.exit(runner.failed ? 1 : 0);
