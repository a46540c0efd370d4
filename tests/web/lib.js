// What the browser suite and the bench share: the site served as a static host would serve it, and
// Debian's Chromium driven through puppeteer-core (no browser is downloaded).
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const site = process.env.DM_WEB_SITE || path.join(root, 'build/web');
export const chromium = process.env.DM_CHROMIUM || '/usr/bin/chromium';

// Serves the site (scripts/web-serve.py, the command ./run.sh --web uses) on a free port of 127.0.0.1.
// The project's scripts/ (the tour) and the suite's own scripts are served at /scripts/ and
// /test-scripts/ beside it.
export async function serve(dir = site, extra = []) {
  const child = spawn('python3', [path.join(root, 'scripts/web-serve.py'), '--port', '0', '--root', dir,
                                  '--also', '/scripts/=' + path.join(root, 'scripts'),
                                  '--also', '/test-scripts/=' + path.join(root, 'tests/web/scripts'), ...extra],
                      { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((resolve, reject) => {
    let text = '';
    child.stdout.on('data', (d) => {
      text += d;
      const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(text);
      if (m) resolve(m[0]);
    });
    child.on('exit', (code) => reject(new Error('web-serve.py ended with ' + code)));
  });
  return { url, close: () => child.kill() };
}

// Chromium as the suite runs it: headless, WebGL through SwiftShader, none of its own background
// traffic, sandboxed unless run as root (where it cannot start sandboxed). `profile` keeps its data
// (IndexedDB, cache storage) for a later launch.
export async function launch({ profile, width = 540, height = 960, scale = 1 } = {}) {
  const args = ['--headless=new', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--disable-background-networking',
                '--disable-component-update', '--no-first-run', '--no-default-browser-check', '--mute-audio',
                '--autoplay-policy=user-gesture-required', `--window-size=${width},${height}`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const userDataDir = profile || fs.mkdtempSync(path.join(os.tmpdir(), 'dm-chromium-'));
  const browser = await puppeteer.launch({ executablePath: chromium, args, userDataDir, headless: true,
                                           defaultViewport: { width, height, deviceScaleFactor: scale } });
  const cleanup = () => { if (!profile) fs.rmSync(userDataDir, { recursive: true, force: true }); };
  return { browser, userDataDir, close: async () => { await browser.close(); cleanup(); } };
}

// A page whose console and errors are kept: `logs` (every console line), `errors` (console errors,
// page errors and failed requests, which no run may have).
export async function open(browser, url, { downloads } = {}) {
  const page = await browser.newPage();
  const logs = [], errors = [];
  page.on('console', (m) => {
    logs.push(m.text());
    if (m.type() === 'error') errors.push('console: ' + m.text() + (m.location()?.url ? ' (' + m.location().url + ')' : ''));
  });
  page.on('pageerror', (e) => errors.push('page: ' + e.message));
  if (downloads) {
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, eventsEnabled: true });
    page.downloadSession = cdp;
  }
  await page.goto(url);
  return { page, logs, errors };
}

// Waits until the page set document.body.dataset.exit (the game ended) and returns the exit code.
export async function exitCode(page, timeout = 600000) {
  await page.waitForFunction(() => document.body.dataset.exit !== undefined, { timeout, polling: 200 });
  return Number(await page.evaluate(() => document.body.dataset.exit));
}

// Waits for the files to be downloaded whole into `dir`.
export async function downloaded(dir, names, timeout = 30000) {
  const until = Date.now() + timeout;
  for (;;) {
    const have = fs.existsSync(dir) ? fs.readdirSync(dir) : [];
    if (names.every((n) => have.includes(n))) return names.map((n) => path.join(dir, n));
    if (Date.now() > until) throw new Error('not downloaded: ' + names.filter((n) => !have.includes(n)).join(', '));
    await new Promise((r) => setTimeout(r, 100));
  }
}

// The native game as built beside the web build, played headless with the same options, in a folder
// of its own; returns that folder (its screenshots under it as the script names them).
export function playNative(script, { size = '540x960', seed = 7, clock = '2024-05-10 12:00:00', extra = [] } = {}) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'dm-native-'));
  const game = process.env.DM_NATIVE_GAME || path.join(root, 'build/release/doll-makeover');
  const r = spawnSync(game, ['--headless', '--size', size, '--data-dir', path.join(dir, 'data'), '--pictures-dir',
                             path.join(dir, 'pictures'), '--clock', clock, '--seed', String(seed), '--script', script, ...extra],
                      { cwd: dir, env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' }, encoding: 'utf8' });
  if (r.status !== 0) throw new Error('the native game ended with ' + r.status + ': ' + r.stderr.slice(-2000));
  return dir;
}

// The page's address for a script of scripts/ played as --script plays it.
// `script` is under scripts/ (the tour) or, with a folder, under the suite's own: "test-scripts/age.txt".
export function scriptUrl(base, script, { size = '540x960', seed = 7, clock = '2024-05-10 12:00:00', more = '' } = {}) {
  const where = script.includes('/') ? script : 'scripts/' + script;
  return `${base}index.html?script=${where}&seed=${seed}&clock=${encodeURIComponent(clock)}&size=${size}${more}`;
}

// Waits until the page kept its saves in IndexedDB (every write so far handed over and stored).
export async function savesKept(page, timeout = 30000) {
  await page.waitForFunction(() => document.body.dataset.kept === 'yes', { timeout, polling: 100 });
}

// Waits for a console line that contains `text`.
export async function logged(logs, text, timeout = 120000) {
  const until = Date.now() + timeout;
  while (!logs.some((l) => l.includes(text))) {
    if (Date.now() > until) throw new Error('never logged: ' + text);
    await new Promise((r) => setTimeout(r, 50));
  }
}
