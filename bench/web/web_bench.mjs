// The web bench: the game's page beside its bare side, measured in one run, in Debian's Chromium.
//
//   node bench/web/web_bench.mjs            (after the web build; the native release build for its sides)
//
// Prints one line per figure: game, bare side, ratio, target.
//  - bytes over the network before the first frame, as served (the .gz copies), beside the bare page;
//  - time from navigation to the first frame at 10 Mbit/s and 40 ms round trip (DevTools throttling),
//    beside a bare SDL2 page that fetches and draws the same title picture (median of 3 cold loads);
//  - the tour at 540x960: its slowest frame beside a frame's budget at 24 fps; the dress-up station's
//    redrawn frames (median of the frames that drew) beside the native game's redrawn dress-up frame;
//  - the wasm file gzipped beside its target;
//  - the page's memory after the tour (wasm memory and JavaScript heap) beside the native game's
//    peak over the same tour.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { serve, launch, open, exitCode, scriptUrl, root, site } from '../../tests/web/lib.js';

const bareDir = process.env.DM_WEB_BARE || path.join(root, 'build/web-build/bare');
const nativeBuild = process.env.DM_NATIVE_BUILD || path.join(root, 'build/release');
const rows = [];
function row(name, game, bare, unit, target, ratioLimit) {
  const ratio = bare ? game / bare : NaN;
  const ok = ratioLimit ? ratio <= ratioLimit : game <= target;
  rows.push(`${name.padEnd(62)} ${fmt(game, unit).padStart(12)} ${fmt(bare, unit).padStart(12)} ${
    Number.isFinite(ratio) ? ratio.toFixed(2) + 'x' : '   -'}`.padEnd(98) + `  ${ratioLimit ? '<= ' + ratioLimit + 'x' : '<= ' + fmt(target, unit)} ${ok ? 'ok' : 'OVER'}`);
}
function fmt(v, unit) {
  if (v === undefined || v === null) return '-';
  if (unit === 'MB') return (v / 1e6).toFixed(2) + ' MB';
  if (unit === 'ms') return v.toFixed(1) + ' ms';
  return String(v);
}
const median = (a) => { const s = [...a].sort((x, y) => x - y); return s.length ? s[Math.floor(s.length / 2)] : NaN; };

// The bare page's files compressed as the site's are, so both are served alike.
for (const n of fs.readdirSync(bareDir)) {
  if (/\.(js|wasm|html)$/.test(n)) fs.writeFileSync(path.join(bareDir, n + '.gz'), zlib.gzipSync(fs.readFileSync(path.join(bareDir, n)), { level: 9 }));
}

const server = await serve(site, ['--also', '/bare/=' + bareDir]);
const index = JSON.parse(fs.readFileSync(path.join(site, 'art/index.json'), 'utf8'));
const title = 'Half/Sprites/UI/Backgrounds/Cover.png';
const titleUrl = `../art/${title.split('/').map(encodeURIComponent).join('/')}?v=${index.files[title].hash}`;

// One cold load (a new profile) at 10 Mbit/s and 40 ms round trip: milliseconds from navigation to the
// first frame, and bytes received until then.
async function coldLoad(url) {
  const chrome = await launch();
  try {
    const page = await chrome.browser.newPage();
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
    await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8 });
    const finished = [];
    cdp.on('Network.loadingFinished', (e) => finished.push([e.timestamp, e.encodedDataLength]));
    cdp.on('Network.dataReceived', () => {});
    let start;
    cdp.on('Network.requestWillBeSent', (e) => { if (start === undefined) start = e.timestamp; });
    await page.goto(url);
    await page.waitForFunction(() => performance.getEntriesByName('dm-first-frame').length > 0, { timeout: 120000, polling: 50 });
    const ms = await page.evaluate(() => performance.getEntriesByName('dm-first-frame')[0].startTime);
    const markAt = start + ms / 1000;
    const bytes = finished.filter(([t]) => t <= markAt + 0.05).reduce((n, [, b]) => n + b, 0);
    return { ms, bytes };
  } finally {
    await chrome.close();
  }
}

const game = [], bare = [];
for (let i = 0; i < 3; i++) {
  game.push(await coldLoad(server.url + 'index.html?size=540x960&no-offline'));
  bare.push(await coldLoad(server.url + 'bare/index.html?picture=' + encodeURIComponent(titleUrl)));
}
row('bytes before the first frame (as served)', median(game.map((g) => g.bytes)), median(bare.map((b) => b.bytes)), 'MB', 3e6);
row('navigation to the first frame, 10 Mbit/s, 40 ms round trip', median(game.map((g) => g.ms)), median(bare.map((b) => b.ms)), 'ms', 0, 1.5);

// The tour at 540x960, and the native game over the same tour.
const chrome = await launch();
const { page } = await open(chrome.browser, scriptUrl(server.url, 'tour.txt'));
if ((await exitCode(page)) !== 0) throw new Error('the tour failed in the page');
const frames = await page.evaluate(() => Module.page.frames);
const memory = await page.evaluate(() => Module.HEAPU8.length);
const cdp = await page.createCDPSession();
await cdp.send('Performance.enable');
const metrics = Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
await chrome.close();
server.close();

const all = Object.values(frames).flat();
const slowest = Math.max(...all);
// A frame that drew costs far more than one that found nothing to draw; the drawn ones are the
// slower half of the station's frames.
const dress = [...(frames.Dressup || [])].sort((a, b) => a - b);
const drawn = dress.slice(Math.floor(dress.length / 2));
const native = spawnSync(path.join(nativeBuild, 'game_bench'), ['redraw'], { env: { ...process.env, DM_BENCH_SIZE: '540x960' }, encoding: 'utf8' });
const nativeRedraw = Number((/redrawn dress-up frame at 540x960\s+([\d.]+) ms/.exec(native.stdout) || [])[1]);
row('tour at 540x960: slowest frame (of ' + all.length + ')', slowest, 1000 / 24, 'ms', 1000 / 24);
row('dress-up station: redrawn frame (median), beside native', median(drawn), nativeRedraw, 'ms', 0, 1.5);

const wasmGz = fs.statSync(path.join(site, 'doll-makeover.wasm.gz')).size;
row('wasm file gzipped', wasmGz, undefined, 'MB', 2.5e6);

const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'dm-bench-'));
const peak = spawnSync('python3', ['-c', `
import resource, subprocess, sys
subprocess.run(sys.argv[1:], cwd='${dir}', stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss * 1024)`,
  path.join(nativeBuild, 'doll-makeover'), '--headless', '--size', '540x960', '--data-dir', path.join(dir, 'data'), '--pictures-dir',
  path.join(dir, 'pictures'), '--clock', '2024-05-10 12:00:00', '--seed', '7', '--script', path.join(root, 'scripts/tour.txt')],
  { encoding: 'utf8', env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' } });
fs.rmSync(dir, { recursive: true, force: true });
const pageMemory = memory + metrics.JSHeapUsedSize;
row('page memory after the tour (wasm + JS heap), beside native peak', pageMemory, Number(peak.stdout.trim()), 'MB', 0, 1.5);

console.log('figure'.padEnd(62) + '         game         bare  ratio     target');
for (const r of rows) console.log(r);
