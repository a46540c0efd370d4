// What the browser shows is what the game drew: the canvas as the page composites it (a screenshot of
// the page, frames after the one drawn) matches the game's own screenshot where the screen is still. A
// canvas drawn into as if it kept its pixels between frames, which a browser's does not, fails here
// while the game's own screenshots still pass.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serve, launch, open, exitCode, scriptUrl, logged, downloaded, playNative, root } from '../lib.js';
import { readPng, compare } from '../png.js';

// The canvas's box on the page, for a screenshot of it alone.
function canvasBox(page) {
  return page.evaluate(() => {
    const r = document.querySelector('canvas').getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height };
  });
}

test('the page shows the frame the game drew', async () => {
  const server = await serve();
  const chrome = await launch();
  try {
    const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'dm-downloads-'));
    const { page, logs, errors } = await open(chrome.browser, scriptUrl(server.url, 'test-scripts/shown.txt'), { downloads });
    await logged(logs, 'script: wrote shown/levels.png');
    await new Promise((r) => setTimeout(r, 1000));  // frames go on over the still screen
    const shown = path.join(downloads, 'shown.png');
    fs.writeFileSync(shown, await page.screenshot({ clip: await canvasBox(page) }));
    assert.equal(await exitCode(page), 0, logs.filter((l) => l.includes('script: ')).join('\n'));
    const [own] = await downloaded(downloads, ['levels.png']);
    // The top of the screen stands still; the hint's hand moves below it.
    const d = compare(readPng(own), readPng(shown), { x: 0, y: 0, width: 540, height: 300 });
    assert.ok(d.size && d.max <= 4, `the page shows other pixels than the game drew: ${d.max}/255 (${d.differing} pixels)`);
    assert.deepEqual(errors, []);
  } finally {
    await chrome.close();
    server.close();
  }
});

// In play the page draws with WebGL, whose canvas the browser clears once it has shown it: every frame
// must reach it whole, not only the rectangles that changed.
test('in play the page shows the whole screen, seconds after the first frame', async () => {
  const native = playNative(path.join(root, 'tests/web/scripts/first-screen.txt'));
  const server = await serve();
  const chrome = await launch();
  try {
    const { page, errors } = await open(chrome.browser, server.url + 'index.html?size=540x960');
    await page.waitForFunction(() => performance.getEntriesByName('dm-first-frame').length > 0, { timeout: 120000 });
    await new Promise((r) => setTimeout(r, 3000));  // frames go on; only the play button pulses, under the age question
    const shown = path.join(native, 'shown.png');
    fs.writeFileSync(shown, await page.screenshot({ clip: await canvasBox(page) }));
    // Above and below the age question nothing moves.
    for (const clip of [{ x: 0, y: 0, width: 540, height: 190 }, { x: 0, y: 740, width: 540, height: 220 }]) {
      const d = compare(readPng(path.join(native, 'first', 'age.png')), readPng(shown), clip);
      assert.ok(d.size && d.max <= 4, `rows ${clip.y} to ${clip.y + clip.height} differ from the desktop's by ${d.max}/255 (${d.differing} pixels)`);
    }
    assert.deepEqual(errors, []);
  } finally {
    await chrome.close();
    server.close();
  }
});
