// Offline once played online: after one visit (the art fetched in the background and the page kept
// by its service worker) the tour plays with the network switched off through the DevTools protocol.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serve, launch, open, exitCode, scriptUrl } from '../lib.js';

async function offline(browser, page, off) {
  const conditions = { offline: off, latency: 0, downloadThroughput: -1, uploadThroughput: -1 };
  const pageCdp = await page.createCDPSession();
  await pageCdp.send('Network.enable');
  await pageCdp.send('Network.emulateNetworkConditions', conditions);
  for (const target of browser.targets().filter((t) => t.type() === 'service_worker')) {
    const cdp = await target.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', conditions);
  }
}

test('the game plays offline after one visit online', async () => {
  const server = await serve();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'dm-profile-'));
  const chrome = await launch({ profile });
  try {
    const { page, errors, logs } = await open(chrome.browser, server.url);
    await page.waitForFunction(() => document.body.dataset.art === 'all' && !!navigator.serviceWorker.controller,
                               { timeout: 300000, polling: 500 });
    const tour = scriptUrl(server.url, 'tour.txt');
    await page.goto(tour);  // the script itself, kept by the service worker on the way
    assert.equal(await exitCode(page), 0);

    // A first run again (the saves of the online one forgotten), with no network.
    const cdp = await page.createCDPSession();
    await cdp.send('Storage.clearDataForOrigin', { origin: new URL(server.url).origin, storageTypes: 'indexeddb' });
    await offline(chrome.browser, page, true);
    await page.goto(tour);
    assert.equal(await exitCode(page), 0, 'the tour plays without the network: ' + logs.filter((l) => /script:|web:/.test(l)).join('\n'));
    // The service worker asks the network first for the page and the game, and Chrome reports each
    // such try that fails offline before the kept copy answers; nothing else may be an error.
    const others = errors.filter((e) => !e.includes('net::ERR_INTERNET_DISCONNECTED'));
    assert.deepEqual(others, [], others.join('\n'));
    assert.ok(!(await page.evaluate(() => document.getElementById('status').textContent)).includes('No connection'));
  } finally {
    await chrome.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
});
