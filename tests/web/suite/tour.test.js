// The tour played in the page: the whole game from the age question to the album and a photo, by the
// same script as on the desktop; every screenshot matches the desktop's within 4/255 a channel, the
// photo arrives as a 1080x1920 PNG download, and nothing is logged as an error.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serve, launch, open, exitCode, playNative, scriptUrl, root } from '../lib.js';
import { readPng, compare } from '../png.js';

let server, chrome;
before(async () => { server = await serve(); chrome = await launch(); });
after(async () => { await chrome.close(); server.close(); });

test('the tour plays in the page as on the desktop', async () => {
  const native = playNative(path.join(root, 'scripts/tour.txt'));
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'dm-downloads-'));
  const { page, errors, logs } = await open(chrome.browser, scriptUrl(server.url, 'tour.txt'), { downloads });
  assert.equal(await exitCode(page), 0, logs.filter((l) => l.includes('script: ')).join('\n'));

  const shots = fs.readdirSync(path.join(native, 'tour')).sort();
  assert.ok(shots.length >= 20, 'the desktop took the tour\'s screenshots');
  for (const name of shots) {
    const web = path.join(downloads, name);
    for (let i = 0; i < 100 && !fs.existsSync(web); i++) await new Promise((r) => setTimeout(r, 100));
    const d = compare(readPng(path.join(native, 'tour', name)), readPng(web));
    assert.ok(d.size && d.max <= 4, `${name}: differs from the desktop's by ${d.max}/255 (${d.differing} pixels)`);
  }

  // The photo: a download named as the desktop names the file in its gallery.
  const photos = fs.readdirSync(path.join(native, 'pictures', 'Doll Makeover'));
  assert.equal(photos.length, 1);
  const photo = path.join(downloads, photos[0]);
  assert.ok(fs.existsSync(photo), 'the photo ' + photos[0] + ' was downloaded');
  const picture = readPng(photo);
  assert.deepEqual([picture.width, picture.height], [1080, 1920]);
  assert.ok(compare(readPng(path.join(native, 'pictures', 'Doll Makeover', photos[0])), picture).max <= 4);

  assert.deepEqual(errors, []);
  fs.rmSync(native, { recursive: true, force: true });
  fs.rmSync(downloads, { recursive: true, force: true });
});
