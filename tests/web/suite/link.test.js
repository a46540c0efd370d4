// A link leaves the game only behind the grown-ups' gate, and then in a new tab that has no hold on
// the game's page (noopener).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, open, exitCode, scriptUrl } from '../lib.js';

test('a link opens in a new tab without its opener, and only once the gate\'s questions are answered', async () => {
  const server = await serve();
  try {
    for (const [script, opened] of [['test-scripts/link-cancelled.txt', 0], ['test-scripts/link.txt', 1]]) {
      const chrome = await launch();  // a first run each time: the age question comes first
      try {
        const tabs = [];
        let page = null;
        // The new tab comes to the front and the game's page, hidden, stops its frames until it shows again.
        chrome.browser.on('targetcreated', (target) => {
          if (target.type() !== 'page') return;
          tabs.push(target);
          if (page && target !== page.target()) page.bringToFront();
        });
        const opened_ = await open(chrome.browser, scriptUrl(server.url, script));
        page = opened_.page;
        const { logs, errors } = opened_;
        assert.equal(await exitCode(page), 0, logs.filter((l) => l.includes('script: ')).join('\n'));
        await new Promise((r) => setTimeout(r, 500));
        const others = tabs.filter((t) => t !== page.target());
        assert.equal(others.length, opened, `${script}: new tabs ${others.map((t) => t.url()).join(', ')}`);
        for (const tab of others) {
          assert.match(tab.url(), /^https:\/\/play\.google\.com\/store\/apps\/details\?id=/, 'the store\'s page');
          const opener = await (await tab.page()).evaluate(() => window.opener);
          assert.equal(opener, null, 'the new tab cannot reach the game\'s page');
        }
        assert.deepEqual(errors, []);
      } finally {
        await chrome.close();
      }
    }
  } finally {
    server.close();
  }
});
