// The back key from outside the game: Escape, and the browser's own back (the phone's gesture), each
// open the exit dialog, and the browser's back does not leave the page.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, open, exitCode, scriptUrl, logged } from '../lib.js';

test('Escape and the browser\'s back act as the game\'s back key', async () => {
  const server = await serve();
  const chrome = await launch();
  try {
    const url = scriptUrl(server.url, 'test-scripts/back.txt');
    const { page, logs, errors } = await open(chrome.browser, url);
    await logged(logs, 'script: wrote back/escape.png');
    await page.keyboard.press('Escape');
    await logged(logs, 'script: wrote back/browser-back.png');
    await page.goBack();
    assert.equal(await exitCode(page), 0, logs.filter((l) => l.includes('script: ')).join('\n'));
    assert.equal(page.url(), url, 'the page is still the game\'s');
    assert.deepEqual(errors, []);
  } finally {
    await chrome.close();
    server.close();
  }
});
