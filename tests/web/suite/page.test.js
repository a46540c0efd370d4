// The page as a static host serves it: no special headers (no cross-origin isolation), its own
// loading screen, the first frame marked, an installable manifest with the art generator's icons; bad
// address options get the command line's one-line errors on the page and no game.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, open, exitCode } from '../lib.js';
import { readPng } from '../png.js';
import fs from 'node:fs';
import path from 'node:path';
import { site } from '../lib.js';

let server, chrome;
before(async () => { server = await serve(); chrome = await launch(); });
after(async () => { await chrome.close(); server.close(); });

test('the page needs no special headers and marks its first frame', async () => {
  const headers = [];
  const page = await chrome.browser.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('response', (r) => headers.push([r.url(), r.headers()]));
  await page.goto(server.url);
  await page.waitForFunction(() => performance.getEntriesByName('dm-first-frame').length === 1, { timeout: 60000 });
  for (const [url, h] of headers) {
    assert.equal(h['cross-origin-opener-policy'], undefined, url);
    assert.equal(h['cross-origin-embedder-policy'], undefined, url);
  }
  assert.equal(await page.evaluate(() => window.crossOriginIsolated), false);
  assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('loading')).display), 'none');
  assert.deepEqual(errors, []);
  await page.close();
});

test('the manifest names the game, portrait and full screen, with icons of its own', async () => {
  const manifest = JSON.parse(fs.readFileSync(path.join(site, 'manifest.webmanifest'), 'utf8'));
  assert.equal(manifest.name, 'Doll Makeover');
  assert.equal(manifest.display, 'fullscreen');
  assert.equal(manifest.orientation, 'portrait');
  for (const icon of manifest.icons) {
    const png = readPng(path.join(site, icon.src));
    assert.equal(`${png.width}x${png.height}`, icon.sizes);
  }
});

for (const [query, line, code] of [
  ['?size=big', 'doll-makeover: --size: not a window size WxH', 2],
  ['?seed=seven', 'doll-makeover: --seed', 2],
  ['?ad-network=sometimes', 'doll-makeover: --ad-network', 2],
  ['?script=test-scripts/missing.txt', 'doll-makeover: ', 2],
  ['?frobnicate=1', 'doll-makeover: unknown option: --frobnicate', 2],
]) {
  test(`a bad address option (${query}) shows its error and starts no game`, async () => {
    const { page } = await open(chrome.browser, server.url + 'index.html' + query);
    assert.equal(await exitCode(page, 60000), code);
    const shown = await page.evaluate(() => document.getElementById('errors').textContent);
    assert.ok(shown.startsWith(line), `shown: ${shown}`);
    assert.equal(shown.trim().split('\n').length, 1, 'one line');
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('canvas')).display), 'none');
    await page.close();
  });
}
