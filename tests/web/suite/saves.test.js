// The saves live in IndexedDB: the album, the preferences and the progress the tour left are there
// after a reload and after the browser was closed and started again on the same profile.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serve, launch, open, exitCode, scriptUrl, savesKept } from '../lib.js';
import { readPng, compare } from '../png.js';

test('the album, the preferences and the progress survive a reload and a browser restart', async () => {
  const server = await serve();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'dm-profile-'));
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'dm-downloads-'));
  let chrome;
  try {
    chrome = await launch({ profile });
    let { page, errors } = await open(chrome.browser, scriptUrl(server.url, 'tour.txt'), { downloads });
    assert.equal(await exitCode(page), 0);
    await savesKept(page);
    const album = readPng(path.join(downloads, '13-album.png'));
    // The doll in the album's portrait (the sparkles around it move with time).
    const doll = { x: 100, y: 380, width: 340, height: 360 };

    // A reload: no age question, the levels open, the album holds the doll the tour filed.
    await page.goto(scriptUrl(server.url, 'test-scripts/saved.txt'));
    assert.equal(await exitCode(page), 0, 'the progress and the age were kept');
    const first = path.join(downloads, 'album.png');
    assert.ok(compare(album, readPng(first), doll).max <= 4, 'the album shows the doll filed before the reload');
    assert.deepEqual(errors, []);
    await savesKept(page);
    await chrome.browser.close();

    // The browser closed and started again on the same profile.
    chrome = await launch({ profile });
    fs.rmSync(first);
    ({ page, errors } = await open(chrome.browser, scriptUrl(server.url, 'test-scripts/saved.txt'), { downloads }));
    assert.equal(await exitCode(page), 0, 'the progress and the age were kept across the restart');
    assert.ok(compare(album, readPng(first), doll).max <= 4, 'the album shows the doll after the restart');
    assert.deepEqual(errors, []);
  } finally {
    await chrome?.browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
    fs.rmSync(downloads, { recursive: true, force: true });
  }
});
