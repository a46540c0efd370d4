// A first run by touch alone (touch events through the DevTools protocol, as a finger makes them):
// the age question's lists open at a tap and scroll at a drag, a date is chosen, and the game goes
// on through the title and the first advert into the face station. Sound plays, and waits while the
// page is hidden.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, open } from '../lib.js';

const pause = (ms) => new Promise((r) => setTimeout(r, ms));

test('a first run played by touch reaches a station', async () => {
  const server = await serve();
  const chrome = await launch();
  try {
    const { page, logs, errors } = await open(chrome.browser, server.url + 'index.html?size=540x960&seed=7');
    await page.waitForFunction(() => performance.getEntriesByName('dm-first-frame').length === 1, { timeout: 60000 });
    const cdp = await page.createCDPSession();
    const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    async function tap(x, y) {
      await touch('touchStart', [{ x, y }]);
      await pause(80);
      await touch('touchEnd', []);
      await pause(500);
    }
    async function drag(x, y0, y1) {
      await touch('touchStart', [{ x, y: y0 }]);
      for (let k = 1; k <= 10; k++) {
        await pause(40);
        await touch('touchMove', [{ x, y: y0 + ((y1 - y0) * k) / 10 }]);
      }
      await touch('touchEnd', []);
      await pause(500);
    }
    const list = { x: 110, y: 430, width: 320, height: 380 };  // where the open lists show their rows
    await pause(1000);
    const sound = () => page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);

    await tap(270, 398);  // the year list opens
    const before = await page.screenshot({ clip: list });
    await drag(270, 760, 460);  // and scrolls under the finger, choosing nothing
    const after = await page.screenshot({ clip: list });
    assert.notDeepEqual(after, before, 'the drag scrolled the list');
    await tap(270, 620);  // a year
    await tap(270, 472);  // the month list
    await tap(270, 620);
    await tap(270, 547);  // the day list
    await tap(270, 700);
    await tap(360, 659);  // OK
    await pause(1000);
    await tap(127, 561);  // the consent question that follows: "No, the same for all"
    await tap(454, 242);  // and its close button
    assert.equal(await page.evaluate(() => document.body.dataset.scene), 'Cover');
    await tap(270, 642);  // Play
    await pause(1500);
    await tap(490, 50);   // the interstitial's close button
    await pause(1000);
    await tap(150, 250);  // the first level
    await page.waitForFunction(() => document.body.dataset.scene === 'Makeup', { timeout: 30000 });
    await pause(1000);
    if (process.env.DM_SHOTS) await page.screenshot({ path: process.env.DM_SHOTS + '/touch-station.png' });
    assert.equal(await sound(), 'running', 'sound plays');
    const show = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { value: h, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await show(true);
    await pause(300);
    assert.equal(await sound(), 'suspended', 'no sound while the page is hidden');
    await show(false);
    await pause(300);
    assert.equal(await sound(), 'running', 'the sound is back');
    assert.deepEqual(errors, []);
  } finally {
    await chrome.close();
    server.close();
  }
});
