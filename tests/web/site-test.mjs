// The built site as students get it, in Debian's chromium: installable (the
// DevTools check finds nothing missing), opened again with the server stopped
// (title page, folder and guide from the browser's cache), replaced by a new
// build (the panel says so, the next load is the new build), the page that
// runs from a folder (file://) keeping a saved file across a reload, and the
// panel's messages and version.
//   node tests/web/site-test.mjs SITE_DIR HEADLESS
import {spawnSync} from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {pathToFileURL} from 'node:url';

import {launch, serve} from './browser.mjs';
import {checkRunner, typeScript} from './checks.mjs';

const [siteDir, headless] = process.argv.slice(2);
if (!siteDir || !headless) {
  console.error('usage: site-test.mjs SITE_DIR HEADLESS');
  process.exit(2);
}
const site = path.resolve(siteDir);
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'ajuste-site-'));
const port = Number(process.env.AJUSTE_WEB_PORT || 0);
// Each check is counted; a failure says why, with the console of its pages.
const runner = checkRunner();
const check = runner.check;

async function openPage(browser, url) {
  const page = await browser.newPage();
  runner.opened(page);
  page.console = [];
  page.on('console', m => page.console.push(m.text()));
  page.on('pageerror', e => page.console.push(`page error: ${e.message}`));
  // A Spanish browser: the panel speaks Spanish.
  await page.evaluateOnNewDocument(() => Object.defineProperty(navigator, 'languages', {get: () => ['es-ES', 'es']}));
  await page.setViewport({width: 1366, height: 768});
  await page.goto(url);
  await started(page);
  return page;
}

// The program runs, and this tab holds the folder (a tab just closed may
// still hold it for a moment).
const started = page => page.waitForFunction(() => window.ajustePage && ajustePage.times.firstPoll !== undefined &&
                                                   (!window.ajusteFolder || ajusteFolder.held),
                                             {timeout: 20000, polling: 50});

async function waitForScreen(page, what) {
  try {
    await page.waitForFunction(w => ajustePage.screenText().includes(w), {timeout: 20000, polling: 50}, what);
  } catch (e) {
    throw new Error(`the screen never showed "${what}"; it shows:\n${await page.evaluate(() => ajustePage.screenText())}`);
  }
}

const listed = page => page.$eval('#files', l => l.textContent);
const messages = page => page.$eval('#status', s => s.textContent);

async function waitForListed(page, name) {
  try {
    await page.waitForFunction(n => document.querySelector('#files').textContent.includes(n),
                               {timeout: 20000, polling: 100}, name);
  } catch (e) {
    throw new Error(`${name} is not listed; the panel lists "${await listed(page)}", says "${await messages(page)}"; ` +
                    `the screen shows:\n${await page.evaluate(() => ajustePage.screenText())}`);
  }
}

// The folder reaches the browser's storage a moment after the program writes.
const settle = page => page.evaluate(() => new Promise(r => setTimeout(r, 1500)));

// Title pages, Esc at the information question, then "s" and a name: the
// (empty) data set is saved and the program ends.
const saveAs = name => `key Space\nkey Space\nkey Esc\nline s\nline ${name}\n`;

// The site served from `dir` on one port for the whole test (one origin, so
// that the browser's cache and storage carry over), stopped and started again.
let server = null, origin = null;
// What the server was asked for, path by path.
const served = [];
async function serveSite(dir) {
  if (server) await stopSite();
  server = await serve(dir, origin ? Number(new URL(origin).port) : port);
  server.on('request', request => served.push({path: new URL(request.url, 'http://localhost').pathname,
                                                 destination: request.headers['sec-fetch-dest']}));
  origin = `http://127.0.0.1:${server.address().port}/`;
}
async function stopSite() {
  server.closeAllConnections();
  await new Promise(r => server.close(r));
  server = null;
}

const waitForOffline = page => page.waitForFunction(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  return registration && registration.active && registration.active.state === 'activated' &&
         (await caches.keys()).length > 0;
}, {timeout: 20000, polling: 200});

async function installable(browser) {
  await check('installable: manifest, icons, service worker; the first visit fetches each file once', async problems => {
    served.length = 0;
    const page = await openPage(browser, origin);
    await waitForOffline(page);
    // The service worker keeps what the page fetched without fetching it
    // again (its own fetches come after its script, as no element's).
    const worker = served.findIndex(r => r.path === '/sw.js');
    const file = r => r.path.replace(/\/$/, '/index.html');
    const byPage = served.slice(0, worker).map(file);
    const byWorker = served.slice(worker + 1).filter(r => r.destination === 'empty').map(file);
    for (const name of byWorker) if (byPage.includes(name)) problems.push(`the service worker fetched ${name} again`);
    for (const name of new Set(byWorker))
      if (byWorker.indexOf(name) !== byWorker.lastIndexOf(name)) problems.push(`the service worker fetched ${name} twice`);
    if (!byPage.includes('/ajuste.wasm') || !byWorker.includes('/ayuda/index.html'))
      problems.push(`the page fetched ${byPage}, the service worker ${byWorker}`);
    const cdp = await page.createCDPSession();
    const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
    for (const e of installabilityErrors) problems.push(`installability: ${e.errorId} ${JSON.stringify(e.errorArguments)}`);
    const manifest = await cdp.send('Page.getAppManifest');
    for (const e of manifest.errors) problems.push(`manifest: ${e.message}`);
    const data = JSON.parse(manifest.data);
    for (const field of ['name', 'short_name', 'description', 'start_url', 'scope', 'theme_color', 'background_color'])
      if (!data[field]) problems.push(`the manifest has no ${field}`);
    if (data.display !== 'standalone') problems.push(`display: ${data.display}`);
    if (/^(\/|[a-z]+:)/.test(data.start_url) || /^(\/|[a-z]+:)/.test(data.scope))
      problems.push('start_url and scope are not relative: a copy elsewhere on a server would open another');
    for (const size of ['192x192', '512x512']) {
      const icon = data.icons.find(i => i.sizes === size);
      if (!icon) {
        problems.push(`no ${size} icon`);
        continue;
      }
      const got = await page.evaluate(async src => {
        const image = new Image();
        image.src = src;
        await image.decode();
        return `${image.naturalWidth}x${image.naturalHeight}`;
      }, icon.src);
      if (got !== size) problems.push(`${icon.src} is ${got}`);
    }
    await page.close();
  });
}

async function offline(browser) {
  await check('offline: the page, its folder and the guide with the server stopped', async problems => {
    const page = await openPage(browser, origin);
    await waitForOffline(page);
    await typeScript(page, saveAs('uno'));
    await waitForListed(page, 'uno.dmn');
    await settle(page);
    await stopSite();
    await page.reload();
    await started(page);
    await waitForScreen(page, 'Vostrelan');
    if (!(await listed(page)).includes('uno.dmn')) problems.push(`offline, the folder lists "${await listed(page)}"`);
    const guide = await page.evaluate(async () => {
      const response = await fetch('ayuda/');
      return response.ok ? (await response.text()).includes('<h1') : `status ${response.status}`;
    });
    if (guide !== true) problems.push(`offline, the guide: ${guide}`);
    await page.close();
    await serveSite(site);
  });
}

// A build that differs from the first: its own version and a mark in its page.
// (Its service worker lists the digests of the files changed.)
function newBuild() {
  const dir = path.join(scratch, 'new-build');
  fs.cpSync(site, dir, {recursive: true});
  const integrity = name => `sha256-${crypto.createHash('sha256').update(fs.readFileSync(path.join(dir, name))).digest('base64')}`;
  const before = {'index.html': integrity('index.html'), 'ajuste-csv.js': integrity('ajuste-csv.js')};
  const html = fs.readFileSync(path.join(dir, 'index.html'), 'utf8');
  fs.writeFileSync(path.join(dir, 'index.html'), html.replace('<head>', '<head>\n<meta name="build" content="nueva">'));
  // Its CSV importer says it comes from that other build.
  fs.appendFileSync(path.join(dir, 'ajuste-csv.js'), `
var ajusteCsvModuleOfTheBuild = ajusteCsvModule;
ajusteCsvModule = function() {
  return ajusteCsvModuleOfTheBuild().then(function(csv) {
    var at = csv._malloc(64);
    csv.stringToUTF8('4.0.0+gnueva', at, 64);
    csv._web_csvVersion = function() { return at; };
    return csv;
  });
};
`);
  let sw = fs.readFileSync(path.join(dir, 'sw.js'), 'utf8').replace(/VERSION\s*=\s*(['"])([^'"]*)\1/, 'VERSION="$2 nueva"');
  for (const [name, was] of Object.entries(before)) sw = sw.split(was).join(integrity(name));
  fs.writeFileSync(path.join(dir, 'sw.js'), sw);
  return dir;
}

async function replaced(browser) {
  await check('a new build replaces the one kept, from the next load on', async problems => {
    const page = await openPage(browser, origin);
    await waitForOffline(page);
    const before = await page.evaluate(() => caches.keys());
    await serveSite(newBuild());
    await page.reload();
    await started(page);
    try {
      await page.waitForFunction(() => document.querySelector('#status').textContent.includes('versión nueva'),
                                 {timeout: 20000, polling: 200});
    } catch (e) {
      problems.push(`no notice of the new version; the panel says "${await messages(page)}"`);
    }
    const marked = () => page.evaluate(() => document.querySelector('meta[name=build]') !== null);
    if (await marked()) problems.push('the new build ran before the next load');
    // The new worker removes the old build's cache once it has taken over.
    await page.waitForFunction(async () => (await caches.keys()).length === 1, {timeout: 10000, polling: 200})
        .catch(() => {});
    const after = await page.evaluate(() => caches.keys());
    if (after.length !== 1 || before.includes(after[0]) || !after[0].endsWith(' nueva'))
      problems.push(`the caches were ${JSON.stringify(before)}, are ${JSON.stringify(after)}`);
    // The page still running the old build gets the new build's CSV importer
    // when a table is uploaded: it says so instead of using it.
    const table = path.join(scratch, 'tabla.csv');
    fs.writeFileSync(table, 'X,Y\n1,2.1\n2,3.9\n');
    await (await page.$('#upload')).uploadFile(table);
    try {
      await page.waitForFunction(() => document.querySelector('#status').textContent.includes('tabla.csv: hay una versión nueva'),
                                 {timeout: 20000, polling: 200});
    } catch (e) {
      problems.push(`a table uploaded to the old page: the panel says "${await messages(page)}"`);
    }
    if ((await listed(page)).includes('tabla.dmn')) problems.push('the old page kept the table through the new importer');
    await stopSite();
    await page.reload();
    await started(page);
    if (!(await marked())) problems.push('the next load, offline, is not the new build');
    await page.close();
    await serveSite(site);
  });
}

async function fromFolder(browser) {
  await check('the page from a folder (file://) keeps its folder across a reload', async problems => {
    const zip = spawnSync('unzip', ['-q', path.join(site, 'ajuste-sin-servidor.zip'), '-d', scratch]);
    if (zip.status !== 0) throw new Error(`unzip: ${zip.stderr}`);
    const folder = path.join(scratch, 'ajuste-sin-servidor');
    for (const name of fs.readdirSync(folder)) if (!['index.html', 'ajuste.js', 'ajuste-csv.js', 'ajuste-sheet.js', 'ajuste-informe.js', 'iconos', 'ayuda'].includes(name))
      problems.push(`the folder holds ${name}`);
    const page = await openPage(browser, pathToFileURL(path.join(folder, 'index.html')).href);
    const fetched = [];
    page.on('request', r => fetched.push(r.url()));
    await typeScript(page, 'key Space\nkey Space\nkey n\n');
    await waitForScreen(page, 'MENU PRINCIPAL');
    await page.reload();
    await started(page);
    await typeScript(page, saveAs('dos'));
    await waitForListed(page, 'dos.dmn');
    await settle(page);
    await page.reload();
    await started(page);
    await waitForScreen(page, 'Vostrelan');
    if (!(await listed(page)).includes('dos.dmn')) problems.push(`after the reload the folder lists "${await listed(page)}"`);
    for (const url of fetched) if (!url.startsWith('file:') && !url.startsWith('data:')) problems.push(`fetched ${url}`);
    // The help link opens the guide itself: a folder's address opened from
    // a file shows a listing of its files.
    const help = await page.$eval('#help', a => a.href);
    const guide = await browser.newPage();
    await guide.goto(help);
    const heading = await guide.$eval('h1', h => h.textContent).catch(() => null);
    if (!heading || !heading.includes('AJUSTE')) problems.push(`the help link ${help} shows no guide`);
    await guide.close();
    await page.close();
  });
}

// The folder page moved (or unzipped again beside the first): it opens
// empty, offers the files this browser keeps for the copy it was, and keeps
// them once brought; the first copy keeps its own.
async function movedFolder(browser) {
  await check('the folder page moved elsewhere offers the files of the copy it was', async problems => {
    const first = path.join(scratch, 'ajuste-sin-servidor');
    const moved = path.join(scratch, 'otra carpeta', 'ajuste-sin-servidor (1)');
    fs.cpSync(first, moved, {recursive: true});
    const page = await openPage(browser, pathToFileURL(path.join(moved, 'index.html')).href);
    try {
      await page.waitForFunction(() => !document.getElementById('other-copy').hidden, {timeout: 10000, polling: 100});
    } catch (e) {
      throw new Error(`the moved page offers nothing; its panel lists "${await listed(page)}"`);
    }
    const offer = await page.$eval('#other-copy', p => p.textContent.replace(/\s+/g, ' ').trim());
    if (!offer.includes('Traer los ficheros de la otra copia') || !offer.includes(first))
      problems.push(`the offer says "${offer}"`);
    if ((await listed(page)).includes('dos.dmn')) problems.push('the moved page lists the other copy\'s files before they are brought');
    await page.click('#bring');
    await waitForListed(page, 'dos.dmn');
    const said = await messages(page);
    if (!said.includes('Traídos 1 ficheros de la otra copia')) problems.push(`after bringing them the panel says "${said}"`);
    // The page keeps the file brought, the same bytes as the first copy's.
    const bytes = p => p.evaluate(() => Array.from(FS.readFile(ajusteFolder.path + '/dos.dmn')).join());
    const brought = await bytes(page);
    await settle(page);
    await page.reload();
    await started(page);
    if (!(await listed(page)).includes('dos.dmn')) problems.push(`after a reload the moved page lists "${await listed(page)}"`);
    if (!(await page.$eval('#other-copy', p => p.hidden))) problems.push('a page with files offers the other copy\'s');
    await page.close();
    const again = await openPage(browser, pathToFileURL(path.join(first, 'index.html')).href);
    if (!(await listed(again)).includes('dos.dmn')) problems.push(`the first copy lists "${await listed(again)}"`);
    else if (await bytes(again) !== brought) problems.push('the dos.dmn brought differs from the first copy\'s');
    await again.close();
  });
}

async function panel(browser) {
  await check('panel: the version, whole names, a cut paste told, no false failure after a capture', async problems => {
    const page = await openPage(browser, origin);
    const version = spawnSync(headless, ['--version'], {encoding: 'utf8'}).stdout.trim().split(' ').pop();
    const shown = await page.$eval('#version', v => v.textContent);
    if (!shown.includes(version)) problems.push(`the panel shows "${shown}", the program is ${version}`);
    // A build's version is long: it stays inside the panel, at 1366 x 768 as on a phone.
    for (const viewport of [{width: 1366, height: 768}, {width: 412, height: 915}]) {
      await page.setViewport(viewport);
      const out = await page.$eval('#version', v => {
        const panel = document.getElementById('panel').getBoundingClientRect();
        const line = v.getBoundingClientRect();
        return line.right > panel.right + 0.5 || line.left < panel.left - 0.5;
      });
      if (out) problems.push(`the version runs past the panel at ${viewport.width} x ${viewport.height}`);
    }
    await page.setViewport({width: 1366, height: 768});
    // A paste beyond what any screen takes is cut, and the panel says so, for a while.
    await page.evaluate(() => { ajustePage.messageShownMs = 1500; });
    await typeScript(page, 'key Space\nkey Space\nkey n\nkey n\n');
    await waitForScreen(page, 'mero de datos (N)');
    await page.evaluate(text => {
      const data = new DataTransfer();
      data.setData('text/plain', text);
      document.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true, cancelable: true}));
    }, 'x'.repeat(70000));
    const told = await messages(page);
    if (!/65536 de 70000/.test(told)) problems.push(`after a paste of 70000 characters the panel says "${told}"`);
    await page.waitForFunction(() => document.querySelector('#status').textContent === '', {timeout: 5000, polling: 100})
        .catch(() => problems.push('the message did not clear'));
    await page.close();

    // A capture, then its name: the folder is kept without a word of failure.
    const capture = await openPage(browser, origin);
    await typeScript(capture, 'key Space\nkey Space\nkey n\nkey n\nline 2\nline 1\nline .1\nline 2.1\nline .2\nline 3\n' +
                        'line .1\nline 6.5\nline .3\nline Tension\nline Intensidad\nline Resistencia\nkey Space\n' +
                        'line n\nkey c\nline 10\nline 0\nline 5\nline 0\nkey s\nkey c\n');
    // The hot key takes the screen as it is when pressed: once it asks for it.
    await waitForScreen(capture, '<F9>');
    await capture.keyboard.down('Alt');
    await capture.keyboard.down('Shift');
    await capture.keyboard.press('F9');
    await capture.keyboard.up('Shift');
    await capture.keyboard.up('Alt');
    await waitForScreen(capture, 'Nombre del archivo capturado');
    await typeScript(capture, 'line ensayo_de_laboratorio_numero_3\n');
    await waitForListed(capture, 'ensayo_de_laboratorio_numero_3.wpg');
    await settle(capture);
    const said = await messages(capture);
    if (/No se pudo/.test(said)) problems.push(`after the capture the panel says "${said}"`);
    const name = await capture.evaluate(() => {
      for (const span of document.querySelectorAll('#files li span'))
        if (span.textContent.startsWith('ensayo'))
          return {whole: span.scrollWidth <= span.clientWidth && span.scrollHeight <= span.clientHeight + 1,
                  title: span.title};
      return null;
    });
    if (!name || !name.whole) problems.push(`the long name is cut in the panel: ${JSON.stringify(name)}`);
    else if (!name.title.includes('ensayo_de_laboratorio_numero_3.wpg')) problems.push(`its tooltip is "${name.title}"`);
    await capture.close();
  });
}

await serveSite(site);
const browser = await launch(scratch);
try {
  await installable(browser);
  await offline(browser);
  await replaced(browser);
  await fromFolder(browser);
  await movedFolder(browser);
  await panel(browser);
} finally {
  await browser.close();
  if (server) await stopSite();
  if (!runner.failed) fs.rmSync(scratch, {recursive: true, force: true});
}
console.log(`${runner.passed} passed, ${runner.failed} failed`);
process.exit(runner.failed ? 1 : 0);
