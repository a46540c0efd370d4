// A browser that keeps nothing (IndexedDB missing, as in some private windows): the game plays (the
// age question answered, the preferences written), says once that nothing is kept, and keeps nothing
// for the next visit.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, open, exitCode, scriptUrl } from '../lib.js';

test('without IndexedDB the game plays and says once that nothing is kept', async () => {
  const server = await serve();
  const chrome = await launch();
  try {
    const page = await chrome.browser.newPage();
    await page.evaluateOnNewDocument(() => Object.defineProperty(window, 'indexedDB', { value: undefined }));
    const logs = [], errors = [];
    page.on('console', (m) => { logs.push(m.text()); if (m.type() === 'error') errors.push(m.text()); });
    await page.goto(scriptUrl(server.url, 'test-scripts/age.txt'));
    assert.equal(await exitCode(page), 0, logs.filter((l) => l.includes('script: line')).join('\n'));
    const said = logs.filter((l) => l.includes('this browser keeps no files'));
    assert.equal(said.length, 1, 'said once: ' + said.join(' | '));
    assert.ok(logs.some((l) => l.includes('prefs: could not save') && l.includes('nothing is kept in this browser')),
              'the preferences\' write failed as such');
    assert.deepEqual(errors, []);
    // Nothing was kept: the next visit asks the age again.
    await page.goto(scriptUrl(server.url, 'test-scripts/age.txt'));
    assert.equal(await exitCode(page), 0, 'the age question is asked again: ' + logs.filter((l) => l.includes('script: line')).join('\n'));
  } finally {
    await chrome.close();
    server.close();
  }
});
